#pragma once

#include "Engine/Rendering/RendererFeatures.h"

namespace BRASK::RP
{

using namespace Engine;

/// A copy-colour pass that does nothing at any step; nothing here makes one.
class NullCopyPass : public CopyColorPass
{
public:
    using CopyColorPass::CopyColorPass;

    void Configure(ScriptableRenderer& renderer, const RenderTextureDescriptor& cameraTextureDescriptor) override {}
    void OnCameraSetup(ScriptableRenderer& renderer, RenderingData& renderingData) override {}
    void Execute(ScriptableRenderer& renderer, RenderingData& renderingData) override {}
    void OnCameraCleanup() override {}
    void FrameCleanup() override {}
    void OnFinishCameraStackRendering() override {}
};

/// A copy-depth pass, without clearing or copying to the depth target, that does nothing at any step.
class NullDepthPass : public CopyDepthPass
{
public:
    NullDepthPass(RenderPassEvent event, Ref<Material> copyDepthMaterial)
        : CopyDepthPass(event, std::move(copyDepthMaterial), false, false, false)
    {
    }

    void Configure(ScriptableRenderer& renderer, const RenderTextureDescriptor& cameraTextureDescriptor) override {}
    void OnCameraSetup(ScriptableRenderer& renderer, RenderingData& renderingData) override {}
    void Execute(ScriptableRenderer& renderer, RenderingData& renderingData) override {}
    void OnCameraCleanup() override {}
    void FrameCleanup() override {}
    void OnFinishCameraStackRendering() override {}
};

} // namespace BRASK::RP
