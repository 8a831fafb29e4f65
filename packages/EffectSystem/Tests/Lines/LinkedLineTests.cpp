/*
 * Checks two line effects, a straight link and a jagged lightning bolt, that write their points
 * into a LineRenderer. One fixture template serves both: it adds the behaviour asleep, fields are
 * set by name, and Wake() then switches it on in manual mode and starts a link. From there a test
 * usually passes in the time step and the end positions and reads the points back. PmrGameFrame's
 * flags are global, so the constructor sets them anew for each test.
 */
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "EffectSystem/Runtime/Lines/LightningBoltScript.h"
#include "Engine/Rendering/Material.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem
{
namespace
{

using namespace TestSupport;

template <class T>
struct LinkedLines : testing::Test
{
    LinkedLines()
    {
        PmrGameFrame::isPlaying = true;
        PmrGameFrame::isEditorScene = false;
        line = AddAsleep<T>("Link");
        renderer = line->template AddComponent<LineRenderer>();
        // The material already exists, as default member initialisers run before this body.
        renderer->setSharedMaterial(material);
        start = SceneObject::Create("Start")->transform();
        end = SceneObject::Create("End")->transform();
        SetField(line, "m_StartTransform", start);
        SetField(line, "m_EndTransfrom", end);
    }

    /// Wakes it driven by hand, as a bound module drives it.
    void Wake() const
    {
        line->sceneObject()->SetActive(true);
        line->setManualMode(true);
        line->StartLink();
    }

    std::vector<Vector3> Points() const { return renderer->positions; }

    Ref<T> line;
    Ref<LineRenderer> renderer;
    Ref<Material> material = New<Material>();
    Ref<Transform> start;
    Ref<Transform> end;
};

using StraightLines = LinkedLines<LinkedRendererBehaviour>;
using Bolts = LinkedLines<LightningBoltScript>;

TEST_F(StraightLines, SpreadPointsByIOverNAndKeepTheirAuthoredCountThroughALink)
{
    // Set before Wake(), so 5 is the authored count that the link remembers. Neither the second
    // StartLink() nor the recycling below may replace it.
    renderer->setPositionCount(5);
    Wake();
    int ends = 0;
    line->endLinkEvent() += [&] { ++ends; };
    line->StartLink();
    EXPECT_EQ(renderer->positionCount(), 5);
    line->SetLinkState(LinkEffectState::Connecting);

    // Far from the end: the moving end is followed.
    EXPECT_TRUE(line->ManualUpdate(0.1f, {0, 0, 0}, {5, 0, 0}, {10, 0, 0}));
    EXPECT_THAT(Points().back(), IsNear(Vector3(5, 0, 0)));
    EXPECT_EQ(ends, 0);

    // Within 0.1 of the end, with both speeds unset: linked, then at once drawn whole and disconnected.
    line->ManualUpdate(0.1f, {0, 0, 0}, {9.95f, 0, 0}, {10, 0, 0});
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(line->linkState(), LinkEffectState::Disconnected);
    // Point i lies at i / 5 of the way, and the last one is put on the end itself: 0, 2, 4, 6 and
    // then 10, not 8. The line now runs to the true end at 10 and no longer to the moving one at
    // 9.95.
    line->ManualUpdate(0.1f, {0, 0, 0}, {9.95f, 0, 0}, {10, 0, 0});
    const std::vector<Vector3> points = Points();
    ASSERT_EQ(points.size(), 5u);
    EXPECT_THAT(points[0], IsNear(Vector3(0, 0, 0)));
    EXPECT_THAT(points[1], IsNear(Vector3(2, 0, 0)));
    EXPECT_THAT(points[2], IsNear(Vector3(4, 0, 0)));
    EXPECT_THAT(points[3], IsNear(Vector3(6, 0, 0)));
    EXPECT_THAT(points[4], IsNear(Vector3(10, 0, 0)));

    // Recycled, it stops updating and empties the line; the next link gives the points back.
    line->OnRecycle();
    EXPECT_FALSE(line->isUpdating);
    EXPECT_EQ(renderer->positionCount(), 0);
    line->StartLink();
    EXPECT_EQ(renderer->positionCount(), 5);
}

TEST_F(StraightLines, GrowAtTheConnectSpeedAndShrinkAsAStubFromTheStart)
{
    renderer->setPositionCount(2);
    SetField(line, "m_ConnectSpeed", 10.0f);
    SetField(line, "m_DisconnectSpeed", 5.0f);
    SetField(line, "m_ConnectedDuration", 0.15f);
    Wake();
    line->StartLink();
    line->SetLinkState(LinkEffectState::Connecting);
    // With a connect speed set, the end advances by 10 x 0.1 = 1 and does not jump to the moving
    // end at 5.
    line->ManualUpdate(0.1f, {0, 0, 0}, {5, 0, 0}, {10, 0, 0});
    EXPECT_THAT(end->position(), IsNear(Vector3(1, 0, 0)));

    line->ManualUpdate(0.1f, {0, 0, 0}, {9.99f, 0, 0}, {10, 0, 0});
    EXPECT_EQ(line->linkState(), LinkEffectState::Connected);
    // The connected time of 0.15 s is over by this step, which also makes the first move of the
    // disconnect: 5 x 0.1 = 0.5 from the start.
    line->ManualUpdate(0.1f, {0, 0, 0}, {9.99f, 0, 0}, {10, 0, 0});
    EXPECT_EQ(line->linkState(), LinkEffectState::Disconnecting);
    EXPECT_THAT(end->position(), IsNear(Vector3(0.5f, 0, 0)));
}

TEST_F(StraightLines, OffsetsLieInTheHorizontalFrameFromStartToEnd)
{
    SetField(line, "m_StartOffset", Vector3(1, 0, 0));
    SetField(line, "m_EndOffset", Vector3(0, 2, 1));
    Wake();
    Vector3 s;
    Vector3 e;
    // The height difference of 5 does not tilt the frame. The end offset is 2 up and 1 forward,
    // giving (0, 5 + 2, 10 + 1), and the start offset of 1 to the right is +x.
    line->GetWorldPosition({0, 0, 0}, {0, 5, 10}, s, e); // facing +z
    EXPECT_THAT(s, IsNear(Vector3(1, 0, 0)));
    EXPECT_THAT(e, IsNear(Vector3(0, 7, 11)));
    // With no horizontal distance there is no direction to turn to, and the offset is used as it
    // stands.
    line->GetWorldPosition({0, 0, 0}, {0, 5, 0}, s, e); // straight up: no facing
    EXPECT_THAT(s, IsNear(Vector3(1, 0, 0)));
}

TEST_F(Bolts, WithLittleChaosABoltIsAStraightLineOfTwoToTheGenerationsSegments)
{
    SetField(line, "ChaosFactor", 0.005f);
    SetField(line, "Generations", 4);
    SetField(line, "UpdateInterval", 0.0f);
    Wake();
    line->OnUpdate_Impl(0.1f, {0, 0, 0}, {16, 0, 0});
    const std::vector<Vector3> points = Points();
    // 4 generations give 2^4 = 16 segments and so 17 points, one unit apart on a length of 16.
    ASSERT_EQ(points.size(), 17u);
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        EXPECT_THAT(points[i], IsNear(Vector3(static_cast<float>(i), 0, 0)));
    }
}

TEST_F(Bolts, GenerationsComeFromTheCurveByDistanceAndAreClamped)
{
    SetField(line, "generationsDistance", 10.0f);
    SetField(line, "generationsDistanceCurve", AnimationCurve::Linear(0, 0, 1, 1));
    SetField(line, "UpdateInterval", 0.0f);
    Wake();
    line->SeedRandom(7);
    // 5 of the distance 10 is 0.5 on the curve, giving 3 generations and 2^3 + 1 = 9 points. The
    // distance 50 runs past the curve and is held at 6, which makes 2^6 + 1 = 65 points.
    line->OnUpdate_Impl(0.1f, {0, 0, 0}, {5, 0, 0});
    EXPECT_EQ(line->currentGenerations(), 3);
    EXPECT_EQ(renderer->positionCount(), 9);
    line->OnUpdate_Impl(0.1f, {0, 0, 0}, {50, 0, 0});
    EXPECT_EQ(line->currentGenerations(), 6);
    EXPECT_EQ(renderer->positionCount(), 65);
}

TEST_F(Bolts, BetweenRegenerationsOnlyTheEndPointsFollow)
{
    SetField(line, "UpdateInterval", 0.15f);
    Wake();
    line->SeedRandom(3);
    line->OnUpdate_Impl(0.2f, {0, 0, 0}, {10, 0, 0});
    const std::vector<Vector3> bolt = Points();
    ASSERT_EQ(bolt.size(), 65u);
    EXPECT_GT(std::fabs(bolt[32].y) + std::fabs(bolt[32].z), 0.0f); // jagged

    // 0.05 is below the interval of 0.15, so no new bolt is drawn. The first and last points move
    // by 1, while the middle one, index 32 of 65, stays exactly as it was.
    line->OnUpdate_Impl(0.05f, {1, 0, 0}, {11, 0, 0});
    const std::vector<Vector3> moved = Points();
    EXPECT_THAT(moved.front(), IsNear(Vector3(1, 0, 0)));
    EXPECT_THAT(moved.back(), IsNear(Vector3(11, 0, 0)));
    EXPECT_EQ(moved[32], bolt[32]);

    // The same seed draws the same bolt.
    line->SeedRandom(3);
    line->OnUpdate_Impl(0.2f, {0, 0, 0}, {10, 0, 0});
    EXPECT_EQ(Points(), bolt);
}

TEST_F(Bolts, ASheetPlayedOnceShowsEachCellThenKeepsTheLast)
{
    SetField(line, "Rows", 2);
    SetField(line, "Columns", 2);
    SetField(line, "AnimationMode", LightningBoltAnimationMode::Once);
    SetField(line, "AnimationInterval", 0.1f);
    SetField(line, "UpdateInterval", 0.0f);
    SetField(line, "ChaosFactor", 0.0f);
    Wake();
    line->StartLink();
    const auto block = New<MaterialPropertyBlock>();
    const auto offset = [&] {
        // In _MainTex_ST x and y hold the scale, z and w the offset.
        renderer->GetPropertyBlock(block);
        const Vector4 st = block->GetVector("_MainTex_ST");
        return Vector2(st.z, st.w);
    };
    std::vector<Vector2> shown;
    for (int step = 0; step < 6; ++step)
    {
        line->OnUpdate_Impl(0.1f, {0, 0, 0}, {1, 0, 0});
        shown.push_back(offset());
    }
    // Each step of 0.1 shows one cell, the row at y = 0.5 first and from left to right. After the
    // fourth cell the last two steps keep (0.5, 0).
    EXPECT_THAT(shown, testing::ElementsAre(Vector2(0, 0.5f), Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(0.5f, 0),
                                            Vector2(0.5f, 0), Vector2(0.5f, 0)));
    EXPECT_EQ(line->currentAnimationMode(), LightningBoltAnimationMode::None);
    renderer->GetPropertyBlock(block);
    EXPECT_THAT(block->GetVector("_MainTex_ST"), IsNear(Vector4(0.5f, 0.5f, 0.5f, 0)));
}

TEST_F(Bolts, WithoutThePropertyBlockTheSheetMovesTheSharedMaterialInAnEditorScene)
{
    SetField(line, "Columns", 2);
    SetField(line, "AnimationMode", LightningBoltAnimationMode::Loop);
    SetField(line, "AnimationInterval", 0.1f);
    SetField(line, "UpdateInterval", 0.0f);
    SetField(line, "m_UseMaterialPropertyBlock", false);
    PmrGameFrame::isEditorScene = true;
    Wake();
    line->StartLink();
    line->OnUpdate_Impl(0.1f, {0, 0, 0}, {1, 0, 0});
    line->OnUpdate_Impl(0.1f, {0, 0, 0}, {1, 0, 0});
    EXPECT_THAT(material->mainTextureOffset(), IsNear(Vector2(0.5f, 0)));
    EXPECT_THAT(material->mainTextureScale(), IsNear(Vector2(0.5f, 1)));

    // In play, the renderer's own copy changes instead.
    PmrGameFrame::isEditorScene = false;
    // The loop wraps to column 0 here. That offset goes to the copy, and the shared material keeps
    // its 0.5.
    line->OnUpdate_Impl(0.1f, {0, 0, 0}, {1, 0, 0});
    EXPECT_THAT(material->mainTextureOffset(), IsNear(Vector2(0.5f, 0)));
    EXPECT_THAT(renderer->material()->mainTextureOffset(), IsNear(Vector2(0, 0)));
}

TEST_F(Bolts, RecreatingDrawsOnceFromTheEndTransformsAndStopClearsTheLine)
{
    SetField(line, "UpdateInterval", 0.0f);
    SetField(line, "Generations", 1);
    SetField(line, "ChaosFactor", 0.0f);
    Wake();
    start->setPosition({0, 0, 0});
    end->setPosition({0, 0, 4});
    // One generation gives two segments, and without chaos the middle point is exact: z = 0, 2, 4.
    // The positions come from the two transforms set above.
    line->RecreateLightBolt();
    EXPECT_THAT(Points(), testing::ElementsAre(Vector3(0, 0, 0), Vector3(0, 0, 2), Vector3(0, 0, 4)));

    int timeouts = 0;
    line->timeoutEvent() += [&] { ++timeouts; };
    line->StopUpdateAndClearLineRenderer();
    EXPECT_EQ(renderer->positionCount(), 0);
    EXPECT_FALSE(line->isUpdating);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(Bolts, InPlayWithoutABoundMovementALinkSetsTheUpdateError)
{
    Wake();
    line->SetLinkState(LinkEffectState::Connecting);
    // The frame runs the line's own update, with no movement bound that could give it positions.
    // It sets the error and draws nothing, which ShowPositions() reports as 0 points.
    StepFrame();
    EXPECT_TRUE(line->updateError());
    EXPECT_TRUE(line->manualMode());
    EXPECT_EQ(line->ShowPositions(), "m_PositionCount = 0");
}

} // namespace
} // namespace Palomir::EffectSystem
