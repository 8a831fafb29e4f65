#pragma once

#include "Engine/Rendering/RendererFeatures.h"

namespace BRASK::RP
{

using namespace Engine;

/// Draws the skybox for every camera, before the pipeline would.
class SkyboxDraw : public ScriptableRendererFeature
{
    PMR_DESCRIBED;

public:
    void Create() override;
    void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) override;

    Ref<DrawSkyboxPass> sky;
};

} // namespace BRASK::RP
