/*
 * Checks the animation event receiver and the skeleton graphic, stepping engine frames by hand.
 * The receiver test drives an Animator through its states and records which callbacks run. The
 * skeleton tests share a fixture that launches a small content set, so loads go through the asset
 * package code and finish only after frames are stepped. They also count the bundles in use and
 * compare pooled loaders, to show that destroying a graphic gives back what it took.
 */
#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Animation/AnimatorController.h"
#include "FacadeSupport/GameContent.h"
#include "GUI/Runtime/Animations/PmrSkeletonGraphic.h"
#include "GUI/Runtime/Animations/SimpleAnimationReceiver.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Palomir
{

/// Lets a test deliver any asset, as a loader of another kind would.
struct DeliverableSkeletonGraphic : PmrSkeletonGraphic
{
    using PmrSkeletonGraphic::OnSkeletonDataAssetLoad;
};

PMR_REFLECT(DeliverableSkeletonGraphic, PmrSkeletonGraphic)
{
}

namespace
{

using namespace TestSupport;

// The call order carries the proof: the authored callback runs once, UpdateEvent then replaces it
// for Idle and adds one for Attack, and Walk adds no entry.
TEST(AnimationReceivers, FireTheCallbackOfThePlayingStateWhichUpdateEventReplaces)
{
    const auto controller = New<AnimatorController>();
    controller->layers = {{.states = {{.name = "Idle"}, {.name = "Attack"}, {.name = "Walk"}}}};
    const auto animator = AddAsleep<Animator>();
    animator->setController(controller);
    // The receiver and its authored record are set up while the object is asleep, because
    // activation consumes eventList, as the empty list below shows.
    const auto receiver = animator->AddComponent<SimpleAnimationReceiver>();
    std::vector<std::string> calls;
    receiver->eventList.push_back({.animationName = "Idle"});
    receiver->eventList.back().callback += [&] { calls.push_back("authored idle"); };
    animator->sceneObject()->SetActive(true);
    StepFrame();
    EXPECT_TRUE(receiver->eventList.empty());

    receiver->AnimationEvent();
    receiver->UpdateEvent("Idle", [&] { calls.push_back("idle"); });
    receiver->UpdateEvent("Attack", [&] { calls.push_back("attack"); });
    receiver->AnimationEvent();
    animator->Play("Attack");
    StepFrame();
    receiver->AnimationEvent();
    animator->Play("Walk"); // No record: nothing.
    StepFrame();
    receiver->AnimationEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"authored idle", "idle", "attack"}));
}

// Two skeleton assets, named after their file stems so that a test can tell which one arrived, and
// a picture that is no skeleton data.
struct SkeletonGraphics : testing::Test
{
    SkeletonGraphics()
    {
        for (const char* path : {"Spine/hero.asset", "Spine/villain.asset"})
        {
            const auto data = New<SkeletonDataAsset>();
            data->setName(std::filesystem::path(path).stem().string());
            data->animations = {{"idle", 1.0f}, {"run", 0.5f}};
            content.AddObject(path, data);
        }
        content.AddImage("Spine/picture.png");
        content.Launch();
        graphic = AddAsleep<DeliverableSkeletonGraphic>();
        graphic->sceneObject()->SetActive(true);
    }

    GameContent content;
    Ref<DeliverableSkeletonGraphic> graphic;
};

TEST_F(SkeletonGraphics, PlayTheNamedAnimationOfTheLastLoadOnly)
{
    graphic->PlayAnimation("Spine/hero.asset", "idle", false);
    // Requested before the first load had a frame to finish, so the hero's delivery must neither
    // win nor leave its bundle in use.
    graphic->PlayAnimation("Spine/villain.asset", "run", true);
    StepFrames(2);
    ASSERT_TRUE(graphic->skeletonDataAsset);
    EXPECT_EQ(graphic->skeletonDataAsset->name(), "villain");
    const Ref<TrackEntry> entry = graphic->animationState()->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animation().name, "run");
    EXPECT_TRUE(entry->loop);

    // No frame is stepped before the check: on data already loaded the change takes effect at
    // once.
    graphic->ChangeAnimation("idle", false);
    EXPECT_EQ(graphic->animationState()->GetCurrent(0)->animation().name, "idle");
    EXPECT_EQ(GameContent::CountBundlesInUse(), 1);

    Destroy(graphic->sceneObject()); // Its loader goes back to the pool and releases the asset.
    StepFrame();
    EXPECT_EQ(GameContent::CountBundlesInUse(), 0);
}

TEST_F(SkeletonGraphics, AnAssetThatIsNoSkeletonDataPlaysNothing)
{
    graphic->PlayAnimation("Spine/hero.asset", "idle", true);
    StepFrames(2);
    // A working state must exist first, or the checks for its removal below would prove nothing.
    ASSERT_TRUE(graphic->animationState());
    const Ref<AssetHandle> picture = AssetPackageInterface::LoadAssetAsync<Sprite>("Spine/picture.png");
    StepFrame();
    // Makes sure the picture did load, so that the graphic refuses it for its type and not because
    // the handle is empty.
    ASSERT_TRUE(picture->GetAssetObject<Sprite>());
    graphic->OnSkeletonDataAssetLoad(picture, nullptr);
    picture->Dispose();
    EXPECT_FALSE(graphic->skeletonDataAsset);
    EXPECT_FALSE(graphic->animationState());
    graphic->ChangeAnimation("idle", true); // Nothing to play on.
}

} // namespace
} // namespace Palomir

namespace Palomir
{
namespace
{

// Follows one loader by identity: it goes into the pool, out to the graphic, and back when the
// graphic is destroyed.
TEST_F(SkeletonGraphics, ADestroyedGraphicGivesItsLoaderBackToThePool)
{
    const Ref<PmrSkeletonDataAssetLoader> pooled = PmrSkeletonDataAssetLoader::Get();
    pooled->Recycle();
    graphic->PlayAnimation("Spine/hero.asset", "idle", true);
    const Ref<PmrSkeletonDataAssetLoader> other = PmrSkeletonDataAssetLoader::Get();
    EXPECT_NE(other, pooled); // The graphic took the pooled one.
    StepFrames(2);

    Destroy(graphic->sceneObject());
    StepFrame();
    EXPECT_EQ(PmrSkeletonDataAssetLoader::Get(), pooled);
    EXPECT_EQ(GameContent::CountBundlesInUse(), 0);
    // Held until now, since returning it earlier could let the pool hand out this loader in the
    // comparison above.
    other->Recycle();
}

} // namespace
} // namespace Palomir
