/*
 * Draws the scene as mirrored in the plane of an object and hands the picture, with a projection
 * matrix, to that object's material. Each `LateUpdate` pushes alpha and shader detail, then, if
 * reflection is on and both material and camera exist, creates what is missing, copies the source
 * camera's settings and computes the mirrored matrices, in that order. A second camera does the
 * drawing, and the control component beside it flips culling around its render. The texture is
 * shared by all mirrors, while each mirror has its own camera; `OnDisable` destroys both, and a
 * later `LateUpdate` builds them again.
 */
#include "EffectSystem/Runtime/Mirror/MirrorReflection.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Rendering/GL.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Skybox.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/Scenes/Transform.h"

#include <algorithm>

namespace Palomir::EffectSystem
{

PMR_REFLECT(MirrorReflection, Behaviour)
{
    PMR_FIELD(m_TextureSize);
    PMR_FIELD(m_ClipPlaneOffset);
    PMR_FIELD(m_ReflectLayers);
    PMR_FIELD(oceanMaterial);
    PMR_FIELD(cam);
    PMR_FIELD(enableMirrorReflection);
    PMR_FIELD(alpha);
}

PMR_REFLECT(ReflectionCameraControl, Behaviour)
{
}

namespace
{
constexpr int k_ReflectionLOD = 200;
constexpr int k_PlainLOD = 100;
constexpr int k_TransparentLOD = 50;
constexpr int k_DepthBits = 16;

/// What all mirrors share.
struct SharedState
{
    // Made by the first mirror that finds it empty, so that mirror's `m_TextureSize` decides the
    // size until an `OnDisable` clears it.
    Ref<RenderTexture> m_ReflectionTexture;
    Weak<MirrorReflection> _instance; ///< The mirror that `instance` found.
};

SharedState& Shared()
{
    return Immortal<SharedState>();
}
} // namespace

Ref<MirrorReflection> MirrorReflection::instance()
{
    SharedState& shared = Shared();
    // The weak reference doesn't keep the mirror alive; once it is gone, or if none was found, the
    // next call searches the scenes again.
    if (Ref<MirrorReflection> remembered = shared._instance.Lock())
    {
        return remembered;
    }
    Ref<MirrorReflection> found = Scenes::FindFirst<MirrorReflection>();
    shared._instance = found;
    return found;
}

const Ref<RenderTexture>& MirrorReflection::reflectionTexture()
{
    return Shared().m_ReflectionTexture;
}

void MirrorReflection::Awake()
{
    if (const Ref<Renderer> renderer = GetComponent<Renderer>())
    {
        // Replaces an assigned material when there is a renderer. It is the shared one, so changes
        // to it show on everything that uses it.
        oceanMaterial = renderer->sharedMaterial();
    }
}

void MirrorReflection::LateUpdate()
{
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (oceanMaterial)
    {
        if (oceanMaterial->shader)
        {
            // Picks the shader variant by detail level: reflecting with alpha 0.5 gives 200 + 50 =
            // 250, plain and opaque gives 100. This runs before the early returns, so switching
            // reflection off still lowers the level.
            oceanMaterial->shader->maximumLOD =
                (enableMirrorReflection ? k_ReflectionLOD : k_PlainLOD) + (alpha < 1.0f ? k_TransparentLOD : 0);
        }
        oceanMaterial->SetFloat("_Alpha", alpha);
    }
    if (!enableMirrorReflection)
    {
        return;
    }
    if (!cam)
    {
        cam = Camera::main();
    }
    if (!oceanMaterial || !cam)
    {
        return;
    }
    CreateMirrorObjects();
    CopyCameraSettings();
    UpdateReflectionCamera();
}

// Texture and camera are tested separately, since the shared texture may exist already when this
// mirror has no camera yet. Reads `cam` unchecked; `LateUpdate` has ruled out null.
void MirrorReflection::CreateMirrorObjects()
{
    Ref<RenderTexture>& texture = Shared().m_ReflectionTexture;
    if (!texture)
    {
        texture = New<RenderTexture>(m_TextureSize, m_TextureSize, k_DepthBits);
        texture->setName(Format("__MirrorReflection{0}", instanceId()));
        texture->isPowerOfTwo = true;
        texture->hideFlags = HideFlags::DontSave;
    }
    if (m_ReflectionCamera)
    {
        return;
    }
    const Ref<SceneObject> holder =
        SceneObject::Create(Format("Mirror Refl Camera id{0} for {1}", instanceId(), cam->instanceId()));
    holder->hideFlags = HideFlags::HideAndDontSave;
    m_ReflectionCamera = holder->AddComponent<Camera>();
    holder->AddComponent<Skybox>();
    holder->AddComponent<ReflectionCameraControl>();
    m_ReflectionCamera->setEnabled(true);
    // The lower depth makes this camera render before `cam`.
    m_ReflectionCamera->depth = cam->depth - 1.0f;
    m_ReflectionCamera->fieldOfView = cam->fieldOfView;
    holder->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
}

void MirrorReflection::CopyCameraSettings() const
{
    Camera& reflection = *m_ReflectionCamera;
    reflection.clearFlags = cam->clearFlags;
    reflection.backgroundColor = cam->backgroundColor;
    if (cam->clearFlags == CameraClearFlags::Skybox)
    {
        const Ref<Skybox> sky = cam->GetComponent<Skybox>();
        const Ref<Skybox> mySky = reflection.GetComponent<Skybox>();
        if (mySky)
        {
            // With no sky material to copy, the sky is switched off so that one copied earlier
            // doesn't linger.
            if (!sky || !sky->material)
            {
                mySky->setEnabled(false);
            }
            else
            {
                mySky->setEnabled(true);
                mySky->material = sky->material;
            }
        }
    }
    reflection.farClipPlane = cam->farClipPlane;
    reflection.nearClipPlane = cam->nearClipPlane;
    reflection.orthographic = cam->orthographic;
    reflection.fieldOfView = cam->fieldOfView;
    reflection.setAspect(cam->aspect());
    reflection.orthographicSize = cam->orthographicSize;
}

void MirrorReflection::UpdateReflectionCamera()
{
    const Vector3 position = transform()->position();
    const Vector3 normal = transform()->up();
    // The plane as normal and distance, raised by the offset. With an up normal, height 2 and
    // offset 0.05 the distance is -2.05, so a point at height 5 mirrors to -0.9.
    const float distance = -Vector3::Dot(normal, position) - m_ClipPlaneOffset;
    const Matrix4x4 mirror = Matrix4x4::Reflection(Vector4(normal, distance));

    Camera& reflection = *m_ReflectionCamera;
    // A world point is mirrored first and then seen through the source camera's view. This comes
    // before the clip plane, which is expressed in this camera's space.
    reflection.setWorldToCameraMatrix(cam->worldToCameraMatrix() * mirror);
    const Vector4 clipPlane = reflection.CameraSpacePlane(position + normal * m_ClipPlaneOffset, normal);
    // The oblique projection lets the mirror plane act as the near plane, so that geometry behind
    // the mirror doesn't show in the reflection.
    reflection.setProjectionMatrix(cam->CalculateObliqueMatrix(clipPlane));
    // The excluded layer is removed even when `m_ReflectLayers` contains it.
    reflection.cullingMask = m_ReflectLayers & ~(1 << k_ExcludedLayer);

    // The object ends where the camera is; the view itself is the mirrored matrix above.
    const Ref<Transform> reflectionTransform = reflection.transform();
    const Vector3 cameraPosition = cam->transform()->position();
    reflectionTransform->setPosition(mirror.MultiplyPoint3x4(cameraPosition));
    reflectionTransform->setEulerAngles(cam->transform()->eulerAngles());
    reflectionTransform->setPosition(cameraPosition);

    // Halves and shifts clip coordinates, so that after the divide by w the range -1 to 1 becomes
    // 0 to 1, as texture lookup needs.
    const Matrix4x4 toTexture = Matrix4x4::TRS({0.5f, 0.5f, 0.5f}, Quaternion::identity, {0.5f, 0.5f, 0.5f});
    const Vector3 scale = transform()->lossyScale();
    const Matrix4x4 unscale = Matrix4x4::Scale({1.0f / scale.x, 1.0f / scale.y, 1.0f / scale.z});
    // Set on each update because the shared texture may have been destroyed and remade since the
    // last one.
    oceanMaterial->SetTexture("_ReflectionTex", Shared().m_ReflectionTexture);
    oceanMaterial->SetMatrix("_ProjMatrix", toTexture * cam->projectionMatrix() * cam->worldToCameraMatrix() * unscale);
}

void MirrorReflection::OnDisable()
{
    // The member is emptied along with the destruction, which is what makes `CreateMirrorObjects`
    // build a new camera later.
    if (const Ref<Camera> camera = std::exchange(m_ReflectionCamera, nullptr))
    {
        DestroyImmediate(camera->sceneObject());
    }
    if (const Ref<RenderTexture> texture = std::exchange(Shared().m_ReflectionTexture, nullptr))
    {
        DestroyImmediate(texture);
    }
}

void ReflectionCameraControl::OnCameraBeforeRender()
{
    // Mirroring reverses the winding of triangles; without the inversion their front faces would
    // be culled.
    GL::setInvertCulling(true);
}

void ReflectionCameraControl::OnCameraAfterRender()
{
    if (const Ref<Camera> camera = GetComponent<Camera>())
    {
        // Assigned after each render, so a remade texture becomes the target of the following one.
        camera->targetTexture = MirrorReflection::reflectionTexture();
    }
    // The culling switch is global, so it must be reset before other cameras draw.
    GL::setInvertCulling(false);
}

void ReflectionCameraControl::OnDestroy()
{
    GL::setInvertCulling(false);
}

} // namespace Palomir::EffectSystem
