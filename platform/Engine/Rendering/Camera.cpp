/*
 * Supplies a camera's matrices, maps points between world, viewport and screen space, and keeps
 * the command buffers run during its turn. The mappings pass through a local space whose z is the
 * distance in front, while the matrices use a view space with z negated, so signs flip wherever
 * the two meet. Each step has two routes: an explicit matrix if one was set, otherwise the
 * transform or the lens settings. `pixelRect` feeds `aspect`, which feeds `ViewSizeAt`, on which
 * the lens route rests. Rendering itself is left to `RenderPipeline`, which reaches the cameras
 * through a shared live list.
 */
#include "Engine/Rendering/Camera.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Rendering/RenderPipeline.h"

#include <cmath>

namespace Engine
{

PMR_REFLECT_ENUM(CameraType, Game, SceneView, Preview, Reflection);
PMR_REFLECT_ENUM(CameraEvent, AfterForwardOpaque, AfterForwardAlpha);
PMR_REFLECT_ENUM(CameraClearFlags, Skybox, SolidColor, Depth, Nothing);
PMR_REFLECT_ENUM(DepthTextureMode, None, Depth, DepthNormals, MotionVectors);

// Lists the public settings only. Explicit matrices, the explicit aspect, the replacement shader
// and attached buffers are run-time state and have no entry, so a new public setting needs its own
// line here.
PMR_REFLECT(Camera, EngineComponent)
{
    PMR_FIELD(fieldOfView);
    PMR_FIELD(focalLength);
    PMR_FIELD(orthographic);
    PMR_FIELD(orthographicSize);
    PMR_FIELD(nearClipPlane);
    PMR_FIELD(farClipPlane);
    PMR_FIELD(depth);
    PMR_FIELD(cullingMask);
    PMR_FIELD(rect);
    PMR_FIELD(targetTexture);
    PMR_FIELD(cameraType);
    PMR_FIELD(layerCullDistances);
    PMR_FIELD(layerCullSpherical);
    PMR_FIELD(clearFlags);
    PMR_FIELD(backgroundColor);
    PMR_FIELD(depthTextureMode);
    PMR_FIELD(allowHDR);
    PMR_FIELD(allowMSAA);
    PMR_FIELD(useOcclusionCulling);
}

namespace
{

constexpr Vector2 k_ViewportCenter{0.5f, 0.5f};

// Constructing the list is what hooks `RenderFrame` into the frame loop, so a second instance
// would add the hook again.
struct LiveCameras : LiveComponents
{
    LiveCameras() { FrameLoop::On(FrameStage::Render) += &RenderPipeline::RenderFrame; }
};

// Divides by component and answers 0 where the divisor is 0: (3, 4) by (2, 0) gives (1.5, 0). The
// point mappings rely on this for an empty pixel rect and for a point at distance 0.
Vector2 Divide(Vector2 a, Vector2 b)
{
    return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f};
}

} // namespace

Ref<Camera> Camera::main()
{
    Ref<Camera> found;
    Immortal<LiveCameras>().ForEach<Camera>([&](Camera& camera) {
        // The walk goes on after a match, so `!found` is what keeps the first tagged camera from
        // being replaced by a later one.
        if (!found && camera.sceneObject()->CompareTag(k_MainTag))
        {
            found = &camera;
        }
    });
    return found;
}

std::vector<Ref<Camera>> Camera::allCameras()
{
    std::vector<Ref<Camera>> cameras;
    GetAllCameras(cameras);
    return cameras;
}

void Camera::GetAllCameras(std::vector<Ref<Camera>>& cameras)
{
    cameras.clear();
    Immortal<LiveCameras>().ForEach<Camera>([&](Camera& camera) { cameras.emplace_back(&camera); });
    // The sort must be stable: cameras of equal depth then keep their order in the live list.
    StableSort(cameras, [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
}

// Scales the fractional `rect` by the target's size, without clamping or rounding. A rect of (0.5,
// 0, 0.5, 1) on a 1920 x 1080 screen gives position (960, 0) and size (960, 1080).
Rect Camera::pixelRect() const
{
    const Environment& host = Application::environment();
    const Vector2 whole(targetTexture ? Vector2Int(targetTexture->width(), targetTexture->height())
                                      : Vector2Int(host.screenWidth, host.screenHeight));
    return {Vector2::Scale(rect.position(), whole), Vector2::Scale(rect.size(), whole)};
}

int Camera::pixelWidth() const
{
    return Maths::RoundToInt(pixelRect().width);
}

int Camera::pixelHeight() const
{
    return Maths::RoundToInt(pixelRect().height);
}

float Camera::aspect() const
{
    if (m_Aspect)
    {
        return *m_Aspect;
    }
    const Rect pixels = pixelRect();
    // An empty or negative size answers 1, which avoids a division by zero and keeps the
    // projection finite in that respect.
    return pixels.width > 0.0f && pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const
{
    if (m_WorldToCameraMatrix)
    {
        return *m_WorldToCameraMatrix;
    }
    // Applied from right to left: move the eye to the origin, undo its rotation, then flip z. A
    // point 5 units in front ends at z = -5.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::Rotate(Quaternion::Inverse(transform()->rotation())) *
           Matrix4x4::Translate(-transform()->position());
}

Matrix4x4 Camera::projectionMatrix() const
{
    if (m_ProjectionMatrix)
    {
        return *m_ProjectionMatrix;
    }
    if (!orthographic)
    {
        return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    }
    // With `orthographic` set, `ViewSizeAt` ignores its distance, so the near plane is just a
    // placeholder argument. Size 5 at aspect 2 gives half extents of (10, 5).
    const Vector2 half = ViewSizeAt(nearClipPlane) * 0.5f;
    return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

FrustumPlanes Camera::frustumPlanes() const
{
    return CalculateFrustumPlanes(projectionMatrix() * worldToCameraMatrix());
}

void Camera::setWorldToCameraMatrix(const Matrix4x4& matrix)
{
    m_WorldToCameraMatrix = matrix;
}

// While this matrix is set, changes to the lens settings or the aspect do not reach
// `projectionMatrix` or the point mappings.
void Camera::setProjectionMatrix(const Matrix4x4& matrix)
{
    m_ProjectionMatrix = matrix;
}

void Camera::ResetWorldToCameraMatrix()
{
    m_WorldToCameraMatrix.reset();
}

void Camera::ResetProjectionMatrix()
{
    m_ProjectionMatrix.reset();
}

// Changes the shape of the lens view but not `pixelRect`, so the image is stretched to fit when
// the two differ.
void Camera::setAspect(float aspect)
{
    m_Aspect = aspect;
}

void Camera::ResetAspect()
{
    m_Aspect.reset();
}

// Changes nothing in the camera; the caller passes the result to `setProjectionMatrix`. It starts
// from the matrix in use, so once a result has been set, the next call builds on it unless
// `ResetProjectionMatrix` comes first.
Matrix4x4 Camera::CalculateObliqueMatrix(Vector4 clipPlane) const
{
    // q is the frustum's far corner opposite the plane, in view space: putting the new near plane through it keeps the
    // far plane where it was, so depth stays in range. c = C * 2 / (C . q); the depth row becomes c - the last row.
    Matrix4x4 projection = projectionMatrix();
    // Zero stays zero here, so a plane facing straight along the view axis uses the middle of the
    // far plane as its q.
    const auto sign = [](float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); };
    const Vector4 corner = projection.inverse() * Vector4(sign(clipPlane.x), sign(clipPlane.y), 1.0f, 1.0f);
    const float along = Vector4::Dot(clipPlane, corner);
    if (along == 0.0f)
    {
        return projection;
    }
    const Vector4 scaled = clipPlane * (2.0f / along);
    // Clip z + w now equals c . p. On the plane that is 0, so depth is -1; at q it is 2 while w is
    // 1, so depth is 1.
    projection.SetRow(2, scaled - projection.GetRow(3));
    return projection;
}

// For an unrotated camera at the origin, point (0, 0, 5) and normal (0, 0, 1) map to (0, 0, -5)
// and (0, 0, -1), giving the plane (0, 0, -1, -5). A point at view z = -10 then scores 5, so what
// lies beyond the plane is positive.
Vector4 Camera::CameraSpacePlane(Vector3 point, Vector3 normal, float sideSign) const
{
    const Matrix4x4 view = worldToCameraMatrix();
    const Vector3 viewPoint = view.MultiplyPoint3x4(point);
    const Vector3 viewNormal = view.MultiplyVector(normal).normalized() * sideSign;
    return Vector4(viewNormal, -Vector3::Dot(viewPoint, viewNormal));
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const
{
    const Vector3 local = WorldToLocalPoint(point);
    // The distance travels along as z, because `ViewportToWorldPoint` needs it to find the way
    // back.
    return Vector3(LocalToViewportPoint(local), local.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const
{
    return LocalToWorldPoint(ViewportToLocalPoint(point));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const
{
    const Rect pixels = pixelRect();
    return Vector3(pixels.position() + Vector2::Scale(point.xy(), pixels.size()), point.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const
{
    const Rect pixels = pixelRect();
    return Vector3(Divide(point.xy() - pixels.position(), pixels.size()), point.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Ray Camera::ViewportPointToRay(Vector2 point) const
{
    if (m_WorldToCameraMatrix || m_ProjectionMatrix)
    {
        // Along the line of sight through the point, whatever the matrices make of it.
        const Vector3 origin = ViewportToWorldPoint(Vector3(point, nearClipPlane));
        // The second point lies one unit of distance deeper at the same viewport position, so the
        // difference follows the line of sight.
        return {origin, ViewportToWorldPoint(Vector3(point, nearClipPlane + 1.0f)) - origin};
    }
    // The slope is the sideways offset per unit of distance. With a 90 degree field of view and
    // aspect 1 the view at distance 1 is 2 x 2, so viewport (1, 0.5) gives (1, 0) and the local
    // direction (1, 0, 1). Orthographic rays are parallel, hence zero.
    const Vector2 slope = orthographic ? Vector2::zero : Vector2::Scale(point - k_ViewportCenter, ViewSizeAt(1.0f));
    return {ViewportToWorldPoint(Vector3(point, nearClipPlane)), transform()->TransformDirection(Vector3(slope, 1.0f))};
}

Ray Camera::ScreenPointToRay(Vector2 point) const
{
    return ViewportPointToRay(ScreenToViewportPoint(Vector3(point)).xy());
}

void Camera::Render()
{
    RenderPipeline::RenderManually(this);
}

void Camera::SetReplacementShader(Ref<Shader> shader, std::string replacementTag)
{
    m_ReplacementShader = std::move(shader);
    m_ReplacementTag = std::move(replacementTag);
}

void Camera::ResetReplacementShader()
{
    m_ReplacementShader = nullptr;
    m_ReplacementTag.clear();
}

// Nothing is filtered: a buffer added twice at an event executes twice, and an empty reference is
// stored but skipped on execution.
void Camera::AddCommandBuffer(CameraEvent event, Ref<CommandBuffer> buffer)
{
    m_CommandBuffers.emplace_back(event, std::move(buffer));
}

// Removes every entry that matches both event and buffer, duplicates included; the same buffer at
// another event stays.
void Camera::RemoveCommandBuffer(CameraEvent event, const Ref<CommandBuffer>& buffer)
{
    std::erase_if(m_CommandBuffers, [&](const auto& entry) { return entry.first == event && entry.second == buffer; });
}

void Camera::RemoveAllCommandBuffers()
{
    m_CommandBuffers.clear();
}

std::vector<Ref<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent event) const
{
    std::vector<Ref<CommandBuffer>> buffers;
    for (const auto& [at, buffer] : m_CommandBuffers)
    {
        if (at == event)
        {
            buffers.push_back(buffer);
        }
    }
    return buffers;
}

void Camera::ExecuteCommandBuffer(const CommandBuffer& buffer)
{
    buffer.ApplyGlobals();
    // The commands are copied, so the buffer can be cleared or returned to the pool afterwards
    // without changing this record.
    m_ExecutedCommands.insert(m_ExecutedCommands.end(), buffer.commands().begin(), buffer.commands().end());
}

void Camera::ExecuteCommandBuffers(CameraEvent event)
{
    // By index, with a reference held: a buffer's owner may remove it meanwhile.
    for (std::size_t index = 0; index < m_CommandBuffers.size(); ++index)
    {
        if (m_CommandBuffers[index].first == event)
        {
            const Ref<CommandBuffer> buffer = m_CommandBuffers[index].second;
            if (buffer)
            {
                ExecuteCommandBuffer(*buffer);
            }
        }
    }
}

// Must name the same list that `main` and `GetAllCameras` walk, or enabled cameras would not be
// found there.
LiveComponents& Camera::liveList() const
{
    return Immortal<LiveCameras>();
}

// In perspective, 60 degrees at distance 10 gives a half height of 10 x tan(30°) = 5.77 and a
// height of 11.55. A negative distance gives a negative size, which mirrors points behind the eye
// just as dividing by a negative w does.
Vector2 Camera::ViewSizeAt(float distance) const
{
    const float halfHeight =
        orthographic ? orthographicSize : distance * Elementary::Tan(fieldOfView * 0.5f * Maths::Deg2Rad);
    return Vector2(aspect(), 1.0f) * (2.0f * halfHeight);
}

float Camera::ViewHeightAt(float distance) const
{
    if (!m_ProjectionMatrix)
    {
        return ViewSizeAt(distance).y;
    }
    // The second row scales y into [-1, 1]: by 1 / half the height, and by the distance as well where w is the
    // distance, as in a perspective.
    const Matrix4x4& projection = *m_ProjectionMatrix;
    // The absolute value keeps the height positive for a projection that flips y. An orthographic
    // m11 of 0.2 gives a half height of 5 and so a height of 10.
    const float halfHeight = projection.m11 != 0.0f ? 1.0f / std::abs(projection.m11) : 0.0f;
    const bool isPerspective = projection.m32 != 0.0f;
    return 2.0f * halfHeight * (isPerspective ? distance : 1.0f);
}

Vector3 Camera::eyePosition() const
{
    return m_WorldToCameraMatrix ? m_WorldToCameraMatrix->inverse().MultiplyPoint3x4(Vector3::zero)
                                 : transform()->position();
}

Vector3 Camera::viewForward() const
{
    // `back` is the view direction because view space looks down -z. The result is normalized
    // since a matrix that was set may contain scale.
    return m_WorldToCameraMatrix ? m_WorldToCameraMatrix->inverse().MultiplyVector(Vector3::back).normalized()
                                 : transform()->forward();
}

Vector3 Camera::WorldToLocalPoint(Vector3 point) const
{
    if (!m_WorldToCameraMatrix)
    {
        return transform()->InverseTransformDirection(point - transform()->position());
    }
    const Vector3 view = m_WorldToCameraMatrix->MultiplyPoint3x4(point);
    return {view.x, view.y, -view.z};
}

Vector3 Camera::LocalToWorldPoint(Vector3 local) const
{
    if (!m_WorldToCameraMatrix)
    {
        return transform()->position() + transform()->TransformDirection(local);
    }
    return m_WorldToCameraMatrix->inverse().MultiplyPoint3x4({local.x, local.y, -local.z});
}

Vector2 Camera::LocalToViewportPoint(Vector3 local) const
{
    if (!m_ProjectionMatrix)
    {
        return Divide(local.xy(), ViewSizeAt(local.z)) + k_ViewportCenter;
    }
    const Vector4 clip = *m_ProjectionMatrix * Vector4(local.x, local.y, -local.z, 1.0f);
    // A point in the eye's own plane has no place in the view; it goes to the centre, as with the lens settings.
    const Vector2 device = clip.w != 0.0f ? Vector2(clip.x, clip.y) / clip.w : Vector2::zero;
    // Maps device range [-1, 1] to viewport range [0, 1].
    return device * 0.5f + k_ViewportCenter;
}

Vector3 Camera::ViewportToLocalPoint(Vector3 point) const
{
    if (!m_ProjectionMatrix)
    {
        return Vector3(Vector2::Scale(point.xy() - k_ViewportCenter, ViewSizeAt(point.z)), point.z);
    }
    // With view z fixed at -distance, x and y solve row 0 = device x * row 3 and row 1 = device y * row 3. The depth
    // row, which an oblique near plane changes, plays no part.
    const Matrix4x4& projection = *m_ProjectionMatrix;
    const Vector2 device = (point.xy() - k_ViewportCenter) * 2.0f;
    const Vector4 w = projection.GetRow(3);
    const Vector4 a = projection.GetRow(0) - w * device.x;
    // Moving the device term to the left makes each equation a . p = 0 and b . p = 0, with p = (x,
    // y, viewZ, 1).
    const Vector4 b = projection.GetRow(1) - w * device.y;
    const float viewZ = -point.z;
    // The terms in the known z and the constant go to the right-hand side, which leaves two
    // equations in x and y.
    const float aRest = -(a.z * viewZ + a.w);
    const float bRest = -(b.z * viewZ + b.w);
    const float determinant = a.x * b.y - a.y * b.x;
    // The two equations have no single solution here, so the point falls back to the view axis at
    // the requested distance.
    if (determinant == 0.0f)
    {
        return {0.0f, 0.0f, point.z};
    }
    // Cramer's rule. For a 90 degree perspective of aspect 1 and the point (1, 0.5, 2), device is
    // (1, 0), a is (1, 0, 1, 0), b is (0, 1, 0, 0), and the right-hand sides are 2 and 0. The
    // result is (2, 0, 2), the view's right edge at distance 2.
    return {(aRest * b.y - a.y * bRest) / determinant, (a.x * bRest - aRest * b.x) / determinant, point.z};
}

} // namespace Engine
