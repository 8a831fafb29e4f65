/*
 * Reacts to the pipeline's camera begin and end events and drives one of two shadow modes for
 * served game cameras. At begin, `CustomShadow` either recomputes from terrain rays or, within the
 * interval, reuses the cached result. The matrix mode ends in `Publish`, which writes static
 * fields of `MatrixShadowCasterPass`; the other mode ends in `Apply`, which writes to the pipeline
 * asset. Both targets are shared beyond this component, so the pass switch is cleared when the
 * camera ends and the asset's shadow distance is put back on disable or quit.
 */
#include "RenderSystem/Runtime/Pipeline/Assist/EnviromentBase.h"

#include "RenderSystem/Runtime/Pipeline/Passes/MatrixShadowCasterPass.h"

#include "Core/Runtime/Logging/PmrDebug.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/PipelineCameraData.h"
#include "Engine/Rendering/RenderSettings.h"

namespace BRASK::RP
{

PMR_REFLECT(EnviromentBase, Behaviour)
{
    PMR_FIELD(autoShadowDis);
    PMR_FIELD(autoCascadeCount);
    PMR_FIELD(cascadeAng1);
    PMR_FIELD(cascadeAng2);
    PMR_FIELD(useMatrixShadow);
    PMR_FIELD(interval);
    PMR_FIELD(terrainMask);
}

namespace
{

constexpr std::string_view k_NotPortedError =
    "EnviromentBase still has to be ported to the render pipeline extension: its shadow fitting is provisional";
constexpr std::string_view k_BottomMissed = "[自定义投影]底部射线检测失败{0}，请检查地形碰撞体";
constexpr std::string_view k_TopMissed = "[自定义投影]顶部射线检测失败{0}，请检查地形碰撞体";
constexpr std::string_view k_RightTopMissed = "[自定义投影]右上射线检测失败{0}，请检查地形碰撞体";
constexpr float k_CentreShift = 0.05f;
constexpr float k_NormaliseEpsilon = 1e-5f;
constexpr float k_ParallelEpsilon = 1e-15f;
constexpr float k_AngleChange = 0.01f;

/// Degrees between a direction and straight down.
float AngleFromStraightDown(Vector3 forward)
{
    const Vector3 down{0.0f, -1.0f, 0.0f};
    const float lengths = std::sqrt(forward.sqrMagnitude() * down.sqrMagnitude());
    if (lengths < k_ParallelEpsilon)
    {
        return 0.0f;
    }
    const float cosine = std::clamp(Vector3::Dot(forward, down) / lengths, -1.0f, 1.0f);
    return Elementary::Acos(cosine) * Maths::Rad2Deg;
}

} // namespace

void EnviromentBase::Awake()
{
    if (terrainMask == 0)
    {
        terrainMask = Layers::GetMask({"Terrain"});
    }
    Palomir::PmrDebug::LogError(k_NotPortedError);
}

void EnviromentBase::OnEnable()
{
    const Environment& host = Application::environment();
    const float width = static_cast<float>(host.screenWidth);
    const float height = static_cast<float>(host.screenHeight);
    // The halving is done in integers, so the column is a whole pixel: a width of 1921 gives 960.
    _screenBottom = {static_cast<float>(host.screenWidth / 2), 0.0f, 0.0f};
    _screenTop = {static_cast<float>(host.screenWidth / 2), height, 0.0f};
    _screenRightTop = {width, height, 0.0f};
    m_Setting = RenderPipeline::asset().As<UniversalRenderPipelineAsset>();
    if (m_Setting)
    {
        // Must be read before any camera is served, since both shadow modes overwrite the asset's
        // distance.
        defShadowDis = m_Setting->shadowDistance;
    }
    row3 = {0.0f, 0.0f, 0.0f, 1.0f};
    RenderPipeline::onBeginCameraRendering() += Bind(this, &EnviromentBase::OnBeginCameraRendering);
    RenderPipeline::onEndCameraRendering() += Bind(this, &EnviromentBase::OnEndCameraRendering);
}

void EnviromentBase::OnDisable()
{
    RenderPipeline::onBeginCameraRendering() -= Bind(this, &EnviromentBase::OnBeginCameraRendering);
    RenderPipeline::onEndCameraRendering() -= Bind(this, &EnviromentBase::OnEndCameraRendering);
    // Switched off during the camera it switched the matrix shadow on for: it no longer hears that camera's end.
    if (m_SwitchedOnFor)
    {
        MatrixShadowCasterPass::useMatrixShadowPass = false;
        m_SwitchedOnFor = nullptr;
    }
    // A distance of 0 means that none was taken from an asset, so there is nothing to put back.
    if (defShadowDis > 0.0f && m_Setting)
    {
        m_Setting->shadowDistance = defShadowDis;
    }
}

void EnviromentBase::OnApplicationQuit()
{
    if (m_Setting)
    {
        m_Setting->shadowDistance = defShadowDis;
    }
}

void EnviromentBase::OnBeginCameraRendering(const Ref<Camera>& camera)
{
    if (!IsCameraMatch(camera))
    {
        return;
    }
    if (camera->cameraType == CameraType::Game && autoShadow())
    {
        // `CustomShadow` can return without publishing, so the flag is reset first. Otherwise a
        // publication for an earlier camera would mark this one as the owner of the switch.
        m_SwitchedOn = false;
        CustomShadow(*camera, RenderSettings::sun());
        m_SwitchedOnFor = m_SwitchedOn ? camera.Get() : nullptr;
    }
    OnCameraRenderBegin(camera);
}

void EnviromentBase::OnEndCameraRendering(const Ref<Camera>& camera)
{
    // The camera it switched the matrix shadow on for ends it, whatever changed while the camera rendered.
    const bool switchedOnForThis = m_SwitchedOnFor == camera.Get();
    if (switchedOnForThis)
    {
        MatrixShadowCasterPass::useMatrixShadowPass = false;
        m_SwitchedOnFor = nullptr;
    }
    // The match is tested only after the owned switch is cleared, because a subclass may answer
    // differently now than it did at the camera's begin.
    if (!IsCameraMatch(camera))
    {
        return;
    }
    if (camera->cameraType == CameraType::Game && autoShadow())
    {
        MatrixShadowCasterPass::useMatrixShadowPass = false;
    }
    OnCameraRenderEnd(camera);
}

// A camera without `PipelineCameraData` counts as one that renders shadows. The timer and the
// cached results belong to the component, so served cameras share them: with an interval of 0.3, a
// run at 10.0 is reused at 10.2 by whichever camera comes, and the next one after 10.3 recomputes.
void EnviromentBase::CustomShadow(const Camera& camera, const Ref<Light>& light)
{
    const Ref<PipelineCameraData> settings = camera.GetComponent<PipelineCameraData>();
    if ((settings && !settings->renderShadows) || !m_Setting)
    {
        return;
    }
    const float now = Time::time();
    if (m_HasRun && now - _lastTime < interval)
    {
        if (useMatrixShadow)
        {
            // The switch was cleared when the previous camera ended, so the cached matrices have
            // to be published again for this one.
            Publish();
        }
        else if (autoShadowDis)
        {
            Apply();
        }
        return;
    }
    m_HasRun = true;
    _lastTime = now;
    if (useMatrixShadow)
    {
        if (light)
        {
            RecomputeMatrices(camera, *light->transform());
        }
    }
    else if (autoShadowDis)
    {
        RecomputeCascade(camera);
    }
}

void EnviromentBase::RecomputeMatrices(const Camera& camera, const Transform& light)
{
    // The result is ignored on purpose of continuity: after a miss the matrices are still rebuilt
    // from the last box, or from the initial radius of 20 around the origin, with the light's
    // current transform.
    RecomputeBox(camera);
    _viewMatrix = light.worldToLocalMatrix();
    // Negating the z row makes the view look down its negative z axis, which the negative z scale
    // in `row2` expects. Together they map light-space depth n to -1 and f to 1.
    _viewMatrix.SetRow(2, _viewMatrix.GetRow(2) * -1.0f);
    const Vector3 c = light.InverseTransformPoint(_customCenter);
    const float d = _customShadowDis;
    const float l = c.x - d;
    const float r = c.x + d;
    const float b = c.y - d;
    const float t = c.y + d;
    const float n = c.z - d;
    const float f = c.z + d;
    // The box is a cube of half size d around the centre in light space. With c.x = 10 and d = 20,
    // x runs from -10 to 30, the scale is 0.05 and the offset -0.5, so -10 maps to -1 and 30 to 1.
    row0 = {2.0f / (r - l), 0.0f, 0.0f, -(r + l) / (r - l)};
    row1 = {0.0f, 2.0f / (t - b), 0.0f, -(t + b) / (t - b)};
    row2 = {0.0f, 0.0f, -2.0f / (f - n), -(f + n) / (f - n)};
    row3 = {0.0f, 0.0f, 0.0f, 1.0f};
    _projMatrix.SetRow(0, row0);
    _projMatrix.SetRow(1, row1);
    _projMatrix.SetRow(2, row2);
    _projMatrix.SetRow(3, row3);
    m_HasMatrices = true;
    Publish();
}

// Each ray has its own `armed` flag, so a run of misses warns once, and a later hit arms the
// warning again. `hit` is written only on success.
bool EnviromentBase::CastTerrainRay(const Camera& camera, Vector3 screenPoint, bool& armed, std::string_view warning,
                                    Vector3& hit) const
{
    const Ray ray = camera.ScreenPointToRay(screenPoint.xy());
    RaycastHit found;
    if (!Physics::Raycast(ray, found, Maths::Infinity, terrainMask))
    {
        if (armed)
        {
            armed = false;
            Palomir::PmrDebug::LogWarningFormat(warning, ray.ToString());
        }
        return false;
    }
    armed = true;
    hit = found.point;
    return true;
}

bool EnviromentBase::RecomputeBox(const Camera& camera)
{
    Vector3 bottom;
    Vector3 top;
    Vector3 rightTop;
    // The first miss stops the chain, so later rays are neither cast nor warned about. Nothing is
    // stored until all three have hit.
    if (!CastTerrainRay(camera, _screenBottom, pick1, k_BottomMissed, bottom) ||
        !CastTerrainRay(camera, _screenTop, pick2, k_TopMissed, top) ||
        !CastTerrainRay(camera, _screenRightTop, pick3, k_RightTopMissed, rightTop))
    {
        return false;
    }
    const float length = (bottom - top).magnitude();
    // When the two hits nearly coincide there is no usable direction, and zero avoids dividing by
    // a tiny length.
    const Vector3 towardsBottom = length > k_NormaliseEpsilon ? (bottom - top) / length : Vector3::zero;
    // The centre is the midpoint moved 5% of the length towards the bottom hit. With bottom at z =
    // 10 and top at z = 110 it lies at z = 55. A right top hit at z = 110 and 48 to the side then
    // gives a radius of 73.
    _customCenter = (bottom + top) / 2.0f + towardsBottom * length * k_CentreShift;
    _customShadowDis = (rightTop - _customCenter).magnitude();
    m_Setting->shadowDistance = (camera.transform()->position() - rightTop).magnitude();
    return true;
}

void EnviromentBase::RecomputeCascade(const Camera& camera)
{
    if (autoShadowDis)
    {
        const Ray ray = camera.ScreenPointToRay(_screenTop.xy());
        RaycastHit hit;
        if (Physics::Raycast(ray, hit, Maths::Infinity, terrainMask))
        {
            // The ray starts at the camera, but the distance is measured from this component's
            // transform. A miss keeps the last distance.
            lastDistance = (hit.point - transform()->position()).magnitude();
            m_HasDistance = true;
        }
    }
    if (autoCascadeCount)
    {
        const float angle = AngleFromStraightDown(transform()->forward());
        // `_angle` starts at -1, which no real angle comes near, so the first pass always chooses
        // a count.
        if (std::abs(angle - _angle) > k_AngleChange)
        {
            _angle = angle;
            // With the default limits, 40 degrees gives 1 cascade, 50 and 65 both give 2, and 70
            // gives 4.
            lastCascade = angle < cascadeAng1 ? 1 : (angle <= cascadeAng2 ? 2 : 4);
            m_HasCascade = true;
        }
    }
    Apply();
}

void EnviromentBase::Publish()
{
    if (!m_HasMatrices)
    {
        return;
    }
    MatrixShadowCasterPass::useMatrixShadowPass = useMatrixShadow;
    m_SwitchedOn = useMatrixShadow;
    MatrixShadowCasterPass::customViewMatrix = _viewMatrix;
    MatrixShadowCasterPass::customProjectMatrix = _projMatrix;
    // The last component is the squared radius: 20 is passed as 400.
    MatrixShadowCasterPass::customShadowParams = Vector4(_customCenter, _customShadowDis * _customShadowDis);
}

// Each value needs both its option and a first result, so the asset keeps its own settings until
// something has been measured.
void EnviromentBase::Apply() const
{
    if (autoShadowDis && m_HasDistance)
    {
        m_Setting->shadowDistance = lastDistance;
    }
    if (autoCascadeCount && m_HasCascade)
    {
        m_Setting->shadowCascadeCount = lastCascade;
    }
}

} // namespace BRASK::RP
