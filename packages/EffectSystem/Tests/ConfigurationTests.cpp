/*
 * Tests the data and display helpers around effects: config rows and their lookup, buff display
 * data, the debugger that hides effects, particle groups by detail level, the singleton controller
 * and the animator state callbacks. Non-public members are set by name through SetField, much as
 * stored data would fill them. Where timing matters, the tests step frames themselves, so the
 * outcome depends on the steps taken and not on the clock.
 */
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "EffectStage.h"
#include "EffectSystem/Runtime/Manager/PmrBuffDisplayStateActionDataSource.h"
#include "EffectSystem/Runtime/Manager/PmrEffectDebugger.h"
#include "EffectSystem/Runtime/Templates/EffectStateMachineBehaviour.h"
#include "EffectSystem/Runtime/Templates/ParticleSystemControllerLOD.h"
#include "EffectSystem/Runtime/Templates/ParticleSystemLifeController.h"
#include "EffectSystem/Runtime/Templates/SingletonEffectController.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem
{

namespace
{

using namespace TestSupport;

// Fills only the id and the path; the row builds its identity from these two when it is first
// asked for.
Ref<PmrEffectConfig> Row(int id, std::string path)
{
    const auto row = New<PmrEffectConfig>();
    SetField(row, "m_Id", id);
    SetField(row, "m_AssetPath", std::move(path));
    return row;
}

TEST(EffectConfigs, MakeTheirGuidOnceAndLoadOnePathAtEveryLevel)
{
    const auto row = Row(7, "fx/hit");
    EXPECT_EQ(row->GetGUID(), "7@fx/hit");
    // The path changes after the identity was built: the identity stays as it was, while the path
    // getters give the new value.
    SetField(row, "m_AssetPath", std::string("fx/other"));
    EXPECT_EQ(row->GetGUID(), "7@fx/hit");
    EXPECT_EQ(row->GetAssetPathLOD(3), "fx/other");
    EXPECT_EQ(row->GetGroupName(), "");

    const auto stored = Row(8, "fx/stored");
    SetField(stored, "m_GUID", std::string("kept"));
    EXPECT_EQ(stored->GetGUID(), "kept"); // A row's stored identity is its own; only an empty one is built.
}

TEST(EffectConfigs, AreFoundByIdThroughTheManagersCache)
{
    const auto asset = New<PmrEffectConfigAsset>();
    SetField(asset, "m_Config", std::vector{Row(1, "a"), Row(2, "b")});
    // The test never hands the asset to the manager, so the rows have to reach it by way of
    // OnPreload and InitConfig.
    asset->OnPreload();
    const auto manager = New<PmrEffectManager>();
    manager->InitConfig();
    Ref<IEffectInfo> info;
    ASSERT_TRUE(manager->GetEffectInfo(2, info));
    EXPECT_EQ(info->GetAssetPath(), "b");
    EXPECT_FALSE(manager->GetEffectInfo(3, info));
    // info still held row 2 from the successful look-up, so a failed one has to clear it.
    EXPECT_EQ(info, nullptr);
    SetField(asset, "m_Config", std::vector{Row(3, "c")});
    EXPECT_EQ(manager->GetEffectInfo(3), nullptr); // The table was built on the first look-up.
    EXPECT_EQ(manager->GetEffectInfo(2)->GetAssetPath(), "b");
}

TEST(BuffDisplayData, LinkRowsToTheirAssetAndFindTheirEngineObjects)
{
    const auto source = New<PmrBuffDisplayStateActionDataSource>();
    const auto row = New<PmrBuffDisplayJsonData>();
    const auto unlinked = New<PmrBuffDisplayJsonData>();
    source->setBuffDisplayData({row, unlinked});
    source->setEngineObjectReference(
        {PmrEngineObjectReference(SceneObject::CreateTemplate("Glow"), PmrEngineObjectType::TypeTemplate, "glow")});
    PmrEngineObjectReference found;
    row->engineObjectIndex = 0;
    EXPECT_FALSE(row->GetEngineObject(found)); // Not linked yet.
    // Reading the list is what links its rows to the asset; setting it did not. The second read
    // shows that linking again does no harm.
    source->buffDisplayData();
    source->buffDisplayData();
    // The link has to be locked before use, so a row does not keep its asset alive.
    EXPECT_EQ(row->source.Lock(), source);
    ASSERT_TRUE(row->GetEngineObject(found));
    EXPECT_EQ(found.name(), "glow");
    // With a single reference only index 0 is valid; 1 is just past the end. A failed look-up also
    // overwrites the result with the empty reference, so the glow found earlier does not linger.
    for (const int index : {-1, 1, -2})
    {
        row->engineObjectIndex = index;
        EXPECT_FALSE(row->GetEngineObject(found)) << index;
        EXPECT_EQ(found.name(), PmrEngineObjectReference::k_Empty().name());
    }

    source->setChangeMaterial({PmrBuffChangeMaterial{"Dissolve", "burn", "body"}});
    source->setPlayStartIcon({PmrBuffPlayIcon{"stun", 0, 0.0f, ""}});
    // Clear is not a full reset: the material change survives it, while the icons and the rows go.
    source->Clear();
    EXPECT_EQ(source->changeMaterial().size(), 1u);
    EXPECT_TRUE(source->playStartIcon().empty());
    EXPECT_TRUE(source->buffDisplayData().empty());
}

TEST(EffectDebugger, HidesTemplatesHandedToItAndRestoresOnlyLiveOnesInPlay)
{
    EffectStage stage;
    // Differs from layer 0, where new objects start, and from the 3 used below, so each layer seen
    // later has one explanation.
    PmrEffectDebugger::setInvisibleLayer(31);
    const auto first = stage.Play(stage.Request());
    const auto template_ = EffectStage::MakeTemplate();
    const auto renderer = SceneObject::Create("Mesh", template_->transform())->AddComponent<MeshRenderer>();
    PmrEffectDebugger::ApplyDebug(first, template_->sceneObject());
    EXPECT_EQ(renderer->sceneObject()->layer(), 0); // Switched off: nothing.
    EXPECT_EQ(PmrEffectDebugger::hiddenCount(), 0);

    PmrEffectDebugger::setHideEffect(true);
    // The mesh itself was on layer 0. Getting 3 back at the end shows that restoring uses the
    // effect's renderLayer and not the layer found when hiding.
    first->renderLayer = 3;
    PmrEffectDebugger::ApplyDebug(first, template_->sceneObject());
    const auto second = stage.Play(stage.Request());
    const auto other = EffectStage::MakeTemplate();
    const auto otherRenderer = SceneObject::Create("Mesh", other->transform())->AddComponent<MeshRenderer>();
    PmrEffectDebugger::ApplyDebug(second, other->sceneObject());
    EXPECT_EQ(renderer->sceneObject()->layer(), 31);
    // Destroyed while hidden: its entry still counts until the restore, which then drops it and
    // leaves its mesh on layer 31.
    second->DestroyEffect();

    PmrEffectDebugger::setHideEffect(false); // Not in play: only stored.
    EXPECT_EQ(PmrEffectDebugger::hiddenCount(), 2);
    PmrGameFrame::isPlaying = true;
    // The stored value is already false from the call above, so the setter must do its restoring
    // even when the value does not change.
    PmrEffectDebugger::setHideEffect(false);
    EXPECT_EQ(renderer->sceneObject()->layer(), 3);
    EXPECT_EQ(otherRenderer->sceneObject()->layer(), 31);
    EXPECT_EQ(PmrEffectDebugger::hiddenCount(), 0);
}

TEST(ParticleLODGroups, ShowOnlyTheGroupOfTheLevelAndFollowItsChanges)
{
    LogCapture log;
    // Created inactive so that the groups can be set before the component starts and reads them.
    const auto lod = AddAsleep<ParticleSystemControllerLOD>("Effect");
    std::vector<Ref<SceneObject>> objects;
    for (const char* name : {"A", "B", "C", "Shared"})
    {
        objects.push_back(SceneObject::Create(name, lod->transform()));
    }
    std::vector<ParticleSystemControllerLOD::LODGroup> groups(3);
    // The last object belongs to groups 0 and 1. Going from one to the other must leave it on,
    // which fails if the old group is switched off after the new one is switched on.
    groups[0].sceneObjects = {objects[0], objects[3]};
    groups[1].sceneObjects = {objects[1], objects[3]};
    groups[2].sceneObjects = {objects[2]};
    SetField(lod, "m_LODGroup", groups);
    lod->sceneObject()->SetActive(true);
    StepFrame(); // Starts at the current level, 0.
    // One digit per object in creation order: 1001 means that A and the shared object are active.
    const auto active = [&] {
        std::string result;
        for (const Ref<SceneObject>& object : objects)
        {
            result += object->activeSelf() ? '1' : '0';
        }
        return result;
    };
    EXPECT_EQ(active(), "1001");
    EffectSystemLocator::OnEffectLODChanged(1, 3);
    EXPECT_EQ(active(), "0101");
    EffectSystemLocator::OnEffectLODChanged(2, 3);
    EXPECT_EQ(active(), "0010");
    // Three groups cover levels 0 to 2, so level 3 has none: everything is switched off and the
    // change is logged.
    EffectSystemLocator::OnEffectLODChanged(3, 3);
    EXPECT_EQ(active(), "0000");
    EXPECT_TRUE(log.Contains("ParticleSystemControllerLOD ChangeLODSetting 3 3"));

    // While disabled, the component does not follow level changes, so the return to level 0 passes
    // it by.
    lod->setEnabled(false);
    EffectSystemLocator::OnEffectLODChanged(0, 3);
    EXPECT_EQ(active(), "0000");
    lod->setEnabled(true);
    EXPECT_TRUE(lod->isRegistered());
    EXPECT_EQ(active(), "0000"); // Not read again until it starts.
    EffectSystemLocator::OnEffectLODChanged(0, 3);
    EXPECT_EQ(active(), "1001");
}

TEST(SingletonEffects, SleepAfterADelayUnlessWokenAndHideWhatTheyShowAgain)
{
    LogCapture log;
    const auto template_ = EffectStage::MakeTemplate<ParticleSystemLoopController>();
    template_->SleepDelay = 5.0f; // Its delayed end stays off for the length of the test.
    // Added to the object that already carries the template, because the controller's Awake looks
    // the template up there.
    const auto singleton = template_->sceneObject()->AddComponent<SingletonEffectController>();
    const auto renderer = SceneObject::Create("Mesh", template_->transform())->AddComponent<MeshRenderer>();
    singleton->Show(); // Before any hide: wakes, touches nothing.
    EXPECT_EQ(template_->awakeState(), AwakeState::eAwake);
    EXPECT_TRUE(renderer->enabled());

    singleton->DelayGotoSleep(0.5f);
    StepSeconds(0.2f);
    // Wakes after 0.2 of the 0.5 seconds. The full second that follows would run out the delay if
    // the timer were still going.
    singleton->Wakeup();
    StepSeconds(1.0f);
    EXPECT_EQ(singleton->state(), SingletonEffectController::eEffectState::eAwaken);
    EXPECT_EQ(template_->awakeState(), AwakeState::eAwake);

    singleton->DelayGotoSleep(0.5f);
    // Has to go past 0.5 and not just reach it, since the controller compares strictly.
    StepSeconds(0.56f);
    EXPECT_EQ(singleton->state(), SingletonEffectController::eEffectState::eGoingtoSleep);
    EXPECT_EQ(template_->awakeState(), AwakeState::eSleep);
    // Called by hand here in place of the game or an animation event; until then the template
    // sleeps but the mesh is still enabled.
    singleton->DoInactiveAfterSleep(template_);
    EXPECT_FALSE(renderer->enabled());
    singleton->Sleep(); // Not awake: nothing.
    singleton->Wakeup();
    // The hide above recorded this renderer, which is how waking finds it again.
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(singleton->state(), SingletonEffectController::eEffectState::eAwaken);
}

TEST(EffectStateMachines, ReportEnteringAndLeavingTheirState)
{
    const auto behaviour = New<EffectStateMachineBehaviour>();
    std::vector<std::string> heard;
    behaviour->OnStateEnter(nullptr, {}, 0); // No callbacks: nothing.
    behaviour->mOnStateEnter = [&](const Ref<Animator>&, const AnimatorStateInfo& info, int layer) {
        heard.push_back("enter " + std::to_string(layer));
    };
    behaviour->mOnStateLeave = [&](const Ref<Animator>&, const AnimatorStateInfo&, int layer) {
        heard.push_back("leave " + std::to_string(layer));
    };
    // Both callbacks write to one list, so the check covers their order as well as the layer
    // passed on.
    behaviour->OnStateEnter(nullptr, {}, 1);
    behaviour->OnStateExit(nullptr, {}, 1);
    EXPECT_THAT(heard, testing::ElementsAre("enter 1", "leave 1"));
}

} // namespace

} // namespace Palomir::EffectSystem
