#pragma once

#include "Engine/Rendering/RendererFeatures.h"

#include <string>
#include <vector>

namespace BRASK::RP
{

using namespace Engine;

/// Switches global shader keywords at every camera's pass collection; a name listed twice ends as its last entry says.
class ShaderGlobalVariablesFeature : public ScriptableRendererFeature
{
    PMR_DESCRIBED;

public:
    struct ShaderKeyword
    {
        std::string keywordName;
        bool keywordEnabled = false;
    };

    void Create() override {}
    void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) override;

    std::vector<ShaderKeyword> m_ShaderKeywords;
};

} // namespace BRASK::RP
