/*
 * Runs the camera services against real scene objects: the locator with its fallback to tags, the
 * lookup with its mutex groups, the sync component and the module of camera states. Components
 * register themselves when they wake, so the helpers build objects asleep, fill in the fields and
 * then activate them. Several tests step a frame before checking, because the result is not there
 * until an update has run. The state tests share a fixture of one camera and one module that
 * switches it.
 */
#include "CameraRig/RigExtensions.h"
#include "Core/Runtime/CameraRig/CameraStateModule.h"
#include "Core/Runtime/CameraRig/PmrCamera.h"
#include "Core/Tests/CameraRig/TestRig.h"
#include "TestSupport/AllocationCounter.h"

namespace Palomir
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using enum CameraStateType;

TEST(CameraLocator, DefaultsAnswerFromTagsUntilThereIsAProvider)
{
    const auto service = PmrCameraLocator::mainCameraService();
    const auto hud = PmrCameraLocator::HUDCameraService();
    EXPECT_FALSE(service->mainBaseCamera() || service->mainCameraTransform() || service->mainMapCamera());
    // A missing HUD camera is an error, whereas the main camera service just answers null.
    EXPECT_THAT([&] { hud->HUD3DCamera(); }, testing::ThrowsMessage<Error>("Unable to find Camera tag : MainCamera"));

    const auto tagged = AddCamera("Base", "MainBaseCamera");
    const auto ui = AddCamera("UI", "MainUICamera");
    AddCamera("Loose", "MainCamera");
    EXPECT_EQ(service->mainBaseCamera(), tagged);
    EXPECT_EQ(hud->HUD2DCamera(), ui);
    EXPECT_FALSE(service->mainMapCameraIsActiveAndEnabled());

    // Looking a camera up by tag must not allocate, so the count is taken around this one call.
    const AllocationCounter allocations;
    service->mainUICamera();
    EXPECT_EQ(allocations.count(), 0u);

    const TestRig rig;
    SetField(rig.map, "m_DefaultOverlayMainCameras", std::vector{ui});
    // From here the rig provides the cameras, and the base camera changes from the tagged one to
    // its own.
    rig.Wake();
    EXPECT_EQ(service->mainBaseCamera(), rig.camera);
    EXPECT_EQ(service->mainMapCamera(), rig.map);
    EXPECT_EQ(service->overlayMainCameraCount(), 1);
    EXPECT_TRUE(service->mainMapCameraIsActiveAndEnabled());
}

TEST(CameraLocator, FindsAnExtensionOfTheLiveCameraOnly)
{
    const TestRig rig;
    const auto offset = rig.vcam->AddComponent<CameraOffset>();
    // The reference goes in filled so that the failed lookup after waking can be seen to clear it.
    Ref<CameraOffset> found = offset;
    EXPECT_FALSE(PmrCameraLocator::GetCameraRigExtension(found));
    rig.Wake();
    EXPECT_FALSE(PmrCameraLocator::GetCameraRigExtension(found));
    EXPECT_FALSE(found);

    // Waking alone is not enough; the extension is found after a frame has passed.
    StepFrame();
    EXPECT_TRUE(PmrCameraLocator::GetCameraRigExtension(found));
    EXPECT_EQ(found, offset);

    // The added virtual camera takes over and carries no CameraOffset, so the one on the old
    // camera no longer counts.
    rig.AddChild<VirtualCamera>();
    StepFrame();
    EXPECT_FALSE(PmrCameraLocator::GetCameraRigExtension(found));
}

Ref<PmrCamera> AddMutexCamera(std::string name)
{
    // The camera and the mutex flag have to be in place before activation, as the entry joins its
    // group when it is enabled.
    const auto entry = AddAsleep<PmrCamera>(std::move(name));
    entry->AddComponent<Camera>();
    entry->priorityMutexGroup = true;
    entry->sceneObject()->SetActive(true);
    return entry;
}

TEST(CameraLookup, FirstEnabledComponentOfAMutexGroupWins)
{
    const std::array entries{AddMutexCamera("A"), AddMutexCamera("B"), AddMutexCamera("C")};
    const auto switchedOn = [&] {
        std::string names;
        for (const Ref<PmrCamera>& entry : entries)
        {
            // The test of the reference skips entries that have been destroyed.
            names += entry && entry->IsCameraActiveAndEnabled() ? entry->name() : "";
        }
        return names;
    };
    EXPECT_EQ(switchedOn(), "A");
    entries[0]->setEnabled(false);
    EXPECT_EQ(switchedOn(), "B");
    DestroyImmediate(entries[1]->sceneObject());
    EXPECT_EQ(switchedOn(), "C");
    entries[2]->setEnabled(false);
    EXPECT_EQ(switchedOn(), "");
    // A gets the mutex back on being enabled, since it still holds its earlier place in the list.
    entries[0]->setEnabled(true);
    EXPECT_EQ(switchedOn(), "A");

    const PmrCameraLookupService::CameraList* listed = nullptr;
    ASSERT_TRUE(PmrCameraLocator::cameraLookupService()->TryGetCamerasByGroup("Default", listed));
    // Disabling keeps an entry listed; destroying it takes it out, so B is missing here. No group
    // was set, so all of them went into "Default".
    EXPECT_THAT(*listed, ElementsAre(entries[0], entries[2]));
}

TEST(CameraLookup, DeactivatingTheObjectGivesUpTheMutexToo)
{
    const auto first = AddMutexCamera("A");
    const auto second = AddMutexCamera("B");
    first->sceneObject()->SetActive(false);
    EXPECT_TRUE(second->IsCameraActiveAndEnabled());
    // The first camera takes the mutex back although the second holds it at that moment.
    first->sceneObject()->SetActive(true);
    EXPECT_TRUE(first->IsCameraActiveAndEnabled());
    EXPECT_FALSE(second->IsCameraActiveAndEnabled());
}

TEST(CameraLookup, RenamedCameraLeavesItsOldNameWhenDestroyed)
{
    const auto renamed = AddMutexCamera("Screen");
    const auto next = AddMutexCamera("Screen");
    // Removal has to go by the name the camera was registered under. Going by the current name
    // would leave the destroyed camera listed under "Screen".
    renamed->sceneObject()->setName("Old screen");
    DestroyImmediate(renamed->sceneObject());

    const PmrCameraLookupService::CameraList* listed = nullptr;
    ASSERT_TRUE(PmrCameraLocator::cameraLookupService()->TryGetCameras("Screen", listed));
    EXPECT_THAT(*listed, ElementsAre(next));

    // This drops all registrations, so the service is fetched anew and no longer knows the name.
    PmrCameraLocator::RuntimeInitializeOnLoadMethod();
    EXPECT_FALSE(PmrCameraLocator::cameraLookupService()->TryGetCameras("Screen", listed));
}

TEST(CameraLookup, SwitchingReachesWhatIsRelatedOnlyOnAChange)
{
    const auto entry = AddMutexCamera("A");
    const auto related = SceneObject::Create();
    const auto child = SceneObject::Create("Child", entry->transform());
    const auto script = SceneObject::Create()->AddComponent<CameraOffset>();
    const auto otherCamera = AddCamera("Other");
    const auto told = SceneObject::Create()->AddComponent<Camera>();
    EngineEvent<> onDisable;
    // A stored call that sets "enabled" to false on another camera, so the effect of the disable
    // event can be read from that camera.
    onDisable.calls = {{told, "enabled", "false"}};
    SetField(entry, "m_TargetCameraRelatedSceneObjects", std::vector{related});
    SetField(entry, "m_TargetCameraRelatedBehaviours", std::vector<Ref<Component>>{script, otherCamera});
    SetField(entry, "m_ControlChildSceneObject", true);
    SetField(entry, "m_OnCameraDisableEvent", onDisable);

    entry->SetCameraEnable(false);
    EXPECT_FALSE(related->activeSelf() || child->activeSelf() || script->enabled() || otherCamera->enabled());
    EXPECT_FALSE(told->enabled());

    // Both are switched back on by hand. The camera is already off, so the repeated call changes
    // nothing and must leave them on.
    related->SetActive(true);
    told->setEnabled(true);
    entry->SetCameraEnable(false);
    EXPECT_TRUE(related->activeSelf() && told->enabled());
}

TEST(CameraLookup, SyncCopiesThePoseAndTheProjectionInUse)
{
    const auto source = AddCamera("Source");
    source->transform()->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(10, 20, 0));
    source->fieldOfView = 30;
    source->orthographicSize = 9;
    source->orthographic = true;
    source->farClipPlane = 77;
    const auto sync = AddAsleep<PmrCameraSync>();
    const auto copy = sync->AddComponent<Camera>();
    SetField(sync, "m_SourceCamera", source);
    sync->sceneObject()->SetActive(true);
    StepFrame();
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
    EXPECT_THAT(copy->transform()->rotation(), IsNear(Quaternion::Euler(10, 20, 0)));
    // The source is orthographic, so its size of 9 is copied but its field of view of 30 is not,
    // and the copy keeps 60.
    EXPECT_EQ(std::tuple(copy->orthographic, copy->orthographicSize, copy->fieldOfView, copy->farClipPlane),
              std::tuple(true, 9, 60, 77));

    source->orthographic = false;
    // While the copy's own camera is off, nothing is synchronised, so it stays orthographic until
    // it is enabled again.
    copy->setEnabled(false);
    StepFrame();
    EXPECT_TRUE(copy->orthographic);
    copy->setEnabled(true);
    StepFrame();
    EXPECT_EQ(copy->fieldOfView, 30);
}

// The module is built from the camera, so the camera has to be declared first.
struct CameraStates : testing::Test
{
    Ref<Camera> camera = AddCamera("Owner");
    Ref<CameraStateModule> states = New<CameraStateModule>(camera);
};

TEST_F(CameraStates, LowestPriorityNumberDecidesAndOnlyChangesAreTold)
{
    std::vector<bool> told;
    states->onCameraEnableChanged += [&](bool flag) { told.push_back(flag); };

    states->Push(BlurScreen, false);
    states->Push(BlurScreenShot, true);
    states->Push(CutScene, false);
    // The repeated push changes nothing and is not told, so seven calls give six notices.
    states->Push(CutScene, false);
    states->Push("Custom", 50, true);
    // Pushing an id again replaces its entry. Moving "Custom" from 50 to 150 puts CutScene back on
    // top and turns the camera off; popping CutScene turns it on again.
    states->Push("Custom", 150, true);
    states->Pop(CutScene);

    EXPECT_THAT(told, ElementsAre(false, true, false, true, false, true));
    EXPECT_TRUE(camera->enabled());
}

TEST_F(CameraStates, InstancesAreSeparateEntries)
{
    states->Push(UIActorScene, camera, false);
    states->Push(UIActorScene, -7, false);
    // Popping the entry of one instance leaves the one for -7, which still holds the camera off.
    states->Pop(UIActorScene, camera->instanceId());
    EXPECT_FALSE(camera->enabled());

    CameraState state;
    ASSERT_TRUE(states->TryGetCameraState(UIActorScene, "-7", state));
    EXPECT_EQ(state.priority, 200);
    const LogCapture log;
    states->LogState(CameraState::GetCameraState(Active), "Peek");
    EXPECT_TRUE(log.Contains("CameraState:Peek current = (Active,True) ; top = (UIActorScene_-7,False)"));
    // Without an instance there is no such entry, and the state passed in is reset rather than
    // left with the old values.
    EXPECT_FALSE(states->TryGetCameraState(UIActorScene, state));
    EXPECT_EQ(state.id, "");
}

TEST_F(CameraStates, EveryPopEvaluatesTheTopIfThereIsOne)
{
    // The camera is switched off behind the module's back. Even a pop that removes nothing applies
    // the top state again and so turns it on.
    camera->setEnabled(false);
    states->Pop("Unknown");
    EXPECT_TRUE(camera->enabled());
    states->Pop(Active);
    EXPECT_TRUE(camera->enabled());

    const LogCapture log;
    // One push meets a destroyed camera and the other a null one; together they log a single error
    // and neither throws.
    DestroyImmediate(camera);
    states->Push(Loading, false);
    New<CameraStateModule>(nullptr)->Push(Loading, false);
    EXPECT_THAT(log.errors(), ElementsAre("Missing Camera"));
    EXPECT_THROW(states->Push(CameraStateType(7), false), RangeError);
}

TEST_F(CameraStates, ListenerMayPopTheStateThatTurnedTheCameraOff)
{
    std::vector<bool> told;
    states->onCameraEnableChanged += [&](bool flag) {
        told.push_back(flag);
        if (!flag)
        {
            // The listener changes the entries while the outer Push is still running, so Push must
            // not rely on its own entry being there afterwards, nor switch the camera off again.
            states->Push(FromLua, true);
            states->Pop(Loading);
        }
    };
    states->Push(Loading, false);

    EXPECT_THAT(told, ElementsAre(false, true));
    EXPECT_TRUE(camera->enabled());
    CameraState state;
    EXPECT_FALSE(states->TryGetCameraState(Loading, state));
    EXPECT_TRUE(states->TryGetCameraState(FromLua, state));
}

} // namespace

} // namespace Palomir
