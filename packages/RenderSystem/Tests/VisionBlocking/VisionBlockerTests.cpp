/*
 * Drives the vision blockers and their detector through simulated time and checks when walls
 * between the viewer and the player fade. The detector casts its ray at an interval, calls Block
 * on a blocker newly in the way and UnBlock once it is clear, and a blocker then fades its
 * renderers' values frame by frame. The fixture supplies the player, the detector and walls; some
 * tests call Block directly to time a fade alone, others register blockers of their own to see
 * what the detector does when one ends another during a call.
 */
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scenes/Layers.h"
#include "RenderSystem/Runtime/VisionBlocking/VisionBlockerDetector.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

#include <limits>

namespace Palomir
{

namespace
{

using namespace TestSupport;
using eState = VisionBlocker::eState;

// Walls and fences go on this layer and the player does not, so the detector can tell a blocker
// from its target among the ray's hits.
constexpr int k_BlockLayer = 9;

/// A player walking along x, seen along +z from far behind, past walls in front of it and behind it.
class VisionBlocking : public testing::Test
{
protected:
    // The detector is created asleep and woken last, so that it starts with its target, masks and
    // interval set. The members below are initialised before this body runs.
    VisionBlocking()
    {
        player->setTag("Player");
        player->AddComponent<BoxCollider>();
        SetField(detector, "m_target", player->transform());
        // All bits set, so the ray meets the player as well as the walls.
        SetField(detector, "m_RaycastLayerMask", -1);
        SetField(detector, "m_VisionBlockLayerMask", Layers::MaskOf(k_BlockLayer));
        // One test every 0.1 s: a wait of 0.12 s covers at least one, and 0.25 s at least two.
        SetField(detector, "m_interval", 0.1f);
        detector->sceneObject()->SetActive(true);
    }

    /// A wall at that place with a renderer whose alpha fades to 0.2.
    Ref<VisionBlocker> AddWall(Vector3 position, bool withRecords = true, float duration = 0.2f)
    {
        // Asleep until its fields are set, because a blocker takes up its records as it wakes.
        const auto blocker = AddAsleep<VisionBlocker>("Wall");
        blocker->sceneObject()->setLayer(k_BlockLayer);
        blocker->transform()->setPosition(position);
        blocker->AddComponent<BoxCollider>();
        const auto renderer = blocker->AddComponent<MeshRenderer>();
        // A material for each wall, so that one wall's fade does not show in the alpha read from
        // another.
        renderer->setSharedMaterial(New<Material>(wallShader));
        renderer->sharedMaterial()->SetFloat("_Alpha", 1);
        if (withRecords)
        {
            // The record ties one float property of one renderer to its faded value, 0.2, and to
            // the value it returns to, 1.
            const auto record = New<RendererRuntimeFloat>();
            SetField(record, "m_renderer", Ref<Renderer>(renderer));
            SetField(record, "m_nameHashString", std::string("_Alpha"));
            SetField(record, "m_nameHashFloat", 0.2f);
            SetField(record, "m_nameHashDefaultSrcFloat", 1.0f);
            SetField(blocker, "m_rendererRuntimePropertyFloat", std::vector<Ref<RendererRuntimeFloat>>{record});
        }
        SetField(blocker, "m_duration", duration);
        blocker->sceneObject()->SetActive(true);
        return blocker;
    }

    // Reads the shared material, which is where the fade's values have to arrive for these tests
    // to see them.
    static float AlphaOf(const Ref<VisionBlocker>& blocker)
    {
        return blocker->GetComponent<MeshRenderer>()->sharedMaterial()->GetFloat("_Alpha");
    }

    const Ref<Shader> wallShader = Shader::CreateBuiltin("Wall");
    const Ref<SceneObject> player = SceneObject::Create("Player");
    const Ref<VisionBlockerDetector> detector = AddAsleep<VisionBlockerDetector>("Detector");
};

TEST_F(VisionBlocking, AWallFadesOutWhileThePlayerPassesBehindItAndBackInAfterwards)
{
    const auto wall = AddWall({0, 0, -5});
    const auto behind = AddWall({0, 0, 5});
    player->transform()->setPosition({-10, 0, 0});
    // Long enough for several tests with the player well to the side, which must leave the wall
    // opaque.
    StepSeconds(0.5f);
    EXPECT_EQ(AlphaOf(wall), 1.0f);

    std::vector<float> shown;
    // About 120 frames in small steps, so that the pass behind the wall lasts long enough for a
    // whole fade out, and the way to x = 3 for a whole fade in.
    for (float x = -3; x <= 3; x += 0.05f)
    {
        player->transform()->setPosition({x, 0, 0});
        StepFrame();
        shown.push_back(AlphaOf(wall));
    }

    EXPECT_NEAR(*std::ranges::min_element(shown), 0.2f, 1e-4f) << "the last value written is the last t not above 1";
    EXPECT_EQ(shown.back(), 1.0f);
    EXPECT_EQ(AlphaOf(behind), 1.0f) << "what stands behind the player is never in the way";
    EXPECT_EQ(wall->state(), eState::None);
    EXPECT_FALSE(wall->enabled()) << "no per-frame work between fades";
    EXPECT_TRUE(detector->wasHittedBlockers().empty());
}

TEST_F(VisionBlocking, OnlyStartedBlockersAreCountedAndCountedOff)
{
    const auto bare = AddWall({0, 0, -3}, false);
    EXPECT_FALSE(bare->enabled());
    // The count is taken when a blocker starts, not when it is added, so a frame has to pass
    // before it is read.
    StepFrame();
    EXPECT_EQ(detector->activeVisionBlocker(), 0) << "a blocker without records never starts";

    const auto wall = AddWall({0, 0, -5});
    StepFrame();
    EXPECT_EQ(detector->activeVisionBlocker(), 1);
    DestroyImmediate(bare->sceneObject());
    EXPECT_EQ(detector->activeVisionBlocker(), 1) << "the bare blocker was never counted";

    // The player still stands at the origin, with the wall at z = -5 between it and the viewer, so
    // a test in this time finds it.
    StepSeconds(0.2f);
    EXPECT_EQ(wall->state(), eState::Fadeout) << "the live blocker is still tested";
    DestroyImmediate(wall->sceneObject());
    EXPECT_EQ(detector->activeVisionBlocker(), 0);
    EXPECT_TRUE(detector->wasHittedBlockers().empty()) << "dropped without an unblock";
}

// Elapsed time divided by these lengths gives no usable progress: 0 / 0 is NaN, NaN stays NaN and
// -1 runs backwards. The fade must still write its end value in its first frame and finish in the
// second.
TEST_F(VisionBlocking, AFadeWithoutLengthWritesItsEndValue)
{
    for (const float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
    {
        // At x = 50 the wall is far from the ray to the player, so the detector leaves it alone
        // and the fade is the one started here.
        const auto wall = AddWall({50, 0, 0}, true, duration);
        wall->Block(0);
        StepFrame();
        EXPECT_EQ(wall->state(), eState::Fadeout) << duration;
        EXPECT_FLOAT_EQ(AlphaOf(wall), 0.2f) << duration;
        StepFrame();
        EXPECT_EQ(wall->state(), eState::None);
        EXPECT_FLOAT_EQ(AlphaOf(wall), 0.2f);
    }
}

TEST_F(VisionBlocking, AFadeWritesFromZeroEveryFrameAndEndsTheFrameAfterItsDuration)
{
    const auto wall = AddWall({50, 0, 0}, true, 0.5f);
    wall->Block(0);
    std::vector<float> progress;
    // At 30 frames a second a fade of 0.5 s spans 15 steps. The first frame writes progress 0, so
    // it takes 16 frames to write 0/15 up to 15/15.
    for (int frame = 0; frame < 16; ++frame)
    {
        StepFrame(1.0f / 30);
        // Turns alpha back into progress: it falls by 0.8 from 1 to 0.2, so an alpha of 0.6 means
        // 0.4 / 0.8, half way.
        progress.push_back((1.0f - AlphaOf(wall)) / 0.8f);
    }
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_NEAR(progress[1], 1.0f / 15, 1e-5f);
    EXPECT_NEAR(progress.back(), 1.0f, 1e-5f);
    EXPECT_EQ(wall->state(), eState::Fadeout);
    // The seventeenth frame would be at 16/15, past the end, so it closes the fade and switches
    // the blocker off.
    StepFrame(1.0f / 30);
    EXPECT_EQ(wall->state(), eState::None);
    EXPECT_FALSE(wall->enabled());
}

TEST_F(VisionBlocking, ARecordThatRaisesOrWhoseRendererIsGoneLeavesTheOthersToFadeAndEnd)
{
    // It has no collider, so the detector's ray cannot hit it and the Block call below is its one
    // trigger.
    const auto blocker = AddAsleep<VisionBlocker>("Wall");
    const auto renderer = blocker->AddComponent<MeshRenderer>();
    renderer->setSharedMaterial(New<Material>(wallShader));
    renderer->sharedMaterial()->SetFloat("_Alpha", 1);
    const auto lost = SceneObject::Create("Lost")->AddComponent<MeshRenderer>();
    lost->setSharedMaterial(New<Material>(wallShader));
    std::vector<Ref<RendererRuntimeFloat>> records;
    for (const Ref<Renderer>& target : {Ref<Renderer>(lost), Ref<Renderer>(renderer)})
    {
        const auto record = New<RendererRuntimeFloat>();
        SetField(record, "m_renderer", target);
        SetField(record, "m_nameHashString", std::string("_Alpha"));
        SetField(record, "m_nameHashFloat", 0.2f);
        SetField(record, "m_nameHashDefaultSrcFloat", 1.0f);
        records.push_back(record);
    }
    // Ahead of them, one that raises as it is made: its renderer was gone before the blocker woke.
    const auto gone = SceneObject::Create("Gone")->AddComponent<MeshRenderer>();
    const auto early = New<RendererRuntimeFloat>();
    SetField(early, "m_renderer", Ref<Renderer>(gone));
    SetField(early, "m_shader", wallShader);
    DestroyImmediate(gone->sceneObject());
    // The order becomes the record that fails on waking, the one whose renderer is lost later,
    // then the sound one. With the sound record last, a loop that stopped at either failure would
    // leave its alpha at 1.
    records.insert(records.begin(), early);
    SetField(blocker, "m_rendererRuntimePropertyFloat", records);
    SetField(blocker, "m_duration", 0.2f);
    blocker->sceneObject()->SetActive(true);
    // Destroyed after the blocker woke, so this record was set up properly and loses its renderer
    // before the fade.
    DestroyImmediate(lost->sceneObject());

    blocker->Block(0);
    StepSeconds(0.5f);
    EXPECT_EQ(blocker->state(), eState::None);
    EXPECT_NEAR(AlphaOf(blocker), 0.2f, 1e-5f);
}

TEST_F(VisionBlocking, ABlockerThatEndsAnotherAsItIsUnblockedLeavesTheDetectorsWalkSound)
{
    /// Game code's blocker whose unblocking ends its twin, whose destruction reaches the detector at once.
    struct Twin : Behaviour, IVisionBlocker
    {
        void UnBlock() override
        {
            ++unblocks;
            if (const Ref<Twin> other = twin.Lock())
            {
                // Both links are cut before the detector is told, so that an UnBlock reaching the
                // other twin in turn finds nothing to end.
                twin = nullptr;
                other->twin = nullptr;
                owner->OnDestoryVisionBlocker(Ref<IVisionBlocker>(other));
            }
        }
        void Block(int) override {}
        // Weak, because the twins point at each other and strong references would keep both alive.
        Weak<Twin> twin;
        Ref<VisionBlockerDetector> owner;
        int unblocks = 0;
    };
    std::vector<Ref<Twin>> twins;
    for (const float z : {-6.0f, -4.0f})
    {
        const auto fence = SceneObject::Create("Fence");
        fence->setLayer(k_BlockLayer);
        fence->transform()->setPosition({0, 0, z});
        fence->AddComponent<BoxCollider>();
        twins.push_back(fence->AddComponent<Twin>());
        twins.back()->owner = detector;
        // Registered by hand, as Twin has no code of its own that announces it to the detector.
        detector->OnAwakeVisionBlocker(Ref<IVisionBlocker>(twins.back()));
    }
    twins[0]->twin = twins[1];
    twins[1]->twin = twins[0];
    StepSeconds(0.25f);
    ASSERT_EQ(detector->wasHittedBlockers().size(), 2u);

    for (const Ref<Twin>& twin : twins)
    {
        // Takes the colliders out of the ray's way without telling the detector, so its next test
        // finds both twins clear and starts unblocking them.
        twin->sceneObject()->SetActive(false);
    }
    StepSeconds(0.12f);
    EXPECT_TRUE(detector->wasHittedBlockers().empty());
    // Whichever twin is unblocked first takes the other off the hit list during the walk, so the
    // sum is 1 in either order.
    EXPECT_EQ(twins[0]->unblocks + twins[1]->unblocks, 1) << "the one ended was no longer hit";
}

TEST_F(VisionBlocking, ABlockerThatEndsAnotherAsItIsBlockedLeavesNoTraceOfIt)
{
    /// Game code's blocker whose blocking ends its twin at once.
    struct Breaker : Behaviour, IVisionBlocker
    {
        void UnBlock() override {}
        void Block(int) override
        {
            ++blocks;
            if (const Ref<Breaker> other = twin.Lock())
            {
                // The other fence dies while the detector is still blocking what the ray hit.
                // Breaker makes no call to report it, unlike Twin, so a dead entry must not be
                // blocked or kept.
                DestroyImmediate(other->sceneObject());
            }
        }
        Weak<Breaker> twin;
        int blocks = 0;
    };
    std::vector<Ref<Breaker>> fences;
    for (const float z : {-6.0f, -4.0f})
    {
        const auto fence = SceneObject::Create("Fence");
        fence->setLayer(k_BlockLayer);
        fence->transform()->setPosition({0, 0, z});
        fence->AddComponent<BoxCollider>();
        fences.push_back(fence->AddComponent<Breaker>());
        detector->OnAwakeVisionBlocker(Ref<IVisionBlocker>(fences.back()));
    }
    fences[0]->twin = fences[1];
    fences[1]->twin = fences[0];

    LogCapture log;
    StepSeconds(0.12f);
    // The order of the hits decides which fence is blocked first and survives, so the test accepts
    // either.
    const Ref<Breaker> survivor = fences[0] ? fences[0] : fences[1];
    ASSERT_TRUE(survivor);
    EXPECT_EQ(survivor->blocks, 1);
    EXPECT_THAT(detector->wasHittedBlockers(), testing::ElementsAre(Ref<IVisionBlocker>(survivor)));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(VisionBlocking, TheDetectorCountsOneBlockPerBlockerAndIgnoresThePlayerAlone)
{
    struct Counter : Behaviour, IVisionBlocker
    {
        void UnBlock() override { text += "unblock "; }
        void Block(int) override { text += "block "; }
        std::string text;
    };
    // The blocker sits on the parent and the colliders on its two children, so both hits lead to
    // the same blocker and must count as one.
    const auto blocker = SceneObject::Create("Fence");
    blocker->setLayer(k_BlockLayer);
    const auto counter = blocker->AddComponent<Counter>();
    for (const float z : {-6.0f, -4.0f})
    {
        const auto post = SceneObject::Create("Post", blocker->transform());
        post->setLayer(k_BlockLayer);
        post->transform()->setPosition({0, 0, z});
        post->AddComponent<BoxCollider>();
    }
    detector->OnAwakeVisionBlocker(Ref<IVisionBlocker>(counter));

    StepSeconds(0.25f);
    EXPECT_EQ(counter->text, "block ") << "two posts of one blocker, in two tests";
    // Switching off the parent takes both posts out of the ray at once, and one UnBlock has to
    // follow.
    blocker->SetActive(false);
    StepSeconds(0.12f);
    EXPECT_EQ(counter->text, "block unblock ") << "the ray hits only the player";
}

} // namespace

} // namespace Palomir
