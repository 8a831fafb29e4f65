/*
 * Drives a complete map camera rig through stepped frames and checks what reaches the engine
 * camera, the virtual cameras and the static locators. The rig sleeps at first, so a test can
 * author its parts; waking it claims the scene, and later calls on the map camera change its
 * virtual cameras. Values that the rig takes over on waking, such as the body's damping, have to
 * be set before that. Positions of the engine camera are read after a frame, because the brain
 * moves it there. An error left in the log fails the test.
 */
#include "CameraRig/Impulses.h"
#include "CameraRig/TargetGroup.h"
#include "Core/Runtime/Animator/PoseHeightOffsetAsset.h"
#include "Core/Runtime/CameraRig/CameraPostEffectConfig.h"
#include "Core/Runtime/CameraRig/CameraStateModule.h"
#include "Core/Runtime/CameraRig/Common/RigTargetComponents.h"
#include "Core/Runtime/CameraRig/CommonVirtualCameraControl.h"
#include "Core/Runtime/CameraRig/RigMapCameraDampingCurveAsset.h"
#include "Core/Runtime/CameraRig/RigMapCameraInputAxisProviderBase.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Core/Runtime/Quality/PmrQualityGlobalSettings.h"
#include "Core/Tests/CameraRig/TestRig.h"
#include "Core/Tests/GameEntity/BallEntity.h"
#include "Engine/Documents/Documents.h"
#include "Engine/Rendering/ScreenBlurFeature.h"
#include "Engine/Scenes/Instantiate.h"

namespace Palomir
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

struct MapCamera : RigTest
{
    /// A disabled virtual camera, listed under the key.
    Ref<VirtualCamera> AddKeyed(const std::string& key)
    {
        const auto keyed = AddChild<VirtualCamera>(key);
        // Left enabled, it could compete with the default camera for the shot before a test asks
        // for it.
        keyed->setEnabled(false);
        // Repeated calls share one control, so its list grows in the order of the calls.
        map->GetOrAddComponent<CommonVirtualCameraControl>()->cameraInfoList.push_back({key, keyed});
        return keyed;
    }
};

TEST_F(MapCamera, WakeTakesOverTheSceneAndTurnsASecondRigAway)
{
    // Bears the same tag as the rig's own camera but stands outside the rig, so waking must switch
    // off this one and keep the other.
    const auto loose = AddCamera("Loose", "MainCamera");
    const auto hud = AddCamera("HUD");
    SetField(map, "m_MainHUD3DCamera", hud);
    SetField(map, "m_MainHUD2DCamera", hud);
    camera->transform()->setLocalPosition({1, 2, 3});
    Wake();
    EXPECT_FALSE(loose->sceneObject()->activeSelf());
    EXPECT_EQ(map->sceneObject()->tag(), "MainCameraRoot");
    EXPECT_EQ(camera->transform()->localPosition(), Vector3::zero);
    // The 3D answer is the main camera although the field held the HUD camera; the 2D answer stays
    // what the field gave.
    EXPECT_EQ(PmrCameraLocator::HUDCameraService()->HUD3DCamera(), camera);
    EXPECT_EQ(PmrCameraLocator::HUDCameraService()->HUD2DCamera(), hud);

    const TestRig second("Spare");
    second.Wake();
    // The message ends with the name of the rig that was turned away, here Spare.
    EXPECT_THAT(log.errors(), ElementsAre("场景镜头只能有一个,请删除Spare"));
    EXPECT_FALSE(second.map->sceneObject()->activeSelf());
    EXPECT_EQ(PmrCameraLocator::mainMapCamera(), map);
    // The error was expected, but TearDown would still fail the test for it if it stayed in the
    // log.
    log.Clear();
}

TEST_F(MapCamera, LocatorGoesOnAnsweringBetweenTwoScenes)
{
    const auto ui = AddCamera("UI");
    map->setMainUICamera(ui);
    Wake();
    Destroy(map->sceneObject());
    // Gives the destruction a frame to complete before the locators are asked.
    StepFrame();
    EXPECT_FALSE(PmrGameFrame::mainMapCamera() || PmrCameraLocator::mainMapCamera());
    // The UI camera is no child of the rig, so it outlives the rig and must still be found.
    EXPECT_EQ(PmrGameFrame::mainUICamera(), ui);

    const TestRig next;
    next.map->sceneObject()->setTag("Mine");
    next.Wake();
    EXPECT_EQ(PmrCameraLocator::mainMapCamera(), next.map);
    // A tag set before waking is kept, whereas the rig of the first test, which was given none,
    // became MainCameraRoot.
    EXPECT_EQ(next.map->sceneObject()->tag(), "Mine");
}

TEST_F(MapCamera, RigFromADocumentFollowsAnEntity)
{
    vcam->transform()->setEulerAngles({60, 0, 0});
    AddKeyed("NoFollow");
    // The sleeping rig goes through a written document and back, and only the copy is woken. The
    // fixture's own rig sleeps on, so it does not hold the place of the one scene camera.
    const auto saved = Documents::ReadAsset(Documents::WriteAsset(map->sceneObject()), "Rig.template");
    const auto loaded = Instantiate(saved.Cast<SceneObject>())->GetComponent<RigMapCamera>();
    loaded->sceneObject()->SetActive(true);
    EXPECT_TRUE(loaded->virtualCameraControl->GetVirtualCamera("NoFollow"));

    const auto hero = New<BallEntity>();
    hero->followTarget = AddPoint();
    hero->OnCreateFromEntityPool();
    loaded->StartFollow(hero->entityPtr(), true);
    // The target moves after the follow has begun, so the frame must read its position afresh. The
    // view's forward is (0, -0.866, 0.5); ten units back from (4, 0, 7) is (4, 8.66, 2).
    hero->cameraFollowTarget()->setPosition({4, 0, 7});
    StepFrame();
    // Ten units back along a view that falls by 60 degrees.
    EXPECT_THAT(loaded->mainCameraTransform()->position(), IsNear(Vector3(4, 8.660254f, 2)));

    Ref<Transform> target;
    EXPECT_TRUE(loaded->GetLookAtTarget(target));
    hero->OnDespawnToEntityPool();
    loaded->StartFollow(hero->entityPtr(), true);
    // The operands run from left to right, so the last one sees what both getters left in the
    // variable: a failed getter must not leave an old target behind.
    EXPECT_FALSE(loaded->GetFollowTarget(target) || loaded->GetLookAtTarget(target) || target);
}

TEST_F(MapCamera, DefaultTargetsMoveAndTakeOver)
{
    SetField(map, "m_DefaultFollowTarget", AddPoint());
    SetField(map, "m_DefaultLookAtTarget", AddPoint());
    map->spot = AddPoint();
    Wake();
    // The first point moves the look-at target and the second the follow target.
    map->SetDefaultCameraTarget({1, 0, 0}, {2, 0, 0});
    EXPECT_EQ(vcam->lookAt->position().x, 1);
    EXPECT_EQ(vcam->follow->position().x, 2);

    map->SetLookAt({3, 0, 0}, false);
    // The camera now aims at the point given to SetLookAt, so moving the default target to 4 must
    // leave the aim at 3.
    map->SetDefaultCameraTargetLookAt({4, 0, 0});
    EXPECT_EQ(vcam->lookAt->position().x, 3);
    map->StopFollow();
    EXPECT_FALSE(vcam->follow || vcam->lookAt);
}

TEST_F(MapCamera, RetargetingSparesPinnedCamerasAndGroups)
{
    const auto pinned = AddChild<VirtualCamera>();
    // The component alone, without targets of its own, is enough to keep the map camera's targets
    // away.
    pinned->AddComponent<CameraRigSetFollowLookAt>();
    const auto grouped = AddChild<VirtualCamera>();
    const auto group = grouped->lookAt = AddPoint();
    const auto hiddenChild = SceneObject::Create("Group", group);
    hiddenChild->AddComponent<TargetGroup>();
    // The group sits on an inactive child, so a search that passes over inactive objects would
    // miss it and replace the look-at target.
    hiddenChild->SetActive(false);
    Wake();

    const auto target = AddPoint();
    map->SetActiveVirtualCameraFollowLookAt(target, target);
    EXPECT_TRUE(vcam->follow == target && vcam->lookAt == target);
    // A group protects only the look-at target; the follow target is still replaced.
    EXPECT_TRUE(grouped->follow == target && grouped->lookAt == group);
    EXPECT_FALSE(pinned->follow || pinned->lookAt);
}

TEST_F(MapCamera, NoFollowCameraWaitsOnlyAfterANewTarget)
{
    const auto still = AddKeyed("NoFollow");
    Wake();
    map->SetFollowTarget(AddPoint({5, 0, 0}));
    map->ActiveNoFollowCamera();
    StepSeconds(0.3f);
    // Comes 0.3 seconds into the wait and must cancel it. By the check below 0.6 seconds have
    // passed since the request, more than the wait lasts, so a camera that is still disabled
    // proves the cancelling.
    map->ResetFollow();
    StepSeconds(0.3f);
    EXPECT_FALSE(still->enabled());

    map->ActiveNoFollowCamera();
    // The wait counts from the new request: at 0.46 seconds it is still running, and at 0.52 it is
    // over.
    StepSeconds(0.46f);
    EXPECT_FALSE(still->enabled());
    StepSeconds(0.06f);
    // Moving the followed point shows which camera has the shot: the still one stays at x = 5,
    // while the default one would go to 50.
    vcam->follow->setPosition({50, 0, 0});
    StepFrame();
    EXPECT_THAT(camera->transform()->position(), IsNear(Vector3(5, 0, -10)));

    map->ResetFollow();
    // No new target has come since the still camera was last shown, so it is enabled without a
    // wait. It takes the place that fits the moved target, ten units behind x = 50.
    map->ActiveNoFollowCamera();
    EXPECT_TRUE(still->enabled());
    EXPECT_THAT(still->transform()->position(), IsNear(Vector3(50, 0, -10)));
}

TEST_F(MapCamera, KeyedCamerasFollowSyncAndMoveUp)
{
    const auto finding = AddKeyed("Finding");
    const auto closeUp = AddKeyed("HeroCloseUp2");
    const auto raised = finding->AddComponent<CameraOffset>();
    const auto kept = closeUp->AddComponent<CameraOffset>();
    Wake();
    const auto control = map->virtualCameraControl;
    control->SetVirtualFollow(AddPoint());
    // The close-up camera is in the same list but is left out, both here and in the move upwards
    // below.
    EXPECT_TRUE(finding->follow && !closeUp->follow);

    closeUp->transform()->setPosition({1, 2, 3});
    control->SetVirtualCameraActive("HeroCloseUp2", true);
    // Names only the camera to be moved; the position comes from the close-up camera that was just
    // made active.
    control->SyncPos("Finding");
    EXPECT_EQ(finding->transform()->position(), Vector3(1, 2, 3));

    control->SetVirtualCameraMoveTop(true, 4);
    StepSeconds(0.2f);
    EXPECT_EQ(raised->offset(), Vector3(0, 4, 0));
    EXPECT_EQ(kept->offset(), Vector3::zero);

    // A new move starts from where the last one was cut off.
    control->SetVirtualCameraMoveTop(true, 100);
    // With a height of 100, one frame leaves the move far from its end, so there is a part-way
    // offset to cut off.
    StepFrame();
    const Vector3 cutOff = raised->offset();
    // With false the offset goes back to zero, not to the height passed. The call itself must not
    // make it jump, which is why it is compared before the next frame.
    control->SetVirtualCameraMoveTop(false, 100);
    EXPECT_EQ(raised->offset(), cutOff);
    StepFrame();
    EXPECT_LT(raised->offset().y, cutOff.y);
    StepSeconds(0.2f);
    EXPECT_EQ(raised->offset(), Vector3::zero);
}

TEST_F(MapCamera, HidingSwapsTheRendererAndAStateStopsTheInput)
{
    // Adds nothing to the base; it only gives the test a concrete type that can be put on an
    // object.
    struct Input : RigMapCameraInputAxisProviderBase
    {
    };
    map->inputAxisProvider = AddChild<Input>();
    map->defaultRendererIndex = 1;
    map->invisibleRendererIndex = 3;
    camera->cullingMask = 0b101;
    Wake();

    map->setEnableMainCamera(false);
    // Hiding keeps the engine camera enabled and changes the renderer index instead, so the flag
    // of the map camera has to be asked for the hidden state.
    EXPECT_TRUE(camera->enabled() && !map->enableMainCamera());
    EXPECT_EQ(data->rendererIndex(), 3);
    // Wiped while hidden, so the mask seen after showing can only come from what the rig
    // remembered.
    camera->cullingMask = 0;
    map->setEnableMainCamera(true);
    EXPECT_EQ(data->rendererIndex(), 1);
    EXPECT_EQ(camera->cullingMask, 0b101);

    map->cameraStateModule()->Push(CameraStateType::Loading, false);
    EXPECT_FALSE(map->mainMapCameraIsActiveAndEnabled() || map->inputAxisProvider->enableInput);
}

TEST_F(MapCamera, BlurSuspendsPostProcessingAndRestoresTheLastChoice)
{
    const auto config = New<RigMapCamera::CameraPostEffectConfig>();
    config->targetCamera = camera;
    config->blurSettingName = "Scene";
    SetField(map, "m_CameraPostEffectConfig", std::vector{config});
    data->renderPostProcessing = true;
    Wake();
    // Without a blur feature the call must not switch post-processing off, or the picture would
    // lose it and gain no blur.
    map->SetCameraBlur("Main", 0.6f);
    EXPECT_TRUE(data->renderPostProcessing) << "there is no such blur yet";

    const auto feature = CreateAsset<ScreenBlurFeature>();
    // The wanted entry stands second, so a search that took the first entry would leave the
    // intensity at 0.
    feature->settings = {{"Other"}, {"Scene"}};
    const auto blur = [&](std::string_view cameraName, float amount) {
        map->SetCameraBlur(cameraName, amount);
        return std::pair(feature->settings[1].intensity, data->renderPostProcessing);
    };
    EXPECT_EQ(blur("Unknown", 0.6f), std::pair(0.0f, true));
    EXPECT_EQ(blur("Main", 0.6f), std::pair(0.6f, false));
    // A negative amount counts as no blur: the intensity becomes 0 and post-processing comes back.
    EXPECT_EQ(blur("Main", -1), std::pair(0.0f, true));
    for (const bool flag : {false, true})
    {
        // The choice is made between blurs, and ending the next blur must bring back exactly that
        // value, so false is tried as well as true.
        config->SetCameraRenderPostProcessing(flag);
        blur("Main", 0.6f);
        EXPECT_EQ(blur("Main", 0), std::pair(0.0f, flag));
    }
}

TEST_F(MapCamera, PostEffectsNeedTheQualityLevelToo)
{
    struct Fine : IPmrQualitySettings
    {
        bool enablePostEffect() const override { return true; }
    };
    Wake();
    EXPECT_FALSE(RigMapCamera::GetEnablePosEffect());
    PmrQualityGlobalSettings::setCurrentSetting(New<Fine>());
    PmrQualityGlobalSettings::ApplyCurrentSetting();
    EXPECT_TRUE(RigMapCamera::GetEnablePosEffect());
}

TEST_F(MapCamera, TrackedOffsetsUnwindInOrder)
{
    body->trackedObjectOffset = {1, 0, 0};
    Wake();
    map->SetTrackedObjectOffset({2, 0, 0});
    map->SetTrackedObjectOffset({3, 0, 0});
    // Two offsets lie on top of the authored 1, so the resets uncover 2 and then 1; the third
    // finds nothing left to undo and keeps 1.
    for (const float expected : {2.0f, 1.0f, 1.0f})
    {
        map->ResetTrackedObjectOffset();
        EXPECT_EQ(body->trackedObjectOffset.x, expected);
    }
}

TEST_F(MapCamera, BlendLeavesFromTheGivenPose)
{
    const auto from = AddCamera("Cutscene");
    from->transform()->setPosition({7, 8, 9});
    Wake();
    // Added after waking, so StartBlend must look for the virtual cameras when it is called.
    const auto scene = AddChild<VirtualCamera>();
    map->StartBlend(from, 0.5f, Ease::Linear);
    // The ease passed in does not become the brain's style: a time above 0 gives EaseOut, and a
    // time of 0 gives Cut.
    EXPECT_EQ(std::pair(brain->defaultBlend.style, brain->defaultBlend.time), std::pair(BlendStyle::EaseOut, 0.5f));
    EXPECT_EQ(scene->transform()->position(), Vector3(7, 8, 9));
    StepFrame();
    EXPECT_EQ(brain->liveCamera(), vcam);

    map->StartBlend(from, 0, Ease::Linear);
    EXPECT_EQ(brain->defaultBlend.style, BlendStyle::Cut);
}

TEST_F(MapCamera, DampingReturnsToThatOfTheWakeOrFollowsACurve)
{
    body->damping = {1, 2, 3};
    Wake();
    map->ResetCameraPositionNow();
    // The second call finds the damping already at zero. It must not take that zero for the value
    // to restore, or the check after the frame would fail.
    map->ResetCameraPositionNow();
    EXPECT_EQ(map->GetBodyDamping(), Vector3::zero);
    StepFrame();
    EXPECT_EQ(map->GetBodyDamping(), Vector3(1, 2, 3));

    const auto pose = CreateAsset<PoseHeightOffsetAsset>();
    const auto makeConfig = [&](const AnimationCurve& curve) {
        pose->cameraDampConfig = CreateAsset<RigMapCameraDampingCurveAsset>();
        SetField(pose->cameraDampConfig, "m_ChangeYDamping", true);
        SetField(pose->cameraDampConfig, "m_YDamping", 10.0f);
        SetField(pose->cameraDampConfig, "m_CameraDampingAnimationCurve", curve);
    };
    // An empty curve makes the config count as disabled, even with the Y change switched on.
    makeConfig({});
    map->SetCameraDampingThenRestore(pose);
    EXPECT_FALSE(pose->cameraDampConfig->isEnable());

    makeConfig(AnimationCurve::Linear(0, 0, 1, 2));
    StepFrame(0.25f);
    map->SetCameraDampingThenRestore(pose);
    // A quarter of a second into a curve that climbs to 2 in one second gives 0.5, so Y stands
    // halfway from 2 to 10, at 6. X and Z are not touched.
    StepFrame(0.25f);
    EXPECT_THAT(body->damping, IsNear(Vector3(1, 6, 3)));
    // At 0.75 seconds the curve gives 1.5; without the limit Y would overshoot to 14.
    StepFrames(2, 0.25f);
    EXPECT_THAT(body->damping, IsNear(Vector3(1, 10, 3))) << "the curve is held to 1";

    map->ResetCameraPositionNow();
    StepFrames(2, 0.25f);
    EXPECT_EQ(body->damping, Vector3(1, 2, 3)) << "one routine stops the other";
}

TEST_F(MapCamera, ImpulseComesFromTheNamedSourceOrTheFirst)
{
    // The fallback to the first source needs a list with something in it, so an empty list throws.
    EXPECT_THROW(map->GetSource(""), RangeError);
    map->impulseSources = {AddChild<ImpulseSource>("Small"), AddChild<ImpulseSource>("Big")};
    map->impulseListener = vcam->AddComponent<ImpulseListener>();
    Wake();
    EXPECT_EQ(map->GetSource("Unknown"), map->impulseSources[0]);

    map->SetImpulseListener_Gain(3);
    map->GenerateImpulse("Big", {}, {0, 1, 0}, 0, 1, 2);
    StepFrame();
    // The velocity of 1 times the listener's gain of 3 lifts the camera by 3 in the first frame.
    EXPECT_THAT(camera->transform()->position(), IsNear(Vector3(0, 3, 0)));
    EXPECT_EQ(map->impulseSources[1]->definition.envelope.decayTime, 2);
}

TEST_F(MapCamera, RecenteringObeysTheLockAndPassesToTheNextAim)
{
    Wake();
    map->setPov(AddChild<PovAim>());
    // Asks the map for its aim at each call, so the same lambda also reads the aim that is set
    // later.
    const auto flags = [&] { return std::pair(map->pov()->horizontal.recentering, map->pov()->vertical.recentering); };
    map->SetLockRecenteringState(true);
    map->EnableRecentering(true, 2);
    // While locked, the request is refused and not merely delayed in its effect: the test has to
    // ask again after unlocking.
    EXPECT_EQ(flags(), std::pair(false, false));
    map->SetLockRecenteringState(false);
    map->EnableRecentering(true, 2);
    EXPECT_EQ(flags(), std::pair(false, true));
    map->setPov(AddChild<PovAim>());
    EXPECT_EQ(flags(), std::pair(false, true));
    map->AutoWalkCamera(true, 0);
    map->EnableRecentering(false, 1);
    // With auto-walk on, the call to switch recentering off has no effect.
    EXPECT_EQ(flags(), std::pair(false, true));
}

TEST_F(MapCamera, MissingPartsHaveTheirOwnAnswers)
{
    // The body goes before the rig wakes, so waking and the calls below have to manage without it
    // and log no error.
    DestroyImmediate(body);
    Wake();
    map->SetDeadZone(1, 1);
    map->ResetCameraPositionNow();
    map->ActiveNoFollowCamera();
    map->SetCameraStack("Battle");
    StepFrame();
    EXPECT_EQ(map->cameraDistance(), -1);
    EXPECT_THROW(map->OnRemoteControlMouseWheel(1), NotImplementedError);
    EXPECT_THAT([&] { map->GetActorCamera(); },
                testing::ThrowsMessage<Error>("Unable to find Camera tag : MainActorCamera"));
    const auto actorCamera = AddCamera("Actors", "MainActorCamera");
    // The camera is found although the search just failed, so a failure is not remembered.
    EXPECT_EQ(map->GetActorCamera(), actorCamera);
}

} // namespace

} // namespace Palomir
