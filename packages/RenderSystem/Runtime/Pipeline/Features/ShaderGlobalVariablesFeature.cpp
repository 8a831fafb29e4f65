/*
 * Applies the listed keyword states to the global shader state, in list order and without
 * enqueueing a pass.
 */
#include "RenderSystem/Runtime/Pipeline/Features/ShaderGlobalVariablesFeature.h"

#include "Base/Reflection/Reflect.h"

namespace BRASK::RP
{

PMR_REFLECT(ShaderGlobalVariablesFeature::ShaderKeyword)
{
    PMR_FIELD(keywordName);
    PMR_FIELD(keywordEnabled);
}

PMR_REFLECT(ShaderGlobalVariablesFeature, ScriptableRendererFeature)
{
    PMR_FIELD(m_ShaderKeywords);
}

void ShaderGlobalVariablesFeature::AddRenderPasses(ScriptableRenderer& /*renderer*/, RenderingData& /*renderingData*/)
{
    for (const ShaderKeyword& keyword : m_ShaderKeywords)
    {
        if (keyword.keywordEnabled)
        {
            Shader::EnableKeyword(keyword.keywordName);
        }
        else
        {
            // A disabled entry is an active instruction: it also turns off a keyword that other
            // code had enabled.
            Shader::DisableKeyword(keyword.keywordName);
        }
    }
}

} // namespace BRASK::RP
