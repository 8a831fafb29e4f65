/*
 * Draws a planar reflection into a pooled texture just before the mirror's own object is rendered,
 * and hands it to the materials. OnBeforeObjectRender guards the entry, and RenderReflection makes
 * sure the texture and hidden camera exist, copies the viewing camera's settings, mirrors its view
 * and renders. The texture and camera are created on demand and kept between renders; disabling
 * gives the texture back to the pool. One static flag is shared by all mirrors, so only one
 * reflection is in progress at a time.
 */
#include "SceneSystem/Runtime/TerrainSupport/Mirror.h"

#include "Base/Reflection/Reflect.h"
#include "Base/ScopeExit.h"
#include "Base/Text/Format.h"
#include "Engine/Rendering/GL.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Skybox.h"
#include "Engine/Scenes/Transform.h"
#include "RenderSystem/Runtime/Utilities/RenderTexturePool.h"

namespace Palomir
{

PMR_REFLECT(Mirror, Behaviour)
{
    PMR_FIELD(m_DisablePixelLights);
    PMR_FIELD(m_TextureSize);
    PMR_FIELD(m_ClipPlaneOffset);
    PMR_FIELD(m_IsFlatMirror);
    PMR_FIELD(m_RendererLayer);
    PMR_FIELD(m_ReflectLayers);
    PMR_FIELD(m_TargetCamera);
    PMR_FIELD(m_DestoryResourcesWhenDisabled);
    PMR_FIELD(m_Renderer);
}

void Mirror::Awake()
{
    if (!m_Renderer)
    {
        m_Renderer = GetComponent<Renderer>();
    }
    if (m_Renderer && !m_Renderer->sharedMaterial())
    {
        // A renderer without a material is turned off, which also makes OnBeforeObjectRender skip
        // this mirror.
        m_Renderer->setEnabled(false);
    }
}

void Mirror::Start()
{
    if (m_Renderer)
    {
        // RenderReflection removes this layer from the reflection camera's mask, so the mirror's
        // surface must stand on it to be kept out of its own texture.
        m_Renderer->sceneObject()->setLayer(m_RendererLayer);
    }
}

void Mirror::OnBeforeObjectRender()
{
    // Rendering the reflection can bring another mirror into view and call this hook again. The
    // static flag stops that nested call, which would otherwise recurse between facing mirrors.
    if (!enabled() || !m_Renderer || !m_Renderer->enabled() || !m_TargetCamera || s_InsideRendering)
    {
        return;
    }
    s_InsideRendering = true;
    // Clears the flag on every way out; if it stayed set after an exception, no mirror would
    // render again.
    const ScopeExit leave([] { s_InsideRendering = false; });
    RenderReflection();
}

void Mirror::RenderReflection()
{
    CreateMirrorObjects();
    const Vector3 position = transform()->position();
    // A flat mirror reflects across its own up axis. Any other uses the direction from the viewing
    // camera to the mirror, so its plane turns as the camera moves.
    const Vector3 normal =
        m_IsFlatMirror ? transform()->up() : (position - m_TargetCamera->transform()->position()).normalized();

    const int pixelLights = QualitySettings::pixelLightCount;
    if (m_DisablePixelLights)
    {
        QualitySettings::pixelLightCount = 0;
    }
    const ScopeExit restoreLights([&] {
        if (m_DisablePixelLights)
        {
            QualitySettings::pixelLightCount = pixelLights;
        }
    });

    Camera& target = *m_TargetCamera;
    Camera& reflection = *m_ReflectionCameras;
    CopyCameraModes(target, reflection);
    // The plane lies at the mirror's position, shifted along the normal by the offset. With normal
    // (0, 1, 0), height 2 and offset 0.1, distance is -2.1, and a camera at height 5 is mirrored
    // to 2 * 2.1 - 5 = -0.8.
    const float distance = -Vector3::Dot(normal, position) - m_ClipPlaneOffset;
    const Matrix4x4 mirror = Matrix4x4::Reflection(Vector4(normal, distance));
    // The mirror matrix stands on the right, so world points are reflected first and then seen
    // through the viewing camera's own view.
    reflection.setWorldToCameraMatrix(target.worldToCameraMatrix() * mirror);
    // The clip plane is expressed in the reflection camera's space, so the view matrix has to be
    // set first. It becomes the near plane of the oblique projection, which cuts away what lies
    // behind the mirror and would otherwise block the view.
    const Vector4 clipPlane = reflection.CameraSpacePlane(position + normal * m_ClipPlaneOffset, normal, 1.0f);
    reflection.setProjectionMatrix(target.CalculateObliqueMatrix(clipPlane));
    reflection.cullingMask = m_ReflectLayers & ~Layers::MaskOf(m_RendererLayer);
    reflection.targetTexture = m_ReflectionTexture;

    {
        // Whatever the render does, the culling order and the camera's place and target are put back.
        const bool invertCulling = GL::invertCulling();
        const Ref<Transform> reflectionTransform = reflection.transform();
        const Ref<Transform> targetTransform = target.transform();
        const ScopeExit restore([&] {
            GL::setInvertCulling(invertCulling);
            if (reflectionTransform)
            {
                reflectionTransform->setPosition(targetTransform ? targetTransform->position() : Vector3::zero);
            }
            if (m_ReflectionCameras)
            {
                m_ReflectionCameras->targetTexture = nullptr;
            }
        });
        // A reflection reverses the winding of triangles; without this, front faces would be
        // culled and back faces drawn.
        GL::setInvertCulling(true);
        const Vector3 angles = targetTransform->eulerAngles();
        reflectionTransform->setPosition(mirror.MultiplyPoint3x4(targetTransform->position()));
        reflectionTransform->setEulerAngles({0.0f, angles.y, angles.z});
        reflection.Render();
    }

    static const int s_ReflectionTexId = Shader::PropertyToID("_ReflectionTex");
    // These are shared materials, so other renderers that use the same material get this texture
    // too. Empty slots and materials without the property are passed over.
    for (const Ref<Material>& material : m_Renderer->sharedMaterials())
    {
        if (material && material->HasProperty(s_ReflectionTexId))
        {
            material->SetTexture(s_ReflectionTexId, m_ReflectionTexture);
        }
    }
    m_CurrentReflectionCamera = m_ReflectionCameras;
}

void Mirror::CreateMirrorObjects()
{
    // A new texture is taken on first use, after OnDisable has released the old one, or when the
    // size setting has changed. The old one goes back to the pool first.
    if (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize)
    {
        ReleaseTexture();
        m_ReflectionTexture =
            RenderTexturePool::Get(m_TextureSize, m_TextureSize, k_DepthBits, RenderTextureFormat::ARGB32);
        m_ReflectionTexture->isPowerOfTwo = true;
        m_OldReflectionTextureSize = m_TextureSize;
    }
    if (m_ReflectionCameras)
    {
        return;
    }
    const Ref<SceneObject> holder = SceneObject::Create(
        Format("Mirror Refl Camera id{0} for {1}", instanceId(), m_TargetCamera->instanceId()), transform());
    holder->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
    holder->hideFlags = HideFlags::DontSave;
    m_ReflectionCameras = holder->AddComponent<Camera>();
    // The camera stays disabled so that it draws only through the explicit Render call. Its skybox
    // also starts disabled, and CopyCameraModes turns it on when the source has a sky material.
    m_ReflectionCameras->setEnabled(false);
    holder->AddComponent<Skybox>()->setEnabled(false);
    m_ReflectionCameras->allowHDR = false;
    m_ReflectionCameras->allowMSAA = false;
}

void Mirror::CopyCameraModes(const Camera& source, Camera& destination)
{
    // Depth and Nothing do not clear colour, so an earlier image in the texture would show
    // through; a solid colour is used in their place.
    destination.clearFlags =
        source.clearFlags == CameraClearFlags::Depth || source.clearFlags == CameraClearFlags::Nothing
            ? CameraClearFlags::SolidColor
            : source.clearFlags;
    destination.backgroundColor = source.backgroundColor;
    if (source.clearFlags == CameraClearFlags::Skybox)
    {
        const Ref<Skybox> sky = source.GetComponent<Skybox>();
        if (const Ref<Skybox> mySky = destination.GetComponent<Skybox>())
        {
            if (sky && sky->material)
            {
                mySky->setEnabled(true);
                mySky->material = sky->material;
            }
            else
            {
                mySky->setEnabled(false);
            }
        }
    }
    destination.farClipPlane = source.farClipPlane;
    destination.nearClipPlane = source.nearClipPlane;
    destination.orthographic = source.orthographic;
    destination.fieldOfView = source.fieldOfView;
    destination.setAspect(source.aspect());
    destination.orthographicSize = source.orthographicSize;
}

void Mirror::ReleaseTexture()
{
    // The member is emptied before the texture is recycled, so OnDestroy following OnDisable does
    // not return the same texture twice.
    if (const Ref<RenderTexture> texture = std::exchange(m_ReflectionTexture, nullptr))
    {
        RenderTexturePool::Recycle(texture);
    }
}

void Mirror::OnDisable()
{
    ReleaseTexture();
    // Without this option the hidden camera is kept, and CreateMirrorObjects uses it again after
    // the mirror is enabled.
    if (m_DestoryResourcesWhenDisabled)
    {
        if (const Ref<Camera> camera = std::exchange(m_ReflectionCameras, nullptr))
        {
            DestroyImmediate(camera->sceneObject());
        }
    }
}

void Mirror::OnDestroy()
{
    ReleaseTexture();
}

} // namespace Palomir
