/*
 * Exercises the depth rendering behind mesh clouds and the receivers of projected shadows. Cloud
 * settings pick the renderers that reach the bottom of a fog plane, and a depth camera below them
 * shares that list and moves its objects to a depth layer while it renders. CloudScene builds this
 * arrangement with the depth camera asleep, so a test can finish its setup before activating it
 * and stepping a frame. The remaining tests cover a component that renders its own camera into a
 * depth texture, and shadow receivers that register with a shared manager.
 */
#include "Engine/Application/Application.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/ShaderProperties.h"
#include "Engine/Rendering/SortingLayer.h"
#include "Engine/Scenes/Transform.h"
#include "SceneSystem/Runtime/TerrainSupport/MeshCloud/DepthCamera.h"
#include "SceneSystem/Runtime/TerrainSupport/MeshCloud/DepthCameraDrawRenderer.h"
#include "SceneSystem/Runtime/TerrainSupport/MeshCloud/HeightFogMeshCloudSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/ShadowReceiver.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSupportSystem.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Palomir::SceneSystem::TerrainSupport::MeshCloud::Tests
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

constexpr int k_DepthLayer = 9;

/// A renderer of a box of that size around a new object at `centre`, drawn with a material of an opaque shader.
Ref<MeshRenderer> Box(std::string name, Vector3 centre, Vector3 size, const Ref<Transform>& parent = nullptr)
{
    // One shader serves all boxes. The depth cameras use replacement shaders with the RenderType
    // tag, so a box needs that tag to be drawn by them.
    static const Ref<Shader> opaque = [] {
        Ref<Shader> shader = Shader::CreateBuiltin("Opaque");
        shader->SetTag("RenderType", "Opaque");
        return shader;
    }();
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->transform()->setPosition(centre);
    const Ref<Mesh> mesh = New<Mesh>();
    // Two opposite corners are enough to give the mesh bounds of the wanted size; the tests need
    // no triangles.
    mesh->setVertices({size * -0.5f, size * 0.5f});
    object->AddComponent<MeshFilter>()->sharedMesh = mesh;
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->setSharedMaterial(New<Material>(opaque));
    return renderer;
}

/// Mesh-cloud settings over a fog plane whose bottom is at y = -1 (a slab 20 wide and 2 high at the origin), with a
/// depth camera below it and one root of objects to search.
class CloudScene : public testing::Test
{
protected:
    void SetUp() override
    {
        Layers::SetName(k_DepthLayer, "DepthOnly");
        // Settings and depth camera sleep until their fields are set. The depth camera is a child
        // of the settings, which is where they find it.
        settings = AddAsleep<HeightFogMeshCloudSettings>("Clouds");
        plane = Box("Fog", {0, 0, 0}, {20, 2, 20})->sceneObject();
        root = SceneObject::Create("Scenery");
        depth = SceneObject::Create("Depth", settings->transform())->AddComponent<Camera>();
        depth->sceneObject()->SetActive(false);
        depthCamera = depth->AddComponent<DepthCamera>();
        SetField(depthCamera, "m_RenderLayerName", std::string("DepthOnly"));
        SetField(settings, "m_Plane", plane);
        // The leading null entry makes every test here check that an empty slot in the list is
        // passed over.
        SetField(settings, "m_RenderingSceneObjects", std::vector<Ref<SceneObject>>{nullptr, root});
        // Wakes the settings but not the depth camera, whose own object remains inactive until a
        // test needs it to render.
        settings->sceneObject()->SetActive(true);
    }

    // Returns a copy of the list, so a test can keep it while the settings choose again.
    std::vector<Ref<SceneObject>> chosen() const { return settings->filteredSceneObjects()->objects; }

    Ref<HeightFogMeshCloudSettings> settings;
    Ref<SceneObject> plane;
    Ref<SceneObject> root;
    Ref<Camera> depth;
    Ref<DepthCamera> depthCamera;
};

TEST_F(CloudScene, ChoosesTheRenderersThatReachThePlanesBottomNearItsCentre)
{
    struct Case
    {
        const char* name;
        Vector3 centre;
        Vector3 size;
        bool isChosen;
    };
    // A box 4 high has e = 2. The choice: centre.y - e - offset (1) <= -1 <= centre.y + e, within 300 across.
    const Case cases[] = {
        {"BottomOffsetAbove", {0, 2, 0}, {1, 4, 1}, true},  {"BottomHigher", {0, 2.5f, 0}, {1, 4, 1}, false},
        {"TopAtBottom", {0, -3, 0}, {1, 4, 1}, true},       {"TopBelow", {0, -3.5f, 0}, {1, 4, 1}, false},
        {"AtRadius", {180, 0, 240}, {1, 4, 1}, true},       {"OnRadius", {300, 0, 0}, {1, 4, 1}, true},
        {"BeyondRadius", {300.5f, 0, 0}, {1, 4, 1}, false},
    };
    // With the plane's bottom at -1: centre 2 gives 2 - 2 - 1 = -1 and is chosen, 2.5 gives -0.5
    // and is not. At the other end -3 + 2 = -1 is chosen and -3.5 + 2 = -1.5 is not. The distance
    // counts X and Z together: 180 and 240 make exactly 300, which is still inside.
    for (const Case& c : cases)
    {
        Box(c.name, c.centre, c.size, root->transform());
    }
    // Would qualify by position, but an inactive object is not chosen.
    const auto hidden = Box("Hidden", {0, 0, 0}, {1, 4, 1}, root->transform());
    hidden->sceneObject()->SetActive(false);
    // The holder at height 50 is too high, yet its child is judged by its own bounds. Box sets the
    // world position after parenting, so the child does sit at the origin.
    const auto nested =
        Box("Nested", {0, 0, 0}, {1, 4, 1}, Box("Holder", {0, 50, 0}, {1, 1, 1}, root->transform())->transform());

    settings->OnAfterSceneExport();

    std::vector<std::string> names;
    for (const Ref<SceneObject>& object : chosen())
    {
        names.push_back(object->name());
    }
    // The order is that of the hierarchy, which matters because the depth camera stores layers by
    // position in this list.
    EXPECT_THAT(names, ElementsAre("BottomOffsetAbove", "TopAtBottom", "AtRadius", "OnRadius", "Nested"));
}

TEST_F(CloudScene, ARendererBottomAHairMoreThanTheOffsetAboveIsNotChosen)
{
    // The bottom is exactly 1 above the plane's bottom: chosen with the offset 1, not with an offset a hair smaller.
    Box("Edge", {0, 2, 0}, {1, 4, 1}, root->transform());
    settings->FilterSceneObjects();
    EXPECT_EQ(chosen().size(), 1u);
    // The largest float below 1. The bottom at 0 less this offset stays a hair above -1, so the
    // box drops out; this shows the comparison has no tolerance of its own.
    SetField(settings, "m_RenderDepthOffset", std::nextafter(1.0f, 0.0f));
    settings->FilterSceneObjects();
    EXPECT_TRUE(chosen().empty());
}

TEST_F(CloudScene, TheDepthCameraSharesTheListAndSavesOneLayerPerObjectInOrder)
{
    const auto a = Box("A", {0, 0, 0}, {1, 4, 1}, root->transform());
    const auto b = Box("B", {5, 0, 0}, {1, 4, 1}, root->transform());
    // Different layers make the order of the saved layers visible.
    a->sceneObject()->setLayer(3);
    b->sceneObject()->setLayer(7);

    settings->FilterSceneObjects();
    // The second run must replace the first result; appending to it would give four renderers
    // instead of two.
    settings->FilterSceneObjects();

    // Compares the list objects themselves: the camera holds the same list as the settings, so a
    // new choice reaches it without being copied.
    EXPECT_EQ(GetField<Ref<RenderSceneObjectList>>(depthCamera, "m_RuntimeRenderingSceneObjects"),
              settings->filteredSceneObjects());
    EXPECT_EQ(depthCamera->rendererCount(), 2);
    EXPECT_THAT(depthCamera->runtimeRenderingLayer(), ElementsAre(3, 7));
    EXPECT_EQ(settings->affectedRendererText(), "受影响渲染器 : 2");
    // Half of the plane's width of 20. Without a plane the result is -1, which cannot be mistaken
    // for a real radius.
    EXPECT_EQ(settings->planeRadius(), 10.0f);
    SetField(settings, "m_Plane", Ref<SceneObject>());
    EXPECT_EQ(settings->planeRadius(), -1.0f);

    // Editing the settings chooses again, into the same list.
    Box("C", {-5, 0, 0}, {1, 4, 1}, root->transform());
    SetField(settings, "m_Plane", plane);
    EditorCalls::Validate(*settings);
    EXPECT_EQ(depthCamera->rendererCount(), 3);
    // The new box was left on the default layer 0 and comes last, so its saved layer is last as
    // well.
    EXPECT_THAT(depthCamera->runtimeRenderingLayer(), ElementsAre(3, 7, 0));
}

TEST_F(CloudScene, TheDepthCameraStartsOnceAndFollowsTheMapCamera)
{
    // A main camera is present as well, to show that the map camera given to the support system is
    // preferred over it.
    const auto main = SceneObject::Create("Main")->AddComponent<Camera>();
    main->sceneObject()->setTag("MainCamera");
    const auto map = SceneObject::Create("Map")->AddComponent<Camera>();
    // Field of view and pose are unusual values, so finding them on the depth camera proves they
    // were copied from this camera.
    map->fieldOfView = 35;
    map->transform()->SetPositionAndRotation({1, 30, -4}, Quaternion::Euler(50, 20, 0));
    TerrainSupportSystem::setTargetMapCameraTransform(map->transform());
    depth->sceneObject()->SetActive(true);
    // The depth camera creates its texture, sets up its camera and follows the source within this
    // first frame.
    StepFrame();

    EXPECT_EQ(depthCamera->sourceCamera(), map);
    const Ref<RenderTexture> texture = depthCamera->renderTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->descriptor(),
              (RenderTextureDescriptor{
                  .width = 960, .height = 540, .colorFormat = RenderTextureFormat::Depth, .depthBufferBits = 16}));
    EXPECT_EQ(texture->name(), Format("simpleDepthTexture@{0}@{1}", depthCamera->instanceId(), texture->instanceId()));
    EXPECT_TRUE(texture->isPowerOfTwo);
    EXPECT_EQ(depth->targetTexture, texture);
    EXPECT_TRUE(depth->layerCullSpherical);
    EXPECT_THAT(depth->layerCullDistances, testing::Each(100.0f));
    EXPECT_EQ(depth->replacementShader(), Shader::Find("Hidden/Internal-DepthNormalsTexture"));
    EXPECT_EQ(depth->replacementTag(), "RenderType");
    EXPECT_EQ(depthCamera->renderingLayer(), k_DepthLayer);
    // Shaders read the depth through this global texture, while the keyword tells them that it is
    // available.
    EXPECT_EQ(Shader::globals().GetTexture("_SimpleCameraDepthTexture"), Ref<Texture>(texture));
    EXPECT_TRUE(Shader::IsKeywordEnabled("TERRAIN_SUPPORT_DEPTH_TEXTURE"));
    EXPECT_EQ(depth->fieldOfView, 35.0f);
    EXPECT_THAT(depth->transform()->position(), IsNear(Vector3(1, 30, -4)));
    EXPECT_THAT(depth->transform()->rotation(), IsNear(Quaternion::Euler(50, 20, 0)));

    // The keyword must follow the enabled state; left on, shaders would go on sampling a texture
    // that is no longer updated.
    depthCamera->setEnabled(false);
    EXPECT_FALSE(Shader::IsKeywordEnabled("TERRAIN_SUPPORT_DEPTH_TEXTURE"));
    depthCamera->setEnabled(true);
    EXPECT_TRUE(Shader::IsKeywordEnabled("TERRAIN_SUPPORT_DEPTH_TEXTURE"));
}

TEST_F(CloudScene, ADepthCameraThatWouldFollowItselfSwitchesOff)
{
    // The depth camera itself carries the main camera tag and no map camera is set, so its own
    // camera is the one it would find. It takes no source and disables itself instead of copying
    // its own pose.
    depth->sceneObject()->setTag("MainCamera");
    depth->sceneObject()->SetActive(true);
    StepFrame();
    EXPECT_FALSE(depthCamera->sourceCamera());
    EXPECT_FALSE(depthCamera->enabled());
}

TEST_F(CloudScene, TheChosenObjectsStandOnTheDepthLayerOnlyForItsTurnPassingOverDestroyedOnes)
{
    const auto main = SceneObject::Create("Main")->AddComponent<Camera>();
    main->sceneObject()->setTag("MainCamera");
    // The depth camera takes this pose, and from z = -20 the boxes around the origin lie in front
    // of it.
    main->transform()->setPosition({0, 0, -20});
    const auto a = Box("A", {0, 0, 0}, {1, 4, 1}, root->transform());
    const auto b = Box("B", {2, 0, 0}, {1, 4, 1}, root->transform());
    const auto c = Box("C", {-2, 0, 0}, {1, 4, 1}, root->transform());
    b->sceneObject()->setLayer(3);
    c->sceneObject()->setLayer(7);
    settings->FilterSceneObjects();
    // The camera sees just the depth layer, and the boxes stand on layers 0, 3 and 7. They can be
    // drawn only if they are moved to layer 9 for this turn.
    depth->cullingMask = Layers::MaskOf(k_DepthLayer);
    depth->sceneObject()->SetActive(true);
    StepFrame();
    EXPECT_THAT(depth->drawnRenderers(), ElementsAre(Ref<Renderer>(a), Ref<Renderer>(b), Ref<Renderer>(c)));
    // Read after the frame: the object is back on its own layer, so other cameras and physics see
    // it unchanged.
    EXPECT_EQ(b->sceneObject()->layer(), 3);

    // The destroyed object stays as an empty slot at the front of the list. Saved layers must
    // remain matched by position, or b would get a's layer 0 and c would get b's 3.
    DestroyImmediate(a->sceneObject());
    StepFrame();
    EXPECT_THAT(depth->drawnRenderers(), ElementsAre(Ref<Renderer>(b), Ref<Renderer>(c)));
    EXPECT_EQ(b->sceneObject()->layer(), 3);
    EXPECT_EQ(c->sceneObject()->layer(), 7);
}

TEST(DepthCameraDrawRenderer, RendersItsCameraWithThePlainDepthShaderAndPutsItBack)
{
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    // Inactive until the mask and the camera's own settings are in place, so the drawer does not
    // render with half of them.
    camera->sceneObject()->SetActive(false);
    const auto drawer = camera->AddComponent<DepthCameraDrawRenderer>();
    SetField(drawer, "m_CullingMask", Layers::MaskOf(2));
    const Ref<RenderTexture> own = New<RenderTexture>(64, 64);
    // Values unlike those the drawer uses, so both the change and the restoring can be seen.
    camera->targetTexture = own;
    camera->clearFlags = CameraClearFlags::Skybox;
    camera->cullingMask = Layers::MaskOf(1);
    camera->sceneObject()->SetActive(true);
    // A snapshot of the camera at the start of a render. Reading the camera after the frame would
    // show just the restored values.
    struct Seen
    {
        int mask = 0;
        Ref<RenderTexture> target;
        CameraClearFlags clear = CameraClearFlags::Skybox;
        DepthTextureMode mode = DepthTextureMode::None;
        Ref<Shader> shader;
        std::string tag;
    };
    std::vector<Seen> turns;
    // Runs at the start of a camera's render, when the drawer's temporary settings are still in
    // force.
    RenderPipeline::onBeginCameraRendering() += [&](const Ref<Camera>& c) {
        turns.push_back({c->cullingMask, c->targetTexture, c->clearFlags, c->depthTextureMode, c->replacementShader(),
                         c->replacementTag()});
    };

    StepFrame();

    const Ref<RenderTexture> texture = drawer->renderTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->descriptor(),
              (RenderTextureDescriptor{
                  .width = 480, .height = 270, .colorFormat = RenderTextureFormat::Depth, .depthBufferBits = 32}));
    EXPECT_EQ(texture->name(), Format("simpleDepthTexture{0}", drawer->instanceId()));
    // Its own render in the update, then the frame's.
    ASSERT_EQ(turns.size(), 2u);
    // The first turn is the drawer's: its own mask, its texture, a depth-only clear and the
    // replacement shader.
    EXPECT_EQ(turns[0].mask, Layers::MaskOf(2));
    EXPECT_EQ(turns[0].target, texture);
    EXPECT_EQ(turns[0].clear, CameraClearFlags::Depth);
    EXPECT_EQ(turns[0].mode, DepthTextureMode::Depth);
    EXPECT_EQ(turns[0].shader, Shader::Find("Hidden/Internal-SimpleDepthTexture"));
    EXPECT_EQ(turns[0].tag, "RenderType");
    // In the second turn the camera has its own values back, including no replacement shader, so
    // the normal picture is unaffected by the depth pass.
    EXPECT_EQ(turns[1].mask, Layers::MaskOf(1));
    EXPECT_EQ(turns[1].target, own);
    EXPECT_EQ(turns[1].clear, CameraClearFlags::Skybox);
    EXPECT_EQ(turns[1].mode, DepthTextureMode::None);
    EXPECT_FALSE(turns[1].shader);
    EXPECT_EQ(Shader::globals().GetTexture("_CameraDepthTexture"), Ref<Texture>(texture));
}

TEST(DepthCameraDrawRenderer, ANonPositiveScaleIsReportedAndSwitchesItOff)
{
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->sceneObject()->SetActive(false);
    const auto drawer = camera->AddComponent<DepthCameraDrawRenderer>();
    // A scale of 0 could not give a valid texture size, so the component must stop before it
    // creates one.
    SetField(drawer, "m_DepthScale", 0);
    camera->sceneObject()->SetActive(true);
    // Capture begins after activation, so the single error counted is one reported during the
    // frame.
    const LogCapture log;
    StepFrame();
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_FALSE(drawer->enabled());
    EXPECT_FALSE(drawer->renderTexture());
}

/// A manager that records what receivers it is told of.
struct Manager : SceneRender::ShadowReceiver::IShadowReceiverManager
{
    int shadowReceiveLayer() const override { return 11; }
    int invisibleLayer() const override { return 12; }
    void AddReceiver(const Ref<SceneRender::ShadowReceiver>& receiver) override { added.push_back(receiver); }
    void RemoveReceiver(const Ref<SceneRender::ShadowReceiver>& receiver) override { removed.push_back(receiver); }

    std::vector<Ref<SceneRender::ShadowReceiver>> added;
    std::vector<Ref<SceneRender::ShadowReceiver>> removed;
};

// The mesh is added below the receiver before activation, so the receiver finds its renderer when
// it wakes. The renderer is handed back through the parameter, replacing what was there.
Ref<SceneRender::ShadowReceiver> AddReceiver(Ref<MeshRenderer>& renderer)
{
    const auto receiver = AddAsleep<SceneRender::ShadowReceiver>("Receiver");
    renderer = Box("Mesh", {0, 0, 0}, {1, 1, 1}, receiver->transform());
    receiver->sceneObject()->SetActive(true);
    return receiver;
}

TEST(ShadowReceivers, RegisterHiddenWithTheManagerWhichSwitchesThem)
{
    // The sorting layer has to exist by name before the receiver assigns it to its renderer.
    SortingLayer::Add("ProjectiveShadow");
    const auto manager = New<Manager>();
    // The manager is set before the receiver is created, because registration happens when the
    // receiver is activated.
    SceneRender::ShadowReceiver::shadowReceiverManager() = manager;
    Ref<MeshRenderer> renderer;
    const auto receiver = AddReceiver(renderer);

    EXPECT_THAT(manager->added, ElementsAre(receiver));
    // Registration hides the renderer and puts it on the invisible layer, where it waits until the
    // manager turns its shadow on.
    EXPECT_FALSE(renderer->enabled());
    EXPECT_EQ(renderer->sortingLayerName(), "ProjectiveShadow");
    EXPECT_EQ(renderer->sceneObject()->layer(), 12);

    const auto shadow = New<Material>();
    receiver->EnableShadow(shadow);
    EXPECT_TRUE(receiver->isShadowEnabled());
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(renderer->sceneObject()->layer(), 11);
    EXPECT_EQ(renderer->sharedMaterial(), shadow);

    const auto block = New<MaterialPropertyBlock>();
    block->SetFloat("_Strength", 1);
    // Per-renderer properties belong to one use of the shadow. Disabling must drop them, or the
    // next shadow would start with this strength.
    renderer->SetPropertyBlock(block);
    receiver->DisableShadow();
    EXPECT_FALSE(receiver->isShadowEnabled());
    EXPECT_FALSE(renderer->enabled());
    EXPECT_EQ(renderer->sceneObject()->layer(), 12);
    EXPECT_FALSE(renderer->HasPropertyBlock());

    DestroyImmediate(receiver->sceneObject());
    // Destroying the receiver reports it to the manager once, so the manager does not keep a dead
    // entry.
    EXPECT_EQ(manager->removed.size(), 1u);
}

TEST(ShadowReceivers, StayUntouchedWithoutAManagerOrOutsidePlay)
{
    Ref<MeshRenderer> renderer;
    // No manager has been set in this test yet, so the receiver leaves its renderer visible and on
    // layer 0.
    AddReceiver(renderer);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(renderer->sceneObject()->layer(), 0);

    const auto manager = New<Manager>();
    SceneRender::ShadowReceiver::shadowReceiverManager() = manager;
    // With a manager present, the play flag alone decides: a receiver woken outside play neither
    // registers nor hides its mesh.
    Application::environment().isPlaying = false;
    AddReceiver(renderer);
    // The flag is shared by the whole process, so it is put back before the results are checked.
    Application::environment().isPlaying = true;
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(manager->added.empty());
}

} // namespace
} // namespace Palomir::SceneSystem::TerrainSupport::MeshCloud::Tests
