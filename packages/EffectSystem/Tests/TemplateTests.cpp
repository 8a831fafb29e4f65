/*
 * Exercises effect templates and their controllers from waking to destruction or return to the
 * pool. Waking and sleeping change the state at once, but the controllers end later, after a life
 * or a delay that real frames must play out. A template without a pool is destroyed at its end,
 * which shows as its reference turning false. Private authored fields are filled by name through
 * SetField, mostly before the setup or wake call that needs them.
 */
#include "EffectStage.h"
#include "EffectSystem/Runtime/Templates/ParticleSystemAnimatorController.h"
#include "EffectSystem/Runtime/Templates/ParticleSystemLifeController.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SortingLayer.h"
#include "Skeletal/BoneFollower.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem
{

namespace
{

using namespace TestSupport;

TEST(EffectTemplates, MakeATimeScaleModuleOnlyForAScaleOtherThanOne)
{
    LogCapture log;
    const auto template_ = EffectStage::MakeTemplate();
    const auto particles = SceneObject::Create("Sparks", template_->transform())->AddComponent<ParticleSystem>();
    // A scale of 1 may be skipped only while no module exists. After 0.5 the way back to 1 has to
    // pass through the module, or the particles would keep running at half speed.
    template_->SetTimeScale(1.0f);
    EXPECT_FALSE(template_->hasTimeScaleModule());
    template_->SetTimeScale(0.5f);
    EXPECT_TRUE(template_->hasTimeScaleModule());
    EXPECT_FLOAT_EQ(particles->simulationSpeed, 0.5f);
    template_->SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(particles->simulationSpeed, 1.0f);
    EXPECT_FLOAT_EQ(template_->timeScale(), 1.0f);
}

TEST(EffectTemplates, NameBonesByTheLastPartOfTheirNodesName)
{
    // The name is cut after its last underscore, so "root_arm_l" gives "l". An underscore at the
    // very start or end leaves no usable split, and the whole name is kept.
    for (const auto& [node, bone] : std::vector<std::pair<std::string, std::string>>{
             {"root_arm_l", "l"}, {"_arm", "_arm"}, {"arm_", "arm_"}, {"arm", "arm"}, {"", ""}})
    {
        EXPECT_EQ(PmrEffectAssetBehaviour::GetBoneName(node), bone) << node;
    }
}

TEST(EffectTemplates, BindTheirBoneFollowersToASkeleton)
{
    LogCapture log;
    const auto template_ = EffectStage::MakeTemplate();
    const auto follower = SceneObject::Create("fx_hand", template_->transform())->AddComponent<BoneFollower>();
    TestSupport::SetField(template_, "boneFollowers", std::vector<Ref<Component>>{follower});
    const auto skeleton = SceneObject::Create("Hero")->AddComponent<SkeletonRenderer>();
    // Binding sets both the skeleton and the bone, whose name comes from the follower's own node:
    // "fx_hand" becomes "hand".
    template_->BindBoneFollower(skeleton);
    EXPECT_EQ(follower->skeletonRenderer, skeleton);
    EXPECT_EQ(follower->boneName, "hand");
}

TEST(EffectTemplates, SortOnlyTheLayerNamesWhenTheirLayerIsZero)
{
    SortingLayer::Add("Front");
    const auto template_ = EffectStage::MakeTemplate();
    const auto renderer = SceneObject::Create("Mesh", template_->transform())->AddComponent<MeshRenderer>();
    renderer->sceneObject()->setLayer(2);
    template_->SetupOnce();
    // The last argument is the layer, and zero means that just the sorting layer name is applied.
    // The order 7 is ignored too: the renderer keeps order 0 and its object stays on layer 2.
    template_->ResetSortInfo("Front", 7, 0);
    template_->ResetRendererSorting();
    EXPECT_EQ(renderer->sortingLayerName(), "Front");
    EXPECT_EQ(renderer->sceneObject()->layer(), 2);
    EXPECT_EQ(renderer->sortingOrder, 0);
}

TEST(EffectTemplates, ScaleByDistanceThroughTheirScaleNodesOrTheirRoot)
{
    const auto template_ = EffectStage::MakeTemplate();
    // Without scale nodes the value goes straight into the root's z scale. A respawn must undo it,
    // or a pooled template would start its next use stretched.
    template_->SetDistanceZScale(2.0f);
    EXPECT_THAT(template_->transform()->localScale(), IsNear(Vector3(1, 1, 2)));
    template_->OnRespawnFromSpawnPool();
    EXPECT_THAT(template_->transform()->localScale(), IsNear(Vector3(1, 1, 1)));

    const auto scaled = EffectStage::MakeTemplate();
    const auto nodes = scaled->sceneObject()->AddComponent<EM_DistanceScaleBehaviour>();
    const Ref<Transform> node = SceneObject::Create("Beam", scaled->transform())->transform();
    EM_DistanceScaleBehaviour::ScalableNode scalable;
    scalable.minScale = {1, 1, 1};
    scalable.maxScale = {1, 1, 5};
    scalable.node = node;
    TestSupport::SetField(nodes, "m_ScalableNodes", std::vector{scalable});
    TestSupport::SetField(scaled, "m_DistanceScaleBehaviour", nodes);
    scaled->SetupOnce();
    // With scale nodes the value is a fraction between the two scales: z = 1 + (5 - 1) * 0.5 = 3.
    // The root must stay at 1, as the node is its child and would otherwise be scaled twice.
    scaled->SetDistanceZScale(0.5f);
    EXPECT_THAT(node->localScale(), IsNear(Vector3(1, 1, 3)));
    EXPECT_THAT(scaled->transform()->localScale(), IsNear(Vector3(1, 1, 1)));
    scaled->OnRespawnFromSpawnPool();
    EXPECT_THAT(node->localScale(), IsNear(Vector3(1, 1, 1)));
}

TEST(EffectTemplates, WakeOnceAndSleepOnce)
{
    LogCapture log;
    const auto template_ = EffectStage::MakeTemplate();
    template_->Wakeup(-1.0f, false);
    template_->Wakeup(-1.0f, false);
    EXPECT_EQ(log.Count("Spark has already awaken"), 1);
    // The true flag wakes it again without a complaint. The shorter text also matches the earlier
    // message, so a count of 1 means nothing was added.
    template_->Wakeup(-1.0f, true);
    EXPECT_EQ(log.Count("has already awaken"), 1);
    template_->Sleep(); // No effect and no pool: the template is destroyed.
    EXPECT_EQ(template_->awakeState(), AwakeState::eSleep);
    StepFrame();
    EXPECT_FALSE(template_);
}

TEST(EffectTemplates, AKilledTemplateLeavesItsParentAndIsDestroyedAfterItsSleepDelay)
{
    LogCapture log;
    const Ref<Transform> holder = SceneObject::Create("Holder")->transform();
    const auto looping = EffectStage::MakeTemplate<ParticleSystemLoopController>();
    looping->transform()->SetParent(holder);
    looping->Wakeup(-1.0f, false);
    looping->SleepDelay = 0.3f;
    // The template leaves its parent at once, so the holder can be reused or destroyed while the
    // 0.3 s run: still there after 0.2 s, gone after 0.4 s.
    looping->Kill(); // Sleeps, and is destroyed once the delay has passed.
    EXPECT_EQ(looping->transform()->parent(), nullptr);
    StepSeconds(0.2f);
    EXPECT_TRUE(looping);
    StepSeconds(0.2f);
    EXPECT_FALSE(looping);
}

TEST(EffectTemplates, ALifeControllerSleepsWhenItsScaledLifeRunsOut)
{
    LogCapture log;
    const auto template_ = EffectStage::MakeTemplate<ParticleSystemLifeController>();
    template_->SetTimeScale(2.0f);
    // At double speed a life of 1 s lasts 0.5 s of real time, so the checks at 0.48 s and 0.54 s
    // sit close on either side. A negative life, as further down, sets no limit.
    template_->Wakeup(1.0f, false);
    StepSeconds(0.48f);
    EXPECT_EQ(template_->awakeState(), AwakeState::eAwake);
    StepSeconds(0.06f);
    EXPECT_FALSE(template_);

    const auto endless = EffectStage::MakeTemplate<ParticleSystemLifeController>();
    endless->Wakeup(-1.0f, false);
    StepSeconds(3.0f);
    EXPECT_EQ(endless->awakeState(), AwakeState::eAwake);
}

TEST(EffectTemplates, ALoopControllerEndsItsDelayAfterSleepUnlessWokenAgain)
{
    LogCapture log;
    const auto disabled = EffectStage::MakeTemplate<ParticleSystemLoopController>();
    // A disabled controller does not wait out a delay, so Sleep has to end it directly.
    disabled->setEnabled(false);
    disabled->Sleep();
    StepFrame();
    EXPECT_FALSE(disabled); // Ended at once.

    const auto looping = EffectStage::MakeTemplate<ParticleSystemLoopController>();
    looping->Wakeup(-1.0f, false);
    // Waking after 0.3 s falls inside the delay and must cancel the pending end; the full second
    // after it would otherwise have destroyed the template. The next Sleep starts a whole new
    // delay, which is over within 0.56 s.
    looping->Sleep();
    StepSeconds(0.3f);
    looping->Wakeup(-1.0f, false);
    StepSeconds(1.0f);
    EXPECT_TRUE(looping);
    looping->Sleep();
    StepSeconds(0.56f);
    EXPECT_FALSE(looping);

    const auto inactive = EffectStage::MakeTemplate<ParticleSystemLoopController>();
    inactive->sceneObject()->SetActive(false);
    // Waking an inactive object is reported in the log.
    inactive->DOWakeup(false);
    EXPECT_EQ(log.Count("DoWakeup should be called when activeSelf == true"), 1);
}

TEST(EffectTemplates, AnArrowControllerHidesItsArrowBeforeItEnds)
{
    LogCapture log;
    const auto arrows = EffectStage::MakeTemplate<ParticleSystemArrowController>();
    const Ref<SceneObject> arrow = SceneObject::Create("Arrow", arrows->transform());
    TestSupport::SetField(arrows, "mArrow", arrow);
    TestSupport::SetField(arrows, "mDelayHideArrowTime", 0.2f);
    arrows->Wakeup(-1.0f, false);
    // The arrow has its own delay of 0.2 s, shorter than the controller's, so at 0.26 s it is
    // hidden while the controller is still there to be woken.
    arrows->Sleep();
    StepSeconds(0.26f);
    EXPECT_FALSE(arrow->activeSelf());
    arrows->Wakeup(-1.0f, false); // Cancels the end; the arrow shows again.
    EXPECT_TRUE(arrow->activeSelf());
    StepSeconds(1.0f);
    EXPECT_TRUE(arrows);
}

TEST(EffectTemplates, ALifeFaderStopsAndRestartsItsEmitters)
{
    LogCapture log;
    const auto fader = EffectStage::MakeTemplate<ParticleSystemLifeFader>();
    const auto looping = fader->sceneObject()->AddComponent<ParticleSystem>();
    // Collects the particle system into StopEmission, the list that Sleep works through. Sleep
    // turns off emission and looping so that live particles can fade out; waking must turn
    // emission on and play again, or the effect would return empty.
    fader->AutoFetchFadeout();
    ASSERT_EQ(fader->StopEmission.size(), 1u);
    fader->Wakeup(-1.0f, false);
    fader->Sleep();
    EXPECT_FALSE(looping->emissionEnabled);
    EXPECT_FALSE(looping->loop);
    fader->Wakeup(-1.0f, false);
    EXPECT_TRUE(looping->emissionEnabled);
    EXPECT_TRUE(looping->isPlaying());
}

TEST(EffectTemplates, AnAnimatorControllerLeavesThroughItsAnimator)
{
    LogCapture log;
    // The hash has to be set up before it is read.
    ParticleSystemAnimatorController::InitHash();
    EXPECT_EQ(ParticleSystemAnimatorController::leaveHash(), Animator::StringToHash("bLeave"));
    const Ref<SceneObject> root = SceneObject::Create("Burst");
    root->AddComponent<Animator>();
    const auto controller = root->AddComponent<ParticleSystemAnimatorController>();
    controller->Wakeup(-1.0f, false);
    controller->Sleep();
    // The leave animation gets time to play: the controller is still there after 0.3 s and gone by
    // 0.6 s.
    StepSeconds(0.3f);
    EXPECT_TRUE(controller);
    StepSeconds(0.3f);
    EXPECT_FALSE(controller);
}

TEST(EffectTemplates, PauseOnlyTheirRunningParticleSystemsAndResumeThem)
{
    LogCapture log;
    const auto template_ = EffectStage::MakeTemplate();
    const auto system = SceneObject::Create("Sparks", template_->transform())->AddComponent<ParticleSystem>();
    template_->PauseParticleSystems();
    EXPECT_TRUE(system->isPaused());
    EXPECT_TRUE(template_->runtimePauseParticleSystems());
    // Respawning resumes what was paused and clears the flag, so a template paused in its last use
    // does not come back frozen.
    template_->OnRespawnFromSpawnPool();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(template_->runtimePauseParticleSystems());
}

TEST(EffectTemplates, ForgetExplicitSortingAndTheirTrailsWhenTheyGoBackToTheirPool)
{
    LogCapture log;
    const auto template_ = EffectStage::MakeTemplate();
    const auto trail = SceneObject::Create("Tail", template_->transform())->AddComponent<TrailRenderer>();
    TestSupport::SetField(template_, "m_HasTrailRenderer", true);
    // The trails are gathered here, when the pool creates the template, so the flag that says
    // there are any must be set beforehand.
    template_->OnCreateFromSpawnPool(nullptr);
    ASSERT_EQ(template_->trailRenderers().size(), 1u);
    template_->ResetSortInfo("Front", 1, 3);
    template_->Wakeup(-1.0f, false);
    // Going back to the pool drops what belonged to this use. The state becomes eNone instead of
    // eSleep, and the trail is cleared, because old points would draw a streak from the last place
    // to the next one.
    template_->OnDespawnToSpawnPool();
    EXPECT_FALSE(template_->resetSort());
    EXPECT_EQ(template_->awakeState(), AwakeState::eNone);
    EXPECT_EQ(trail->clearCount(), 1);
}

} // namespace

} // namespace Palomir::EffectSystem
