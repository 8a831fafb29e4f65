#pragma once

#include "Engine/Rendering/RenderPasses.h"

#include <string>

namespace BRASK::RP
{

using namespace Engine;

/// The inputs that a pass may need of a camera, as flags.
enum class ScriptableRenderPassInput
{
    None = 0,
    Depth = 1,
    Normal = 2,
    Color = 4,
    Motion = 8,
};

/// Copies the camera's colour or depth into the texture of its name, but only in the cameras in which some visible
/// `GrabPassSetter` asked for that name this frame. A feature that may copy both, asked for both, copies neither.
class GrabFeature : public ScriptableRendererFeature
{
    PMR_DESCRIBED;

public:
    class ColorGrabPass : public CopyColorPass
    {
    public:
        using CopyColorPass::CopyColorPass;

        void Execute(ScriptableRenderer& renderer, RenderingData& renderingData) override;
        void OnCameraCleanup() override {}
    };

    /// Publishes its attachment under its name at camera set-up.
    class DepthGrabPass : public CopyDepthPass
    {
    public:
        using CopyDepthPass::CopyDepthPass;

        void OnCameraSetup(ScriptableRenderer& renderer, RenderingData& renderingData) override;
    };

    /// The pipeline's built-in blit, sampling and depth-copy materials, shared by all grab features.
    static const Ref<Material>& defCopy();
    static const Ref<Material>& defSample();
    static const Ref<Material>& defDepth();

    void Create() override;
    void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) override;
    void SetupRenderPasses(ScriptableRenderer& renderer, const RenderingData& renderingData) override;
    void Dispose() override;

    std::string textureName;
    RenderPassEvent evt = RenderPassEvent::AfterRenderingSkybox;
    Ref<Material> copy;   ///< When unset, `defCopy` for colour and `defDepth` for depth.
    Ref<Material> sample; ///< When unset, `defSample`.
    int type = static_cast<int>(ScriptableRenderPassInput::Color); ///< Depth (1) and/or colour (4).
    Downsampling m_downsamplingMethod = Downsampling::None;

    const Ref<RenderTexture>& destination() const { return m_Destination; }
    const Ref<ColorGrabPass>& colorPass() const { return m_ColorPass; }
    const Ref<DepthGrabPass>& depthPass() const { return m_DepthPass; }

protected:
    void OnEnable() override;

private:
    /// The copy asked of this camera: colour, depth, or none.
    ScriptableRenderPassInput Requested(const RenderingData& renderingData) const;

    Ref<ColorGrabPass> m_ColorPass;
    Ref<DepthGrabPass> m_DepthPass;
    Ref<RenderTexture> m_Destination;
};

} // namespace BRASK::RP
