/*
 * Runs the whole rig in stepped frames and checks what reaches the output camera. The fixture puts
 * a brain beside an engine camera and adds one virtual camera of priority 10; the tests then add
 * bodies, aims, groups, impulses or rival cameras. Changes to the scene show only after a frame is
 * stepped, whereas an impulse listener can also be asked directly between frames.
 */
#include "CameraRig/Impulses.h"
#include "CameraRig/RigBrain.h"
#include "CameraRig/TargetGroup.h"
#include "CameraRig/VirtualCamera.h"
#include "Engine/Rendering/Camera.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

namespace Engine
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

Ref<Transform> PointAt(Vector3 position)
{
    const Ref<Transform> point = SceneObject::Create()->transform();
    point->setPosition(position);
    return point;
}

// The priority is set after the component has been added, which works because the core checks the
// order when it reads the list.
Ref<VirtualCamera> AddView(std::string name, int priority)
{
    const auto view = SceneObject::Create(std::move(name))->AddComponent<VirtualCamera>();
    view->priority = priority;
    return view;
}

struct CameraRig : testing::Test
{
    Vector3 shownPosition() const { return output->transform()->position(); }

    // Declared before the brain, whose initialiser adds it to this camera's object.
    Ref<Camera> output = SceneObject::Create()->AddComponent<Camera>();
    Ref<RigBrain> brain = output->AddComponent<RigBrain>();
    Ref<VirtualCamera> view = AddView("First", 10);
};

TEST_F(CameraRig, LiveCameraFramesItsTargetWithoutAllocating)
{
    const auto body = view->AddComponent<FramingTransposer>();
    // The two distances add up to 10, which is the depth expected in the viewport check below.
    body->cameraDistance = 8;
    body->cameraDistanceOffset = 2;
    body->trackedObjectOffset = {0, 1, 2};
    // The target is turned half round, so its offset (0, 1, 2) becomes (0, 1, -2) in the world.
    view->follow = PointAt({10, 0, 20});
    view->follow->setEulerAngles({0, 180, 0});
    view->transform()->setEulerAngles({30, 90, 0});
    view->lens.fieldOfView = 35;
    StepFrame();

    // The framed point is (10, 1, 18), and the view runs along (cos 30, -sin 30, 0).
    EXPECT_THAT(shownPosition(), IsNear(Vector3(1.339746f, 6, 18)));
    EXPECT_THAT(output->WorldToViewportPoint({10, 1, 18}), IsNear(Vector3(0.5f, 0.5f, 10)));
    EXPECT_EQ(output->fieldOfView, 35);

    // An offset is along the camera's axes, and does not gather from frame to frame.
    view->AddComponent<CameraOffset>()->setOffset({3, 0, 0});
    // The first frames let the new extension settle, so that only the steady state is counted.
    StepFrames(3);
    const AllocationCounter allocations;
    StepFrames(3);
    EXPECT_EQ(allocations.count(), 0u);
    // Turned 90 degrees about y, the camera has its right along negative z, so the offset of 3
    // takes z from 18 to 15.
    EXPECT_THAT(shownPosition(), IsNear(Vector3(1.339746f, 6, 15)));
}

TEST_F(CameraRig, AimComesFromThePovOrElseTheLookAtTarget)
{
    view->lookAt = PointAt({-3, 0, 4});
    StepFrame();
    // The target is 5 away, so the direction is (-3, 0, 4) / 5.
    EXPECT_THAT(output->transform()->forward(), IsNear(Vector3(-0.6f, 0, 0.8f)));

    // The look-at target stays set; the aim must win over it.
    const auto pov = view->AddComponent<PovAim>();
    // The forced rotation has to reach the aim's angles, or the next frame would turn the camera
    // back to the angles it held before.
    view->ForcePose({1, 2, 3}, Quaternion::Euler(-30, 270, 0));
    StepFrame();
    // 270 degrees is kept as -90, within half a turn of zero.
    EXPECT_NEAR(pov->horizontal.value, -90, 1e-3f);
    EXPECT_THAT(output->transform()->forward(), IsNear(Vector3(-0.866025f, 0.5f, 0)));
    EXPECT_EQ(shownPosition(), Vector3(1, 2, 3));
}

TEST_F(CameraRig, HighestPriorityIsLiveAndTheLatestAmongEquals)
{
    std::vector<std::string> changes;
    brain->onCameraActivated += [&](const Ref<VirtualCameraBase>& live, const Ref<VirtualCameraBase>& previous) {
        // Written as previous>live, with nothing before the sign when the previous camera is empty
        // or destroyed.
        changes.push_back((previous ? previous->name() : "") + ">" + live->name());
    };
    const auto low = AddView("Low", 5);
    // Two frames with the same live camera must raise a single change.
    StepFrames(2);
    const auto equal = AddView("Equal", 10);
    StepFrame();
    // Only the field is written, so this also checks that the order is looked at again in the next
    // frame.
    low->priority = 11;
    StepFrame();
    DestroyImmediate(low);
    StepFrame();
    equal->setEnabled(false);
    view->setEnabled(false);
    StepFrame();

    // Low was destroyed, so the last change names no previous camera. Switching off both remaining
    // cameras adds no entry.
    EXPECT_THAT(changes, ElementsAre(">First", "First>Equal", "Equal>Low", ">Equal"));
    EXPECT_FALSE(brain->liveCamera());
}

TEST_F(CameraRig, ListenerMayDestroyTheCameraThatBecameLive)
{
    const LogCapture log;
    // Priority 20 beats the fixture's 10, so this camera is the first to become live.
    AddView("Doomed", 20)->transform()->setPosition({5, 5, 5});
    brain->onCameraActivated += [&](const Ref<VirtualCameraBase>& live, const Ref<VirtualCameraBase>&) {
        if (live != view)
        {
            // This runs inside the brain's activation, before the shot is applied, so the brain
            // must notice that its live camera is gone.
            DestroyImmediate(live->sceneObject());
        }
    };
    // The first frame activates and destroys the doomed camera; the second falls back to the
    // fixture's view, which the listener spares.
    StepFrames(2);

    EXPECT_EQ(brain->liveCamera(), view);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(CameraRig, GroupStandsAtTheWeightedCentreInTheSameFrame)
{
    const auto group = SceneObject::Create()->AddComponent<TargetGroup>();
    // Only the first two members count: (8, 4, 0) * 3 / 4 is (6, 3, 0). The others have no weight
    // or no target.
    group->targets = {{PointAt({0, 0, 0}), 1}, {PointAt({8, 4, 0}), 3}, {PointAt({99, 0, 0}), 0}, {nullptr, 1}};
    view->AddComponent<FramingTransposer>();
    view->follow = group->transform();
    StepFrame();

    // The unturned camera stands its default 10 behind the centre. A group that moved after the
    // cameras would leave it framing the group's old place.
    EXPECT_THAT(shownPosition(), IsNear(Vector3(6, 3, -10)));
}

TEST(TargetGroup, FindsAddsAndRemovesMembersByTransform)
{
    const auto group = SceneObject::Create()->AddComponent<TargetGroup>();
    const Ref<Transform> first = PointAt({0, 0, 0});
    const Ref<Transform> second = PointAt({4, 0, 0});
    group->AddMember(first, 1, 0.5f);
    group->AddMember(second, 2, 3);

    EXPECT_EQ(group->FindMember(second), 1);
    // A different transform at the same place is no match.
    EXPECT_EQ(group->FindMember(PointAt({0, 0, 0})), -1);
    EXPECT_EQ(group->FindMember(nullptr), -1);
    EXPECT_EQ(group->targets[1].radius, 3);

    group->RemoveMember(first);
    // The second removal finds nothing and must leave the other member alone.
    group->RemoveMember(first);
    ASSERT_EQ(group->targets.size(), 1u);
    EXPECT_EQ(group->targets[0].target, second);
    EXPECT_EQ(group->FindMember(second), 0);
}

TEST_F(CameraRig, ImpulseFollowsItsEnvelopeAndFadesWithDistance)
{
    const auto listener = view->AddComponent<ImpulseListener>();
    listener->gain = 2;
    const auto source = SceneObject::Create()->AddComponent<ImpulseSource>();
    // The impulse lasts 1 + 1 + 2 = 4 seconds, is felt in full up to 10 away, and is gone at 30.
    source->definition = {.envelope = {1, 1, 2}, .impactRadius = 10, .dissipationDistance = 20};
    source->GenerateImpulse({0, 4, 0});

    // A quarter through the attack the strength is 0.25, so 4 * 0.25 * gain 2 gives 2.
    StepFrame(0.25f);
    EXPECT_THAT(shownPosition(), IsNear(Vector3(0, 2, 0)));
    // Age 1.5 lies in the sustain, at full strength: 4 * 2 = 8.
    StepFrame(1.25f);
    EXPECT_THAT(shownPosition(), IsNear(Vector3(0, 8, 0)));

    // 25 away is 15 beyond the radius, which leaves (20 - 15) / 20 = 0.25 of 8. Without z the
    // distance is 0 and nothing is lost.
    EXPECT_THAT(listener->SignalAt({0, 0, 25}), IsNear(Vector3(0, 2, 0)));
    listener->use2DDistance = true;
    EXPECT_THAT(listener->SignalAt({0, 0, 25}), IsNear(Vector3(0, 8, 0)));
    listener->channelMask = 2;
    EXPECT_EQ(listener->SignalAt({}), Vector3::zero);
    // Sharing one bit is enough, so mask 3 hears channel 1 again.
    listener->channelMask = 3;

    // Age 3.5 is 1.5 into the decay of 2, which leaves 0.25.
    StepFrame(2.0f);
    EXPECT_THAT(shownPosition(), IsNear(Vector3(0, 2, 0)));
    // Age 4.5 is past the end, and the camera is back exactly where it stood.
    StepFrame(1.0f);
    EXPECT_EQ(shownPosition(), Vector3::zero);
}

} // namespace

} // namespace Engine
