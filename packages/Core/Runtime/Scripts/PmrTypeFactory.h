#pragma once

#include "Base/Reflection/Type.h"
#include "Core/Runtime/Scripts/PmrScriptCreateOption.h"
#include "Engine/Objects/Asset.h"

#include <string>
#include <string_view>

namespace Palomir
{

/// Where the game code tells the framework which type, and which bind action, stands behind a name. A name that was
/// never registered is resolved by reflection and remembered, with a warning; if that fails too, creating raises
/// `FileNotFoundError`.
class PmrTypeFactory
{
public:
    struct TypeRecord
    {
        int version = 0;
        const Type* type = nullptr;
    };

    static Action<>& onRegisterBegin();
    static Action<>& onRegisterEnd();

    /// Forgets everything registered or remembered so far, then calls `onRegisterBegin`.
    static void RegisterBegin();
    static void RegisterEnd();

    static void Register(const std::string& name, PmrScriptBindAction action);
    /// Under `typeName`, or the type's full name when that is empty. An entry of a higher version stays.
    static void Register(const Type& type, int version = 0, const std::string& typeName = {});

    /// Calls the key's bind action, if it has one.
    static void ScriptBindingAction(const std::string& key, const Ref<PmrBehaviourInternal>& behaviourInternal,
                                    const PmrScriptCreateOption& option);

    static Value CreateInstance_Impl(std::string_view typeName);
    /// An unregistered name is first looked for in that hot-update package, without a warning.
    static Value CreateInstance_Impl(std::string_view typeName, std::string_view asmName);

    /// Empty when the new object is no `T`.
    template <class T>
    static Ref<T> CreateInstance(std::string_view typeName, std::string_view asmName = {})
    {
        return CreateInstance_Impl(typeName, asmName).object().As<T>();
    }

    template <class T>
    static Ref<T> CreateScript(std::string_view typeName, std::string_view asmName = {})
    {
        return CreateInstance<T>(typeName, asmName);
    }
};

/// The base of the game's assets that register types with the factory.
class PmrTypeFactoryAsset : public SettingsAsset
{
};

} // namespace Palomir
