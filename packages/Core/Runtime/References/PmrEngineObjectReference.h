#pragma once

#include "Engine/Objects/EngineObject.h"

#include <cstdint>
#include <string>

namespace Palomir
{

enum class PmrEngineObjectType : std::uint8_t
{
    TypeNull = 0,
    TypeAsset = 1,
    TypeMaterial = 2,
    TypeTexture = 3,
    TypeAudioClip = 4,
    TypeSceneObject = 5,
    TypeTemplate = 6,
};

/// An authored link to an engine object, with the name and tag that game code finds it by.
class PmrEngineObjectReference
{
    PMR_DESCRIBED;

public:
    /// The reference to nothing.
    static const PmrEngineObjectReference& k_Empty();

    PmrEngineObjectReference() = default;
    PmrEngineObjectReference(Ref<EngineObject> engineObject, PmrEngineObjectType type, std::string name = {},
                             std::string tag = {});

    /// Without a name of its own it takes the object's at the first read, and keeps that.
    const std::string& name() const;
    void setName(std::string name) { m_Name = std::move(name); }

    const std::string& tag() const { return m_Tag; }
    void setTag(std::string tag) { m_Tag = std::move(tag); }

    const Ref<EngineObject>& engineObject() const { return m_EngineObject; }
    void setEngineObject(Ref<EngineObject> engineObject) { m_EngineObject = std::move(engineObject); }

    PmrEngineObjectType engineObjectType() const { return m_EngineObjectType; }
    void setEngineObjectType(PmrEngineObjectType type) { m_EngineObjectType = type; }

private:
    Ref<EngineObject> m_EngineObject;
    PmrEngineObjectType m_EngineObjectType = PmrEngineObjectType::TypeNull;
    mutable std::string m_Name;
    std::string m_Tag;
};

} // namespace Palomir
