/*
 * Drives a mirrored render from `LateUpdate` and hands the result to shaders through the camera
 * begin event. `LateUpdate` looks for the target camera while it has none, then either renders or
 * releases what an earlier render created. The reflection camera and the texture are made on first
 * use and kept between frames, while the plane, lens and mask are copied again for each render.
 * Global quality and culling settings are changed only for the span of `RenderReflection`.
 */
#include "RenderSystem/Runtime/Pipeline/Assist/PlannarReflection.h"

#include "Base/Numbers.h"
#include "Base/Reflection/Reflect.h"
#include "Base/ScopeExit.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Application/Application.h"
#include "Engine/Rendering/GL.h"
#include "Engine/Rendering/PipelineCameraData.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/Transform.h"

namespace BRASK::RP
{

PMR_REFLECT_ENUM(PlannarReflection::NormalDir, Forward, Up);

PMR_REFLECT(PlannarReflection::PlanarReflectionSettingData)
{
    PMR_FIELD(_maxLod);
    PMR_FIELD(_lodBias);
    PMR_FIELD(_invertCulling);
}

PMR_REFLECT(PlannarReflection, Behaviour)
{
    PMR_FIELD(MaxDistance);
    PMR_FIELD(resolutionMultiplier);
    PMR_FIELD(normalDir);
    PMR_FIELD(reflectLayers);
    PMR_FIELD(shadows);
    PMR_FIELD(cameraHide);
    PMR_FIELD(targetTag);
    PMR_FIELD(rendererIdx);
    PMR_FIELD(targetPlane);
    PMR_FIELD(m_planeOffset);
}

namespace
{
constexpr int k_ReflectionMaxLod = 1;
constexpr float k_ReflectionLodBiasScale = 0.5f;
} // namespace

void PlannarReflection::setPrecision(float value)
{
    resolutionMultiplier = value;
    ReleaseTexture();
}

void PlannarReflection::Awake()
{
    if (!targetPlane)
    {
        targetPlane = sceneObject();
    }
    _planarReflectionTextureId = Shader::PropertyToID("_ReflectionTexture");
}

void PlannarReflection::OnEnable()
{
    RenderPipeline::onBeginCameraRendering() += Bind(this, &PlannarReflection::OnBeginCameraRendering);
}

void PlannarReflection::OnDisable()
{
    RenderPipeline::onBeginCameraRendering() -= Bind(this, &PlannarReflection::OnBeginCameraRendering);
}

void PlannarReflection::LateUpdate()
{
    if (!cam)
    {
        FindTargetCamera();
    }
    // The height is signed and the limit exclusive. With this object at y = 10 and a limit of 150,
    // a camera at 159 renders, one at 160 does not, and one below the object passes.
    if (cam && cam->enabled() && cam->cullingMask != 0 &&
        cam->transform()->position().y - transform()->position().y < MaxDistance)
    {
        RenderReflection();
    }
    else if (_reflectionCamera)
    {
        ReleaseReflection();
    }
}

// The search does not stop at the first match, so with several tagged cameras the last one in the
// list is used.
void PlannarReflection::FindTargetCamera()
{
    for (const Ref<Camera>& camera : Scenes::FindAll<Camera>(true))
    {
        if (camera->sceneObject()->CompareTag(targetTag))
        {
            cam = camera;
        }
    }
}

void PlannarReflection::RenderReflection()
{
    if (!_reflectionCamera)
    {
        CreateReflectionCamera();
    }
    // Set again for each render, so a changed `rendererIdx` takes effect without making a new
    // camera.
    PipelineCameraData::Of(_reflectionCamera)->SetRenderer(rendererIdx);

    // The values must be read before the lines below change them. The bias is scaled from the
    // value read, so 2 becomes 1 for this render.
    env = {._maxLod = QualitySettings::maximumLODLevel,
           ._lodBias = QualitySettings::lodBias,
           ._invertCulling = GL::invertCulling()};
    QualitySettings::maximumLODLevel = k_ReflectionMaxLod;
    QualitySettings::lodBias = env._lodBias * k_ReflectionLodBiasScale;
    // Mirroring reverses the winding of triangles, so front faces would be culled without this.
    // Flipping the current value also works when culling was already inverted.
    GL::setInvertCulling(!env._invertCulling);
    const PlanarReflectionSettingData saved = env;
    // The guard holds its own copy of the settings and is set up before the texture and plane
    // work, so the early way out without a plane restores them too.
    const ScopeExit restore([saved] {
        QualitySettings::maximumLODLevel = saved._maxLod;
        QualitySettings::lodBias = saved._lodBias;
        GL::setInvertCulling(saved._invertCulling);
    });

    if (!_reflectionTexture)
    {
        // The size is fixed when the texture is made: a 1920 by 1080 camera at a multiplier of 0.5
        // gives 960 by 540. Later frames reuse it until it is released.
        _reflectionTexture =
            RenderTexture::GetTemporary({.width = ToInt(static_cast<float>(cam->pixelWidth()) * resolutionMultiplier),
                                         .height = ToInt(static_cast<float>(cam->pixelHeight()) * resolutionMultiplier),
                                         .colorFormat = RenderTextureFormat::ARGB32,
                                         .depthBufferBits = k_DepthBits,
                                         .sRGB = true});
    }
    _reflectionCamera->targetTexture = _reflectionTexture;
    if (AimReflectionCamera())
    {
        _reflectionCamera->Render();
    }
}

void PlannarReflection::CreateReflectionCamera()
{
    const Ref<SceneObject> holder = SceneObject::Create(name() + " Planar Reflection Camera");
    holder->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
    _reflectionCamera = holder->AddComponent<Camera>();
    const Ref<PipelineCameraData> data = PipelineCameraData::Of(_reflectionCamera);
    data->renderShadows = false;
    data->requiresDepthTexture = false;
    data->requiresOpaqueTexture = false;
    // Disabled so that the pipeline does not draw it as an ordinary camera; it renders only
    // through the explicit `Render` call.
    _reflectionCamera->setEnabled(false);
    _reflectionCamera->depth = k_ReflectionCameraDepth;
    _reflectionCamera->clearFlags = CameraClearFlags::SolidColor;
    _reflectionCamera->backgroundColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    holder->hideFlags = cameraHide;
}

bool PlannarReflection::AimReflectionCamera()
{
    if (!targetPlane)
    {
        Palomir::PmrDebug::LogError("target plane is null!");
        return false;
    }
    const Ref<Transform> plane = targetPlane->transform();
    const Vector3 normal = normalDir == NormalDir::Up ? plane->up() : plane->forward();
    const Vector3 point = plane->position() + normal * m_planeOffset;
    // The plane is stored as its normal and minus the normal's dot product with a point on it.
    // Facing up at height 2 this is (0, 1, 0, -2), and a point at y = 5 is mirrored to y = -1.
    const Matrix4x4 reflection = Matrix4x4::Reflection(Vector4(normal, -Vector3::Dot(normal, point)));

    Camera& mirrored = *_reflectionCamera;
    mirrored.setAspect(cam->aspect());
    mirrored.cameraType = cam->cameraType;
    mirrored.fieldOfView = cam->fieldOfView;
    mirrored.farClipPlane = cam->farClipPlane;
    mirrored.focalLength = cam->focalLength;
    mirrored.useOcclusionCulling = false;
    PipelineCameraData::Of(_reflectionCamera)->renderShadows = shadows;
    // The reflection stands on the right, so world points are mirrored first and then seen through
    // the target camera's view. The holder's own transform plays no part in this placement.
    mirrored.setWorldToCameraMatrix(cam->worldToCameraMatrix() * reflection);
    mirrored.cullingMask = reflectLayers;
    return true;
}

// The field is emptied first, so `LateUpdate` sees no camera and does not release twice. The
// texture is detached before it goes back to the temporary pool, so the camera no longer refers to
// it.
void PlannarReflection::ReleaseReflection()
{
    const Ref<Camera> camera = std::exchange(_reflectionCamera, nullptr);
    camera->targetTexture = nullptr;
    if (Application::isEditor())
    {
        DestroyImmediate(camera->sceneObject());
    }
    else
    {
        Destroy(camera->sceneObject());
    }
    ReleaseTexture();
}

void PlannarReflection::ReleaseTexture()
{
    if (const Ref<RenderTexture> texture = std::exchange(_reflectionTexture, nullptr))
    {
        RenderTexture::ReleaseTemporary(texture);
    }
}

void PlannarReflection::OnBeginCameraRendering(Ref<Camera> camera)
{
    // The reflection camera raises this event as well; comparing with `cam` publishes the texture
    // only for the camera it was mirrored from.
    if (camera && camera == cam && camera->cullingMask != 0)
    {
        Shader::globals().SetTexture(_planarReflectionTextureId, _reflectionTexture);
    }
}

} // namespace BRASK::RP
