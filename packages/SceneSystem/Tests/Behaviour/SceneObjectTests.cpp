/*
 * Drives the streamed scene behaviours through real frames and checks what they report to the
 * services around them. The two service doubles are installed through SceneSystemLocator before
 * the component under test wakes, because registration happens on activation. Components that need
 * private fields set are added asleep, filled in through SetField and only then activated. Time
 * moves only when a test steps frames or seconds, so each countdown is checked on both sides of
 * its limit.
 */
#include "Base/Errors.h"
#include "Core/Runtime/Scripts/IPmrBehaviourScript.h"
#include "SceneSystem/Runtime/Behaviour/SceneObjectBehaviour.h"
#include "SceneSystem/Runtime/MiniGame/PmrSEMiniGameBehaviour.h"
#include "SceneSystem/Runtime/Services/HotfixMapManagerService.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

/// Records the triggered objects registered with it.
class TriggerMapManager final : public AbstractHotfixMapManagerService
{
public:
    void AddTriggerredObj(std::int32_t index, const Ref<DynamicObjBase>& obj) override
    {
        calls.push_back(Format("add {0}", index));
        (void)obj;
    }
    void RemoveTriggerredObj(std::int32_t index, const Ref<DynamicObjBase>&) override
    {
        calls.push_back(Format("remove {0}", index));
    }
    bool DetectGroundHeight(float, float, HeightChunkMap&) override { return false; }
    void Release() override {}

    // Adds and removes share one list in call order, so a single comparison checks the indices and
    // the order between the calls.
    std::vector<std::string> calls;
};

// Holds the sources registered at the moment. A removal erases the entry, so an empty list after a
// sound has ended proves that it took its source out again.
class SoundRegistry final : public ISceneAudioSourceService
{
public:
    void AddSceneSound(const Ref<AudioSource>& source) override { sources.push_back(source); }
    void RemoveSceneSound(const Ref<AudioSource>& source) override { std::erase(sources, source); }

    std::vector<Ref<AudioSource>> sources;
};

// Builds the object asleep so that the index, the remove time and the children are in place before
// activation. Setting the index after SetActive(true) would be too late for the registration made
// on waking.
template <class T>
Ref<T> AddDynamic(std::int32_t index, float removeTime, int children)
{
    const Ref<T> dynamic = AddAsleep<T>("Dynamic");
    SetField(dynamic, "_index", index);
    SetField(dynamic, "_removeTime", removeTime);
    for (int child = 0; child < children; ++child)
    {
        SceneObject::Create("Child", dynamic->transform());
    }
    dynamic->sceneObject()->SetActive(true);
    return dynamic;
}

TEST(SceneObjectBehaviour, ShowsHidesAndDestroysItsObject)
{
    const Ref<SceneObjectBehaviour> object = SceneObject::Create("Streamed")->AddComponent<SceneObjectBehaviour>();
    object->SetObjActive(false);
    EXPECT_FALSE(object->IsObjActive());
    object->SetObjActive(true);
    EXPECT_TRUE(object->IsObjActive());

    // The reference is kept past the destruction on purpose: it tests false once its object is
    // gone, which is how these tests observe the end of an object.
    const Ref<SceneObject> owner = object->sceneObject();
    object->DestroyObj();
    StepFrame();
    EXPECT_FALSE(owner);
}

TEST(DynamicObjBase, RegistersUnderAPositiveIndexForItsWholeLife)
{
    const Ref<TriggerMapManager> manager = New<TriggerMapManager>();
    SceneSystemLocator::setMapManagerService(manager);
    const Ref<DynamicObjBase> registered = AddDynamic<DynamicObjBase>(3, 1.0f, 0);
    // Index 0 is the boundary case. The exact list expected below holds only the entries for index
    // 3, so this object must cause neither an add nor a remove.
    const Ref<DynamicObjBase> unindexed = AddDynamic<DynamicObjBase>(0, 1.0f, 0);
    DestroyImmediate(registered->sceneObject());
    DestroyImmediate(unindexed->sceneObject());

    EXPECT_THAT(manager->calls, testing::ElementsAre("add 3", "remove 3"));
}

TEST(DynamicObjBase, ClearsItsChildrenOnceItsRemoveTimeHasPassed)
{
    const Ref<DynamicObjBase> dynamic = AddDynamic<DynamicObjBase>(-1, 0.05f, 2);
    // AddDynamic leaves the object active, so it is hidden first to make the SetObjActive(true)
    // below a real change.
    dynamic->sceneObject()->SetActive(false);
    dynamic->SetObjActive(true);
    EXPECT_TRUE(dynamic->IsObjActive());
    StepFrame(0.03f);
    // Showing an object that is already shown must not restart its count: the passed time stays at
    // 0.03 instead of going back to 0.
    dynamic->SetObjActive(true);
    EXPECT_FLOAT_EQ(dynamic->passTime(), 0.03f);
    EXPECT_EQ(dynamic->transform()->childCount(), 2);

    // The total is now 0.03 + 0.03 = 0.06, past the remove time of 0.05. One further frame runs
    // before the children are counted.
    StepFrame(0.03f);
    StepFrame();
    EXPECT_FALSE(dynamic->activeObj());
    EXPECT_EQ(dynamic->transform()->childCount(), 0);
    // Only the children go; the object that held them stays.
    EXPECT_TRUE(dynamic->sceneObject());
}

TEST(DynamicObjBase, WithNoRemoveTimeItClearsOnItsNextFrame)
{
    const Ref<DynamicObjBase> dynamic = AddDynamic<DynamicObjBase>(-1, 0.0f, 1);
    dynamic->SetObjActive(true);
    StepFrame();
    StepFrame();
    EXPECT_EQ(dynamic->transform()->childCount(), 0);
}

TEST(SceneSoundObj, RegistersItsSourceAndEndsAfterBeingMarkedForTheKillTime)
{
    const Ref<SoundRegistry> registry = New<SoundRegistry>();
    SceneSystemLocator::setSceneAudioSourceService(registry);
    const Ref<TriggerMapManager> manager = New<TriggerMapManager>();
    SceneSystemLocator::setMapManagerService(manager);
    const Ref<SceneSoundObj> sound = AddAsleep<SceneSoundObj>("Sound");
    const Ref<AudioSource> source = sound->AddComponent<AudioSource>();
    SetField(sound, "_index", std::int32_t{4});
    sound->sceneObject()->SetActive(true);
    ASSERT_EQ(registry->sources.size(), 1u);
    EXPECT_EQ(registry->sources[0], source);
    // Index 4 is positive, yet a sound object must not register with the map manager as a plain
    // DynamicObjBase would.
    EXPECT_TRUE(manager->calls.empty());

    const Ref<SceneObjConfig::AudioSourceData> data = New<SceneObjConfig::AudioSourceData>();
    data->loop = true;
    data->volume = 0.5f;
    data->minDistance = 2.0f;
    data->maxDistance = 40.0f;
    data->priority = 64;
    sound->SetAudioSourceData(data);
    // Null data must leave the settings applied just before untouched, which the checks below
    // confirm.
    sound->SetAudioSourceData(nullptr);
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->volume(), 0.5f);
    EXPECT_EQ(source->minDistance, 2.0f);
    EXPECT_EQ(source->maxDistance, 40.0f);
    EXPECT_EQ(source->priority, 64);

    const Ref<SceneObject> owner = sound->sceneObject();
    sound->SetObjActive(false);
    EXPECT_TRUE(sound->removeMark());
    StepSeconds(20.0f);
    EXPECT_TRUE(owner); // hidden objects do not count down

    // The object is activated directly, not through SetObjActive, so the mark stays and the count
    // can run. After 9 seconds it is still there; after 9 + 1.5 = 10.5 it is gone.
    owner->SetActive(true);
    StepSeconds(9.0f);
    EXPECT_TRUE(owner);
    StepSeconds(1.5f);
    EXPECT_FALSE(owner);
    EXPECT_TRUE(registry->sources.empty());
}

TEST(SceneSoundObj, ShowingItAgainClearsTheMark)
{
    SceneSystemLocator::setSceneAudioSourceService(New<SoundRegistry>());
    const Ref<SceneSoundObj> sound = SceneObject::Create("Sound")->AddComponent<SceneSoundObj>();
    sound->SetObjActive(true);
    EXPECT_FALSE(sound->removeMark());
    sound->SetObjActive(false);
    sound->SetObjActive(true);
    EXPECT_FALSE(sound->removeMark());
    // This is longer than the 10.5 seconds by which the marked sound of the previous test had
    // ended, so survival shows that the mark was cleared.
    StepSeconds(11.0f);
    EXPECT_TRUE(sound->sceneObject());
}

TEST(PmrSEMiniGameBehaviour, HandsItselfToItsScriptOptionWhenWokenAndWhenAsked)
{
    const Ref<PmrSEMiniGameBehaviour> host = SceneObject::Create("MiniGame")->AddComponent<PmrSEMiniGameBehaviour>();
    host->OnScriptAwake();
    EXPECT_FALSE(host->targetScript);

    // The named type does not exist, so the error shows that the host really consulted its option.
    // With no option set, the call above leaves targetScript empty without throwing.
    SetField(host, "m_ScriptTypeCreateOption",
             std::optional<PmrScriptCreateOption>(PmrScriptCreateOption{.scriptTypeName = "No.Such.Script"}));
    EXPECT_THROW(host->OnScriptAwake(), FileNotFoundError);
}

} // namespace
} // namespace Palomir
