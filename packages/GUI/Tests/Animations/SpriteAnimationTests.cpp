/*
 * Checks sprite animations from frame timing to loading by name. Most tests build assets in memory
 * with SpriteAnimation, play them on an Image and step frames of a chosen length, then compare the
 * sprite on show, the frame index and the number of completions. The loading tests write a lookup
 * to a temporary file, read it into the shared SpriteConfig and let the player fetch the asset
 * from launched content. The tests at the end cover callbacks that switch or destroy the player in
 * the middle of its run, and the validation of materials.
 */
#include "FacadeSupport/GameContent.h"
#include "GUI/Runtime/Animations/PmrSpriteAnimationPlayer.h"
#include "GUI/Runtime/Sprites/SpriteConfig.h"
#include "RenderSystem/Runtime/Shaders/PmrShaderPropertyID.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

// The sprites are named frame0, frame1 and so on, which lets a test identify the frame on show by
// name. A count of 0 gives an asset with no frames.
Ref<PmrSpriteAnimationAsset> SpriteAnimation(int frameCount, bool loop, float frameSeconds)
{
    const auto asset = New<PmrSpriteAnimationAsset>();
    asset->renderMode = PmrSpriteAnimationAsset::RenderMode::SpriteMode;
    asset->loop = loop;
    for (int i = 0; i < frameCount; ++i)
    {
        const auto sprite = New<Sprite>();
        sprite->setName("frame" + std::to_string(i));
        asset->spriteFrames.push_back({.deltaTime = frameSeconds, .sprite = sprite});
    }
    return asset;
}

// The player is added asleep and gets one frame after activation, so each test begins with a
// started player that has played nothing.
struct SpriteAnimations : testing::Test
{
    SpriteAnimations()
    {
        image = AddAsleep<Image>("Flame");
        player = image->AddComponent<PmrSpriteAnimationPlayer>();
        player->CompleteCallback += [this] { ++completions; };
        image->sceneObject()->SetActive(true);
        StepFrame();
    }

    /// The name of the sprite on show, or "hidden".
    std::string Shown() const
    {
        // A disabled image and an image without an override sprite both count as hidden.
        return image->enabled() && image->overrideSprite() ? image->overrideSprite()->name() : "hidden";
    }

    LogCapture log;
    Ref<Image> image;
    Ref<PmrSpriteAnimationPlayer> player;
    int completions = 0;
};

// With three frames of 0.05 s, frame0 shows before any step, steps one and two show frame1 and
// frame2, step three hides the image and completes, and step four changes nothing. The index tells
// the two idle states apart: ANIMATION_STOP before the first run, ANIMATION_NONE after a finished
// one.
TEST_F(SpriteAnimations, ARunShowsEachFrameOnceThenHidesAndCompletesOnce)
{
    EXPECT_EQ(player->currentFrameIndex(), PmrSpriteAnimationPlayerBase::ANIMATION_STOP);
    player->PlayAnimation(SpriteAnimation(3, false, 0.05f));
    std::vector<std::string> shown{Shown()};
    for (int i = 0; i < 4; ++i)
    {
        StepFrame(0.05f);
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"frame0", "frame1", "frame2", "hidden", "hidden"}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(player->currentFrameIndex(), PmrSpriteAnimationPlayerBase::ANIMATION_NONE);
}

// Each step of 0.1 s covers a hundred frames of 0.001 s, yet the index moves by one and the
// surplus time skips nothing. The third step wraps to frame0, which gives the single completion.
TEST_F(SpriteAnimations, AFrameShorterThanTheEngineFrameStillAdvancesOnlyOne)
{
    player->PlayAnimation(SpriteAnimation(3, true, 0.001f));
    StepFrame(0.1f);
    EXPECT_EQ(Shown(), "frame1");
    StepFrame(0.1f);
    EXPECT_EQ(Shown(), "frame2");
    StepFrame(0.1f);
    EXPECT_EQ(Shown(), "frame0");
    EXPECT_EQ(completions, 1);
}

TEST_F(SpriteAnimations, ALoopCompletesOnEveryWrapAndACallbackThatStopsItEndsIt)
{
    player->PlayAnimation(SpriteAnimation(2, true, 0.05f));
    // Two frames of 0.05 s wrap on every second step, so four steps complete twice and end on
    // frame0.
    StepFrames(4, 0.05f);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Shown(), "frame0");

    // Added beside the fixture's counter, which still runs: the next wrap raises the count to 3,
    // and the stop made inside the callback must hold against the player's own move to the next
    // frame.
    player->CompleteCallback += [this] { player->StopAnimation(); };
    StepFrames(2, 0.05f);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(Shown(), "hidden");
    EXPECT_EQ(player->currentFrameIndex(), PmrSpriteAnimationPlayerBase::ANIMATION_STOP);
    StepFrames(3, 0.05f);
    EXPECT_EQ(completions, 3);
}

// An id alone is not enough to skip a load. 7 is wanted while it has no asset, not wanted once one
// plays, and wanted again after DisableVisible, which also hides the image.
TEST_F(SpriteAnimations, WantsToLoadAnIdUnlessItIsTheCurrentOneWithAnAsset)
{
    player->SetAnimationId(7);
    EXPECT_TRUE(player->CheckWantToLoad(7));
    player->PlayAnimation(SpriteAnimation(1, true, 1));
    EXPECT_FALSE(player->CheckWantToLoad(7));
    EXPECT_TRUE(player->CheckWantToLoad(8));
    player->DisableVisible();
    EXPECT_TRUE(player->CheckWantToLoad(7));
    EXPECT_FALSE(image->enabled());
}

TEST_F(SpriteAnimations, AMaterialModeAssetWritesItsTablesOnceAndLogsWithoutThem)
{
    // The shader property ids are set up before any material table is written through them.
    PmrShaderPropertyID::Initialize();
    const auto asset = New<PmrSpriteAnimationAsset>();
    asset->material = New<Material>();
    asset->isSetNative = true;
    asset->size = {64, 48};
    // Gives the player a sprite to remove, so that the null check below means something.
    image->sprite = New<Sprite>();
    player->PlayAnimation(asset);
    // Played without its offset table, the asset is reported under the name of the image's object.
    EXPECT_EQ(log.Count("error SpriteAnimation Flame"), 1);

    asset->spriteFrameOffsetScale = {Vector4(0, 0, 0.5f, 1), Vector4(0.5f, 0, 0.5f, 1)};
    player->PlayAnimation(asset);
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_EQ(image->material(), asset->material);
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(64, 48));
    EXPECT_EQ(asset->material->GetVectorArray("_Frames").size(), 2u);

    // A single marker entry replaces the table of two. If playing wrote the table again, the size
    // would return to 2.
    asset->material->SetVectorArray("_Frames", {Vector4(9, 9, 9, 9)});
    player->PlayAnimation(asset);
    EXPECT_EQ(asset->material->GetVectorArray("_Frames").size(), 1u); // Not written again.
    StepFrames(3);
    EXPECT_EQ(player->currentFrameIndex(), 0); // Its shader animates; the player does nothing.
}

// Covers setup work: scale syncing when the component starts, pivots and tables prepared by the
// asset, deliveries to a stopped player, and the material component that plays on activation.
TEST(SpriteAnimationSetUp, PlayersCopyTheirParentsScaleAndAssetsTakeTheirSpritesPivots)
{
    const auto parent = SceneObject::Create("Parent");
    parent->transform()->setLocalScale({0.5f, 2, 1});
    const auto image = AddAsleep<Image>("Icon");
    image->transform()->SetParent(parent->transform());
    const auto player = image->AddComponent<PmrSpriteAnimationPlayer>();
    player->syncParentLocalScale = true;
    image->sceneObject()->SetActive(true);
    StepFrame();
    // The expected y is 0.5 although the parent's y is 2, so a plain component-by-component copy
    // would not pass.
    EXPECT_EQ(image->transform()->localScale(), Vector3(0.5f, 0.5f, 1));

    const auto asset = SpriteAnimation(2, false, 0.1f);
    // Only the second frame gets a pivot of its own, so the pivot check further down has to wait
    // until that frame is on show.
    asset->spriteFrames[1].sprite->pivot = {0.25f, 0.75f};
    asset->material = New<Material>();
    asset->spriteFrameOffsetScale = {Vector4(0, 0, 1, 1)};
    PmrShaderPropertyID::Initialize();
    asset->Initialize();
    EXPECT_EQ(asset->spriteFrames[1].pivot, Vector2(0.25f, 0.75f));
    EXPECT_EQ(asset->material->GetVectorArray("_Frames").size(), 1u);

    // A delivery while stopped plays nothing; otherwise it starts at the first frame.
    player->StopAnimation();
    player->OnAssetLoaded({}, asset);
    EXPECT_EQ(player->currentFrameIndex(), PmrSpriteAnimationPlayerBase::ANIMATION_STOP);
    // Setting the animation ends the stopped state, so the same delivery that was ignored above
    // now starts playing.
    player->SetSpriteAnimation(asset);
    player->isOverridePivot = true;
    player->OnAssetLoaded({}, asset);
    EXPECT_EQ(player->currentFrameIndex(), 0);
    // One step of 0.1 s uses up frame 0 and reaches frame 1, whose pivot is then applied to the
    // rect.
    StepFrame(0.1f);
    EXPECT_EQ(image->rectTransform()->pivot, Vector2(0.25f, 0.75f));

    const auto other = AddAsleep<Image>("Glow");
    const auto material = other->AddComponent<PmrSpriteAnimationMaterial>();
    const auto glow = New<PmrSpriteAnimationAsset>();
    glow->material = New<Material>();
    glow->spriteFrameOffsetScale = {Vector4(0, 0, 1, 1)};
    material->spriteAnimation = glow;
    other->sceneObject()->SetActive(true); // Plays when created.
    EXPECT_EQ(other->material(), glow->material);
}

// Prepares the whole path from name to asset: content holding the animation, a lookup that maps
// "flame" to it, and a variant "blueFlame" that maps to "flame" with a tint. The image stays
// asleep, because the tests differ in whether Load comes before or after the start.
struct LoadedAnimations : testing::Test
{
    LoadedAnimations()
    {
        const auto flame = SpriteAnimation(0, true, 0.1f);
        flame->spriteFrames.push_back({.deltaTime = 0.1f});
        flame->spriteFrames.push_back({.deltaTime = 0.1f});
        content.AddObject("Fx/flame.asset", flame);
        content.Launch();
        const auto lookup = New<SpriteAnimationLookup>();
        lookup->AddSpriteAnimation("flame", {"<quad size=32 ani={0} />", "Fx/flame.asset"});
        const std::string path = folder.PathOf("animations.bytes");
        // The lookup goes through the file format on its way to the shared instance, so writing
        // and reading are exercised together.
        SpriteConfig::WriteSpriteAnimation(*lookup, path);
        SpriteConfig::Instance()->ReadSpriteAnimation("", path);

        image = AddAsleep<Image>("Flame");
        player = image->AddComponent<PmrSpriteAnimationPlayer>();
        const auto variants = New<PmrSpriteAnimationColorVarientConfig>();
        variants->m_SpriteAnimationColorConfig = {{"blueFlame", "flame", Color::blue}};
        player->setColorVarientConfig(variants);
    }

    GameContent content;
    TemporaryFolder folder;
    LogCapture log;
    Ref<Image> image;
    Ref<PmrSpriteAnimationPlayer> player;
};

TEST_F(LoadedAnimations, ALoadBeforeStartIsKeptAsAPathAndPlaysWhenTheComponentStarts)
{
    // The tint is applied at once, while the asset itself has to wait for the component to start.
    player->Load("blueFlame"); // A variant: its source, tinted.
    EXPECT_EQ(image->color, Color::blue);
    image->sceneObject()->SetActive(true);
    StepFrames(2);
    ASSERT_TRUE(player->currentFrames());
    EXPECT_EQ(player->currentFrames()->spriteFrames.size(), 2u);
    // The load and the playback share these two steps, so the test asks for a valid index and not
    // for a particular one.
    EXPECT_GE(player->currentFrameIndex(), 0);
    EXPECT_TRUE(image->enabled());
}

TEST_F(LoadedAnimations, AnUnknownNameIsLoggedAndAfterStartANameLoadsAtOnce)
{
    image->sceneObject()->SetActive(true);
    StepFrame();
    player->Load("smoke");
    EXPECT_EQ(log.Count("Can't find SpriteAnimation Config: smoke"), 1);
    // A failed lookup leaves the player without frames, and the next valid name still loads
    // normally.
    EXPECT_FALSE(player->currentFrames());

    player->Load("flame");
    EXPECT_FALSE(image->enabled()); // Hidden while it loads.
    StepFrame();
    ASSERT_TRUE(player->currentFrames());
    EXPECT_EQ(player->currentFrameIndex(), 0);
    Destroy(image->sceneObject());
    StepFrame();
    EXPECT_EQ(GameContent::CountBundlesInUse(), 0);
}

} // namespace
} // namespace Palomir

namespace Palomir
{
namespace
{

// The callback runs while the player is wrapping, so the asset it was stepping through is replaced
// under it. After that the player has to work from the new asset, whose sprite frame list is empty
// in both cases.
TEST_F(SpriteAnimations, ACallbackThatSwitchesToAnAssetWithoutSpriteFramesIsNotReadPastItsFrames)
{
    PmrShaderPropertyID::Initialize();
    const auto shaderAnimation = New<PmrSpriteAnimationAsset>();
    shaderAnimation->material = New<Material>();
    shaderAnimation->spriteFrameOffsetScale = {Vector4(0, 0, 1, 1)};
    const auto empty = SpriteAnimation(0, true, 0.05f);
    for (const Ref<PmrSpriteAnimationAsset>& next : {shaderAnimation, empty})
    {
        player->PlayAnimation(SpriteAnimation(2, true, 0.05f));
        // Drops the switch installed by the previous pass as well as the fixture's counter,
        // leaving one callback for this pass.
        player->CompleteCallback.Clear();
        player->CompleteCallback += [this, next] { player->PlayAnimation(next); };
        // The first step reaches frame 1 and the second wraps, which is when the callback switches
        // the asset.
        StepFrames(2, 0.05f);
        EXPECT_EQ(player->currentFrames(), next);
        EXPECT_EQ(player->currentFrameIndex(), 0);
        // Further steps show that ticking an asset without sprite frames logs no error.
        StepFrames(2, 0.05f);
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(SpriteAnimations, ACallbackThatDestroysThePlayerEndsItsRun)
{
    // Both ways of finishing are tried, since a run that hides and a run that wraps each have work
    // around the callback.
    for (const bool loop : {false, true})
    {
        const auto other = AddAsleep<Image>("Spark");
        const auto doomed = other->AddComponent<PmrSpriteAnimationPlayer>();
        other->sceneObject()->SetActive(true);
        StepFrame();
        doomed->PlayAnimation(SpriteAnimation(1, loop, 0.05f));
        // DestroyImmediate takes effect inside the callback, so the player is already destroyed
        // when control returns to its own update. The reference captured here then tests false.
        doomed->CompleteCallback += [doomed] { DestroyImmediate(doomed->sceneObject()); };
        StepFrames(3, 0.05f);
        EXPECT_FALSE(doomed);
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(SpriteAnimations, ValidatingClearsAMaterialThatIsNeitherTheDefaultNorAnEffect)
{
    // The names show how matching works: a suffix after the default name is accepted, the same
    // words in another order are not, and "EffectGlow" is kept while "Glow" is cleared.
    const std::pair<const char*, bool> cases[] = {
        {"Default UI Material", true},  {"Default UI Material (Copy)", true}, {"EffectGlow", true}, {"Glow", false},
        {"UI Default Material", false},
    };
    for (const auto& [name, kept] : cases)
    {
        const auto material = New<Material>();
        material->setName(name);
        image->setMaterial(material);
        EditorCalls::Validate(*player);
        EXPECT_EQ(image->hasOwnMaterial(), kept) << name;
    }
    image->setMaterial(nullptr);
    EditorCalls::Validate(*player); // No material of its own: nothing to clear.
    EXPECT_FALSE(image->hasOwnMaterial());
}

} // namespace
} // namespace Palomir
