/*
 * Tests here run a quad-tree builder through simulated frames and check what it hides, reveals,
 * pools and logs. The fixture creates the builder asleep, because its private fields must be
 * filled before it starts; `Wake` then hands over the tree data, activates it and steps one frame.
 * After that a test usually moves the camera target, steps a few frames so that a query runs, and
 * reads the outcome from layers, scales, tweens and dust children. The baking test works without
 * the fixture and feeds the baked file back into the same builder.
 */
#include "Engine/Application/Application.h"
#include "Engine/Maths/Random.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeOnceVisibleBuilderBehaviour.h"
#include "SceneSystem/Tests/QuadTree/FollowTarget.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/Meshes.h"
#include "TestSupport/TemporaryFolder.h"
#include "Tween/Tweens.h"

#include <gmock/gmock.h>

namespace Palomir::SceneSystem::Quadtree::Tests
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

// The two layers differ, so a renderer's layer alone tells whether it is hidden or has been
// revealed.
constexpr int k_InvisibleLayer = 9;
constexpr int k_ShownLayer = 3;

// One tree entry: `id` is an index into the builder's renderer list, and `x`, `z` are the low
// corner of a square, not its centre. With size 2, the corner (99, 99) covers 99 to 101 and so
// surrounds the renderer at (100, 100).
struct Item
{
    std::uint32_t id;
    float x;
    float z;
    float size = 2.0f;
};

/// A 500 × 500 tree whose root holds the items, in the file's own encoding.
Ref<TextAsset> DataFile(std::initializer_list<Item> items)
{
    CompactByteBuffer buffer;
    for (int copy = 0; copy < 2; ++copy) // the tree's rectangle, then the root's
    {
        buffer.WriteFloat(0.0f);
        buffer.WriteFloat(0.0f);
        buffer.WriteFloat(500.0f);
        // The first pass ends after its three floats. Only the second goes on to the item count,
        // four values for each item and the closing zero.
        if (copy == 0)
        {
            continue;
        }
        buffer.WriteUint(static_cast<std::uint32_t>(items.size()));
        for (const Item& item : items)
        {
            buffer.WriteUint(item.id);
            buffer.WriteFloat(item.x);
            buffer.WriteFloat(item.z);
            buffer.WriteFloat(item.size);
        }
        buffer.WriteUint(0);
    }
    return New<TextAsset>(buffer.bytes());
}

/// A builder over three renderers at x = 100, 150 and 200 (z 100, local y 1), followed along +Z by the map camera.
class VisibleBuilder : public testing::Test
{
protected:
    VisibleBuilder()
    {
        // A fixed seed gives each test the same random sequence, whatever ran before it.
        Random::InitState(7);
        builder = AddAsleep<QuadTreeOnceVisibleBuilderBehaviour>("Builder");
        std::vector<Ref<Renderer>> renderers;
        for (const float x : {100.0f, 150.0f, 200.0f})
        {
            const Ref<SceneObject> object = SceneObject::Create("Rock");
            object->transform()->setLocalPosition({x, 1.0f, 100.0f});
            object->transform()->setLocalScale({2.0f, 2.0f, 2.0f});
            object->setLayer(k_ShownLayer);
            // The list order sets the ids: 0 is the renderer at x = 100, 1 the one at 150 and 2
            // the one at 200.
            renderers.push_back(object->AddComponent<MeshRenderer>());
        }
        SetField(builder, "m_TargetRenderers", renderers);
        SetField(builder, "m_InvisibleLayer", k_InvisibleLayer);
        SetField(builder, "m_CurrentQuadTreeOnceBuilderProfile", CreateAsset<QuadTreeOnceBuilderProfile>());
        dust = SceneObject::Create("Dust");
        SetField(builder, "m_DustEffectTemplate", dust);
    }

    // The default items are deliberately out of list order (2, 0, 1), so a mix-up between an
    // item's position in the file and its id shows. The data has to be set before activation, as
    // the builder reads it when it starts in the stepped frame.
    void Wake(std::initializer_list<Item> items = {{2, 199, 99}, {0, 99, 99}, {1, 149, 99}})
    {
        SetField(builder, "m_QuadTreeData", DataFile(items));
        builder->sceneObject()->SetActive(true);
        StepFrame();
    }

    // Indexed by the renderer list, that is by id, and not by the order of the items in the file.
    const Ref<Renderer>& renderer(int index) const { return builder->targetRenderers()[index]; }
    Ref<Transform> rock(int index) const { return renderer(index)->transform(); }
    // Only the target moves here. Callers step frames afterwards, so that the camera follows and
    // the builder gets to query.
    void MoveTo(Vector3 position) const { camera->target->setPosition(position); }
    /// The dust effects made so far, all below the builder.
    int dustCount() const { return builder->transform()->childCount(); }

    // Default member initialisers run before the constructor body, so the camera is installed
    // before the builder is created.
    Ref<FollowCamera> camera = FollowCamera::Install();
    Ref<QuadTreeOnceVisibleBuilderBehaviour> builder;
    Ref<SceneObject> dust;
};

TEST_F(VisibleBuilder, HidesEveryRendererAtStartAndKeepsTheIdsOfTheFile)
{
    Wake();
    std::vector<std::int32_t> ids;
    // The nodes hold the scale and layer from before the hiding, which a reveal needs to restore:
    // the recorded scale is 2 while the transform itself is already at zero.
    for (const auto& item : builder->nodeData())
    {
        ids.push_back(item->id);
        EXPECT_EQ(item->localScale, Vector3(2, 2, 2));
        EXPECT_EQ(item->layer, k_ShownLayer);
    }
    EXPECT_THAT(ids, ElementsAre(2, 0, 1));
    for (int index = 0; index < 3; ++index)
    {
        EXPECT_EQ(rock(index)->localScale(), Vector3::zero);
        EXPECT_EQ(renderer(index)->sceneObject()->layer(), k_InvisibleLayer);
    }
    // Node 0 came first in the file but has id 2, so it must point at the third renderer.
    EXPECT_EQ(builder->nodeData()[0]->targetTransform, rock(2));

    // Written back, each keeps its own id.
    CompactByteBuffer buffer;
    builder->quadtree()->WriteToFile(buffer, *builder);
    const auto reader = AddAsleep<QuadTreeOnceVisibleBuilderBehaviour>("Reader");
    SetField(reader, "m_TargetRenderers", builder->targetRenderers());
    SetField(reader, "m_QuadTreeData", New<TextAsset>(buffer.bytes()));
    reader->sceneObject()->SetActive(true);
    StepFrame();
    ASSERT_EQ(reader->nodeData().size(), 3u);
    // The second item in the file has id 0. Had the ids been renumbered by position on writing,
    // this would read 1.
    EXPECT_EQ(reader->nodeData()[1]->id, 0);
}

TEST_F(VisibleBuilder, RevealsARendererOnceWithItsTweensAndDust)
{
    Wake();
    MoveTo({100, 0, 100});
    StepFrames(3);
    const Ref<Transform> first = rock(0);
    EXPECT_EQ(renderer(0)->sceneObject()->layer(), k_ShownLayer);
    EXPECT_EQ(renderer(1)->sceneObject()->layer(), k_InvisibleLayer);
    // A reveal starts below the resting height of 1 and rises to it, so mid-tween the height is
    // still lower.
    EXPECT_LT(first->localPosition().y, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(first));
    EXPECT_EQ(dustCount(), 1);

    // Long enough for the tweens to end, after which scale and height are exactly the recorded
    // ones.
    StepSeconds(1.05f);
    EXPECT_EQ(first->localScale(), Vector3(2, 2, 2));
    EXPECT_FLOAT_EQ(first->localPosition().y, 1.0f);
    EXPECT_FALSE(Tweens::IsTweening(first));

    // Back over the same ground: nothing is revealed again.
    MoveTo({101, 0, 100});
    StepFrames(3);
    EXPECT_FALSE(Tweens::IsTweening(first));
    EXPECT_EQ(dustCount(), 1);
}

TEST_F(VisibleBuilder, DustPlaysOnlyAtQueriesAndGoesBackToItsPool)
{
    Wake();
    MoveTo({100, 0, 100});
    StepFrames(3);
    ASSERT_EQ(dustCount(), 1);
    const Ref<Transform> effect = builder->transform()->GetChild(0);
    EXPECT_FALSE(effect->sceneObject()->activeSelf());
    // The effect sits at the renderer's resting height of 1, although the renderer itself is still
    // lower at this moment.
    EXPECT_EQ(effect->position(), Vector3(100, 1, 100));

    // Standing still, no query steps the scheduler.
    StepSeconds(0.8f);
    EXPECT_FALSE(effect->sceneObject()->activeSelf());
    // A step of one unit is enough to cause a query. The delay has passed meanwhile, so this query
    // switches the effect on.
    MoveTo({100, 0, 101});
    StepFrames(3);
    EXPECT_TRUE(effect->sceneObject()->activeSelf());

    StepSeconds(2.0f);
    // The effect's time is over, but it too goes back to the pool only when a query comes, hence
    // another small move.
    MoveTo({100, 0, 102});
    StepFrames(3);
    EXPECT_FALSE(effect->sceneObject()->activeSelf());
    EXPECT_EQ(builder->idleDustEffectCount(), 1u);

    // The next reveal takes the idle effect.
    MoveTo({150, 0, 100});
    StepFrames(3);
    // The count of children stays at 1 and the idle count drops to 0, so the effect was reused
    // rather than created again.
    EXPECT_EQ(dustCount(), 1);
    EXPECT_EQ(builder->idleDustEffectCount(), 0u);
}

TEST_F(VisibleBuilder, ShowsNoDustBeyondTheLimitButStillReveals)
{
    SetField(builder, "m_MaxUpdatingCount", 2);
    // Queries go by the rectangles in the file, not by where the renderers stand. Renderers 1 and
    // 2 are at x = 150 and 200, yet these squares near 100 bring all three into one query, one
    // more than the dust limit.
    Wake({{0, 99, 99}, {1, 100, 100}, {2, 101, 101}});
    MoveTo({100, 0, 100});
    StepFrames(3);
    EXPECT_EQ(dustCount(), 2);
    EXPECT_FALSE(builder->CanSpawn());
    for (int index = 0; index < 3; ++index)
    {
        EXPECT_EQ(renderer(index)->sceneObject()->layer(), k_ShownLayer);
    }
}

TEST_F(VisibleBuilder, RestartStopsRunningRevealsAndHidesEverythingAgain)
{
    Wake();
    MoveTo({100, 0, 100});
    StepFrames(3);
    StepFrames(5);
    builder->Restart();
    EXPECT_FALSE(Tweens::IsTweening(rock(0)));
    EXPECT_EQ(rock(0)->localScale(), Vector3::zero);
    // The running tween had moved the renderer, so `Restart` must put back the recorded position
    // as well as the zero scale.
    EXPECT_EQ(rock(0)->localPosition(), Vector3(100, 1, 100));
    EXPECT_EQ(renderer(0)->sceneObject()->layer(), k_InvisibleLayer);
    // Longer than a whole reveal: a tween that had survived the restart would have changed the
    // scale by now.
    StepSeconds(1.5f);
    EXPECT_EQ(rock(0)->localScale(), Vector3::zero);

    // The restart also forgets what was revealed, so the next query shows the renderer a second
    // time.
    MoveTo({100, 0, 103});
    StepFrames(3);
    EXPECT_EQ(renderer(0)->sceneObject()->layer(), k_ShownLayer);

    Application::environment().isPlaying = false;
    // Outside play mode `Restart` leaves the renderers as they are, so the revealed one keeps its
    // layer.
    builder->Restart();
    Application::environment().isPlaying = true;
    EXPECT_EQ(renderer(0)->sceneObject()->layer(), k_ShownLayer);
}

TEST_F(VisibleBuilder, DestructionStopsTheRevealsWithoutCompletingThem)
{
    Wake();
    MoveTo({100, 0, 100});
    StepFrames(3);
    // Held on its own, because `rock` goes through the builder, which is about to be destroyed.
    const Ref<Transform> revealed = rock(0);
    ASSERT_TRUE(Tweens::IsTweening(revealed));
    Destroy(builder->sceneObject());
    StepFrame();
    const Vector3 stopped = revealed->localScale();
    EXPECT_FALSE(Tweens::IsTweening(revealed));
    StepSeconds(1.5f);
    EXPECT_EQ(revealed->localScale(), stopped);
    EXPECT_NE(stopped, Vector3(2, 2, 2));
}

TEST_F(VisibleBuilder, QueryBoxSizeTickAndProfilesAreSettable)
{
    Wake();
    builder->SetQueryBoundsSize(30, 10, 2);
    builder->SetQueryUpdateTick(0.1f);
    EXPECT_EQ(builder->updateTick(), 0.1f);
    builder->QueryTree({150, 0, 100}, {0, 0, -1});
    // The offset of 2 is applied along the facing direction: the centre is (150, 100 - 2) = (150,
    // 98), and half of 30 × 10 taken off gives the corner (135, 93).
    EXPECT_EQ(builder->quadtree()->lastQueryRect(), Engine::Rect(135, 93, 30, 10));

    const auto named = CreateAsset<QuadTreeOnceBuilderProfile>();
    named->setName("Slow");
    SetField(builder, "m_QuadTreeOnceBuilderProfile", std::vector<Ref<QuadTreeOnceBuilderProfile>>{named});
    const Ref<QuadTreeOnceBuilderProfile> before = builder->currentQuadTreeOnceBuilderProfile();
    // An unknown name leaves the current profile in place.
    builder->SwitchQuadTreeOnceBuilderProfile("Fast");
    EXPECT_EQ(builder->currentQuadTreeOnceBuilderProfile(), before);
    builder->SwitchQuadTreeOnceBuilderProfile("Slow");
    EXPECT_EQ(builder->currentQuadTreeOnceBuilderProfile(), named);
}

TEST_F(VisibleBuilder, AnIdOutsideTheRenderersStopsTheReadAndTheRestStillReveals)
{
    // Three renderers allow ids 0 to 2. Item 0 is read, id 3 ends the reading, and item 1 behind
    // it is never reached.
    SetField(builder, "m_QuadTreeData", DataFile({{0, 99, 99}, {3, 10, 10}, {1, 149, 99}}));
    LogCapture log;
    builder->sceneObject()->SetActive(true);
    StepFrame(); // starts it: the read stops at id 3, and the frame logs the error
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(rock(0)->localScale(), Vector3::zero);
    EXPECT_EQ(rock(1)->localScale(), Vector3(2, 2, 2)); // never read

    builder->QueryTree({100, 0, 100}, {0, 0, 1});
    EXPECT_EQ(renderer(0)->sceneObject()->layer(), k_ShownLayer);
    EXPECT_EQ(dustCount(), 1);

    // At the start the frame caught and logged the error; called directly, `Restart` passes it to
    // the caller.
    EXPECT_THROW(builder->Restart(), RangeError);
}

TEST(QuadTreeOnceVisibleBuilderBehaviour, BakesTheRenderersOfItsRootsAsSquaresOfTheirWidth)
{
    TemporaryFolder folder;
    const auto builder = AddAsleep<QuadTreeOnceVisibleBuilderBehaviour>("Baker");
    const Ref<SceneObject> root = SceneObject::Create("Decor");
    const Ref<SceneObject> wide = SceneObject::Create("Wide", root->transform());
    wide->transform()->setPosition({50, 0, 60});
    wide->AddComponent<MeshFilter>()->sharedMesh = MakeBox({-2, 0, -1}, {2, 1, 1});
    wide->AddComponent<MeshRenderer>();
    SetField(builder, "m_TargetRoots", std::vector<Ref<SceneObject>>{root});

    const std::filesystem::path previous = std::filesystem::current_path();
    // The bake writes to a path relative to the working directory, so that is switched to the
    // temporary folder. It is switched back before the first ASSERT, which could leave the test
    // early.
    std::filesystem::current_path(folder.path());
    builder->BakeQuadTree();
    std::filesystem::current_path(previous);
    ASSERT_EQ(builder->targetRenderers().size(), 1u);
    EXPECT_FALSE(builder->quadtree());

    SetField(builder, "m_QuadTreeData",
             New<TextAsset>(File::ReadAllBytes(folder.PathOf(QuadTreeOnceBuilder::GetDataPath()))));
    builder->sceneObject()->SetActive(true);
    StepFrame();
    ASSERT_EQ(builder->nodeData().size(), 1u);
    // The box is 4 wide and 2 deep around (50, 60), so its low corner is (48, 59). The width
    // serves for both sides, giving 4 × 4.
    EXPECT_EQ(builder->nodeData()[0]->Rectangle(), Engine::Rect(48, 59, 4, 4));
    EXPECT_EQ(wide->transform()->localScale(), Vector3::zero);
}

} // namespace

} // namespace Palomir::SceneSystem::Quadtree::Tests
