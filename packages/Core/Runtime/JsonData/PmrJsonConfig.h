#pragma once

#include "Core/Runtime/JsonData/JsonHolder.h"
#include "Engine/Objects/Asset.h"
#include "Engine/Scenes/Component.h"

#include <string>
#include <vector>

namespace Palomir
{

/// Settings for a type of the hot-update code, stored as JSON with the type's name (see `PmrJsonConfigFactory`).
class PmrJsonConfig : public JsonHolder
{
    PMR_DESCRIBED;

public:
    PmrJsonConfig() = default;
    explicit PmrJsonConfig(std::string typeNameFilter) : m_TypeNameFilter(std::move(typeNameFilter)) {}

    /// From now on the library converter leaves reference loops out.
    static void Initialize();

    const std::string& typeName() const { return m_TypeName; }
    /// An asset or object that travels with the settings.
    const Ref<EngineObject>& engineObject() const { return m_EngineObject; }

    /// The data object, made on first use; empty without a text or a known type.
    Ref<Object> FromJson();

    /// The same, or empty when it is no `T`.
    template <class T>
    Ref<T> FromJson()
    {
        return FromJson().As<T>();
    }

    /// Writes the data object back into the text, if that was asked for.
    void ToJson();

private:
    void ReadOwnObject();
    void TakeSharedObject();

    static JsonOptions s_JsonSerializerSettings;

    std::string m_TypeName;
    std::string m_AssemblyName;   ///< The hot-update package to look in when the name is not registered.
    std::string m_TypeNameFilter; ///< Limits the type names that an editor offers.
    Ref<EngineObject> m_EngineObject;
    bool m_CacheReadOnlyJsonObject = false; ///< Share one object, never to be changed, among equal configs.
};

/// Settings that belong to a component.
class PmrComponentJsonConfig : public PmrJsonConfig
{
public:
    using PmrJsonConfig::PmrJsonConfig;

    Ref<Component> targetComponent;
};

/// An asset that is a list of settings.
class PmrJsonDataAsset : public SettingsAsset
{
public:
    std::vector<Ref<PmrJsonConfig>> jsonDataArray;
};

} // namespace Palomir
