/*
 * Checks skeleton animation and rendering by stepping frames with a fixture whose body has a
 * half-second "idle", a one-second "attack", one skin and one atlas material. A listener notes the
 * name of each completed animation, so the tests can compare both the count and the order of
 * completions.
 */
#include "Base/Errors.h"
#include "Skeletal/SkeletonAnimation.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Engine
{

namespace
{

using namespace TestSupport;

using testing::ElementsAre;

struct Skeletons : testing::Test
{
    Skeletons()
    {
        const auto data = New<SkeletonDataAsset>();
        data->animations = {{"idle", 0.5f}, {"attack", 1.0f}};
        data->skins = {"gold"};
        data->atlasAssets = {New<SkeletonAtlasAsset>()};
        data->atlasAssets[0]->materials = {page};
        body->skeletonDataAsset = data;
        // Waking makes the skeleton, so the data asset has to be in place by now.
        body->sceneObject()->SetActive(true);
        body->animationState()->onComplete +=
            [this](const Ref<TrackEntry>& entry) { completed.push_back(entry->animation().name); };
    }

    const Ref<Material> page = New<Material>();
    const Ref<SkeletonAnimation> body = AddAsleep<SkeletonAnimation>();
    std::vector<std::string> completed;
};

TEST_F(Skeletons, CompleteOnceOrOnEveryLapAtTheirTimeScale)
{
    body->timeScale = 2;
    body->loop = true;
    body->setAnimationName("idle");
    body->animationState()->SetAnimation(1, "attack", false);
    StepFrame(0.125f);
    body->setAnimationName("idle"); // Plays on.
    // Eight frames at double speed make 2.0 seconds of track time: four laps of "idle" and one end
    // of "attack". Had the repeated name restarted "idle", it would have reached 1.75 and
    // completed only three times. At 1.0 both end, and track 0 is reported first.
    StepFrames(7, 0.125f);

    EXPECT_THAT(completed, ElementsAre("idle", "idle", "attack", "idle", "idle"));
    EXPECT_THROW(body->animationState()->SetAnimation(0, "missing", false), ArgumentError);
    body->ClearState();
    EXPECT_EQ(body->animationName(), "");
}

TEST_F(Skeletons, StartAQueuedAnimationItsMixTimeBeforeTheEnd)
{
    const Ref<SkeletonTracks> tracks = body->animationState();
    tracks->mixes.SetMix("attack", "idle", 0.25f);
    tracks->SetAnimation(0, "attack", false);
    const auto idle = tracks->AddAnimation(0, "idle", true);

    StepFrame(0.5f);
    EXPECT_EQ(body->animationName(), "attack");
    // The queued entry's delay is 1.0 - 0.25 = 0.75, so at 0.875 it has taken over with the 0.125
    // left. "attack" completes although its own time stops short of 1.0, as the blend would have
    // carried it there.
    StepFrame(0.375f);
    EXPECT_EQ(tracks->GetCurrent(0), idle);
    EXPECT_EQ(idle->trackTime, 0.125f);
    EXPECT_THAT(completed, ElementsAre("attack"));
}

TEST_F(Skeletons, ShowTheirOverridesColourFlipAndSkin)
{
    const auto renderer = body->GetComponent<MeshRenderer>();
    const auto tinted = page->Copy();
    body->customMaterialOverride.Set(page, tinted);
    // The renderer gets its materials late in a frame, so a changed override shows only after a
    // step.
    StepFrame();
    EXPECT_EQ(renderer->sharedMaterial(), tinted);
    body->customMaterialOverride.Remove(page);
    StepFrame();
    EXPECT_EQ(renderer->sharedMaterial(), page);

    const auto block = New<MaterialPropertyBlock>();
    block->SetFloat("_Flash", 1);
    renderer->SetPropertyBlock(block);
    body->SetPropertyBlockColor(Color::red);
    // Read back into the same block, so the float proves that setting the colour kept the
    // renderer's other values.
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block->GetFloat("_Flash"), 1);
    EXPECT_EQ(block->GetColor("_Color"), Color::red);
    body->ClearPropertyBlock();
    EXPECT_FALSE(renderer->HasPropertyBlock());

    body->SetFlipped(true);
    EXPECT_EQ(body->skeleton()->scale.x, -1);
    body->skeleton()->SetSkin("gold");
    EXPECT_THROW(body->skeleton()->SetSkin("missing"), ArgumentError);
    EXPECT_EQ(body->skeleton()->skinName(), "gold");
}

} // namespace

} // namespace Engine
