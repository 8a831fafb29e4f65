/*
 * Drives the planar reflection of glass surfaces. `Awake` creates the reflection texture, hands it
 * to the glass materials and sets up the helper on the reflection camera; `Start` looks for a
 * source camera if none was assigned. Each `LateUpdate` brings the material keywords in line with
 * the global mode and, unless that is off, mirrors the source camera across the plane through this
 * object.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlassPlane.h"

#include "Base/Numbers.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Engine/Application/Application.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scenes/Transform.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlassPlaneReflectionCamera.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT_ENUM(PlaneReflectionMode, Off, Texture, Screen);

PMR_REFLECT(TerrainGlassPlane, Behaviour)
{
    PMR_FIELD(m_CurrentCamera);
    PMR_FIELD(m_ReflectionCamera);
    PMR_FIELD(m_FarClipPlane);
    PMR_FIELD(clipPlaneOffset);
    PMR_FIELD(m_GlassPlanes);
    PMR_FIELD(reflectiveTextureScaleSize);
}

namespace
{

int ReflectionTexPropID()
{
    static const int s_ReflectionTexPropID = Shader::PropertyToID("_ReflectionTex");
    return s_ReflectionTexPropID;
}

struct ModeKeywords
{
    bool off;
    bool texture;
    bool screenTexture;
};

// Exactly one flag is true for any mode, so the three keywords exclude each other; the default
// covers off and any value not named.
ModeKeywords KeywordsOf(PlaneReflectionMode mode)
{
    switch (mode)
    {
    case PlaneReflectionMode::Texture:
        return {false, true, false};
    case PlaneReflectionMode::Screen:
        return {false, false, true};
    default:
        return {true, false, false};
    }
}

void SetKeyword(Material& material, std::string_view keyword, bool on)
{
    if (on)
    {
        material.EnableKeyword(keyword);
    }
    else
    {
        material.DisableKeyword(keyword);
    }
}

} // namespace

void TerrainGlassPlane::Awake()
{
    // Comes before the camera test, so the materials get their texture even without a reflection
    // camera.
    CreateReflectionTexture();
    if (!m_ReflectionCamera)
    {
        return;
    }
    const Ref<TerrainGlassPlaneReflectionCamera> helper =
        m_ReflectionCamera->GetOrAddComponent<TerrainGlassPlaneReflectionCamera>();
    helper->sourceCamera = m_CurrentCamera;
    helper->reflectionCamera = m_ReflectionCamera;
    helper->glassPlane = this;
    m_ReflectionCamera->setEnabled(true);
}

void TerrainGlassPlane::Start()
{
    // An assigned camera wins, then the service's camera, then the engine's main camera.
    if (m_CurrentCamera)
    {
        return;
    }
    if (const Ref<IPmrMainCameraService> service = PmrCameraLocator::mainCameraService())
    {
        m_CurrentCamera = service->mainCamera();
    }
    if (!m_CurrentCamera)
    {
        m_CurrentCamera = Camera::main();
    }
}

void TerrainGlassPlane::LateUpdate()
{
    // Runs before the test for off, so that a switch to off still reaches the keywords.
    SwitchMode();
    if (globalReflectionMode != PlaneReflectionMode::Off && m_CurrentCamera && m_ReflectionCamera)
    {
        UpdateReflectionCamera(*m_CurrentCamera, *m_ReflectionCamera, transform()->position(), transform()->up(),
                               false);
    }
}

void TerrainGlassPlane::CreateReflectionTexture()
{
    const Environment& screen = Application::environment();
    // The scale divides the screen size: 1920 by 1080 at scale 2 asks for 960 by 540. The size is
    // read here once, from `Awake`, and does not follow later screen changes.
    m_ReflectionTexture =
        New<RenderTexture>(ToInt(static_cast<float>(screen.screenWidth) / reflectiveTextureScaleSize),
                           ToInt(static_cast<float>(screen.screenHeight) / reflectiveTextureScaleSize), k_DepthBits);
    m_ReflectionTexture->setName(Format("__GlassPlaneReflection{0}", instanceId()));
    m_ReflectionTexture->isPowerOfTwo = true;
    m_ReflectionTexture->hideFlags = HideFlags::HideAndDontSave;
    ForEachMaterial([&](Material& material) { material.SetTexture(ReflectionTexPropID(), m_ReflectionTexture); });
}

void TerrainGlassPlane::SwitchMode()
{
    // Materials are touched on a change of mode and not every frame.
    if (m_LocalMode == globalReflectionMode)
    {
        return;
    }
    m_LocalMode = globalReflectionMode;
    const ModeKeywords keywords = KeywordsOf(m_LocalMode);
    ForEachMaterial([&](Material& material) {
        SetKeyword(material, "REFLECTIVE_OFF", keywords.off);
        SetKeyword(material, "REFLECTIVE_TEXTURE", keywords.texture);
        SetKeyword(material, "REFLECTIVE_SCREENTEXTURE", keywords.screenTexture);
    });
}

// Passes over empty renderers and material slots. A material shared by two renderers is visited
// twice, so a visit must be harmless when repeated.
void TerrainGlassPlane::ForEachMaterial(const auto& visit) const
{
    for (const Ref<Renderer>& renderer : m_GlassPlanes)
    {
        if (!renderer)
        {
            continue;
        }
        for (const Ref<Material>& material : renderer->sharedMaterials())
        {
            if (material)
            {
                visit(*material);
            }
        }
    }
}

void TerrainGlassPlane::UpdateReflectionCamera(Camera& camera, Camera& reflectionCamera, Vector3 position,
                                               Vector3 normal, bool force) const
{
    // The plane is stored as normal and distance, with the offset moving it along the normal. With
    // an upward normal, height 3 and offset 0.1 the distance is -3.1, so a point at height 5 is
    // mirrored to 1.2. The normal must have length 1.
    const float distance = -Vector3::Dot(normal, position) - clipPlaneOffset;
    const Matrix4x4 reflection = Matrix4x4::Reflection(Vector4(normal, distance));
    // World points are mirrored first and then seen through the source camera. This is set before
    // the projection, because the clip plane is worked out in the reflection camera's space.
    reflectionCamera.setWorldToCameraMatrix(camera.worldToCameraMatrix() * reflection);
    // The oblique projection puts the near clip plane on the glass, which keeps geometry behind
    // the plane out of the reflection.
    reflectionCamera.setProjectionMatrix(
        camera.CalculateObliqueMatrix(CameraSpacePlane(reflectionCamera, position, normal, 1.0f)));

    const Ref<Transform> cameraTransform = camera.transform();
    const Vector3 angles = cameraTransform->eulerAngles();
    reflectionCamera.transform()->setPosition(reflection.MultiplyPoint3x4(cameraTransform->position()));
    // Mirrors the pitch and keeps yaw and roll: a source looking 30 degrees down gives a camera
    // looking 30 degrees up.
    reflectionCamera.transform()->setEulerAngles({-angles.x, angles.y, angles.z});
    reflectionCamera.farClipPlane = m_FarClipPlane;
    // Forcing renders at once; otherwise the camera is left enabled to render in its normal turn,
    // as `LateUpdate` asks.
    if (force)
    {
        reflectionCamera.Render();
    }
    else
    {
        reflectionCamera.setEnabled(true);
    }
}

Vector4 TerrainGlassPlane::CameraSpacePlane(const Camera& camera, Vector3 position, Vector3 normal,
                                            float sideSign) const
{
    // Shifts the plane by the same offset as the mirror distance does; the two must stay in step,
    // or clipping and mirroring would use different planes.
    return camera.CameraSpacePlane(position + normal * clipPlaneOffset, normal, sideSign);
}

} // namespace Palomir::SceneSystem::TerrainSupport
