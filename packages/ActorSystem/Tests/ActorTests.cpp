/*
 * Checks an actor's ids, its resets on binding and despawn, its ground detection, the placing of
 * hit effects, and the order and ownership of its modules. Most tests start from a freshly bound
 * TestActor. For the order of modules, Probe classes append their own number to the one list
 * behind Calls, which the test compares with the expected sequence.
 */
#include "ActorSystem/Runtime/ActorModules/AbstractActorModule.h"
#include "ActorSystem/Tests/TestActor.h"
#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Engine/Maths/Random.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir::ActorSystem
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// One list for all probes, since each Order makes a class of its own and a static member would be
// separate for each.
std::vector<int>& Calls()
{
    return Immortal<std::vector<int>, TestActor>();
}

/// Notes its order whenever it is called.
template <int Order>
class Probe : public UpdatingActorModule<TestActor>
{
public:
    void OnCreate(const Ref<IActor>& owner) override
    {
        UpdatingActorModule::OnCreate(owner);
        // Both orders get the same number, so that one expected sequence fits updates and despawns
        // alike.
        setDespawnOrder(Order);
        setUpdateOrder(Order);
    }

    void OnUpdate(float, float) override { Calls().push_back(Order); }
    void OnRespawn() override { Calls().push_back(Order); }
    void OnDespawn() override { Calls().push_back(Order); }
    void OnScriptDestroy() override { Calls().push_back(Order); }
};

TEST(Actor, GetsANewIdWithEveryBindingAndRespawn)
{
    const auto first = NewBoundActor();
    const auto second = NewBoundActor();
    EXPECT_EQ(first->actorID(), 1);
    EXPECT_EQ(second->actorID(), 2);

    first->OnDespawn();
    first->OnRespawn();
    // The respawn draws the next number from the count that both actors share, after 1 and 2.
    EXPECT_EQ(first->actorID(), 3);
}

TEST(Actor, BindingResetsTheRootsAndTakesOnlyAnEntityBehaviour)
{
    const auto actor = NewBoundActor();
    EXPECT_TRUE(actor->actorBehaviour());
    EXPECT_FALSE(actor->entity());
    // Scales, active flags and layer are moved off their defaults first, so that the checks can
    // tell a reset from a value that never changed.
    actor->SetModelScale(2.0f);
    actor->SetActorRootScale({3, 3, 3});
    actor->SetActorRootActive(false);
    actor->SetModelRootActive(false);
    actor->entitySceneObject()->setLayer(7);

    actor->CacheTransformNodes(actor->entityTransform(), actor->entitySceneObject(),
                               {.ActorRoot = actor->actorRootTransform(), .ModelRoot = actor->modelRootTransform()});

    EXPECT_FALSE(actor->actorBehaviour());
    EXPECT_EQ(actor->rendererLayer(), 7);
    // The lossy scale takes in the parents, so this one check fails if either the model's 2 or the
    // root's 3 is left over. Likewise, activeInHierarchy covers both deactivated roots.
    EXPECT_EQ(actor->modelRootTransform()->lossyScale(), Vector3::one);
    EXPECT_TRUE(actor->modelRootSceneObject()->activeInHierarchy());

    // The scale of the last binding must not be mistaken for the present one.
    actor->SetModelScale(2.0f);
    EXPECT_EQ(actor->modelRootTransform()->localScale(), Vector3(2, 2, 2));
}

TEST(Actor, DespawnStraightensTheNodesButLeavesTheModelRoot)
{
    const auto actor = NewBoundActor();
    actor->SetModelScale(2.0f);
    actor->SetActorRootY(0.5f);
    // Calls add up: 0.5 and 0.5 make the height of 1 that is expected below.
    actor->SetActorRootY(0.5f);
    actor->FaceTo({5, 1, 0});
    actor->faceToTransform()->setLocalScale({-1, 1, 1});
    EXPECT_EQ(actor->actorRootTransform()->localPosition(), Vector3::up);
    EXPECT_THAT(actor->GetForward(), IsNear(Vector3::right));

    actor->OnDespawn();

    EXPECT_EQ(actor->actorRootTransform()->localPosition(), Vector3::zero);
    EXPECT_THAT(actor->GetForward(), IsNear(Vector3::forward));
    EXPECT_EQ(actor->faceToTransform()->localScale(), Vector3::one);
    // The actor's record of the scale is back at 1 while the node itself still has 2.
    EXPECT_EQ(actor->modelScale(), 1.0f);
    EXPECT_EQ(actor->modelRootTransform()->localScale(), Vector3(2, 2, 2));
}

TEST(Actor, AGroundRequestWaitsForLandingAndForTheGround)
{
    const auto actor = NewBoundActor();
    const auto detectionsInTwoFrames = [&] {
        actor->OnGroundLateUpdate();
        actor->OnGroundLateUpdate();
        // Returns the count and zeroes it, so that each expectation sees its own two frames only.
        return std::exchange(actor->detections, 0);
    };
    // Two separate reasons to be off the ground, 3 and 5. Landing for 3 alone leaves 5 in force,
    // so the request made by SetLocation has to wait.
    actor->SetOnGround(false, 3);
    actor->SetOnGround(false, 5);
    actor->SetLocation({1, 2, 3}, true);
    actor->SetOnGround(true, 3);
    EXPECT_EQ(detectionsInTwoFrames(), 0);

    // 37 must clear the same reason as 5, since the numbers wrap at 32: 37 - 32 = 5.
    actor->SetOnGround(true, 5 + 32);
    actor->ground = DetectGroundRet::NotReady;
    // NotReady keeps the request open, so both frames detect.
    EXPECT_EQ(detectionsInTwoFrames(), 2);

    actor->ground = DetectGroundRet::Failed;
    // Failed settles the request: the first frame detects and the second does not.
    EXPECT_EQ(detectionsInTwoFrames(), 1);

    actor->setIsMoving(true);
    // A moving actor detects in both frames, although the last result was Failed.
    EXPECT_EQ(detectionsInTwoFrames(), 2);
}

TEST(Actor, HitEffectsLieAboveTheCentreAndFaceTheAttacker)
{
    // A fixed seed gives the same samples in each run.
    Random::InitState(1);
    const auto actor = NewBoundActor();
    actor->SetPosXYZ({10, 0, 0});
    actor->setHitMassSize({9, 9, 2});
    const Vector3 center(10, 1, 0);
    EXPECT_EQ(actor->GetHitEffectPosition(0.0f), center);

    for (int sample = 0; sample < 50; ++sample)
    {
        const Vector3 around = actor->GetHitEffectPosition(1.5f) - center;
        // The factor comes out doubled: 1.5 gives a distance of 3, and 0.5 gives 1 below.
        EXPECT_NEAR(around.magnitude(), 3.0f, 1e-4f);
        EXPECT_GE(around.y, 0.0f);

        // The attacker stands to the right, and its height of 5 must not tilt the direction. The
        // point therefore lies exactly 1 along x, and the 0.25 scatters it over y and z alone.
        const Vector3 facing = actor->GetHitEffectPosition({20, 5, 0}, 0.5f, 0.25f) - center;
        EXPECT_NEAR(facing.x, 1.0f, 1e-4f);
        EXPECT_GE(facing.y, -1e-6f);
        EXPECT_LE(Vector2(facing.y, facing.z).magnitude(), 0.2501f);
    }

    // Starts as something other than zero, so that a call which leaves it untouched fails the last
    // check.
    Vector3 direction = Vector3::one;
    // An attacker straight above leaves no level direction to face.
    EXPECT_EQ(actor->GetHitEffectPosition({10, 5, 0}, direction, 1.0f, 1.0f).z, 0.0f);
    EXPECT_EQ(direction, Vector3::zero);
}

TEST(Actor, HoldsOneModuleOfEachClass)
{
    const auto actor = NewBoundActor();
    EXPECT_FALSE(actor->GetActorModule<Probe<1>>());

    const auto module = actor->GetOrNewModule<Probe<1>>();
    EXPECT_EQ(module->actor(), actor);
    EXPECT_THROW(actor->CreateActorModule<Probe<1>>(), DuplicateKeyError);
    // The refused creation has left the first module in place.
    EXPECT_EQ(actor->GetOrNewModule<Probe<1>>(), module);
}

TEST(Actor, ModulesRunHighestOrderFirstFromTheSecondPassOn)
{
    const auto actor = NewBoundActor();
    actor->CreateActorModule<Probe<0>>();
    actor->CreateActorModule<Probe<1000>>();
    actor->CreateActorModule<Probe<5>>();
    actor->OnUpdate(0.0f, 0.1f);
    // The first update only takes the new modules in; they are called from the next pass on.
    EXPECT_THAT(Calls(), IsEmpty());

    for (const auto call : {&TestActor::OnDespawn, &TestActor::OnRespawn, &TestActor::OnScriptDestroy})
    {
        (*actor.*call)();
        // Created as 0, 1000, 5, so neither the order of creation nor its reverse would pass.
        EXPECT_THAT(Calls(), ElementsAre(1000, 5, 0));
        Calls().clear();
    }

    // The list already has room for three numbers, as clearing a vector keeps its storage. An
    // allocation counted here is therefore not the probes' doing.
    const TestSupport::AllocationCounter allocations;
    actor->OnUpdate(0.1f, 0.1f);
    // Checked before the matcher below, which may allocate for itself.
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_THAT(Calls(), ElementsAre(1000, 5, 0));
}

TEST(Actor, IsNotKeptAliveByItsModules)
{
    auto actor = NewBoundActor();
    const auto module = actor->CreateActorModule<Probe<0>>();
    // Drops the test's own reference while the module lives on. If the module held the actor
    // strongly, `actor()` would still find it.
    actor = nullptr;
    EXPECT_FALSE(module->actor());
}

} // namespace
} // namespace Palomir::ActorSystem
