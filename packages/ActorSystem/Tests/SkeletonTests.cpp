/*
 * Checks how a skeleton body is set up, played, re-skinned, recoloured and pooled, along with the
 * key frames, settings, requests and actor roots around it. Most tests share a fixture that builds
 * the skeleton data in memory, wires it to the body and only then activates the body. Private
 * fields are filled through SetField, normally before the object under test is used. Time advances
 * through StepFrame and StepSeconds, which lets the tests expect exact track times.
 */
#include "ActorSystem/Runtime/SkeletonAnimationAsset/PlaySkeletonAnimationParameter.h"
#include "ActorSystem/Runtime/SkeletonAnimationAsset/PmrModelSkeletonAnimationKeyFrameBehaviour.h"
#include "ActorSystem/Runtime/SkeletonAnimationAsset/PmrSkeletonActorBehaviour.h"
#include "ActorSystem/Runtime/SkeletonAnimationAsset/PmrSkeletonSetSkinOnEnableBehaviour.h"
#include "Engine/Animation/Animator.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::ActorSystem
{
namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::IsEmpty;
using Materials = std::vector<Ref<Material>>;
using SkinGroups = std::vector<PmrSkeletonAnimationAssetBehaviour::NamedSkinGroup>;

class SkeletonBodies : public testing::Test
{
protected:
    // The order matters: the data is complete before the skeleton receives it, the body learns of
    // both through OnCreateTemplate, and activation comes last. Each of the three pages gets its
    // own shader and material, but all share one texture.
    SkeletonBodies()
    {
        data->animations = {{"idle", 1.0f}, {"attack", 0.5f}};
        data->skins = {"plain", "gold"};
        for (int page = 0; page < 3; ++page)
        {
            const auto material = New<Material>(New<Shader>());
            material->SetTexture("_MainTex", texture);
            material->SetTexture("_Mask", texture);
            data->atlasAssets.emplace_back(New<SkeletonAtlasAsset>())->materials = {material};
        }
        skeleton->skeletonDataAsset = data;
        body->OnCreateTemplate(skeleton, data);
        body->sceneObject()->SetActive(true);
    }

    // Collects the materials that OnChangeMaterial passes to its callback. The tests read an empty
    // result as "no change is open".
    Materials Replacements() const
    {
        Materials materials;
        body->skeletonOverrideMaterialModule()->OnChangeMaterial(
            [&](const Ref<Material>& material) { materials.push_back(material); });
        return materials;
    }

    LogCapture log;
    Ref<Texture> texture = New<Texture2D>(1, 1);
    Ref<SkeletonDataAsset> data = New<SkeletonDataAsset>();
    Ref<PmrSkeletonAnimationAssetBehaviour> body = AddAsleep<PmrSkeletonAnimationAssetBehaviour>();
    // Initialised from body, so it has to stay declared below it.
    Ref<SkeletonAnimation> skeleton = body->AddComponent<SkeletonAnimation>();
};

TEST_F(SkeletonBodies, TheSecondSkinGroupCanBeTheFirstToBeSwitchedIn)
{
    // Both groups point at the same skeleton and differ only in skin. Going straight to "Gold"
    // shows that a group needs no earlier switch to the one listed before it.
    SetField(body, "m_NamedSkinGroup", SkinGroups{{"Plain", skeleton, "plain"}, {"Gold", skeleton, "gold"}});
    body->SetRenderGroupActive("Gold");
    EXPECT_EQ(skeleton->skeleton()->skinName(), "gold");

    const auto setter = AddAsleep<PmrSkeletonSetSkinOnEnableBehaviour>();
    // The group has no name because enabling the component applies the skin, not a lookup by name.
    // The field must therefore be filled before SetActive.
    SetField(setter, "m_NamedSkinGroup", SkinGroups{{"", skeleton, "plain"}});
    setter->sceneObject()->SetActive(true);
    EXPECT_EQ(skeleton->skeleton()->skinName(), "plain");
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(SkeletonBodies, PlayFadeAndFlipTheirSkeleton)
{
    // The 3 does not select a track: the animation is looked up on track 0 below.
    body->PlaySkeletonAnimationName("idle", 3, true);
    body->SetTimeScale(2.0f);
    body->FlipSkeleton(true);
    body->SetMaterialPropertyBlock(0.5f);
    StepFrame(0.1f);

    const auto playing = skeleton->animationState()->GetCurrent(0);
    EXPECT_TRUE(playing->loop);
    // One frame of 0.1 seconds at time scale 2 moves the track by 0.2.
    EXPECT_FLOAT_EQ(playing->trackTime, 0.2f);
    EXPECT_EQ(skeleton->skeleton()->scale.x, -1.0f);
    const auto block = New<MaterialPropertyBlock>();
    body->GetComponent<Renderer>()->GetPropertyBlock(block);
    // The single value 0.5 ends up in all four channels, alpha included.
    EXPECT_EQ(block->GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 0.5f));

    body->ResetMaterialPropertyBlock();
    body->OnRespawnFromSpawnPool();
    EXPECT_FALSE(body->GetComponent<Renderer>()->HasPropertyBlock());
    EXPECT_EQ(skeleton->animationName(), "");
}

TEST_F(SkeletonBodies, DoNothingWithoutASkeleton)
{
    const auto action = New<StateMachineEventAction>();
    // Calling it again with nulls takes away the skeleton that the fixture had supplied.
    body->OnCreateTemplate(nullptr, nullptr);
    body->PlaySkeletonAnimationName("idle", 0, true);
    body->SetTimeScale(2.0f);
    body->FlipSkeleton(true);
    body->SetMaterialPropertyBlock(0.5f);
    body->ResetMaterialPropertyBlock();
    body->SetStateMachineEventAction(action);
    // With a skeleton the refresh returns a callable, which the completion test invokes; here it
    // must be empty.
    EXPECT_FALSE(action->RefreshStateMachineEventAction());
    EXPECT_FALSE(body->SetAnimation(0, "idle", true));
    // Opening a material change is the exception among these calls: it raises instead of doing
    // nothing. Despawning afterwards must still work.
    EXPECT_THROW(body->skeletonOverrideMaterialModule()->BeginChangeMaterial(), NullReferenceError);
    EXPECT_NO_THROW(body->OnDespawnToSpawnPool());
}

TEST_F(SkeletonBodies, ReportEachCompletionOnceUntilDespawned)
{
    std::vector<std::pair<int, int>> exits;
    const auto action = New<StateMachineEventAction>();
    body->SetStateMachineEventAction(action);
    action->setOnStateExitAction([&](int hash, int arg) { exits.emplace_back(hash, arg); });
    // The returned callable is invoked at once, and the whole step is done twice. A second
    // subscription on top of the first would report each completion double.
    action->RefreshStateMachineEventAction()();
    action->RefreshStateMachineEventAction()();

    // The looping attack lasts 0.5 seconds, so the first 0.7 seconds contain one completion. The
    // next would come at 1.0, within the second wait, and must go unreported because the body has
    // despawned by then.
    body->SetAnimation(1, "attack", true);
    StepSeconds(0.7f);
    body->OnDespawnToSpawnPool();
    StepSeconds(0.7f);

    // The exit carries the hash of the animation name, with INT32_MIN as its second argument.
    EXPECT_THAT(exits, ElementsAre(std::pair(Animator::StringToHash("attack"), INT32_MIN)));
    EXPECT_TRUE(skeleton->animationState()->onComplete.empty());
}

TEST_F(SkeletonBodies, DrawWithPrivateCopiesWhileAChangeIsOpen)
{
    const auto module = body->skeletonOverrideMaterialModule();
    const auto original = data->atlasAssets[0]->primaryMaterial();
    // Changes nest: two begins and one end leave one change open, so the copies are still in use
    // when the frame is stepped.
    module->BeginChangeMaterial();
    module->BeginChangeMaterial();
    module->EndChangeMaterial();
    StepFrame();

    const Materials copies = Replacements();
    // One copy for each atlas page. This is an ASSERT because the lines below index into the list.
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_NE(copies[0], original);
    EXPECT_EQ(copies[0]->shader, original->shader);
    EXPECT_EQ(copies[0]->mainTexture(), texture);
    EXPECT_EQ(body->GetComponent<Renderer>()->sharedMaterials(), copies);

    module->EndChangeMaterial();
    EXPECT_THAT(Replacements(), IsEmpty());

    // A surplus end must not be counted. If it took the depth to -1, the next begin would only
    // bring it back to 0 and no copies would appear.
    module->EndChangeMaterial();
    module->BeginChangeMaterial();
    // Reopening brings back the same copies rather than making new ones.
    EXPECT_EQ(Replacements(), copies);
    module->EndChangeMaterial();
    EXPECT_THAT(Replacements(), IsEmpty());
}

TEST_F(SkeletonBodies, DespawnPoolsEachCopyOnceAndWithoutTextures)
{
    // Four atlas entries now lead to three distinct materials. Returning a copy once per entry
    // would put the first one into the pool twice.
    data->atlasAssets.push_back(data->atlasAssets[0]);
    const auto module = body->skeletonOverrideMaterialModule();
    module->BeginChangeMaterial();
    const Materials copies = Replacements();

    // Despawning happens with the change still open, so it has to remove the overrides itself,
    // without an EndChangeMaterial.
    body->OnDespawnToSpawnPool();
    EXPECT_TRUE(skeleton->customMaterialOverride.empty());
    // Fails if either texture is left, so clearing the main texture alone is not enough.
    EXPECT_FALSE(copies[0]->GetTexture("_MainTex") || copies[0]->GetTexture("_Mask"));

    EXPECT_EQ(body->skeletonOverrideMaterialModule(), module);
    module->BeginChangeMaterial();
    // The pooled copies are used again, in whatever order the pool hands them out.
    EXPECT_THAT(Replacements(), testing::UnorderedElementsAreArray(copies));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(SkeletonBodies, AKeyPlaysItsStateWhenItChangesAndAfterARespawn)
{
    using KeyFrames = PmrModelSkeletonAnimationKeyFrameBehaviour;
    const auto keys = body->AddComponent<KeyFrames>();
    EditorCalls::Validate(*keys);
    // Each state pairs an animation with a key value. At 0.5, which matches neither state, idle
    // keeps playing; attack starts at 1.0.
    SetField(keys, "m_AnimationStates", std::vector<KeyFrames::AnimationState>{{"idle", 0.0f}, {"attack", 1.0f}});
    const auto playedAt = [&](float value) {
        keys->m_Value = value;
        StepFrame();
        return skeleton->animationName();
    };
    EXPECT_EQ(playedAt(0.0f), "idle");
    EXPECT_EQ(playedAt(0.5f), "idle");
    EXPECT_EQ(playedAt(1.0f), "attack");

    body->OnRespawnFromSpawnPool();
    // Respawning the body cleared the animation, but the key component still remembers the value
    // 1.0 and sees no change. Only its own respawn makes the same value play again.
    EXPECT_EQ(playedAt(1.0f), "");
    keys->OnRespawnFromSpawnPool();
    EXPECT_EQ(playedAt(1.0f), "attack");
}

// Builds a settings asset from pairs of state name and animation name. An empty animation name is
// allowed and tests the fallback to the state name.
Ref<PmrSkeletonAnimationStateSetting> SettingsWithStates(const std::vector<std::pair<std::string, std::string>>& names)
{
    std::vector<Ref<PmrSkeletonAnimationState>> states;
    for (const auto& [stateName, animationName] : names)
    {
        states.emplace_back(New<PmrSkeletonAnimationState>())->stateName = stateName;
        states.back()->animationName = animationName;
    }
    const auto settings = CreateAsset<PmrSkeletonAnimationStateSetting>();
    SetField(settings, "m_AnimationStates", states);
    return settings;
}

TEST(SkeletonSettings, FindStatesByStateNameAndRefuseDuplicatesEveryTime)
{
    Ref<PmrSkeletonAnimationState> state;
    // "idle" has no animation name and so reports "idle". "attack" is only the animation of "hit",
    // so looking it up as a state fails.
    const auto settings = SettingsWithStates({{"idle", ""}, {"hit", "attack"}});
    ASSERT_TRUE(settings->GetAnimationState("idle", state));
    EXPECT_EQ(state->animationName, "idle");
    EXPECT_FALSE(settings->GetAnimationState("attack", state));

    const auto faulty = SettingsWithStates({{"idle", ""}, {"idle", ""}, {"hit", ""}});
    // The lookup is for "hit", which is unique, yet the doubled "idle" makes it raise. The second
    // call guards against a partly built index that survives the first failure and then answers.
    EXPECT_THROW(faulty->GetAnimationState("hit", state), DuplicateKeyError);
    EXPECT_THROW(faulty->GetAnimationState("hit", state), DuplicateKeyError);
}

TEST_F(SkeletonBodies, TakeTheMixTimesOfTheirSettings)
{
    const auto settings = SettingsWithStates({});
    SetField(settings, "m_SkeletonAnimationMix", std::vector<PmrSkeletonAnimationMix>{{"idle", "attack", 0.3f}});
    settings->ApplyMix(*skeleton->animationState());

    body->SetAnimation(0, "idle", true);
    EXPECT_EQ(body->SetAnimation(0, "attack", false)->mixDuration, 0.3f);
    // A mix has a direction: idle to attack takes the 0.3 set above, while the way back has no
    // entry and gets 0.1.
    EXPECT_EQ(body->SetAnimation(0, "idle", true)->mixDuration, 0.1f);
}

TEST(SkeletonRequests, ComeBackFromThePoolEmpty)
{
    const auto request = PlaySkeletonAnimationParameter::Get();
    request->setAnimationName("attack");
    request->setLoopMode(PmrLoopMode::Once);
    request->appendAnimations().push_back({.animationName = "idle"});
    request->Recycle();

    // Getting the same object back is what makes the checks below meaningful, since they read the
    // request as its next user receives it.
    ASSERT_EQ(PlaySkeletonAnimationParameter::Get(), request);
    EXPECT_EQ(request->animationName(), "");
    EXPECT_EQ(request->loopMode(), PmrLoopMode::Auto);
    EXPECT_TRUE(request->appendAnimations().empty());
}

TEST(SkeletonActors, FallBackOnTheirOwnTransformForAnUnknownRoot)
{
    const auto behaviour = AddAsleep<PmrSkeletonActorBehaviour>();
    const auto shadow = SceneObject::Create("Shadow")->transform();
    // The null entry comes first, so the search has to pass over it to reach "Shadow".
    SetField(behaviour, "m_Roots", std::vector<Ref<Transform>>{nullptr, shadow});
    EXPECT_EQ(behaviour->FindRoot("Shadow"), shadow);
    EXPECT_EQ(behaviour->FindRoot("Tail"), behaviour->transform());
}

} // namespace
} // namespace Palomir::ActorSystem
