#include "RenderSystem/Runtime/Pipeline/Features/ShaderVarFeature.h"

#include "RenderSystem/Runtime/Pipeline/Features/ShaderTimeFeature.h"

#include "Base/Reflection/Reflect.h"

#include <cmath>

namespace BRASK::RP
{

PMR_REFLECT(ShaderVarFeature, ScriptableRendererFeature)
{
    PMR_FIELD(resetTime);
    PMR_FIELD(timeName);
    PMR_FIELD(sinTimeName);
    PMR_FIELD(cosTimeName);
    PMR_FIELD(billboardNormalName);
    PMR_FIELD(DissoveTex);
    PMR_FIELD(DissoveEdgeColor);
    PMR_FIELD(DissoveEdgeRange);
}

namespace
{

/// A length at most this is taken for zero, both where an axis gives way to the camera's own and where a result
/// is normalised. One threshold for both keeps a vector too short to normalise from becoming zero: a camera looking
/// straight down has a cross product of about 1e-7 that normalising would lose.
constexpr float k_NormaliseEpsilon = 1e-5f;
constexpr Vector3 k_WorldUp{0.0f, 1.0f, 0.0f};

/// The vector normalised, or the fallback when it is approximately zero.
Vector3 NormalisedOr(Vector3 v, Vector3 fallback)
{
    const float length = v.magnitude();
    return length > k_NormaliseEpsilon ? v / length : fallback;
}

Vector3 AxisOfRow(const Matrix4x4& matrix, int row)
{
    const Vector4 values = matrix.GetRow(row);
    return {values.x, values.y, values.z};
}

} // namespace

Vector4 ShaderVarFeature::BillboardNormalOf(const Matrix4x4& worldToCamera)
{
    const Vector3 right = AxisOfRow(worldToCamera, 0);
    const Vector3 up = AxisOfRow(worldToCamera, 1);
    const Vector3 back = AxisOfRow(worldToCamera, 2);
    const Vector3 flatRight = NormalisedOr(Vector3::Cross(back, k_WorldUp), right);
    const Vector3 normal = NormalisedOr(Vector3::Cross(k_WorldUp, flatRight), up);
    const Vector4 direction(normal, 0.0f);
    const float length = direction.magnitude();
    return length > k_NormaliseEpsilon ? direction / length : Vector4::zero;
}

void ShaderVarFeature::Create()
{
    timeId = Shader::PropertyToID(timeName);
    sinTimeId = Shader::PropertyToID(sinTimeName);
    cosTimeId = Shader::PropertyToID(cosTimeName);
    billBoardNormal = Shader::PropertyToID(billboardNormalName);
    dissoveTexId = Shader::PropertyToID("_DissoveTexture");
    dissoveEdgeColorId = Shader::PropertyToID("_DissoveEdgeColor");
    dissoveEdgeRangeId = Shader::PropertyToID("_DissoveEdgeRange");
}

void ShaderVarFeature::AddRenderPasses(ScriptableRenderer& /*renderer*/, RenderingData& renderingData)
{
    SetShaderTimeValues(ShaderTimeFeature::Now());
    SetBillboardProperties(renderingData.cameraData);
}

void ShaderVarFeature::SetShaderTimeValues(double now) const
{
    const auto vectors = Palomir::PmrShaderTime::VectorsAt(Palomir::PmrShaderTime::Wrap(now, resetTime));
    ShaderProperties& globals = Shader::globals();
    globals.SetVector(timeId, vectors.time);
    globals.SetVector(sinTimeId, vectors.sinTime);
    globals.SetVector(cosTimeId, vectors.cosTime);
    globals.SetTexture(dissoveTexId, DissoveTex);
    globals.SetColor(dissoveEdgeColorId, DissoveEdgeColor);
    globals.SetFloat(dissoveEdgeRangeId, DissoveEdgeRange);
}

void ShaderVarFeature::SetBillboardProperties(const CameraData& cameraData) const
{
    Shader::globals().SetVector(billBoardNormal, BillboardNormalOf(cameraData.GetViewMatrix()));
}

} // namespace BRASK::RP
