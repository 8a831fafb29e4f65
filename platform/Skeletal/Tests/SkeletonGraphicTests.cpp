/*
 * Checks that a skeleton graphic makes its tracks from its data asset when they are asked for,
 * draws with the first atlas page, and replaces the tracks when the asset changes.
 */
#include "Base/Errors.h"
#include "Skeletal/SkeletonGraphic.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

using namespace TestSupport;

TEST(SkeletonGraphics, PlayTrackZeroFromTheirDataAssetAndDrawWithItsFirstPage)
{
    const auto graphic = AddAsleep<SkeletonGraphic>();
    graphic->sceneObject()->SetActive(true);
    // Awake but without a data asset, it has no tracks and falls back to the base class's default
    // material.
    EXPECT_EQ(graphic->animationState(), nullptr);
    EXPECT_EQ(graphic->material(), graphic->Graphic::defaultMaterial());

    const auto data = New<SkeletonDataAsset>();
    data->animations = {{"idle", 0.5f}, {"wave", 1.0f}};
    data->atlasAssets = {New<SkeletonAtlasAsset>()};
    const auto page = New<Material>();
    data->atlasAssets[0]->materials = {page};
    graphic->skeletonDataAsset = data;
    graphic->startingAnimation = "idle";
    // No frame has been stepped since the asset was assigned: asking for the state is enough to
    // start the named animation on track 0.
    ASSERT_TRUE(graphic->animationState());
    EXPECT_EQ(graphic->material(), page);
    EXPECT_EQ(graphic->animationState()->GetCurrent(0)->animation().name, "idle");

    const auto entry = graphic->animationState()->SetAnimation(0, "wave", true);
    StepFrames(3);
    EXPECT_GT(entry->trackTime, 0.0f);
    EXPECT_TRUE(entry->loop);
    EXPECT_THROW(graphic->animationState()->SetAnimation(0, "run", false), ArgumentError);

    const auto other = New<SkeletonDataAsset>();
    graphic->skeletonDataAsset = other;
    // Cleared because the new asset has no animations, so track 0 is expected to stay empty.
    graphic->startingAnimation.clear();
    EXPECT_EQ(graphic->animationState()->data(), other); // A new data asset makes new tracks.
    EXPECT_EQ(graphic->animationState()->GetCurrent(0), nullptr);
}

} // namespace
} // namespace Engine
