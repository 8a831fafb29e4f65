#include "Core/Runtime/References/PmrEngineSceneObjectReference.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(InstantiateMode, None, Auto);

PMR_REFLECT(PmrEngineSceneObjectReference)
{
    PMR_FIELD(m_EngineSceneObject);
    PMR_FIELD(m_Name);
    PMR_FIELD(m_Tag);
    PMR_FIELD(m_InstantiateMode);
}

const std::string& PmrEngineSceneObjectReference::name() const
{
    if (m_Name.empty() && m_EngineSceneObject)
    {
        m_Name = m_EngineSceneObject->name();
    }
    return m_Name;
}

} // namespace Palomir
