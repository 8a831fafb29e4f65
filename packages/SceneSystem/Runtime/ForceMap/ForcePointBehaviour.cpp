/*
 * Publishes the target's position and a radius as global shader values in LateUpdate. Enabling or
 * starting the component makes it the current force target and sets the shader keywords. Nothing
 * is published until SetTarget has supplied a transform.
 */
#include "SceneSystem/Runtime/ForceMap/ForcePointBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/ShaderProperties.h"

namespace Terrain::ForceMap
{

PMR_REFLECT(ForcePointBehaviour, Behaviour)
{
    PMR_FIELD(m_ForceSrcCenterRadius);
    PMR_FIELD(m_ForceSrcCenter);
    PMR_FIELD(m_Target);
}

void ForcePointBehaviour::SetTarget(const Ref<Transform>& target)
{
    m_Target = target;
}

void ForcePointBehaviour::InitializeKeywords()
{
    // An id of 0 means not looked up yet, so the second call, from Start, skips the lookup.
    if (m_ForceSrcCenterRadiusID == 0)
    {
        m_ForceSrcCenterRadiusID = Shader::PropertyToID(k_RadiusName);
    }
    if (m_ForceSrcCenterID == 0)
    {
        m_ForceSrcCenterID = Shader::PropertyToID(k_CenterName);
    }
    Shader::DisableKeyword(ForceMapRenderer::k_ForceMapKeyword);
    Shader::EnableKeyword(ForceMapRenderer::k_PointForceKeyword);
}

void ForcePointBehaviour::OnEnable()
{
    ForceDataTarget::setForceDataTarget(Ref<IForceDataTarget>(this));
    InitializeKeywords();
}

void ForcePointBehaviour::Start()
{
    // Registers again, so this component replaces any target set since its OnEnable.
    ForceDataTarget::setForceDataTarget(Ref<IForceDataTarget>(this));
    InitializeKeywords();
}

void ForcePointBehaviour::LateUpdate()
{
    // Without a target the globals keep the values last published.
    if (!m_Target)
    {
        return;
    }
    Shader::globals().SetFloat(m_ForceSrcCenterRadiusID, m_ForceSrcCenterRadius);
    Shader::globals().SetVector(m_ForceSrcCenterID, Vector4(m_Target->position(), 0.0f));
}

} // namespace Terrain::ForceMap
