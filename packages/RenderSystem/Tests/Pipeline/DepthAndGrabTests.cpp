/*
 * Renders small scenes through four cameras and checks which depth and grab passes ran for each.
 * Visible objects ask for the passes: a depth request behaviour registers an id in a static set,
 * and while that set is not empty the prepass runs for the cameras, whereas a grab setter asks by
 * texture name for the camera that sees it. The features look at these requests when a camera's
 * passes are collected. The fixture listens to the end of each camera's rendering and keeps the
 * executed passes under the camera's name, so checks need a stepped frame first and refer to the
 * latest one.
 */
#include "PipelineScene.h"

#include "Base/Reflection/Reflect.h"
#include "RenderSystem/Runtime/Pipeline/Assist/DepthOnlyFeatureRequestBehaviour.h"
#include "RenderSystem/Runtime/Pipeline/Assist/GrabPassSetter.h"
#include "RenderSystem/Runtime/Pipeline/Features/DepthOnlyFeature.h"
#include "RenderSystem/Runtime/Pipeline/Features/GrabFeature.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <utility>

namespace BRASK::RP
{

namespace
{

using namespace TestSupport;

/// What each camera executed in the last frame.
class DepthAndGrab : public PipelineScene
{
protected:
    void SetUp() override
    {
        depth = CreateAsset<DepthOnlyFeature>();
        depth->textureName = "_DepthPrepass";
        colour = CreateAsset<GrabFeature>();
        colour->textureName = "_GrabColor";
        colour->m_downsamplingMethod = Downsampling::_4xBox;
        both = CreateAsset<GrabFeature>();
        both->textureName = "_GrabBoth";
        both->type = 5;
        depthGrab = CreateAsset<GrabFeature>();
        depthGrab->textureName = "_GrabDepth";
        depthGrab->type = 1;
        Use({depth, colour, both, depthGrab});
        // Taken at the end of each camera, because the renderer's list is that of the camera just
        // rendered. Assignment replaces the entry from the frame before, so counts do not add up
        // over frames.
        RenderPipeline::onEndCameraRendering() +=
            [this](const Ref<Camera>& camera) { executed[camera->name()] = renderer()->executedPasses(); };
        ahead = AddCamera("Ahead", {0, 0, 0}, Quaternion::identity);
        behind = AddCamera("Behind", {0, 0, 0}, Quaternion::Euler(0, 180, 0), 1);
        AddCamera("Scene", {0, 0, 0}, Quaternion::identity, 2, CameraType::SceneView);
        // Looks the same way as Ahead and Scene, so these three see the same objects and differ in
        // camera type.
        AddCamera("Reflection", {0, 0, 0}, Quaternion::identity, 3, CameraType::Reflection);
    }

    // The event is static and its handler holds a pointer to this fixture, so a handler left
    // behind would be called after the fixture is gone.
    void TearDown() override { RenderPipeline::onEndCameraRendering().Clear(); }

    template <class T>
    int CountIn(const std::string& camera) const
    {
        int count = 0;
        // Throws for a camera that has not rendered yet, so a mistyped name does not pass as a
        // count of 0.
        for (const Ref<ScriptableRenderPass>& pass : executed.at(camera))
        {
            count += pass.As<T>() ? 1 : 0;
        }
        return count;
    }

    Ref<DepthOnlyFeature> depth;
    Ref<GrabFeature> colour;
    Ref<GrabFeature> both;
    Ref<GrabFeature> depthGrab;
    Ref<Camera> ahead;
    Ref<Camera> behind;
    std::map<std::string, std::vector<Ref<ScriptableRenderPass>>> executed;
};

TEST_F(DepthAndGrab, TheDepthPrepassRunsOnlyWhileARequestBehaviourIsSeen)
{
    const auto cube = AddCube("Water", {0, 0, 50});
    cube->transform()->setPosition({0, 0, -5000}); // beyond every far plane
    const auto request = cube->sceneObject()->AddComponent<DepthOnlyFeatureRequestBehaviour>();
    StepFrame();
    EXPECT_EQ(CountIn<DepthOnlyFeature::DepthPass>("Ahead"), 0);
    EXPECT_EQ(request->request(), 0);

    // Five units in front of Ahead and at the back of Behind, so one camera sees it.
    cube->transform()->setPosition({0, 0, 5});
    StepFrame();
    const int id = request->request();
    EXPECT_GT(id, 0);
    EXPECT_EQ(CountIn<DepthOnlyFeature::DepthPass>("Ahead"), 1) << "seen in the same frame, before pass collection";
    EXPECT_EQ(CountIn<DepthOnlyFeature::DepthPass>("Behind"), 1) << "the prepass serves every camera while requested";
    StepFrame();
    EXPECT_EQ(request->request(), id) << "seen again, it keeps its id";
    EXPECT_EQ(DepthOnlyFeature::s_DepthOnlyFeatureRequest().size(), 1);

    const Ref<RenderTexture> texture = depth->destination();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->name(), "_DepthPrepass");
    EXPECT_EQ(texture->depth(), 24);
    EXPECT_EQ(texture->filterMode, FilterMode::Point);
    EXPECT_EQ(Shader::globals().GetTexture("_DepthPrepass"), texture);
    StepFrame();
    EXPECT_EQ(depth->destination(), texture) << "reallocated only when the descriptor changes";

    // A second request keeps the prepass once the first is out of sight.
    const auto other = AddCube("Pond", {0, 0, -5});
    // Stands where Behind sees it and Ahead does not, which shows that the prepass in Ahead
    // depends on the set of requests and not on its own view.
    other->sceneObject()->AddComponent<DepthOnlyFeatureRequestBehaviour>();
    StepFrame();
    cube->transform()->setPosition({0, 0, -5000});
    StepFrame();
    EXPECT_EQ(request->request(), 0);
    EXPECT_EQ(CountIn<DepthOnlyFeature::DepthPass>("Ahead"), 1);
    other->sceneObject()->SetActive(false);
    StepFrame();
    EXPECT_TRUE(DepthOnlyFeature::s_DepthOnlyFeatureRequest().empty());
    EXPECT_EQ(CountIn<DepthOnlyFeature::DepthPass>("Ahead"), 0);
    // The cube and the pond took ids 1 and 2, so the next is 3 although the set is empty again.
    EXPECT_EQ(DepthOnlyFeature::AddRequest(), 3) << "ids are never reused";
}

TEST_F(DepthAndGrab, ThePrepassIsMadeAgainFromItsSettingsWhenTheEditorValidatesThem)
{
    // The frame makes the feature create its first pass, which the new one is compared with.
    StepFrame();
    const Ref<DepthOnlyFeature::DepthPass> made = depth->depthPass();
    ASSERT_TRUE(made);
    depth->evt = RenderPassEvent::AfterRenderingOpaques;
    depth->lower = 1000;
    depth->upper = 2000;
    depth->layerMask = 1 << 4;
    depth->m_RenderingLayerMask = 2;
    // Replaces the pass instead of changing it, so a reference taken before this call no longer
    // shows the feature's settings.
    depth->OnValidate();

    const Ref<DepthOnlyFeature::DepthPass> pass = depth->depthPass();
    ASSERT_TRUE(pass);
    EXPECT_NE(pass, made);
    EXPECT_EQ(pass->renderPassEvent, RenderPassEvent::AfterRenderingOpaques);
    EXPECT_EQ(pass->renderQueueRange.lowerBound, 1000);
    EXPECT_EQ(pass->renderQueueRange.upperBound, 2000);
    EXPECT_EQ(pass->layerMask, 1 << 4);
    EXPECT_EQ(pass->renderingLayerMask, 2u);
    // The pass refers back to its feature weakly, since a strong reference both ways would keep
    // the two alive together; hence the Lock.
    EXPECT_EQ(pass->feature.Lock(), depth);
}

TEST_F(DepthAndGrab, AGrabCopyIsMadeOnlyForACameraWhoseVisibleObjectAskedForIt)
{
    const auto cube = AddCube("Glass", {0, 0, 5});
    const auto setter = cube->sceneObject()->AddComponent<GrabPassSetter>();
    // No feature serves the last name, and such a request is simply without effect.
    setter->textureNames = {"_GrabColor", "_GrabBoth", "_GrabUnserved"};
    const auto depthSetter = AddCube("Heat", {0, 0, 6})->sceneObject()->AddComponent<GrabPassSetter>();
    depthSetter->flag = 1;
    // Both setters name _GrabBoth with different flags, and the feature of that name then copies
    // neither colour nor depth. The other features still get their single request.
    depthSetter->textureNames = {"_GrabBoth", "_GrabDepth"};
    StepFrame();

    EXPECT_EQ(CountIn<GrabFeature::ColorGrabPass>("Ahead"), 1);
    EXPECT_EQ(CountIn<GrabFeature::DepthGrabPass>("Ahead"), 1)
        << "only the depth feature's; both asked of one copies none";
    EXPECT_EQ(CountIn<GrabFeature::ColorGrabPass>("Behind"), 0) << "it does not see the glass";
    EXPECT_EQ(CountIn<GrabFeature::ColorGrabPass>("Scene"), 0) << "a scene-view camera adds nothing";
    EXPECT_EQ(CountIn<GrabFeature::ColorGrabPass>("Reflection"), 1);

    const Ref<RenderTexture> copy = colour->destination();
    ASSERT_TRUE(copy);
    const Rect pixels = ahead->pixelRect();
    // The width is cut to a whole number before the division, which drops the remainder too:
    // 1922.5 would give 1922 / 4 = 480.
    EXPECT_EQ(copy->width(), static_cast<int>(pixels.width) / 4) << "4x box downsampling";
    EXPECT_EQ(copy->depth(), 0);
    EXPECT_EQ(copy->filterMode, FilterMode::Bilinear);
    EXPECT_EQ(colour->colorPass()->depthStoreAction, RenderBufferStoreAction::DontCare);
    EXPECT_EQ(Shader::globals().GetTexture("_GrabColor"), copy);
    const Ref<RenderTexture> depthCopy = depthGrab->destination();
    ASSERT_TRUE(depthCopy);
    EXPECT_EQ(depthCopy->depth(), 24) << "on Android";
    EXPECT_EQ(Shader::globals().GetTexture("_GrabDepth"), depthCopy);
    EXPECT_FALSE(both->destination());
    EXPECT_EQ(GrabFeature::defCopy()->shader, PipelineShaders::blit());
    EXPECT_EQ(GrabFeature::defSample()->shader, PipelineShaders::sampling());
    EXPECT_EQ(GrabFeature::defDepth()->shader->name(), "Hidden/Pipeline/CopyDepth");

    // With no setter enabled the last camera's requests stay in force.
    setter->setEnabled(false);
    depthSetter->setEnabled(false);
    // Nothing rebuilds the requests in this frame, so those of a camera that saw the glass now
    // apply to Behind as well.
    StepFrame();
    EXPECT_EQ(CountIn<GrabFeature::ColorGrabPass>("Behind"), 1);
    EXPECT_TRUE(GrabPassSetter::featureFlags().contains("_GrabColor"));
}

TEST_F(DepthAndGrab, RequestBoundsGrowWithTheMainCamerasPitchAndTagTheRenderersTheyOverlap)
{
    // The offset depends on the pitch of the main camera, which is found by this tag.
    ahead->sceneObject()->setTag(std::string(Camera::k_MainTag));
    const auto cube = AddCube("Water", {0, 0, 5});
    cube->transform()->setLocalScale({4, 2, 6});
    const auto request = cube->sceneObject()->AddComponent<DepthOnlyFeatureRequestBehaviour>();
    // Looking straight down needs no growth. The expected values fit k = 1 / sin(pitch) and an
    // offset of extents * (k - 1): 90 degrees gives k = 1 and offset 0, 30 degrees gives k = 2.
    ahead->transform()->setRotation(Quaternion::Euler(90, 0, 0));
    request->CalcutleBoundOffset();
    EXPECT_THAT(request->boundsOffset(), IsNear(Vector3::zero, 1e-5f));
    ahead->transform()->setRotation(Quaternion::Euler(30, 0, 0));
    request->CalcutleBoundOffset();
    EXPECT_THAT(request->boundsOffset(), IsNear(Vector3(2, 1, 3), 1e-4f)) << "k = 2: the offset is the extents";

    request->setRenderingLayerMask(2);
    // A unit cube from z = 9 to 10. The water's own box ends at 5 + 3 = 8, so this one is reached
    // only through the growth.
    const auto near = AddCube("Near", {0, 0, 9.5f});
    const auto far = AddCube("Far", {0, 0, 20});
    // Begins with layers 1 and 2 set. It lies outside the box, so collecting takes the behaviour's
    // 2 away and 3 becomes 1, while Near goes from 1 to 1 | 2 = 3.
    far->renderingLayerMask = 3;
    DepthOnlyFeatureRequestBehaviour::CollectAllDepthPrepassRenderers();
    EXPECT_EQ(near->renderingLayerMask, 3u) << "inside the grown box";
    EXPECT_EQ(far->renderingLayerMask, 1u) << "the behaviours' layers are taken from the others";
    EXPECT_EQ(cube->renderingLayerMask, 1u) << "its own renderer is not tagged";
}

TEST_F(DepthAndGrab, ARequestEndsWithItsBehaviourOrItsRendererWhileSeen)
{
    struct Case
    {
        const char* what;
        std::function<void(const Ref<MeshRenderer>&, const Ref<DepthOnlyFeatureRequestBehaviour>&)> end;
    };
    // Each way of ending leaves something different alive, and in none of them may the id stay in
    // the static set, as it would keep the prepass running for every camera.
    const Case cases[] = {
        {"the behaviour disabled", [](const auto&, const auto& request) { request->setEnabled(false); }},
        {"the behaviour destroyed", [](const auto&, const auto& request) { DestroyImmediate(request); }},
        {"the renderer destroyed", [](const auto& cube, const auto&) { DestroyImmediate(cube); }},
        {"the object destroyed", [](const auto&, const auto& request) { DestroyImmediate(request->sceneObject()); }},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        const auto cube = AddCube("Water", {0, 0, 5});
        const Ref<SceneObject> object = cube->sceneObject();
        const auto request = object->AddComponent<DepthOnlyFeatureRequestBehaviour>();
        StepFrame();
        // Makes sure the request was in force, since otherwise the zero below would prove nothing.
        ASSERT_EQ(CountIn<DepthOnlyFeature::DepthPass>("Ahead"), 1);
        each.end(cube, request);
        StepFrame();
        StepFrame();
        EXPECT_EQ(CountIn<DepthOnlyFeature::DepthPass>("Ahead"), 0);
        EXPECT_TRUE(DepthOnlyFeature::s_DepthOnlyFeatureRequest().empty());
        // False in the last case, where the object is already destroyed. In the others it must go
        // now, or its remains would stand in the next case's scene.
        if (object)
        {
            DestroyImmediate(object);
        }
        StepFrame();
    }

    // Enabled again while seen, it asks again.
    const auto cube = AddCube("Water", {0, 0, 5});
    const auto request = cube->sceneObject()->AddComponent<DepthOnlyFeatureRequestBehaviour>();
    // Disabled before the first frame, so no request exists when the cube is first seen; the later
    // enabling alone has to make one.
    request->setEnabled(false);
    StepFrame();
    EXPECT_EQ(CountIn<DepthOnlyFeature::DepthPass>("Ahead"), 0);
    request->setEnabled(true);
    StepFrame();
    EXPECT_EQ(CountIn<DepthOnlyFeature::DepthPass>("Ahead"), 1);
}

/// Runs an action at the pass collection of the camera with the given name.
struct CollectionHook : ScriptableRendererFeature
{
    void Create() override {}
    // Adds no pass. It uses the collection as a moment inside a camera's frame at which a test can
    // change the scene.
    void AddRenderPasses(ScriptableRenderer&, RenderingData& data) override
    {
        if (action && data.cameraData.camera->name() == cameraName)
        {
            // Empties the member before the call, so the action runs once and an action that sets
            // a new one does not have it wiped.
            std::exchange(action, nullptr)();
        }
    }

    std::string cameraName;
    std::function<void()> action;
};

PMR_REFLECT(CollectionHook, ScriptableRendererFeature)
{
}

TEST_F(DepthAndGrab, AGrabPassSetterDisabledDuringACameraAsksNoMore)
{
    const auto hook = CreateAsset<CollectionHook>();
    hook->cameraName = "Ahead";
    Use({hook, depth, colour, both, depthGrab});
    const auto glass = AddCube("Glass", {0, 0, 5})->sceneObject()->AddComponent<GrabPassSetter>();
    glass->textureNames = {"_GrabColor"};
    AddCube("Pane", {0, 0, -5})->sceneObject()->AddComponent<GrabPassSetter>(); // keeps the requests per camera
    StepFrame();
    ASSERT_EQ(CountIn<GrabFeature::ColorGrabPass>("Ahead"), 1);

    // The action runs during the StepFrame below, while glass is still in scope, so capturing by
    // reference holds.
    hook->action = [&] { glass->setEnabled(false); };
    StepFrame();
    // The setter went off in the middle of the frame before. This is the first frame it spends
    // wholly disabled, and the one the counts describe.
    StepFrame();
    EXPECT_EQ(CountIn<GrabFeature::ColorGrabPass>("Ahead"), 0);
    EXPECT_EQ(CountIn<GrabFeature::ColorGrabPass>("Reflection"), 0);
}

} // namespace

} // namespace BRASK::RP
