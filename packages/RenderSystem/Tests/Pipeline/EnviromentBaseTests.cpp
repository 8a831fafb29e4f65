/*
 * Runs frames through a pipeline with an environment component in the scene and checks which
 * shadow box it publishes, for which cameras and for how long. The box travels through static
 * fields of MatrixShadowCasterPass that are set while a served camera renders and cleared
 * afterwards, so looking at them after the frame is not enough. A probe feature therefore copies
 * them per camera during pass collection, and the tests compare the copies with a box computed
 * from the game camera's own screen rays. Small subclasses choose the served cameras, and a hook
 * feature changes the component in the middle of a camera's rendering.
 */
#include "PipelineScene.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/PipelineCameraData.h"
#include "RenderSystem/Runtime/Pipeline/Assist/EnviromentBase.h"
#include "RenderSystem/Runtime/Pipeline/Features/MatrixMainLightShadow.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace BRASK::RP
{

namespace
{

using namespace TestSupport;

constexpr int k_TerrainLayer = 8;

/// Serves the cameras whose name begins with "Game".
class GameEnviroment : public EnviromentBase
{
    PMR_DESCRIBED;

protected:
    // A prefix match also accepts "GameTwo" and "GameSceneView". The second name passes this check
    // on purpose, so its rejection in the tests must come from the camera type.
    bool IsCameraMatch(const Ref<Camera>& camera) override { return camera->name().starts_with("Game"); }
};

PMR_REFLECT(GameEnviroment, EnviromentBase)
{
}

/// Notes, at each camera's pass collection, whether matrices are published and which box.
struct PublishedProbe : ScriptableRendererFeature
{
    void Create() override {}
    void AddRenderPasses(ScriptableRenderer&, RenderingData& data) override
    {
        // The static switch is read at collection time, while this camera's values are in force. A
        // later frame overwrites the entry, so the map holds the latest state for each camera
        // name.
        seen[data.cameraData.camera->name()] = MatrixShadowCasterPass::useMatrixShadowPass
                                                   ? std::optional(MatrixShadowCasterPass::customShadowParams)
                                                   : std::nullopt;
    }

    // An empty optional means the camera collected its passes with the switch off. A name that
    // never rendered has no entry, and `at` throws for it.
    std::map<std::string, std::optional<Vector4>> seen;
};

PMR_REFLECT(PublishedProbe, ScriptableRendererFeature)
{
}

class ShadowDriver : public PipelineScene
{
protected:
    // The ground box is 1 high and centred at y = -0.5, which puts its top at y = 0, the plane
    // that GroundUnder intersects. The game camera stands 20 up and 20 back with a pitch of 45
    // degrees, so its central ray lands on the origin, where the rock is.
    void SetUp() override
    {
        Layers::SetName(k_TerrainLayer, "Terrain");
        probe = CreateAsset<PublishedProbe>();
        Use({probe, CreateAsset<MatrixMainLightShadow>()});
        // Has to follow Use, which creates a new pipeline asset. The 50 is the distance that later
        // tests expect to find untouched or restored.
        pipeline->shadowDistance = 50;
        const Ref<SceneObject> ground = SceneObject::Create("Ground");
        ground->setLayer(k_TerrainLayer);
        ground->transform()->setPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
        game = AddCamera("Game", {0, 20, -20}, Quaternion::Euler(45, 0, 0));
        AddCube("Rock", {0, 0, 0});
    }

    // The switch is static and outlives the scene, so a test that ends with it on would hand its
    // state to the next one.
    void TearDown() override { MatrixShadowCasterPass::useMatrixShadowPass = false; }

    Ref<GameEnviroment> AddEnviroment() { return SceneObject::Create("Enviroment")->AddComponent<GameEnviroment>(); }

    /// Where a screen point's ray from the game camera meets the ground's top, y = 0.
    Vector3 GroundUnder(Vector2 screenPoint) const
    {
        const Ray ray = game->ScreenPointToRay(screenPoint);
        float enter = 0;
        EXPECT_TRUE(Plane(Vector3::up, 0.0f).Raycast(ray, enter));
        return ray.GetPoint(enter);
    }

    /// The box that the rays of the game camera give.
    std::pair<Vector3, float> ExpectedBox() const
    {
        // The centre is the midpoint of the bottom and top hits, moved towards the bottom by 5% of
        // their distance. With hits at z = -10 and z = 30 the midpoint is 10, the shift is -2 and
        // the centre lies at z = 8. The half size reaches from there to the hit of the top right
        // corner.
        const Environment& host = Application::environment();
        const Vector3 bottom = GroundUnder({static_cast<float>(host.screenWidth / 2), 0});
        const Vector3 top =
            GroundUnder({static_cast<float>(host.screenWidth / 2), static_cast<float>(host.screenHeight)});
        const Vector3 rightTop =
            GroundUnder({static_cast<float>(host.screenWidth), static_cast<float>(host.screenHeight)});
        const Vector3 centre = (bottom + top) / 2 + (bottom - top) * 0.05f;
        return {centre, (rightTop - centre).magnitude()};
    }

    Ref<PublishedProbe> probe;
    Ref<Camera> game;
};

TEST_F(ShadowDriver, PublishesTheBoxForTheServedGameCameraOnlyFromItsFirstFrameAndClearsItAfter)
{
    // Capturing has to begin before the component is created, because the expected error is logged
    // during creation.
    const LogCapture log;
    AddSun();
    // Both extra cameras share the game camera's pose, so a difference in what they see published
    // comes from name or type. Depths 1 and 2 make them render after it, where a switch left on
    // would show.
    const auto other = AddCamera("Other", {0, 20, -20}, Quaternion::Euler(45, 0, 0), 1);
    const auto sceneView =
        AddCamera("GameSceneView", {0, 20, -20}, Quaternion::Euler(45, 0, 0), 2, CameraType::SceneView);
    const auto enviroment = AddEnviroment();
    EXPECT_EQ(log.Count("EnviromentBase still has to be ported"), 1) << "an error at every creation";
    EXPECT_EQ(enviroment->terrainMask, Layers::MaskOf(k_TerrainLayer)) << "an empty mask becomes the terrain layer";

    StepFrame();
    const auto [centre, halfSize] = ExpectedBox();
    // A fatal check, because the lines below dereference the optional.
    ASSERT_TRUE(probe->seen.at("Game").has_value()) << "the first served camera is due at once";
    EXPECT_THAT(probe->seen.at("Game")->xyz(), IsNear(centre, 1e-3f));
    // The published w is the square of the half size: a half size of 20 gives 400.
    EXPECT_NEAR(probe->seen.at("Game")->w, halfSize * halfSize, 1e-2f);
    EXPECT_FALSE(probe->seen.at("Other").has_value()) << "a camera it does not serve";
    EXPECT_FALSE(probe->seen.at("GameSceneView").has_value()) << "only game cameras";
    EXPECT_FALSE(MatrixShadowCasterPass::useMatrixShadowPass);
    EXPECT_EQ(Shader::globals().GetVector("_CustomShadowCenter"), Vector4(centre, 1)) << "left by the served camera";
    // The distance given to the asset runs from the camera to the ground under the top right
    // corner of the screen.
    EXPECT_NEAR(
        pipeline->shadowDistance,
        (game->transform()->position() - GroundUnder({static_cast<float>(Application::environment().screenWidth),
                                                      static_cast<float>(Application::environment().screenHeight)}))
            .magnitude(),
        1e-3f);
    EXPECT_TRUE(Executed<MainLightShadowCasterPass>()) << "the scene-view camera, last, keeps the pipeline's shadow";
    EXPECT_FALSE(Executed<MatrixShadowCasterPass>());

    // Within the interval the stored box goes out again, even after the camera moved.
    const Vector4 published = *probe->seen.at("Game");
    game->transform()->setPosition({5, 20, -20});
    StepSeconds(0.1f);
    EXPECT_EQ(*probe->seen.at("Game"), published);
    // The two steps add up to 0.4 seconds since the first box, which is past the interval, so the
    // camera's move by 5 in x now shows.
    StepSeconds(0.3f);
    EXPECT_NE(*probe->seen.at("Game"), published) << "then it is recomputed";

    // The projection is the box's orthographic one in the light's space.
    const Ref<Light> sun = RenderSettings::sun();
    const Vector3 local = sun->transform()->InverseTransformPoint(probe->seen.at("Game")->xyz());
    // The square root undoes the squared w and gives the half extent used on all axes of the
    // projection.
    const float d = std::sqrt(probe->seen.at("Game")->w);
    const Matrix4x4 expected =
        Matrix4x4::Ortho(local.x - d, local.x + d, local.y - d, local.y + d, -(local.z + d), -(local.z - d));
    // Row 0 carries the scale 1/d and the offset -local.x/d, which bring the box centre to 0. With
    // local.x = 6 and d = 24 the offset is -0.25, and 6/24 - 0.25 = 0.
    EXPECT_THAT(MatrixShadowCasterPass::customProjectMatrix.GetRow(0), IsNear(expected.GetRow(0), 1e-5f));
    Matrix4x4 view = sun->transform()->worldToLocalMatrix();
    // The light looks along +z of its own space while view space looks along -z, hence the negated
    // row.
    view.SetRow(2, view.GetRow(2) * -1.0f);
    EXPECT_EQ(MatrixShadowCasterPass::customViewMatrix, view);
    (void)other;
    (void)sceneView;
}

TEST_F(ShadowDriver, PublishesNothingWithoutASunOrForACameraThatRendersNoShadows)
{
    const auto enviroment = AddEnviroment();
    // A full second is longer than the recomputation interval, so the missing box cannot be a
    // matter of timing.
    StepSeconds(1.0f);
    EXPECT_FALSE(probe->seen.at("Game").has_value()) << "without a sun light no matrices are computed";

    AddSun();
    PipelineCameraData::Of(game)->renderShadows = false;
    StepSeconds(0.5f);
    EXPECT_FALSE(probe->seen.at("Game").has_value());
    PipelineCameraData::Of(game)->renderShadows = true;
    // One ordinary frame is enough once the camera renders shadows again.
    StepFrame();
    EXPECT_TRUE(probe->seen.at("Game").has_value());
    (void)enviroment;
}

TEST_F(ShadowDriver, ASecondServedCameraInTheFrameRepublishesTheFirstsBox)
{
    AddSun();
    // The pose differs from the first camera's, so a box fitted to this camera would have other
    // values. Equality proves that one box and one interval serve both.
    AddCamera("GameTwo", {30, 40, 10}, Quaternion::Euler(70, 90, 0), 1);
    const auto enviroment = AddEnviroment();
    StepFrame();
    ASSERT_TRUE(probe->seen.at("Game").has_value());
    ASSERT_TRUE(probe->seen.at("GameTwo").has_value());
    EXPECT_EQ(*probe->seen.at("GameTwo"), *probe->seen.at("Game")) << "not due again within the interval";
    StepSeconds(0.35f);
    EXPECT_EQ(*probe->seen.at("GameTwo"), *probe->seen.at("Game")) << "the first camera recomputed, for both";
    (void)enviroment;
}

TEST_F(ShadowDriver, WarnsOnceForEachRunOfMissesOfARay)
{
    AddSun();
    const auto enviroment = AddEnviroment();
    const LogCapture log;
    game->transform()->setRotation(Quaternion::Euler(-45, 0, 0)); // looking up: the bottom ray misses first
    // Three recomputations miss in a row and count as one run. The hit further down ends that run,
    // so the next miss warns a second time.
    for (int recomputation = 0; recomputation < 3; ++recomputation)
    {
        StepSeconds(0.35f);
    }
    EXPECT_EQ(log.Count("底部射线检测失败"), 1);
    EXPECT_EQ(log.Count("顶部射线检测失败"), 0) << "a miss stops the fit";
    EXPECT_TRUE(probe->seen.at("Game").has_value()) << "the matrices are built around the box in place";
    game->transform()->setRotation(Quaternion::Euler(45, 0, 0));
    StepSeconds(0.35f);
    game->transform()->setRotation(Quaternion::Euler(-45, 0, 0));
    StepSeconds(0.35f);
    EXPECT_EQ(log.Count("底部射线检测失败"), 2);
    (void)enviroment;
}

TEST_F(ShadowDriver, WithoutTheMatrixShadowDrivesTheShadowDistanceAndCascadesFromItsOwnView)
{
    AddSun();
    const auto enviroment = AddEnviroment();
    enviroment->useMatrixShadow = false;
    enviroment->autoCascadeCount = true;
    enviroment->transform()->setPosition({0, 10, 0});
    // A pitch of 90 looks straight down, so `degrees` is the angle away from down: 49.9 becomes a
    // pitch of 40.1. Stepping 0.35 seconds makes the next evaluation due before the count is read.
    const auto pitchFromDown = [&](float degrees) {
        enviroment->transform()->setRotation(Quaternion::Euler(90 - degrees, 0, 0));
        StepSeconds(0.35f);
        return pipeline->shadowCascadeCount;
    };
    EXPECT_EQ(pitchFromDown(49.9f), 1);
    EXPECT_EQ(pitchFromDown(50.1f), 2);
    EXPECT_EQ(pitchFromDown(64.9f), 2);
    EXPECT_EQ(pitchFromDown(65.1f), 4);
    // The threshold moves up to the very angle tested next. That angle is just 0.005 away from the
    // previous 65.1, so the count of 4 stays.
    enviroment->cascadeAng2 = 65.105f;
    EXPECT_EQ(pitchFromDown(65.105f), 4) << "a change of 0.01 degrees or less keeps the count";
    EXPECT_FALSE(probe->seen.at("Game").has_value());

    const Vector3 top = GroundUnder({static_cast<float>(Application::environment().screenWidth / 2),
                                     static_cast<float>(Application::environment().screenHeight)});
    EXPECT_NEAR(pipeline->shadowDistance, (top - Vector3(0, 10, 0)).magnitude(), 1e-3f)
        << "measured from the component's own position";

    enviroment->setEnabled(false);
    EXPECT_EQ(pipeline->shadowDistance, 50) << "disabling gives the asset its distance back";
}

TEST_F(ShadowDriver, NothingIsAppliedBeforeADistanceWasMeasured)
{
    const auto enviroment = AddEnviroment();
    enviroment->useMatrixShadow = false;
    game->transform()->setRotation(Quaternion::Euler(-45, 0, 0)); // the top ray misses
    StepSeconds(1.0f);
    EXPECT_EQ(pipeline->shadowDistance, 50) << "no distance of 0 goes out";
}

} // namespace

/// Runs an action at the pass collection of the camera with the given name.
struct CollectionHook : ScriptableRendererFeature
{
    // Gives a test a moment inside a camera's rendering, after the component has published and
    // before it clears.
    void Create() override {}
    void AddRenderPasses(ScriptableRenderer&, RenderingData& data) override
    {
        // Calling an empty std::function throws, so the hook does nothing until an action is set.
        if (action && data.cameraData.camera->name() == cameraName)
        {
            action();
        }
    }

    std::string cameraName;
    std::function<void()> action;
};

PMR_REFLECT(CollectionHook, ScriptableRendererFeature)
{
}

/// Serves the cameras for which `serves` says so, asked anew at each event.
class SwitchingEnviroment : public EnviromentBase
{
    PMR_DESCRIBED;

public:
    // While this is empty IsCameraMatch answers false, so a new component serves no camera until
    // the test assigns it.
    std::function<bool(const Camera&)> serves;

protected:
    bool IsCameraMatch(const Ref<Camera>& camera) override { return serves && serves(*camera); }
};

PMR_REFLECT(SwitchingEnviroment, EnviromentBase)
{
}

TEST_F(ShadowDriver, ACameraItPublishedForClearsTheSwitchWhateverChangedDuringItsRendering)
{
    AddSun();
    AddCamera("Other", {0, 20, -20}, Quaternion::Euler(45, 0, 0), 1);
    const auto hook = CreateAsset<CollectionHook>();
    hook->cameraName = "Game";
    // The probe stands before the hook and so records the published box before the action alters
    // the component. The matrix shadow feature comes last.
    Use({probe, hook, CreateAsset<MatrixMainLightShadow>()});

    struct Case
    {
        const char* what;
        std::function<void(const Ref<EnviromentBase>&)> during;
        // Tells the loop that the action has already destroyed the object, so that it is not
        // destroyed a second time.
        bool destroys = false;
    };
    const Case cases[] = {
        {"disabled", [](const Ref<EnviromentBase>& enviroment) { enviroment->setEnabled(false); }},
        {"destroyed", [](const Ref<EnviromentBase>& enviroment) { DestroyImmediate(enviroment->sceneObject()); }, true},
        {"matrix shadow and automatic distance switched off",
         [](const Ref<EnviromentBase>& enviroment) {
             enviroment->useMatrixShadow = false;
             enviroment->autoShadowDis = false;
         }},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        const Ref<EnviromentBase> enviroment = AddEnviroment();
        // The lambda refers to variables of this loop turn, so it has to be cleared before the
        // turn ends.
        hook->action = [&] { each.during(enviroment); };
        StepFrame();
        ASSERT_TRUE(probe->seen.at("Game").has_value());
        EXPECT_FALSE(probe->seen.at("Other").has_value()) << "the next camera keeps the pipeline's own shadow";
        EXPECT_FALSE(MatrixShadowCasterPass::useMatrixShadowPass);
        hook->action = nullptr;
        if (!each.destroys)
        {
            DestroyImmediate(enviroment->sceneObject());
        }
        // A frame with neither component nor action separates the cases.
        StepFrame();
    }

    // A served camera that the component stops serving during its rendering.
    bool serving = true;
    const auto switching = SceneObject::Create("Switching")->AddComponent<SwitchingEnviroment>();
    switching->serves = [&](const Camera& camera) { return serving && camera.name() == "Game"; };
    hook->action = [&] { serving = false; };
    StepFrame();
    ASSERT_TRUE(probe->seen.at("Game").has_value());
    EXPECT_FALSE(probe->seen.at("Other").has_value());
    EXPECT_FALSE(MatrixShadowCasterPass::useMatrixShadowPass);
}

} // namespace BRASK::RP
