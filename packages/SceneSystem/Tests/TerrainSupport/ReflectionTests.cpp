/*
 * Checks two kinds of planar reflection: a glass plane that steers a reflection camera given by
 * the scene, and a mirror that creates its own camera and renders it when its renderer is about to
 * be drawn. Each fixture puts a main camera at height 5 above a thin floor box at the origin,
 * which makes the expected matrices and positions easy to work out by hand. State that exists only
 * while a reflection renders is captured by callbacks and compared afterwards with the restored
 * values. The glass mode, the culling flag, the pixel light count and the texture pool are global
 * and outlive single objects.
 */
#include "Engine/Rendering/GL.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/ReflectionProbe.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/Skybox.h"
#include "Engine/Scenes/Transform.h"
#include "RenderSystem/Runtime/Utilities/RenderTexturePool.h"
#include "SceneSystem/Runtime/Settings/TerrainQualitySettingsBehaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/Mirror.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlassPlane.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlassPlaneReflectionCamera.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

#include <array>

namespace Palomir::SceneSystem::TerrainSupport::Tests
{

namespace
{

using namespace TestSupport;

// Comparing by rows lets a failure name the row, which for a projection tells the depth row from
// the others.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f)
{
    for (int row = 0; row < 4; ++row)
    {
        EXPECT_THAT(actual.GetRow(row), IsNear(expected.GetRow(row), tolerance)) << "row " << row;
    }
}

/// The perspective projection made oblique for a view-space plane, worked out by hand: for [[a 0 0 0] [0 b 0 0]
/// [0 0 c d] [0 0 -1 0]] the far corner is q = (sign x / a, sign y / b, -1, (1 + c) / d), and the depth row becomes
/// plane x 2 / (plane . q) - (0, 0, -1, 0).
Matrix4x4 ObliqueByHand(const Matrix4x4& projection, Vector4 plane)
{
    // Zero has to stay zero here. For the plane (0, -1, 0, -4.93) the signs are 0 and -1, so the
    // corner is (0, -1 / b, -1, 1 / far), because (1 + c) / d comes to 1 / far for a perspective
    // projection.
    const auto sign = [](float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); };
    const Vector4 q(sign(plane.x) / projection.m00, sign(plane.y) / projection.m11, -1.0f,
                    (1.0f + projection.m22) / projection.m23);
    Matrix4x4 oblique = projection;
    // Only the depth row is replaced, so where a point lands on the screen does not change, only
    // its depth.
    oblique.SetRow(2, plane * (2.0f / Vector4::Dot(plane, q)) - Vector4(0, 0, -1, 0));
    return oblique;
}

/// A renderer of a box of that size around the origin of a new object.
Ref<MeshRenderer> Box(std::string name, Vector3 size, std::vector<Ref<Material>> materials)
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    const Ref<Mesh> mesh = New<Mesh>();
    // Two opposite corners are enough to span the bounds: a size of (10, 0.1, 10) gives (-5,
    // -0.05, -5) and (5, 0.05, 5). There are no triangles, as the tests look at state and not at
    // pixels.
    mesh->setVertices({size * -0.5f, size * 0.5f});
    object->AddComponent<MeshFilter>()->sharedMesh = mesh;
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->setSharedMaterials(materials);
    return renderer;
}

Ref<Camera> MainCamera(Vector3 position, Quaternion rotation = Quaternion::identity)
{
    const Ref<Camera> camera = SceneObject::Create("Main")->AddComponent<Camera>();
    camera->sceneObject()->setTag("MainCamera");
    camera->transform()->SetPositionAndRotation(position, rotation);
    return camera;
}

/// A glass floor at the origin with two materials, its reflection camera given in the scene, and a camera above it.
class GlassScene : public testing::Test
{
protected:
    void SetUp() override
    {
        // The mode is static and tests change it, so every test has to start again from Screen.
        TerrainGlassPlane::globalReflectionMode = PlaneReflectionMode::Screen;
        main = MainCamera({0, 5, 0});
        first = New<Material>();
        // Only the first material gets a keyword. The second has none, so any keyword seen on it
        // later was set by the plane.
        first->EnableKeyword("REFLECTIVE_SCREENTEXTURE");
        second = New<Material>();
        glass = Box("Glass", {10, 0.1f, 10}, {first, second});
        reflectionCamera = SceneObject::Create("Reflection")->AddComponent<Camera>();
        // The camera starts disabled so that a test can see the plane enable it.
        reflectionCamera->setEnabled(false);
    }

    // The fields are set while the object is asleep, because the plane makes its texture and links
    // the reflection camera on activation. Leaving out the camera makes the plane look for the
    // main camera itself.
    Ref<TerrainGlassPlane> AddPlane(Ref<Camera> current = nullptr)
    {
        const auto plane = AddAsleep<TerrainGlassPlane>("Plane");
        SetField(plane, "m_ReflectionCamera", reflectionCamera);
        SetField(plane, "m_CurrentCamera", current);
        SetField(plane, "m_GlassPlanes", std::vector<Ref<Renderer>>{glass});
        plane->sceneObject()->SetActive(true);
        return plane;
    }

    // The results come in the order off, texture, screen texture, and the expected arrays below
    // rely on it.
    static std::array<bool, 3> Keywords(const Material& material)
    {
        return {material.IsKeywordEnabled("REFLECTIVE_OFF"), material.IsKeywordEnabled("REFLECTIVE_TEXTURE"),
                material.IsKeywordEnabled("REFLECTIVE_SCREENTEXTURE")};
    }

    Ref<Camera> main;
    Ref<Material> first;
    Ref<Material> second;
    Ref<MeshRenderer> glass;
    Ref<Camera> reflectionCamera;
};

TEST_F(GlassScene, MakesATextureTwiceTheScreenAndHandsItToItsMaterialsAndCamera)
{
    const auto plane = AddPlane();

    // No frame has been stepped yet: the texture, the material links and the helper component all
    // exist as soon as the plane is active.
    const Ref<RenderTexture> texture = plane->reflectionRenderTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3840);
    EXPECT_EQ(texture->height(), 2160);
    EXPECT_EQ(texture->depth(), 16);
    // The instance id in the name keeps the textures of several planes apart.
    EXPECT_EQ(texture->name(), Format("__GlassPlaneReflection{0}", plane->instanceId()));
    EXPECT_TRUE(texture->isPowerOfTwo);
    EXPECT_EQ(texture->hideFlags, HideFlags::HideAndDontSave);
    EXPECT_EQ(first->GetTexture("_ReflectionTex"), Ref<Texture>(texture));
    EXPECT_EQ(second->GetTexture("_ReflectionTex"), Ref<Texture>(texture));

    // The fixture adds no helper, so this one was put on the reflection camera by the plane, with
    // links to both the camera and the plane.
    const auto helper = reflectionCamera->GetComponent<TerrainGlassPlaneReflectionCamera>();
    ASSERT_TRUE(helper);
    EXPECT_EQ(helper->reflectionCamera, reflectionCamera);
    EXPECT_EQ(helper->glassPlane, plane);
    EXPECT_TRUE(reflectionCamera->enabled());
}

TEST_F(GlassScene, TheQualityLevelsModeSwitchesTheKeywordsOnlyWhenItChanges)
{
    const auto plane = AddPlane(main);
    const auto global = CreateAsset<TerrainQualitySettingsAsset>();
    // The position in this list is the index given to SetQualitySetting: 0 is Screen, 1 is Texture
    // and 2 is Off.
    for (const PlaneReflectionMode mode :
         {PlaneReflectionMode::Screen, PlaneReflectionMode::Texture, PlaneReflectionMode::Off})
    {
        global->settings.push_back(New<TerrainQualitySettings>());
        global->settings.back()->glassPlaneReflectionMode = mode;
    }
    global->temperatureSettings = {New<TerrainTemperatureSettings>()};
    const auto quality = AddAsleep<TerrainQualitySettingsBehaviour>("Quality");
    SetField(quality, "m_GlobalQualityAsset", global);
    quality->sceneObject()->SetActive(true);

    // Screen at start is what both modes begin with: the materials stay as authored.
    quality->SetQualitySetting(0);
    StepFrame();
    EXPECT_EQ(Keywords(*first), (std::array{false, false, true}));
    EXPECT_EQ(Keywords(*second), (std::array{false, false, false}));

    quality->SetQualitySetting(1);
    // Setting the level changes the global mode, and the plane's local copy catches up in the
    // frame. The keywords are rewritten on that difference, also on the second material, which had
    // none.
    StepFrame();
    EXPECT_EQ(TerrainGlassPlane::globalReflectionMode, PlaneReflectionMode::Texture);
    EXPECT_EQ(plane->localMode(), PlaneReflectionMode::Texture);
    EXPECT_EQ(Keywords(*first), (std::array{false, true, false}));
    EXPECT_EQ(Keywords(*second), (std::array{false, true, false}));

    quality->SetQualitySetting(2);
    StepFrame();
    EXPECT_EQ(Keywords(*second), (std::array{true, false, false}));
    // Back at level 0 the second material does get the screen keyword, unlike at the start,
    // because this time the mode really changes.
    quality->SetQualitySetting(0);
    StepFrame();
    EXPECT_EQ(Keywords(*second), (std::array{false, false, true}));
}

TEST_F(GlassScene, MirrorsTheCameraOntoTheReflectionCameraWithAnObliqueNearPlane)
{
    const auto plane = AddPlane(main);
    TerrainGlassPlane::globalReflectionMode = PlaneReflectionMode::Texture;
    StepFrame();

    // The plane y = 0.07 (the glass moved back by the offset) mirrors y to 0.14 - y.
    Matrix4x4 mirror = Matrix4x4::identity;
    mirror.SetRow(1, {0, -1, 0, 0.14f});
    // The order matters: a world point is mirrored first and then taken into the main camera's
    // view.
    ExpectNear(reflectionCamera->worldToCameraMatrix(), main->worldToCameraMatrix() * mirror);
    // The glass moved forward by the offset, (0, 0.07, 0), is 4.93 below the mirrored view's eye, whose up axis
    // the mirror turned down: (0, -1, 0, -4.93).
    EXPECT_THAT(plane->CameraSpacePlane(*reflectionCamera, {0, 0, 0}, {0, 1, 0}, 1.0f),
                IsNear(Vector4(0, -1, 0, -4.93f)));
    ExpectNear(reflectionCamera->projectionMatrix(), ObliqueByHand(main->projectionMatrix(), Vector4(0, -1, 0, -4.93f)),
               1e-3f);
    // The main camera's height of 5 mirrors to 0.14 - 5 = -4.86.
    EXPECT_THAT(reflectionCamera->transform()->position(), IsNear(Vector3(0, -4.86f, 0)));
    EXPECT_EQ(reflectionCamera->farClipPlane, 200.0f);

    main->transform()->rotation();
    main->transform()->setRotation(Quaternion::Euler(30, 40, 0));
    StepFrame();
    // Mirroring in a level plane turns the pitch from 30 to -30 and leaves the yaw of 40 alone.
    EXPECT_THAT(reflectionCamera->transform()->rotation(), IsNear(Quaternion::Euler(-30, 40, 0)));

    // With the mode off nothing moves.
    TerrainGlassPlane::globalReflectionMode = PlaneReflectionMode::Off;
    main->transform()->setPosition({0, 9, 0});
    StepFrame();
    // Had the plane still followed, the new height of 9 would have put the camera at 0.14 - 9 =
    // -8.86.
    EXPECT_THAT(reflectionCamera->transform()->position(), IsNear(Vector3(0, -4.86f, 0)));
}

TEST_F(GlassScene, TheReflectionCameraDrawsIntoThePlanesTextureWithTheCullingTurned)
{
    // Samples the culling flag and the target from inside the render callback, since the flag is
    // already back to normal when StepFrame returns.
    struct Watch : Component, ICameraReceiver
    {
        void OnCameraBeforeRender() override
        {
            inverted = GL::invertCulling();
            target = GetComponent<Camera>()->targetTexture;
        }
        bool inverted = false;
        Ref<RenderTexture> target;
    };
    const auto watch = reflectionCamera->AddComponent<Watch>();
    const auto plane = AddPlane(main);
    TerrainGlassPlane::globalReflectionMode = PlaneReflectionMode::Texture;
    StepFrame();

    EXPECT_TRUE(watch->inverted);
    EXPECT_EQ(watch->target, plane->reflectionRenderTexture());
    // A mirrored view reverses the winding of triangles, so culling is inverted for it. Left on,
    // the flag would make other cameras draw the back faces.
    EXPECT_FALSE(GL::invertCulling());
}

TEST_F(GlassScene, TheProbesTextureReachesTheSkyBoxOnceItsCaptureIsDone)
{
    const auto probe = SceneObject::Create("Probe")->AddComponent<ReflectionProbe>();
    const auto sky = reflectionCamera->AddComponent<Skybox>();
    sky->material = New<Material>();
    // The helper is added by hand before the plane, so that its probe is already set when the
    // plane wakes.
    const auto helper = reflectionCamera->AddComponent<TerrainGlassPlaneReflectionCamera>();
    SetField(helper, "m_ReflectionProbe", probe);
    AddPlane(main);

    StepFrame();
    EXPECT_EQ(probe->renderCount(), 1);
    // The capture was started in this frame but is not finished, so the sky material must not have
    // a texture yet.
    EXPECT_FALSE(sky->material->GetTexture("_Tex"));
    StepFrames(2);
    EXPECT_EQ(sky->material->GetTexture("_Tex"), Ref<Texture>(probe->texture()));
    // Two further frames deliver the texture without starting a second capture.
    EXPECT_EQ(probe->renderCount(), 1);
}

TEST_F(GlassScene, TakesTheMainCameraWhenTheSceneGivesNone)
{
    const auto plane = AddPlane();
    TerrainGlassPlane::globalReflectionMode = PlaneReflectionMode::Texture;
    StepFrame();
    // This is the same place as with an explicitly given camera, so the fallback found the tagged
    // one.
    EXPECT_THAT(reflectionCamera->transform()->position(), IsNear(Vector3(0, -4.86f, 0)));
}

/// A mirror floor and a camera looking down at it.
class MirrorScene : public testing::Test
{
protected:
    void SetUp() override
    {
        main = MainCamera({0, 5, -10});
        // The floor has to be in view, because the mirror renders only when its renderer is about
        // to be drawn.
        main->transform()->LookAt(Vector3::zero);
        reflective = New<Material>();
        // Setting even a null texture gives this material the property. The plain one lacks it,
        // which shows that the mirror skips materials without the property.
        reflective->SetTexture("_ReflectionTex", nullptr);
        plain = New<Material>();
        mirror = AddMirror("Mirror", {10, 0.1f, 10}, {reflective, plain});
        // The mirror changes global state only while its camera renders, so the values are
        // recorded at that moment. The camera is looked up at each event, because the mirror has
        // none until its first render.
        RenderPipeline::onBeginCameraRendering() += [this](const Ref<Camera>& camera) {
            if (camera && camera == mirror->reflectionCamera())
            {
                seenPixelLights = QualitySettings::pixelLightCount;
                seenInverted = GL::invertCulling();
                seenInside = Mirror::insideRendering();
                seenTarget = camera->targetTexture;
                seenPosition = camera->transform()->position();
            }
        };
    }

    // The object is inactive while the component is added, so the mirror wakes with its camera and
    // layer set. The layer matters because a mirror's own layer is left out of its reflection.
    Ref<Mirror> AddMirror(std::string name, Vector3 size, std::vector<Ref<Material>> materials, int layer = 4)
    {
        const Ref<MeshRenderer> renderer = Box(std::move(name), size, std::move(materials));
        renderer->sceneObject()->SetActive(false);
        const auto added = renderer->AddComponent<Mirror>();
        SetField(added, "m_TargetCamera", main);
        SetField(added, "m_RendererLayer", layer);
        renderer->sceneObject()->SetActive(true);
        return added;
    }

    Ref<Camera> main;
    Ref<Material> reflective;
    Ref<Material> plain;
    Ref<Mirror> mirror;
    // Starting at -1 keeps "never rendered" apart from the 0 expected during a reflection.
    int seenPixelLights = -1;
    bool seenInverted = false;
    bool seenInside = false;
    Ref<RenderTexture> seenTarget;
    Vector3 seenPosition;
};

TEST_F(MirrorScene, RendersItsReflectionWhenItsRendererIsAboutToBeDrawn)
{
    StepFrame();

    const Ref<Camera> reflection = mirror->reflectionCamera();
    ASSERT_TRUE(reflection);
    EXPECT_EQ(reflection->renderCount(), 1);
    EXPECT_EQ(reflection->name(), Format("Mirror Refl Camera id{0} for {1}", mirror->instanceId(), main->instanceId()));
    EXPECT_EQ(reflection->transform()->parent(), mirror->transform());
    EXPECT_EQ(reflection->sceneObject()->hideFlags, HideFlags::DontSave);
    // The mirror renders this camera itself. If it were enabled, it would also be drawn as an
    // ordinary camera, and the count above would not stay at 1.
    EXPECT_FALSE(reflection->enabled());
    EXPECT_FALSE(reflection->GetComponent<Skybox>()->enabled());
    EXPECT_FALSE(reflection->allowHDR);
    EXPECT_FALSE(reflection->allowMSAA);
    // The mirror sits on layer 4 and its camera draws every layer but that one, so the mirror does
    // not block its own view.
    EXPECT_EQ(reflection->cullingMask, ~Layers::MaskOf(4));
    EXPECT_EQ(mirror->sceneObject()->layer(), 4);
    EXPECT_EQ(mirror->currentReflectionCamera(), reflection);

    const Ref<RenderTexture> texture = mirror->reflectionTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->descriptor(),
              (RenderTextureDescriptor{
                  .width = 256, .height = 256, .colorFormat = RenderTextureFormat::ARGB32, .depthBufferBits = 16}));
    EXPECT_TRUE(texture->isPowerOfTwo);
    EXPECT_EQ(reflective->GetTexture("_ReflectionTex"), Ref<Texture>(texture));
    EXPECT_FALSE(plain->HasProperty("_ReflectionTex"));

    // d = -(n . p) - 0.07: the plane y = 0.07 mirrors y to 0.14 - y.
    Matrix4x4 mirrorMatrix = Matrix4x4::identity;
    // With n = (0, 1, 0) and p at the origin, d is -0.07, and the last entry of the row is -2d =
    // 0.14.
    mirrorMatrix.SetRow(1, {0, -1, 0, 0.14f});
    ExpectNear(reflection->worldToCameraMatrix(), main->worldToCameraMatrix() * mirrorMatrix);
    EXPECT_EQ(seenTarget, texture);
    EXPECT_THAT(seenPosition, IsNear(Vector3(0, -4.86f, -10)));
    EXPECT_EQ(seenPixelLights, 0);
    EXPECT_TRUE(seenInverted);
    EXPECT_TRUE(seenInside);

    // All of it is put back.
    EXPECT_EQ(QualitySettings::pixelLightCount, 4);
    EXPECT_FALSE(GL::invertCulling());
    EXPECT_FALSE(Mirror::insideRendering());
    // The camera lets go of the texture after rendering, while the mirror and its material keep
    // it.
    EXPECT_FALSE(reflection->targetTexture);
    // The camera ends at the main camera's position, not at the mirrored one recorded during the
    // render.
    EXPECT_THAT(reflection->transform()->position(), IsNear(Vector3(0, 5, -10)));
}

TEST_F(MirrorScene, AMirrorSeenInAnothersReflectionIsNotReflectedAgain)
{
    // Two mirrors so large that each one's reflection camera sees the other.
    const auto wall = AddMirror("Wall", {1000, 1000, 1000}, {New<Material>()}, 6);
    const auto floor = AddMirror("Floor", {1000, 1000, 1000}, {New<Material>()});
    StepFrame();
    // One render each means that drawing a mirror inside another's reflection started no further
    // render.
    EXPECT_EQ(wall->reflectionCamera()->renderCount(), 1);
    EXPECT_EQ(floor->reflectionCamera()->renderCount(), 1);
    StepFrame();
    // The guard is released after each render, so the next frame reflects again.
    EXPECT_EQ(floor->reflectionCamera()->renderCount(), 2);
}

TEST_F(MirrorScene, CopiesTheSourcesClearingAndLens)
{
    const auto source = SceneObject::Create("Source")->AddComponent<Camera>();
    const auto destination = SceneObject::Create("Destination")->AddComponent<Camera>();
    const auto sky = destination->AddComponent<Skybox>();
    source->backgroundColor = Color(0.1f, 0.2f, 0.3f, 1.0f);
    source->fieldOfView = 40;
    source->nearClipPlane = 0.5f;
    source->farClipPlane = 300;
    source->orthographicSize = 7;
    source->setAspect(1.25f);
    struct Case
    {
        CameraClearFlags source;
        CameraClearFlags destination;
    };
    // A source that clears only depth, or nothing, still gives a solid colour clear in the copy.
    // Skybox comes last because the sky checks below need the source left in that mode.
    for (const Case& c : {Case{CameraClearFlags::Depth, CameraClearFlags::SolidColor},
                          {CameraClearFlags::Nothing, CameraClearFlags::SolidColor},
                          {CameraClearFlags::SolidColor, CameraClearFlags::SolidColor},
                          {CameraClearFlags::Skybox, CameraClearFlags::Skybox}})
    {
        source->clearFlags = c.source;
        Mirror::CopyCameraModes(*source, *destination);
        EXPECT_EQ(destination->clearFlags, c.destination);
    }
    EXPECT_EQ(destination->backgroundColor, source->backgroundColor);
    EXPECT_EQ(destination->fieldOfView, 40.0f);
    EXPECT_EQ(destination->nearClipPlane, 0.5f);
    EXPECT_EQ(destination->farClipPlane, 300.0f);
    EXPECT_EQ(destination->orthographicSize, 7.0f);
    EXPECT_EQ(destination->aspect(), 1.25f);
    // The source clears to a sky but has no Skybox component yet, so the destination's own one is
    // switched off.
    EXPECT_FALSE(sky->enabled());

    const auto sourceSky = source->AddComponent<Skybox>();
    sourceSky->material = New<Material>();
    Mirror::CopyCameraModes(*source, *destination);
    EXPECT_TRUE(sky->enabled());
    // The sky material is shared with the source, not copied.
    EXPECT_EQ(sky->material, sourceSky->material);
}

TEST_F(MirrorScene, ANewTextureSizeTakesAnotherTextureAtTheNextRender)
{
    StepFrame();
    const Ref<RenderTexture> old = mirror->reflectionTexture();
    SetField(mirror, "m_TextureSize", 128);
    StepFrame();
    ASSERT_TRUE(mirror->reflectionTexture());
    EXPECT_EQ(mirror->reflectionTexture()->width(), 128);
    // The pool hands out the old texture for its size again, which shows that the mirror gave it
    // back when it took the new one.
    EXPECT_EQ(RenderTexturePool::Get(256, 256, 16, RenderTextureFormat::ARGB32), old);
}

TEST_F(MirrorScene, ATextureGivenBackIsForgottenSoItGoesBackOnce)
{
    StepFrame();
    const Ref<RenderTexture> texture = mirror->reflectionTexture();
    const Ref<Camera> reflection = mirror->reflectionCamera();
    mirror->setEnabled(false);
    EXPECT_FALSE(mirror->reflectionTexture());
    EXPECT_FALSE(mirror->reflectionCamera());
    // The handle still held here tests false, so the camera itself was destroyed and not only
    // forgotten by the mirror.
    EXPECT_FALSE(reflection);

    // A later user takes the texture; destroying the mirror must not give it back under that user.
    const Ref<RenderTexture> taken = RenderTexturePool::Get(256, 256, 16, RenderTextureFormat::ARGB32);
    EXPECT_EQ(taken, texture);
    DestroyImmediate(mirror->sceneObject());
    // If destruction gave the texture back a second time, the pool would hand out one that is
    // still in use, and two users would draw into it.
    EXPECT_NE(RenderTexturePool::Get(256, 256, 16, RenderTextureFormat::ARGB32), taken);
}

TEST_F(MirrorScene, KeepsItsCameraWhenDisabledIfAskedAndSwitchesOffARendererWithoutMaterial)
{
    // This setting keeps only the camera. The texture still goes back to the pool when the mirror
    // is disabled.
    SetField(mirror, "m_DestoryResourcesWhenDisabled", false);
    StepFrame();
    const Ref<Camera> reflection = mirror->reflectionCamera();
    mirror->setEnabled(false);
    EXPECT_EQ(mirror->reflectionCamera(), reflection);
    EXPECT_FALSE(mirror->reflectionTexture());
    mirror->setEnabled(true);
    StepFrame();
    // The second render happens on the same camera, so enabling the mirror again reused it.
    EXPECT_EQ(reflection->renderCount(), 2);

    const auto bare = AddMirror("Bare", {1, 1, 1}, {});
    // With no material to show a reflection on, the renderer is switched off on activation, before
    // any frame.
    EXPECT_FALSE(bare->GetComponent<Renderer>()->enabled());
}

} // namespace
} // namespace Palomir::SceneSystem::TerrainSupport::Tests
