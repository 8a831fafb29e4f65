/*
 * Switches a list of global shader keywords on or off each time passes are collected, depending on
 * whether a current skeleton light setting exists. It enqueues no pass; the keywords are global,
 * so draws elsewhere see them too.
 */
#include "RenderSystem/Runtime/Pipeline/Features/SkeletonLightSettingFeature.h"

#include "RenderSystem/Runtime/Shaders/PmrSkeletonLightSetting.h"

#include "Base/Reflection/Reflect.h"

namespace BRASK::RP
{

PMR_REFLECT(SkeletonLightSettingFeature, ScriptableRendererFeature)
{
    PMR_FIELD(m_ShaderKeywords);
}

void SkeletonLightSettingFeature::AddRenderPasses(ScriptableRenderer& /*renderer*/, RenderingData& /*renderingData*/)
{
    const bool isActive = Palomir::PmrSkeletonLightSetting::current() != nullptr;
    for (const std::string& keyword : m_ShaderKeywords)
    {
        if (isActive)
        {
            Shader::EnableKeyword(keyword);
        }
        else
        {
            Shader::DisableKeyword(keyword);
        }
    }
}

} // namespace BRASK::RP
