#pragma once

#include "RenderSystem/Runtime/Pipeline/Features/RadialBlurVolume.h"

#include "Engine/Rendering/RendererFeatures.h"

namespace Renderfeature::VolumeStack
{

/// A full-screen radial blur of game cameras: its pass copies the camera colour into a grab texture and draws one
/// triangle with the blur material back over it, with the volume stack's `RadialBlurVolume` values. The volume's
/// `IsActive` is not consulted, so its radius is its switch: at the default radius of 0 the blur runs and shows
/// nothing.
class RadialBlurFeature : public ScriptableRendererFeature
{
    PMR_DESCRIBED;

public:
    class CustomRenderPass : public ScriptableRenderPass
    {
    public:
        static constexpr std::string_view k_Sampler = "RadialBlur";

        void Create(Ref<Material> material) { blurMat = std::move(material); }
        void SetUp(Ref<RenderTexture> cameraColorTarget) { cameraColor = std::move(cameraColorTarget); }
        void OnDispose();

        void OnCameraSetup(ScriptableRenderer& renderer, RenderingData& renderingData) override;
        void Execute(ScriptableRenderer& renderer, RenderingData& renderingData) override;

        const Ref<RenderTexture>& grabTexture() const { return GrabTex; }

    private:
        Ref<RenderTexture> cameraColor;
        Ref<RenderTexture> GrabTex;
        Ref<Material> blurMat;
        int blurRadiusId = Shader::PropertyToID("_BlurRadius");
        int iterationId = Shader::PropertyToID("_Iteration");
        int radialCenterXId = Shader::PropertyToID("_RadialCenterX");
        int radialCenterYId = Shader::PropertyToID("_RadialCenterY");
        int blurTexId = Shader::PropertyToID("_BlurTex");
        Ref<RadialBlurVolume> radialsBlur;
    };

    void Create() override;
    void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) override;
    void SetupRenderPasses(ScriptableRenderer& renderer, const RenderingData& renderingData) override;
    void Dispose() override;

    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingTransparents;
    Ref<Shader> shader;

    const Ref<CustomRenderPass>& RadialBlurPass() const { return m_RadialBlurPass; }
    const Ref<Material>& BlurMat() const { return m_BlurMat; }

private:
    Ref<CustomRenderPass> m_RadialBlurPass;
    Ref<Material> m_BlurMat;
};

} // namespace Renderfeature::VolumeStack
