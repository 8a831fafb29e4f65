#include "Core/Runtime/References/PmrEngineObjectReference.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(PmrEngineObjectType, TypeNull, TypeAsset, TypeMaterial, TypeTexture, TypeAudioClip, TypeSceneObject,
                 TypeTemplate);

PMR_REFLECT(PmrEngineObjectReference)
{
    PMR_FIELD(m_EngineObject);
    PMR_FIELD(m_EngineObjectType);
    PMR_FIELD(m_Name);
    PMR_FIELD(m_Tag);
}

const PmrEngineObjectReference& PmrEngineObjectReference::k_Empty()
{
    return Immortal<PmrEngineObjectReference>();
}

PmrEngineObjectReference::PmrEngineObjectReference(Ref<EngineObject> engineObject, PmrEngineObjectType type,
                                                   std::string name, std::string tag)
    : m_EngineObject(std::move(engineObject)), m_EngineObjectType(type), m_Name(std::move(name)), m_Tag(std::move(tag))
{
}

const std::string& PmrEngineObjectReference::name() const
{
    if (m_Name.empty() && m_EngineObject)
    {
        m_Name = m_EngineObject->name();
    }
    return m_Name;
}

} // namespace Palomir
