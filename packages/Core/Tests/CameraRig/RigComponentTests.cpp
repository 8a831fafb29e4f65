/*
 * Checks the smaller components around the map camera: zoom, damping, pinned targets, camera
 * switches, depth of field, the area of interest and the matrices for sprites. Settings go in
 * through fields or calls, frames are stepped, and results are read from the framing body, the
 * engine camera, a callback or the global shader properties. The zoom fixture wakes its rig in the
 * constructor, while the other rig tests wake it themselves where they need it. The area and
 * matrix tests work without a rig.
 */
#include "CameraRig/Impulses.h"
#include "CameraRig/TargetGroup.h"
#include "Core/Runtime/CameraRig/Common/CameraRigImpulseSourceTest.h"
#include "Core/Runtime/CameraRig/Common/CameraRigSetLockRecenteringState.h"
#include "Core/Runtime/CameraRig/Common/PmrWorldCamera2DMatrix.h"
#include "Core/Runtime/CameraRig/Common/RigFramingComponents.h"
#include "Core/Runtime/CameraRig/Common/RigMapCameraAOIUpdate.h"
#include "Core/Runtime/CameraRig/Common/RigMapCameraDOFControl.h"
#include "Core/Runtime/CameraRig/Common/RigTargetComponents.h"
#include "Core/Runtime/CameraRig/SwitchVirtualCameraProcessor/SwitchProcessors.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Core/Tests/CameraRig/TestRig.h"
#include "Engine/Application/Application.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/ShaderProperties.h"

namespace Palomir
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

struct Zoom : RigTest
{
    Zoom()
    {
        body->minimumDistance = 5;
        body->maximumDistance = 20;
        // Two below the upper limit, so that small steps upwards already meet it.
        body->cameraDistance = 18;
        body->minimumOrthographicSize = 2;
        body->maximumOrthographicSize = 15;
        Wake();
        zoom = map->GetCameraDistanceModifier();
    }

    Ref<ICameraDistanceModifier> zoom;
};

TEST_F(Zoom, PerspectiveKeepsToTheLimitsUnlessSetDirectly)
{
    // 18 + 5 would be 23, so the upper limit of 20 holds.
    zoom->AddCameraDistance(5);
    EXPECT_EQ(map->cameraDistance(), 20);
    zoom->SetCameraDistance(2, false);
    EXPECT_EQ(map->cameraDistance(), 5);
    // Setting the distance directly passes the limits by, and the offset comes on top: 40 + 1 =
    // 41.
    zoom->setDistance(40);
    map->SetDistanceOffset(1);
    EXPECT_EQ(zoom->currentDistance(), 41);
}

TEST_F(Zoom, OrthographicLensFollowsAtOnceOrThroughSmoothing)
{
    // The lens changes after the modifier was fetched, so the modifier has to look at the lens
    // when it is used.
    vcam->lens.orthographic = true;
    const auto sizes = [&] { return std::pair(zoom->distance(), vcam->lens.orthographicSize); };
    zoom->setDistance(6);
    zoom->AddCameraDistance(1);
    StepFrame();
    // Without smoothing, AddCameraDistance moves only the distance to 7; the lens keeps the 6 from
    // setDistance even after a frame.
    EXPECT_EQ(sizes(), std::pair(7.0f, 6.0f));
    zoom->SetCameraDistance(1, true);
    // The 1 is raised to the lower limit of 2, and with true the lens has it before any frame
    // runs.
    EXPECT_EQ(sizes(), std::pair(2.0f, 2.0f));

    zoom->setEnableOrthographicSmooth(true);
    zoom->SetCameraDistance(12, false);
    // The lens starts at 2 and has 10 to go to 12. About 4.06 of that is left after these frames,
    // so the size is near 7.94.
    StepFrames(15);
    // After its smooth time a critically damped spring has 3 / e^2 of the way left.
    EXPECT_NEAR(zoom->currentDistance(), 12 - 10 * 0.406f, 0.05f);
    // Ends the smoothing where it stands, so further frames must change neither value.
    zoom->ResetOrthographicSizeSmoothDamp();
    const auto atRest = sizes();
    StepFrames(5);
    EXPECT_EQ(sizes(), atRest);
    // Orthographic zoom leaves the body's perspective distance alone.
    EXPECT_EQ(body->cameraDistance, 18);
}

TEST_F(Zoom, CurveDrivesTheOffsetWithinTheLimits)
{
    const AnimationCurve ramp = AnimationCurve::Linear(0, 0, 1, 1);
    map->DOCurveZoom(ramp, 1, 3);
    const auto tween = vcam->GetComponent<CameraRigFramingTransposerTween>();
    StepFrames(2, 0.25f);
    // The goal of 3 is first cut to 2, as 18 + 2 meets the limit of 20. The result is a quarter of
    // 2: of the two frames only one has moved the curve on.
    EXPECT_FLOAT_EQ(body->cameraDistanceOffset, 0.5f);
    StepFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(body->cameraDistanceOffset, 2);
    // The tween switches itself off at the end of its curve.
    EXPECT_FALSE(tween->enabled());

    map->DOCurveZoom(ramp, 0, -100);
    StepFrames(2);
    // The lower limit is 5, so the offset can go no further than 5 - 18 = -13.
    EXPECT_EQ(body->cameraDistanceOffset, -13) << "without a duration it goes to the curve's end";

    map->setDistance(20);
    // At a distance of 20 no room is left for a larger offset, so the tween is not started.
    map->DOCurveZoom(ramp, 1, 3);
    EXPECT_FALSE(tween->enabled());
}

using RigComponents = RigTest;

TEST_F(RigComponents, DampingScalesWithMovementAndFollowsTheLiveCamera)
{
    const auto damper = camera->AddComponent<CameraRigFramingTransposerDistanceDamping>();
    SetField(damper, "m_DistanceDampingCurve", AnimationCurve::Linear(0, 0, 1, 1));
    SetField(damper, "m_DistanceDampingCurveScale", 2.0f);
    SetField(damper, "m_CopyDampingFromVirtualCamera", true);
    body->damping = {4, 8, 12};
    Wake();
    // Lets the component settle on a camera at rest before the movement starts.
    StepFrames(3);
    vcam->transform()->setPosition({1, 0, 0});
    StepFrames(2);
    // One factor, here a quarter, applies to all three axes of (4, 8, 12).
    EXPECT_THAT(body->damping, IsNear(Vector3(1, 2, 3)));

    // The new virtual camera takes over the shot, and with copying switched on its damping
    // replaces the values read from the default camera.
    AddChild<VirtualCamera>()->AddComponent<FramingTransposer>()->damping = {7, 7, 7};
    StepFrames(2);
    EXPECT_EQ(damper->currentDistanceDamping(), Vector3(7, 7, 7));
}

TEST_F(RigComponents, ProxyAndImpulseTriggerMoveTheShot)
{
    const auto proxy = AddChild<CameraRigFramingTransposerDistanceOffsetProxy>();
    SetField(proxy, "m_ActiveVirtualCamera", vcam);
    SetField(proxy, "m_CameraDistanceOffset", 2.0f);
    vcam->follow = AddPoint();
    vcam->AddComponent<ImpulseListener>();
    Wake();
    AddChild<ImpulseSource>()->AddComponent<CameraRigImpulseSourceTest>()->Generate();
    StepFrame();
    // The proxy's 2 is added to the body's distance of 10, which gives -12 in z; the impulse
    // accounts for the -1 in y.
    EXPECT_THAT(camera->transform()->position(), IsNear(Vector3(0, -1, -12)));
}

TEST_F(RigComponents, GroupTurnsTowardsItsSecondMemberAtItsSpeed)
{
    const auto group = AddPoint()->AddComponent<TargetGroup>();
    const auto turner = group->AddComponent<RigMapCameraDueTargetGroupForward>();
    SetField(turner, "m_Speed", 60.0f);
    group->targets = {{AddPoint({1, 0, 1})}};
    // With a single member there is no second one to turn to, so a whole second must pass without
    // a turn.
    StepFrame(1);
    group->targets.push_back({AddPoint({6, 0, 1})});
    StepFrame(0.5f);
    // Both members lie at z = 1, so the goal is straight along x, 90 degrees away. Half a second
    // at 60 degrees per second covers 30 of them: (sin 30, 0, cos 30).
    EXPECT_THAT(group->transform()->forward(), IsNear(Vector3(0.5f, 0, 0.866025f)));
    // Time for 300 degrees, but the turn must stop at its goal and not run past it.
    StepFrame(5);
    EXPECT_THAT(group->transform()->forward(), IsNear(Vector3::right));

    // Index 2 lies beyond the two members; the frame has to pass without an error in the log.
    SetField(turner, "m_TargetIndex", 2);
    StepFrame();
}

TEST_F(RigComponents, PinnedTargetsReturnBeforeTheCameraIsShown)
{
    const auto pinned = AddChild<VirtualCamera>();
    // Below the default camera's priority, so this one starts out of the shot.
    pinned->priority = 0;
    pinned->AddComponent<FramingTransposer>();
    const auto pin = pinned->AddComponent<CameraRigSetFollowLookAt>();
    pin->follow = AddPoint({3, 0, 0});
    Wake();
    EXPECT_EQ(pinned->follow, pin->follow);

    // A stray target far away: if it were still set when the camera takes over, the shot would be
    // at x = 99.
    pinned->follow = AddPoint({99, 0, 0});
    StepFrame();
    pinned->priority = 20;
    StepFrame();
    EXPECT_THAT(camera->transform()->position(), IsNear(Vector3(3, 0, -10)));

    pinned->follow = nullptr;
    StepFrame();
    // Once the camera has the shot, its targets are not checked again, so the cleared one stays
    // empty until isUpdateCheck asks for a check in the frame.
    EXPECT_FALSE(pinned->follow);
    pin->isUpdateCheck = true;
    StepFrame();
    EXPECT_EQ(pinned->follow, pin->follow);
}

TEST_F(RigComponents, SceneCameraBorrowsTargetsAndLocksRecentering)
{
    Wake();
    map->SetFollowTarget(AddPoint());
    map->setPov(AddChild<PovAim>());
    const auto scene = AddChild<VirtualCamera>();
    scene->AddComponent<CameraRigSetFollowLookAtWithMapCamera>();
    scene->AddComponent<CameraRigSetLockRecenteringState>();
    // Holds without a frame in between, so the targets are copied as soon as the component is
    // added to the woken rig.
    EXPECT_EQ(scene->follow, vcam->follow);

    map->EnableRecentering(true, 0);
    EXPECT_FALSE(map->pov()->vertical.recentering);
    scene->sceneObject()->SetActive(false);
    // Switching the object off releases the lock but does not bring back the refused request, so
    // it is made again.
    map->EnableRecentering(true, 0);
    EXPECT_TRUE(map->pov()->vertical.recentering);
}

TEST_F(RigComponents, SwitchKeepsApparentHeightAndHandsOverTheAim)
{
    const auto keeper = AddChild<CaculateAwakeEffectNodeDistanceProcessor>();
    keeper->targetTransform = AddPoint({1, 2, 10});
    const auto hook = New<RigMapCameraSwitchHook>();
    // The list also holds a plain camera, which is no processor and must be passed over.
    hook->switchVirtualCameraProcessors = {camera, keeper, AddChild<SwitchCameraRigPOVProcessor>()};
    brain->onCameraActivated += Bind(hook, &RigMapCameraSwitchHook::OnCameraActivatedAction);
    const auto aim = vcam->AddComponent<PovAim>();
    keeper->CaculateDistanceWithFOV(90); // Before its first frame.
    Wake();
    StepFrame();
    EXPECT_EQ(map->pov(), aim);

    AddChild<VirtualCamera>()->lens.fieldOfView = 25;
    StepFrame();
    // Apparent height goes with 1 / (distance * tan of half the field of view). Half the field
    // falls from 25 to 12.5 degrees, so the distance grows by 0.4663 / 0.2217 = 2.1034.
    EXPECT_THAT(keeper->targetTransform->position(), IsNear(Vector3(1, 2, 21.03381f))); // 10 tan 25 / tan 12.5
    // The new camera has no aim of its own, so the map keeps the one it had.
    EXPECT_EQ(map->pov(), aim);

    // The hook also has to bear a switch without a camera in its first argument.
    hook->OnCameraActivatedAction(nullptr, vcam);
}

TEST_F(RigComponents, DepthOfFieldStaysEnabledOnlyWithSomethingToControl)
{
    using Mode = RigMapCameraDOFControl::CameraMode;
    Wake();
    // Makes a new control for each case and sets its fields before the first frame, because the
    // control switches itself off there if it finds nothing to work on.
    const auto staysEnabled = [](Mode mode, const Ref<VirtualCamera>& owner) {
        const auto control = AddPoint()->AddComponent<RigMapCameraDOFControl>();
        SetField(control, "m_CameraMode", mode);
        SetField(control, "m_Owner", owner);
        StepFrame();
        return control->enabled();
    };
    EXPECT_FALSE(staysEnabled(Mode::PostProcessVolume, nullptr));
    EXPECT_FALSE(staysEnabled(Mode::PostProcessVolume, AddChild<VirtualCamera>()));
    EXPECT_TRUE(staysEnabled(Mode::PostProcessVolume, vcam));
    EXPECT_FALSE(staysEnabled(Mode::CameraRigVirtualCamera, vcam));
    // The extension is the only thing that changes between the two checks of this mode, so it
    // decides the answer.
    vcam->AddComponent<PostProcessingExtension>();
    EXPECT_TRUE(staysEnabled(Mode::CameraRigVirtualCamera, vcam));
    EXPECT_FALSE(staysEnabled(Mode::RigMapCamera, vcam));
}

struct AreaOfInterest : testing::Test
{
    AreaOfInterest()
    {
        SetField(area, "m_ForwardSource", view);
        // Keeps the first three of the six numbers, the reported point.
        area->onAOIChangeFunc = [&reports = reports](float x, float y, float z, float, float, float) {
            reports.emplace_back(x, y, z);
        };
    }

    /// What one check reports for a view at those angles.
    std::vector<Vector3> Check(float pitch, float yaw)
    {
        view->setEulerAngles({pitch, yaw, 0});
        // Long enough for one report and too short for a second; the tests rely on getting at most
        // one from a call.
        StepFrames(2, 0.06f);
        // Hands the reports over and leaves the list empty, so the next check sees only its own.
        return std::exchange(reports, {});
    }

    Ref<Transform> view = AddPoint();
    Ref<RigMapCameraAOIUpdate> area = view->AddComponent<RigMapCameraAOIUpdate>();
    std::vector<Vector3> reports;
};

TEST_F(AreaOfInterest, ReportsFirstAndThenWhenTheViewHasTurned)
{
    EXPECT_THAT(Check(45, 0), ElementsAre()) << "there is no player yet";
    PmrGameFrame::setMainPlayerTransform(AddPoint());
    // The pitch of 45 degrees is flattened away: the point lies the full 30 ahead of the player on
    // the ground.
    EXPECT_THAT(Check(45, 0), ElementsAre(IsNear(Vector3(0, 0, 30))));
    // The new direction is compared with the last reported one: cos 10 = 0.985 is still close
    // enough, while cos 20 = 0.940 below is not, which fits the 0.95 passed to Setup.
    EXPECT_THAT(Check(45, 10), ElementsAre());
    EXPECT_THAT(Check(45, 20), ElementsAre(IsNear(Vector3(10.260604f, 0, 28.190779f))));
    EXPECT_THAT(Check(90, 0), ElementsAre(Vector3::zero));
    // A view straight down has no direction on the ground, so it never counts as close to the last
    // one, and the player's own place is reported again.
    EXPECT_THAT(Check(90, 0), ElementsAre(Vector3::zero));
    area->Setup(-1, 30, 66, 0.95f, false);
    EXPECT_THAT(Check(0, 90), ElementsAre());
}

TEST_F(AreaOfInterest, RoundsHalvesToEven)
{
    PmrGameFrame::setMainPlayerTransform(AddPoint());
    SetField(area, "m_FloatToIntMode", RigMapCameraAOIUpdate::FloatToIntMode::RoundToInt);
    // Both halves are needed: rounding up would turn 2.5 into 3, and rounding down would turn 3.5
    // into 3.
    for (const auto [distance, rounded] : {std::pair(2.5f, 2.0f), std::pair(3.5f, 4.0f)})
    {
        // The view is the same in both passes, so the second report shows that this Setup starts
        // the reporting over.
        area->Setup(0.1f, distance, 66, 0.95f, true);
        EXPECT_THAT(Check(0, 0), ElementsAre(Vector3(0, 0, rounded)));
    }
}

Vector3 Turned(std::string_view matrix, Vector3 direction)
{
    // MultiplyVector leaves out any translation, so only turn and stretch show in the result.
    return Shader::globals().GetMatrix(matrix).MultiplyVector(direction);
}

TEST(SpriteMatrices, BackprojectionStretchesAndIsWrittenOnlyOnAChange)
{
    const auto matrices = AddPoint()->AddComponent<PmrWorldCamera2DMatrix>();
    matrices->angleX = 45;
    matrices->angleY = 90;
    StepFrame();
    // Back-projection stretches y by 1 / cos 45 = 1.414 and does not tilt; the yaw of 90 degrees
    // turns z into x. So (0, 1, 1) becomes (1, 1.414, 0).
    EXPECT_THAT(Turned("_ModelMatrix2D", {0, 1, 1}), IsNear(Vector3(1, 1.414214f, 0)));
    EXPECT_FALSE(Shader::globals().HasProperty("_ModelMatrix2D_ROTY"));

    StepFrame();
    // The angles are the same as in the frame before, so nothing is written and the count stays
    // one frame behind.
    EXPECT_EQ(PmrGameFrame::cameraAngleChangedFrameCount, Time::frameCount() - 1);
    // On this editor platform the matrices are written even when no angle has changed.
    Application::environment().platform = RuntimePlatform::LinuxEditor;
    StepFrame();
    EXPECT_EQ(PmrGameFrame::cameraAngleChangedFrameCount, Time::frameCount());
}

TEST(SpriteMatrices, TiltTakesItsAnglesFromTheSource)
{
    using Mode = PmrWorldCamera2DMatrix::AngleMode;
    const auto matrices = AddPoint()->AddComponent<PmrWorldCamera2DMatrix>();
    matrices->transform()->setEulerAngles({20, 90, 0});
    matrices->angleX = 10;
    SetField(matrices, "m_SourceTransform", matrices->transform());
    // SourceOffset adds angleX to the source's pitch, 20 + 10 = 30. SourceInverse negates the
    // source's yaw, so 90 becomes -90.
    SetField(matrices, "m_FixedModeX", Mode::SourceOffset);
    SetField(matrices, "m_FixedModeY", Mode::SourceInverse);
    SetField(matrices, "m_UseBackprojectionOnYAxis", false);
    // Multiplies the tilt for the reflection: 30 * -2 = -60, which looks up.
    SetField(matrices, "m_RefelctAngleXScale", -2.0f);
    StepFrame();

    // 30 degrees down, a quarter turn to the left; the reflection looks 60 degrees up.
    EXPECT_THAT(Turned("_ModelMatrix2D", Vector3::forward), IsNear(Vector3(-0.866025f, -0.5f, 0)));
    // This matrix holds the yaw alone, so the tilt of 30 degrees does not show.
    EXPECT_THAT(Turned("_ModelMatrix2D_ROTY", Vector3::forward), IsNear(Vector3::left));
    EXPECT_THAT(Turned("_ReflectModelMatrix2D", Vector3::forward), IsNear(Vector3(-0.5f, 0.866025f, 0)));
}

} // namespace

} // namespace Palomir
