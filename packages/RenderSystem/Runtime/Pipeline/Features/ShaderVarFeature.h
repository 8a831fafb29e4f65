#pragma once

#include "RenderSystem/Runtime/Shaders/PmrShaderTime.h"

#include "Engine/Rendering/RendererFeatures.h"

#include <string>

namespace BRASK::RP
{

using namespace Engine;

/// Publishes, at every camera's pass collection, the wrapped shader time, the dissolve globals and the billboard
/// normal of that camera: the horizontal unit direction from the scene towards it. The last camera collected in a
/// frame leaves its normal in place.
class ShaderVarFeature : public ScriptableRendererFeature
{
    PMR_DESCRIBED;

public:
    /// The billboard normal of a view matrix, as a direction with w = 0.
    static Vector4 BillboardNormalOf(const Matrix4x4& worldToCamera);

    void Create() override;
    void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) override;

    void SetShaderTimeValues(double now) const;
    void SetBillboardProperties(const CameraData& cameraData) const;

    float resetTime = Palomir::PmrShaderTime::k_DefaultResetTime; ///< Seconds; positive.
    std::string timeName = "_wvTime";
    std::string sinTimeName = "_wvSinTime";
    std::string cosTimeName = "_wvCosTime";
    std::string billboardNormalName = "_wvBillboardNormal";
    Ref<Texture> DissoveTex;
    Color DissoveEdgeColor{0.0f, 0.0f, 0.0f, 0.0f};
    float DissoveEdgeRange = 0.0f;

protected:
    int timeId = 0;
    int sinTimeId = 0;
    int cosTimeId = 0;
    int billBoardNormal = 0;
    int dissoveTexId = 0;
    int dissoveEdgeColorId = 0;
    int dissoveEdgeRangeId = 0;
};

} // namespace BRASK::RP
