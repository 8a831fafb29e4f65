/*
 * Checks components and records that move one transform after another: a hook that pulls its
 * target in, syncs that copy a source, and a data record with selectable position functions.
 * Components are driven by stepping whole frames, while the record is updated by hand after one
 * frame has set the time step. Many cases destroy a node midway, since a follower must notice the
 * loss, report it or rest, and not act on the dead node.
 */
#include "Base/Json/Json.h"
#include "Core/Runtime/Common/TransformHook.h"
#include "Core/Runtime/Common/TransformSync.h"
#include "Core/Runtime/Common/TransformWorldPositionSyncData.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/Scenes/Transform.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The node belongs to a new scene object of its own, so destroying that object removes the node.
Ref<Transform> NodeAt(Vector3 position, Vector3 eulerAngles = {})
{
    const auto node = SceneObject::Create()->transform();
    node->SetPositionAndRotation(position, Quaternion::Euler(eulerAngles));
    return node;
}

TEST(TransformHook, WaitsSpeedsUpCatchesAndHolds)
{
    const auto hook = NodeAt({10, 0, 0}, {0, 90, 0})->AddComponent<TransformHook>();
    hook->translateSpeed = 1.0f;
    hook->translateSpeedUpRatio = 1.0f;
    hook->delay = 1.5f;
    int catches = 0;
    hook->onHookCallback = [&](const auto&, const auto&) { ++catches; };
    const auto target = NodeAt({});
    hook->setTargetNode(target);

    StepFrames(3, 1.0f);
    // The first frame reaches 1.0 of the 1.5 delay and moves nothing. The next two cover 2 and 3
    // units, as the speed of 1 grows with each moving frame.
    EXPECT_THAT(target->position(), IsNear(Vector3(2 + 3, 0, 0)));
    EXPECT_THAT(target->rotation(), IsNear(Quaternion::Euler(0, 16, 0)));
    EXPECT_EQ(catches, 0);

    // A step of 4 brings the target to 9, and the next one covers the last unit to 10.
    StepFrames(2, 1.0f);
    // Once caught, the target is held: it follows a jump of any length within one frame, and the
    // catch is not reported again.
    hook->transform()->setPosition({0, 99, 0});
    StepFrame();
    EXPECT_THAT(target->position(), IsNear(Vector3(0, 99, 0)));
    EXPECT_THAT(target->rotation(), IsNear(Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(catches, 1);
}

TEST(TransformHook, OffsetGoalIsNeverCaughtButNegativeSpeedsCatchAtOnce)
{
    const auto hook = NodeAt({}, {0, 90, 0})->AddComponent<TransformHook>();
    hook->translateOffset = Vector3::forward;
    hook->setTargetNode(NodeAt({5, 0, 0}));
    StepSeconds(1.0f);
    // The offset lies in the hook's own space: forward, turned by 90 degrees about y, is (1, 0, 0)
    // in the world.
    EXPECT_THAT(hook->targetNode()->position(), IsNear(Vector3::right));

    hook->translateSpeed = hook->rotationSpeed = -1.0f;
    hook->setTargetNode(NodeAt({5, 0, 0}));
    // No frame is stepped here. With negative speeds setTargetNode itself places the target, and
    // on the hook's position, without the offset.
    EXPECT_THAT(hook->targetNode()->position(), IsNear(Vector3::zero));
}

TEST(TransformHook, ReportsEachLossOnceWithItsReason)
{
    const auto hook = NodeAt({})->AddComponent<TransformHook>();
    std::vector<std::pair<int, LostTargetFlag>> losses;
    const auto take = [&](int id) {
        // Replacing a target reports the old one under the id still stored, so the new id must be
        // written afterwards.
        hook->setTargetNode(NodeAt({}));
        hook->targetNodeID = id;
        hook->onLostCallback = [&](int lostId, LostTargetFlag reason) { losses.emplace_back(lostId, reason); };
    };
    take(1);
    // Letting go by passing null is not reported, so id 1 is absent from the losses.
    hook->setTargetNode(nullptr);
    take(2);
    take(3);
    DestroyImmediate(hook->targetNode()->sceneObject());
    // Two frames, to show that a destroyed target is reported once and not in each frame.
    StepFrames(2);
    take(4);
    hook->setEnabled(false);
    using enum LostTargetFlag;
    EXPECT_THAT(losses, ElementsAre(Pair(2, Change), Pair(3, Lost), Pair(4, Disable)));
    EXPECT_EQ(hook->targetNodeID, 0);
}

TEST(TransformHook, LossMayHandTheHookItsNextTarget)
{
    const auto hook = NodeAt({})->AddComponent<TransformHook>();
    hook->translateSpeed = 1.0f;
    const auto first = NodeAt({5, 0, 0});
    const auto next = NodeAt({0, 0, 3});
    hook->setTargetNode(first);
    hook->targetNodeID = 1;
    std::vector<int> lost;
    hook->onLostCallback = [&](int id, LostTargetFlag) {
        lost.push_back(id);
        // The hook is given a new target while it is still reporting the loss. Its clean-up must
        // not wipe the new node and id afterwards.
        hook->setTargetNode(next);
        hook->targetNodeID = 2;
        hook->onLostCallback = [&](int nextId, LostTargetFlag) { lost.push_back(nextId); };
    };
    DestroyImmediate(first->sceneObject());
    StepFrame(1.0f);
    EXPECT_EQ(hook->targetNode(), next);
    EXPECT_EQ(hook->targetNodeID, 2);

    StepFrame(1.0f);
    // One unit from 3 to 2: the frame that found the loss did not move the new target, and the
    // next one moved it at speed 1.
    EXPECT_THAT(next->position(), IsNear(Vector3(0, 0, 2)));
    hook->setEnabled(false);
    EXPECT_THAT(lost, ElementsAre(1, 2));
}

TEST(TransformSync, FollowsUprightAndResetsWhenTheSourceGoes)
{
    const auto sync = NodeAt({})->AddComponent<TransformSync>();
    sync->setSource(NodeAt({1, 2, 3}, {20, 30, 40}));
    sync->offset = Vector3::up;
    StepFrame();
    EXPECT_THAT(sync->transform()->position(), IsNear(Vector3(1, 3, 3)));
    EXPECT_THAT(sync->transform()->rotation(), IsNear(Quaternion::Euler(20, 30, 40)));

    // Of the source's angles (20, 30, 40), just the 30 about y is taken over.
    sync->syncRotationMode = TransformSync::SyncRotationMode::Y;
    SetField(sync, "m_UpdateMode", TransformSync::UpdateMode::Update);
    StepFrame();
    EXPECT_THAT(sync->transform()->rotation(), IsNear(Quaternion::Euler(0, 30, 0)));

    sync->resetPositionWhenLostTarget = true;
    DestroyImmediate(sync->source()->sceneObject());
    StepFrame();
    EXPECT_FALSE(sync->enabled());
    // The reset puts the node at the offset (0, 1, 0) in its parent's space, not at zero.
    EXPECT_EQ(sync->transform()->localPosition(), Vector3::up);
    EXPECT_EQ(sync->transform()->localRotation(), Quaternion::identity);
}

TEST(TransformSync, OtherSkipsAMissingSourceAndStopsWithoutATarget)
{
    const LogCapture log;
    const auto sync = NodeAt({})->AddComponent<TransformSyncOther>();
    const auto source = NodeAt({1, 2, 3});
    sync->setTarget(NodeAt({}));
    SetField(sync, "m_Source", source);
    StepFrame();
    DestroyImmediate(source->sceneObject());
    StepFrame();
    // With the source gone the target keeps its last position and the component stays enabled;
    // losing the target is what disables it.
    EXPECT_EQ(sync->target()->position(), Vector3(1, 2, 3));
    EXPECT_TRUE(sync->enabled());

    DestroyImmediate(sync->target()->sceneObject());
    StepFrame();
    EXPECT_FALSE(sync->enabled());
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(TransformSync, ReparentingHappensOnWaking)
{
    for (const bool stays : {true, false})
    {
        // Created asleep so that the fields are set before waking, which is when the parent is
        // changed.
        const auto reparent = AddAsleep<TransformReparent>();
        SetField(reparent, "m_Parent", NodeAt({4, 0, 0}));
        reparent->worldPositionStays = stays;
        reparent->sceneObject()->SetActive(true);
        // Keeping the world position 0 under a parent at 4 gives a local -4; otherwise the local 0
        // is kept.
        EXPECT_EQ(reparent->transform()->localPosition().x, stays ? -4.0f : 0.0f);
        EXPECT_TRUE(reparent->transform()->parent());
    }
}

/// A record with the offset (1, 1, 0) whose source and target begin at the origin.
TransformWorldPositionSyncData Follower(std::string_view function, std::string_view moreFields = "")
{
    // The extra fields are pasted in behind the last one, so they must begin with a comma. Doubled
    // braces stand for literal ones.
    auto record = Json::Read<TransformWorldPositionSyncData>(
        "{" + Format(R"("m_UpdateFunc": "{0}", "m_WorldOffset": {{"x": 1, "y": 1}} {1})", function, moreFields) + "}");
    record.setTarget(NodeAt({9, 9, 9}));
    // The record moves its target only if the target has a child.
    SceneObject::Create("Load", record.target());
    // Must follow setTarget, because it brings the target from (9, 9, 9) to the source.
    record.SetSource(NodeAt({}));
    return record;
}

TEST(PositionSyncData, EachFunctionMakesItsStep)
{
    struct Case
    {
        const char* function;
        const char* moreFields;
        float sourceHeight;
        Vector3 expected;
    };
    // The heights 0.4 and 0.6 lie on either side of the default threshold. SmoothDamp fits a
    // smooth time of 1: x = 0.2 covers 0.0175 of the gap of 2, which is 0.035. By distance, the
    // source at (0, 2, 0) is 1.414 from the target, half the threshold; half the smooth time gives
    // x = 0.4, and 0.0616 of the gap is 0.123.
    const Case cases[] = {
        {"None", "", 2.0f, {1, 1, 0}},
        {"SetPosition", "", 2.0f, {0, 2, 0}},
        {"SetPositionWithThursholdY", "", 0.4f, {1, 1, 0}},
        {"SetPositionWithThursholdY", "", 0.6f, {1, 1.6f, 0}},
        {"TweenPositionWithThursholdY", "", 2.0f, {1, 1.4f, 0}},
        {"TweenPositionWithThursholdY", R"(, "m_SpeedEase": "InQuad")", 0.25f, {1, 1.025f, 0}},
        {"TweenPositionWithThursholdY", R"(, "m_Thurshold": 0)", 0.0f, {1, 1, 0}},
        // A critically damped spring covers 1 - (1 + x) / e^x of the way, with x = 2 * step / smooth time.
        {"SmoothDamp", "", 2.0f, {1, 1.035f, 0}},
        {"SmoothDampDistance", R"(, "m_Thurshold": 2.828427)", 2.0f, {1, 1.123f, 0}},
    };
    // Sets the time step that the direct calls of OnLateUpdate below then use.
    StepFrame(0.1f);
    for (const Case& each : cases)
    {
        auto record = Follower(each.function, each.moreFields);
        record.target()->setPosition({1, 1, 0});
        record.source()->setPosition(Vector3::up * each.sourceHeight);
        record.OnLateUpdate();
        EXPECT_THAT(record.target()->position(), IsNear(each.expected, 0.005f)) << each.function << each.moreFields;
    }
}

TEST(PositionSyncData, DampingByDistanceStaysFiniteOnItsSourceWithAThresholdOfZero)
{
    StepFrame(0.1f);
    auto record = Follower("SmoothDampDistance", R"(, "m_Thurshold": 0)");
    record.target()->setPosition({2, 0, 0});
    // Distance and threshold are both zero here, so a plain quotient of them would be no number
    // and would spread to the load.
    record.source()->setPosition({2, 0, 0});
    for (int frame = 0; frame < 3; ++frame)
    {
        record.OnLateUpdate();
        const Vector3 load = record.target()->GetChild(0)->position();
        EXPECT_TRUE(std::isfinite(load.x) && std::isfinite(load.y) && std::isfinite(load.z)) << load;
    }
    // The target still ends at the source plus the offset (1, 1, 0).
    EXPECT_THAT(record.target()->position(), IsNear(Vector3(3, 1, 0), 0.01f));
}

TEST(PositionSyncData, HeightOffsetDoesNotMakeTheNodeClimb)
{
    StepFrame(0.1f);
    for (const char* function : {"SetPositionWithThursholdY", "TweenPositionWithThursholdY"})
    {
        auto record = Follower(function, R"(, "m_SyncPoseFootHeight": true)");
        record.SetPoseFootHeight(0.25f);
        record.target()->setPosition({0, 0.25f, 0});
        for (int frame = 0; frame < 10; ++frame)
        {
            record.OnLateUpdate();
            // The x offset arrives at once, while y must stay at the foot height. Adding the
            // height to the node's own last height would give 0.5 after one update.
            EXPECT_THAT(record.target()->position(), IsNear(Vector3(1, 0.25f, 0))) << function;
        }
    }
}

TEST(PositionSyncData, RestsWithoutALoadOrASource)
{
    auto unloaded = Follower("SetPosition");
    unloaded.source()->setPosition(Vector3::one);
    DestroyImmediate(unloaded.target()->GetChild(0)->sceneObject());
    unloaded.OnLateUpdate();
    // The load is gone, so the target stays where SetSource put it, although its source has moved.
    EXPECT_EQ(unloaded.target()->position(), Vector3::zero);

    auto orphan = Follower("None", R"(, "m_SyncPoseFootHeight": true, "m_LockRotation": true)");
    orphan.target()->setEulerAngles({0, 90, 0});
    orphan.SetPoseFootHeight(2.0f);
    orphan.OnLateUpdate();
    DestroyImmediate(orphan.source()->sceneObject());
    orphan.OnLateUpdate();
    // The y of 3 is the offset 1 plus the foot height 2, counted once over two updates, the second
    // of them without a source.
    EXPECT_EQ(orphan.target()->position(), Vector3(1, 3, 0));
    EXPECT_THAT(orphan.target()->rotation(), IsNear(Quaternion::identity));
}

} // namespace

} // namespace Palomir
