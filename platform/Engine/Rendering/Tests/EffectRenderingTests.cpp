/*
 * Checks state that renderers and materials keep: sorting layers by name and id, the points of
 * lines and trails, and material properties. The layer, line and material tests set a value and
 * read it back at once. The trail test has to step frames, because points are laid and dropped as
 * frames pass.
 */
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SortingLayer.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Scenes/Instantiate.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Engine
{

namespace
{

using namespace TestSupport;

TEST(SortingLayers, AreKnownByNameAndIdAndRenderersReadTheirNames)
{
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    const int effects = SortingLayer::Add("Effects");
    EXPECT_EQ(SortingLayer::Add("UI"), effects + 1);
    // Adding a name that exists gives back its id and makes no second layer, as the list below
    // confirms.
    EXPECT_EQ(SortingLayer::Add("Effects"), effects);
    EXPECT_EQ(SortingLayer::IDToName(effects), "Effects");
    EXPECT_EQ(SortingLayer::IDToName(99), "");
    EXPECT_THAT(SortingLayer::layers(), testing::ElementsAre("Default", "Effects", "UI"));

    const auto renderer = SceneObject::Create("Quad")->AddComponent<MeshRenderer>();
    renderer->setSortingLayerName("UI");
    EXPECT_EQ(renderer->sortingLayer, effects + 1);
    EXPECT_EQ(renderer->sortingLayerName(), "UI");
    // An unknown name is not an error here: the renderer ends up on the default layer.
    renderer->setSortingLayerName("Missing");
    EXPECT_EQ(renderer->sortingLayerName(), "Default");
}

TEST(LineRenderers, GrowAndShrinkTheirPointsByCount)
{
    const auto line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    line->setPositionCount(3);
    line->SetPosition(2, {1, 2, 3});
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_THAT(line->GetPosition(2), IsNear(Vector3(1, 2, 3)));
    EXPECT_THAT(line->GetPosition(0), IsNear(Vector3(0, 0, 0)));
    line->setPositionCount(1);
    EXPECT_EQ(line->positionCount(), 1);
    // After shrinking to one point, index 1 is the first one out of range.
    EXPECT_THROW(line->GetPosition(1), RangeError);
    EXPECT_THROW(line->SetPosition(-1, {}), RangeError);
    // A negative count is taken as 0 and does not throw, unlike a negative index.
    line->setPositionCount(-4);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST(TrailRenderers, LayPointsAsTheirObjectMovesDropOldOnesAndClear)
{
    const auto trail = SceneObject::Create("Trail")->AddComponent<TrailRenderer>();
    trail->time = 0.05f;
    StepFrame();
    trail->transform()->setPosition({1, 0, 0});
    StepFrame();
    trail->transform()->setPosition({1.05f, 0, 0}); // Nearer than the vertex distance.
    StepFrame();
    // Points lie at 0 and at 1. The last move of 0.05 was too short to add a third.
    ASSERT_EQ(trail->positionCount(), 2);
    EXPECT_THAT(trail->points()[1], IsNear(Vector3(1, 0, 0)));
    StepFrames(3);
    EXPECT_EQ(trail->positionCount(), 1); // The old points have faded; the object stands still.

    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_EQ(trail->clearCount(), 1);
    // With emitting off, the next frame must not lay a new first point.
    trail->emitting = false;
    StepFrame();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST(Materials, KeepIntegersAndTheMainTextureScaleAndOffset)
{
    const auto material = New<Material>();
    material->SetInt("_Cull", 2);
    EXPECT_EQ(material->GetInt("_Cull"), 2);
    EXPECT_TRUE(material->HasProperty("_Cull"));

    EXPECT_THAT(material->mainTextureScaleOffset(), IsNear(Vector4(1, 1, 0, 0)));
    material->setMainTextureScale({0.5f, 0.25f});
    material->setMainTextureOffset({0.1f, 0.2f});
    // Scale and offset share one vector: the scale in x and y, the offset in z and w. Setting one
    // must leave the other as it was.
    EXPECT_THAT(material->GetVector("_MainTex_ST"), IsNear(Vector4(0.5f, 0.25f, 0.1f, 0.2f)));
    EXPECT_THAT(material->Copy()->mainTextureOffset(), IsNear(Vector2(0.1f, 0.2f)));

    const auto shader = New<Shader>();
    EXPECT_EQ(shader->maximumLOD, -1);
}

} // namespace

} // namespace Engine
