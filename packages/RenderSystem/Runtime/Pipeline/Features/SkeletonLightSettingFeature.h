#pragma once

#include "Engine/Rendering/RendererFeatures.h"

#include <string>
#include <vector>

namespace BRASK::RP
{

using namespace Engine;

/// Enables its global keywords at every camera's pass collection while a skeleton light setting is active, and
/// disables them otherwise.
class SkeletonLightSettingFeature : public ScriptableRendererFeature
{
    PMR_DESCRIBED;

public:
    void Create() override {}
    void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) override;

    std::vector<std::string> m_ShaderKeywords;
};

} // namespace BRASK::RP
