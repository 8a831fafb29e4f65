/*
 * Tests the stack of overlay cameras on a base camera: named settings that fill it, overlays that
 * join it by themselves, and shader keywords that hold during one camera's turn. The fixture adds
 * a default setting with two overlays to a rig, and Wake puts it into effect. Changes are then
 * read back as a string of camera names in stack order. The keyword tests use separate cameras and
 * watch the global keyword from a rendering callback.
 */
#include "Core/Runtime/CameraRig/Stack/PmrCameraAdditionalDataBehaviour.h"
#include "Core/Runtime/CameraRig/Stack/PmrCameraRenderingController.h"
#include "Core/Runtime/CameraRig/Stack/PmrCameraStackControlBehaviour.h"
#include "Core/Tests/CameraRig/TestRig.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/Shader.h"

namespace Palomir
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

struct CameraStack : RigTest
{
    CameraStack()
    {
        SetField(control, "m_MainPipelineCameraData", data);
        SetField(map, "m_DefaultOverlayMainCameras", std::vector{hud, ui});
        // This setting has no explicit name and is the one in effect after Wake, with stack "HU"
        // and cull mask 7.
        control->cameraStackData.push_back({.cameraStackData = {{hud, {}, true}, {ui, {}, true}},
                                            .baseCamera = {.targetCamera = camera, .targetCameraCullMask = 7}});
    }

    /// The names in the stack, run together.
    std::string stack() const
    {
        std::string names;
        for (const Ref<Camera>& overlay : data->cameraStack)
        {
            names += overlay->name();
        }
        return names;
    }

    static Ref<PmrCameraAdditionalDataBehaviour> AddOverlay(std::string name, int layer)
    {
        // Layer and camera list are set while the object is asleep, because the overlay joins the
        // stack when it is enabled.
        const auto overlay = AddAsleep<PmrCameraAdditionalDataBehaviour>(std::move(name));
        SetField(overlay, "m_SortLayerIndex", layer);
        SetField(overlay, "m_Cameras", std::vector{overlay->AddComponent<Camera>()});
        overlay->sceneObject()->SetActive(true);
        return overlay;
    }

    // One-letter names keep the joined string readable: "HU" is this camera followed by the next.
    Ref<Camera> hud = AddCamera("H");
    Ref<Camera> ui = AddCamera("U");
    Ref<PmrCameraStackControlBehaviour> control = AddChild<PmrCameraStackControlBehaviour>();
};

TEST_F(CameraStack, SettingIsAppliedOnceByName)
{
    const auto prop = SceneObject::Create();
    // Swaps the two overlays and flags ui as off, together with a prop that has to follow it.
    control->cameraStackData.push_back({"Talk", {{ui, {prop}, false}, {hud, {}, true}}, {camera, {}, 1, false, 2, 1}});
    Wake();
    EXPECT_EQ(stack(), "HU");
    EXPECT_EQ(camera->cullingMask, 7);

    std::vector<std::string> told;
    // Subscribed after Wake, so the first application of the default setting is not recorded.
    PmrCameraStackControlBehaviour::onAfterBaseCameraSetup() +=
        [&](const std::string& name, const Ref<Camera>& base) { told.push_back(name + base->name()); };
    PmrCameraStackControlBehaviour::onAfterOverlayCameraAddToStack() +=
        [&](const std::string&, int index, const Ref<Camera>& overlay) {
            told.push_back(overlay->name() + std::to_string(index));
        };
    // "Default" is already in effect and the second "Talk" repeats the first, so one of the three
    // calls is told. ui sits at index 0, switched off, and is not reported; hud follows at index
    // 1.
    map->SetCameraStack("Default");
    map->SetCameraStack("Talk");
    map->SetCameraStack("Talk");
    EXPECT_THAT(told, ElementsAre("TalkMain", "H1"));
    EXPECT_EQ(stack(), "UH");
    EXPECT_FALSE(ui->isActiveAndEnabled() || prop->activeSelf());
    EXPECT_TRUE(camera->isActiveAndEnabled());
    EXPECT_EQ(data->antialiasing, AntialiasingMode::FastApproximate);

    // An unknown name empties the stack instead of keeping the last setting.
    map->SetCameraStack("Unknown");
    EXPECT_EQ(stack(), "");
}

TEST_F(CameraStack, CapturedSettingBringsTheBaseCameraBack)
{
    Wake();
    camera->cullingMask = 12;
    data->SetRenderer(4);
    data->cameraStack = {ui};
    // The capture takes cull mask, renderer and stack as they are now, so it has to follow the
    // three changes above.
    control->CopyFromCamera("Saved");
    control->InitializeCameraStackData("Default");

    map->SetCameraStack("Saved");
    EXPECT_EQ(stack(), "U");
    EXPECT_EQ(camera->cullingMask, 12);
    EXPECT_EQ(data->rendererIndex(), 4);
}

TEST_F(CameraStack, OverlaysFollowTheDefaultsByLayerThenByEnabling)
{
    const auto early = AddOverlay("e", 0);
    Wake();
    // An overlay enabled before the stack exists does not join later either: "e" is missing from
    // the strings below.
    EXPECT_EQ(early->CameraDepth(), "") << "there was no stack to join";

    const auto top = AddOverlay("t", 1);
    const auto a = AddOverlay("a", 0);
    const auto b = AddOverlay("b", 0);
    // t was added first but has layer 1, so it comes after a and b on layer 0. The defaults stay
    // in front.
    EXPECT_EQ(stack(), "HUabt");
    a->setEnabled(false);
    // Enabling again gives a new place at the end of the same layer, so a moves behind b but stays
    // before t.
    a->setEnabled(true);
    EXPECT_EQ(stack(), "HUbat");

    DestroyImmediate(b->sceneObject());
    EXPECT_EQ(stack(), "HUat");
    // Here the overlay object survives its camera, and the next sort has to drop the dead entry.
    // An order of -2 still does not move t ahead of the defaults.
    DestroyImmediate(a->GetComponent<Camera>());
    top->SortByOrder(-2, 0);
    EXPECT_EQ(stack(), "HUt");
}

TEST_F(CameraStack, HugeOrderTakesTheLastPlaceAndRestartsTheNumbering)
{
    Wake();
    const auto a = AddOverlay("a", 0);
    AddOverlay("b", 0);
    // One more than the largest int would overflow, so the places are numbered afresh: a gets 4
    // and the next overlay 5, which puts c behind it.
    a->SortByOrder(std::numeric_limits<int>::max());
    EXPECT_EQ(a->CameraDepth(), "a sortLayerIndex : 0 sortOrderIndex : 4;\n");
    EXPECT_EQ(a->nextSortOrder(), 5);
    AddOverlay("c", 0);
    EXPECT_EQ(stack(), "HUbac");
}

/// A controller of the keyword "FOG", beside a new camera called "Target".
Ref<PmrCameraRenderingController> AddFoggyCamera()
{
    const auto action = New<PmrCameraRenderingKeywordAction>();
    SetField(action, "m_Keywords", std::vector<std::string>{"FOG"});
    const auto controller = AddCamera("Target")->AddComponent<PmrCameraRenderingController>();
    SetField(controller, "m_CameraRenderingAction", std::vector<Ref<PmrCameraRenderingAction>>{action});
    return controller;
}

TEST(CameraKeywords, HoldWhileTheTargetOrAPreviewRenders)
{
    const auto controller = AddFoggyCamera();
    AddCamera("Other");
    AddCamera("Preview")->cameraType = CameraType::Preview;
    std::vector<std::string> foggy;
    RenderPipeline::onBeginCameraRendering() += [&](Ref<Camera> camera) {
        if (Shader::IsKeywordEnabled("FOG"))
        {
            foggy.push_back(camera->name());
        }
    };
    StepFrame();
    EXPECT_FALSE(Shader::IsKeywordEnabled("FOG"));

    controller->setEnabled(false);
    // The pipeline asset is set while the controller is off, so the controller comes up again with
    // the asset in place.
    RenderPipeline::setAsset(CreateAsset<RenderPipelineAsset>());
    controller->setEnabled(true);
    StepFrame();
    // "Other" is missing because the keyword is withdrawn between the turns of the cameras.
    EXPECT_THAT(foggy, ElementsAre("Target", "Preview"));
}

TEST(CameraKeywords, DoNotOutlastWhatIsDestroyedDuringTheTurn)
{
    for (const bool destroysController : {false, true})
    {
        const auto controller = AddFoggyCamera();
        // The captures are copies, as the handler outlives its pass through the loop.
        RenderPipeline::onBeginCameraRendering() += [=](const Ref<Camera>& camera) {
            // A handler from the first pass still runs in the second, when its controller has lost
            // its camera. Without the check on camera, null would compare equal to null.
            if (controller && camera && camera == controller->GetComponent<Camera>())
            {
                EXPECT_TRUE(Shader::IsKeywordEnabled("FOG"));
                // Destroying the object takes the controller along; destroying the camera alone
                // leaves it. The keyword has to be withdrawn in both cases.
                destroysController ? DestroyImmediate(camera->sceneObject()) : DestroyImmediate(camera);
            }
        };
        StepFrame();
        EXPECT_EQ(controller.isDestroyed(), destroysController);
        EXPECT_FALSE(Shader::IsKeywordEnabled("FOG"));
    }
}

} // namespace

} // namespace Palomir
