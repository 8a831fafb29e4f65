#pragma once

#include "Engine/Rendering/ShadowUtils.h"

#include <array>
#include <string_view>

namespace BRASK::RP
{

using namespace Engine;

/// Renders the main light's shadow map with a view and projection published from outside the pipeline (one cascade),
/// in place of the pipeline's own main-light shadow, and sets the receiver constants with a distance fade around the
/// published box. It serves a camera only while `useMatrixShadowPass` is set: a publisher sets the static state at the
/// begin of a camera and clears the switch at its end. Without a main light, shadows or casters it renders an empty
/// map, so receivers read full light.
class MatrixShadowCasterPass : public ScriptableRenderPass
{
public:
    /// The property ids that the pass writes.
    struct ConstantBuffer
    {
        static int mainLightWorldToShadow();
        static int mainLightShadowParams();
        static int mainLightShadowOffset0();
        static int mainLightShadowOffset1();
        static int mainLightShadowmapSize();
        static int worldSpaceCameraPos();
        static int worldToCamera(); ///< The shaders' world-to-camera matrix.
        static int customShadowCenter();
    };

    static constexpr int k_MaxCascades = 4;
    static constexpr std::string_view sampler = "MatrixShadowCasterPass";
    static constexpr Vector4 s_EmptyShadowParams{1.0f, 0.0f, 1.0f, 0.0f};
    static constexpr Vector4 s_EmptyShadowmapSize{1.0f, 1.0f, 1.0f, 1.0f};
    static int customShadowCenterID();
    static int shadowParamsID();

    // The published state, shared by all cameras.
    static inline Matrix4x4 customViewMatrix;
    static inline Matrix4x4 customProjectMatrix;
    static inline Vector4 customShadowParams; ///< The box's centre and its squared half size.
    static inline bool useMatrixShadowPass = false;

    /// Takes the current pipeline asset when it is the standard one, and makes the 1x1 empty map.
    explicit MatrixShadowCasterPass(RenderPassEvent event);

    /// Prepares the pass for a camera and turns the pipeline's own main-light shadow off; true means enqueue it.
    bool Setup(RenderingData& renderingData);
    void Dispose();

    void Configure(ScriptableRenderer& renderer, const RenderTextureDescriptor& cameraTextureDescriptor) override;
    void OnCameraSetup(ScriptableRenderer& renderer, RenderingData& renderingData) override;
    void Execute(ScriptableRenderer& renderer, RenderingData& renderingData) override;

    /// Projection x view, its depth row negated on a reversed depth buffer, mapped from -1..1 to 0..1.
    static Matrix4x4 GetShadowTransform(Matrix4x4 projection, const Matrix4x4& view);
    static void GetScaleAndBiasForLinearDistanceFade(float fadeDistance, float border, float& scale, float& bias);
    static void SetCameraPosition(CommandBuffer& cmd, Vector3 position);
    static void SetWorldToCameraMatrix(CommandBuffer& cmd, const Matrix4x4& view);
    static void SetEmptyMainLightShadowParams(CommandBuffer& cmd);

    bool isEmpty() const { return m_empty; }
    const Ref<RenderTexture>& shadowmap() const { return m_MainLightShadowmapTexture; }
    const Ref<RenderTexture>& emptyShadowmap() const { return m_EmptyLightShadowmapTexture; }
    const ShadowSliceData& slice() const { return m_CascadeSlices; }
    Vector4 cascadeSplitDistances() const { return m_CascadeSplitDistances; }

private:
    void SetupForEmptyRendering();
    bool ExtractLightMatrix(const RenderingData& renderingData, const Light& light, int tileResolution);
    void SetupMainLightShadowReceiverConstants(CommandBuffer& cmd, const Light& light, const ShadowData& shadowData);

    int m_MainLightShadowmapID = 0;
    Ref<RenderTexture> m_MainLightShadowmapTexture;
    Ref<RenderTexture> m_EmptyLightShadowmapTexture;
    std::array<Matrix4x4, k_MaxCascades + 1> m_MainLightShadowMatrices;
    ShadowSliceData m_CascadeSlices;
    Vector4 m_CascadeSplitDistances;
    bool m_empty = true;
    int renderTargetWidth = 0;
    int renderTargetHeight = 0;
    std::string_view m_ProfilingSetupSampler = "Setup Main Shadowmap";
    Weak<UniversalRenderPipelineAsset> _setting; ///< Weak: the asset holds the feature that holds this pass.
    Ref<CommandBuffer> command;
};

} // namespace BRASK::RP
