/*
 * Checks where a hanging point module places its billboard, floating text, camera target and bone
 * followers as bones appear, move and vanish. Nodes are created under a test actor by name, and
 * the module finds them by that name when its skeleton changes or when certain setters run. Where
 * no bone is found it falls back to a position relative to the actor or to a child of the entity.
 * Height offsets are added on top, and a despawn drops bones, offsets and the camera target.
 */
#include "ActorSystem/Runtime/ActorModules/HangingPointModule.h"
#include "ActorSystem/Runtime/ActorModules/HangingPointModuleBehaviour.h"
#include "ActorSystem/Tests/TestActor.h"
#include "Core/Runtime/Animator/PoseHeightOffsetAsset.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir::ActorSystem
{
namespace
{

using namespace TestSupport;

// Creates the two nodes in its constructor, before an actor is involved, so their names are
// already taken on an instance made with a plain New.
class Points : public HangingPointModule
{
public:
    Points()
    {
        m_BillBoardNode = CreateBoneTargettingNode(HP_TAG_BILLBOARD);
        m_FloatingTextNode = CreateBoneTargettingNode(HP_FLOATING_TEXT);
    }
};

class HangingPoints : public testing::Test
{
protected:
    static Ref<Transform> AddNode(std::string name, const Ref<Transform>& parent, Vector3 position = {})
    {
        // The node gets its parent first and its position second, and the tests compare these
        // values with world positions.
        const auto node = SceneObject::Create(std::move(name), parent)->transform();
        node->setPosition(position);
        return node;
    }

    Ref<Transform> AddBone(std::string name, Vector3 position) const
    {
        return AddNode(std::move(name), actor->modelRootTransform(), position);
    }

    /// A follower rests unless something hangs from its target.
    TransformWorldPositionSyncData Follower(std::string name, std::string sourceName) const
    {
        // The update function is set by reflection on a boxed value, so the data has to be read
        // back out of the box after the field is written.
        Value authored = Value::From(TransformWorldPositionSyncData());
        TypeOf<TransformWorldPositionSyncData>()
            .GetField("m_UpdateFunc")
            ->SetValue(authored, Value::From(TransformWorldPositionSyncData::PositionUpdateFunc::SetPosition));
        auto follower = authored.Get<TransformWorldPositionSyncData>();
        follower.setTarget(AddNode(std::move(name), actor->entityTransform()));
        follower.setSourceName(std::move(sourceName));
        // Gives the target something to carry, since a resting follower would not move and the
        // position checks would fail.
        AddNode("Effect", follower.target());
        return follower;
    }

    // Call this before creating the module, which reads the authored followers while it is being
    // created.
    void AddFollowers(const std::vector<TransformWorldPositionSyncData>& followers) const
    {
        SetField(actor->entitySceneObject()->AddComponent<HangingPointModuleBehaviour>(),
                 "m_TransformWorldPositionSyncData", followers);
    }

    Ref<TestActor> actor = NewBoundActor();
    Ref<PoseHeightOffsetAsset> pose = CreateAsset<PoseHeightOffsetAsset>();
};

TEST_F(HangingPoints, UseTheirBoneWhileThereIsOne)
{
    const auto points = actor->CreateActorModule<Points>();
    actor->SetPosXYZ({5, 0, 0});
    AddBone("HP_TAG_BILLBOARD", {5, 3, 0});
    const auto textBone = AddBone("HP_FLOATING_TEXT", {5, 2, 0});
    // The bones were added after the module and have not been looked up, so the point lies 1 above
    // the actor.
    EXPECT_EQ(points->BillBoardPosition(), Vector3(5, 1, 0));

    pose->billboardOffset = 0.5f;
    // This call finds the billboard bone, giving 3 + 0.5 = 3.5. The text bone is still unknown, so
    // the text stays on its fallback with the same offset: 1 + 0.5 = 1.5.
    points->SetPosHeightOffset(*pose);
    EXPECT_EQ(points->BillBoardPosition(), Vector3(5, 3.5f, 0));
    EXPECT_EQ(points->FloatingTextPosition(), Vector3(5, 1.5f, 0));

    // Looks the bones up again, and the text moves to its own bone: 2 + 0.5 = 2.5.
    points->OnSkeletonChanged();
    EXPECT_EQ(points->FloatingTextPosition(), Vector3(5, 2.5f, 0));
    // A destroyed bone must not be used any more, which returns the text to 1.5.
    DestroyImmediate(textBone->sceneObject());
    EXPECT_EQ(points->FloatingTextPosition(), Vector3(5, 1.5f, 0));

    // Both the bone and the offset are forgotten, leaving the bare 1 above the actor.
    actor->OnDespawn();
    EXPECT_EQ(points->BillBoardPosition(), Vector3(5, 1, 0));
}

TEST_F(HangingPoints, TheCameraTargetFollowsABoneOrElseTheEntitysChild)
{
    AddNode("HP_TAG_CAMERA_FOLLOW", actor->entityTransform(), {0, 1, 0});
    AddBone("HP_HEAD", {0, 2, 0});
    const auto points = actor->CreateActorModule<Points>();
    // The target moves during a frame update, so a frame has to pass before its height is read.
    const auto heightNextFrame = [&] {
        StepFrame();
        return points->cameraFollowTarget()->position().y;
    };
    // No camera target exists yet, so this request is lost and the entity's child at height 1 is
    // followed. The same call takes effect once the target has been made.
    points->SetCameraLookTarget("HP_HEAD");
    points->cameraFollowTarget();
    EXPECT_EQ(heightNextFrame(), 1.0f);

    points->SetCameraLookTarget("HP_HEAD");
    EXPECT_EQ(heightNextFrame(), 2.0f);

    pose->cameraFrameYOffset = 0.5f;
    points->SetPosHeightOffset(*pose);
    points->SetCameraLookTarget("");
    // Back on the entity's child, now with the offset: 1 + 0.5 = 1.5.
    EXPECT_EQ(heightNextFrame(), 1.5f);

    // A bone takes precedence over an entity child of the same name, but only once the skeleton
    // change is announced: 4 + 0.5 = 4.5.
    AddBone("HP_TAG_CAMERA_FOLLOW", {0, 4, 0});
    points->OnSkeletonChanged();
    EXPECT_EQ(heightNextFrame(), 4.5f);
}

TEST_F(HangingPoints, DespawnDestroysTheCameraTargetAndTheNextUseMakesAnother)
{
    const auto points = actor->CreateActorModule<Points>();
    const auto first = points->cameraFollowTarget();
    actor->OnDespawn();
    // Neither setter may bring the target back or trip over the destroyed one. Only asking for the
    // target makes a new one.
    points->SetCameraLookTarget("HP_HEAD");
    points->SetPosHeightOffset(*pose);
    StepFrame();
    EXPECT_FALSE(first);

    const auto second = points->cameraFollowTarget();
    EXPECT_EQ(second, actor->actorRootTransform()->Find("[Runtime]CameraFollowTarget"));
}

TEST_F(HangingPoints, FollowersTrackBonesOrActorNodesUntilDespawn)
{
    const auto hand = AddBone("Hand", {1, 1, 0});
    actor->shadow()->setPosition({0, 0, 3});
    // Hand is a bone, Shadow is a node of the actor, and Tail matches nothing, so the last
    // follower stays at the origin.
    AddFollowers({Follower("AtHand", "Hand"), Follower("AtShadow", "Shadow"), Follower("Lost", "Tail")});
    const auto points = actor->CreateActorModule<Points>();
    const auto positionOf = [&](std::string_view name) {
        Ref<Transform> node;
        EXPECT_TRUE(points->TryGetBoneFollowingNode(name, node));
        return node->position();
    };

    // The positions are checked before a frame has passed, so followers must be placed without
    // waiting for an update.
    points->OnSkeletonChanged();
    EXPECT_EQ(positionOf("AtHand"), Vector3(1, 1, 0));
    EXPECT_EQ(positionOf("AtShadow"), Vector3(0, 0, 3));
    EXPECT_EQ(positionOf("Lost"), Vector3::zero);

    hand->setPosition({2, 1, 0});
    StepFrame();
    EXPECT_EQ(positionOf("AtHand"), Vector3(2, 1, 0));

    actor->OnDespawn();
    // The bone still moves, but the follower stays at 2, where it was before the despawn.
    hand->setPosition({3, 1, 0});
    StepFrame();
    EXPECT_EQ(positionOf("AtHand"), Vector3(2, 1, 0));
}

TEST_F(HangingPoints, NamesMustBeUnique)
{
    EXPECT_THROW(New<Points>()->CreateBoneTargettingNode("HP_TAG_BILLBOARD"), DuplicateKeyError);

    // The name of the target node is the key, so two followers clash even though their sources
    // differ.
    AddFollowers({Follower("Twin", "Hand"), Follower("Twin", "Foot")});
    EXPECT_THROW(actor->CreateActorModule<Points>(), DuplicateKeyError);
}

} // namespace
} // namespace Palomir::ActorSystem
