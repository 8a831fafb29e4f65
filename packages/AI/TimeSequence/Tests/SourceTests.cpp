/*
 * Checks stored sources from creation to lookup: sharing of templates and runtimes by GUID, saving
 * clips as records, finding runtimes and data by key, and loading dependencies. Sources need an
 * installed `RecordStore` before they can create runtimes, and private fields are filled through
 * `SetField` in place of authored assets.
 */
#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntimeSourceCollectionGroup.h"
#include "AI/TimeSequence/Tests/Sequences.h"
#include "AssetPackageSupport/Runtime/Handles/AssetHandleHolder.h"
#include "ContentSupport/TestContent.h"
#include "Core/Runtime/Checksums/PmrUtils.h"
#include "Engine/Application/Application.h"
#include "Engine/Scenes/Instantiate.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using Collection = PmrTimeSequenceRuntimeSourceCollection;

TEST(TimeSequenceSource, SourcesOfOneGuidShareTemplateAndPool)
{
    const auto first = MakeSource("guid");
    // No store is installed at this point, so a runtime cannot be made. This check has to come
    // before `Install`.
    EXPECT_THROW(first->CreateTimeSequenceRuntime(), NullReferenceError);

    const auto store = RecordStore::Install();
    const auto second = MakeSource("guid");
    const auto runtime = first->CreateTimeSequenceRuntime();
    const auto other = second->CreateTimeSequenceRuntime();
    // One load serves both sources because they carry the same GUID. Each runtime still gets its
    // own clips, and these point to the source that created them.
    EXPECT_EQ(store->loads, 1);
    EXPECT_FALSE(runtime->clips.at(0) == other->clips.at(0));
    EXPECT_TRUE(other->clips[0]->timeSequenceSource() == second);

    runtime->clips[0]->Evaluate(9.0f, false);
    runtime->RecycleCache();
    EXPECT_TRUE(second->CreateTimeSequenceRuntime() == runtime);
    // Recycling does not rewind a runtime: it comes back with its clip still finished, and `Reset`
    // is what returns the clip to `None`.
    EXPECT_EQ(runtime->clips[0]->CurrentState(), PmrEvaluateState::Finished);
    runtime->Reset();
    EXPECT_EQ(runtime->clips[0]->CurrentState(), PmrEvaluateState::None);

    // This reference keeps the clip alive after `Release` empties the list, so its link to the
    // runtime can be checked.
    const auto clip = runtime->clips[0];
    runtime->Release();
    EXPECT_TRUE(runtime->clips.empty());
    EXPECT_FALSE(clip->timeSequenceRuntime());
}

TEST(TimeSequenceSource, SavesItsClipsAsRecords)
{
    // Records can be written only on an editor platform.
    Application::environment().platform = RuntimePlatform::LinuxEditor;
    const auto store = RecordStore::Install();
    const auto source = MakeSource("guid");
    // No clips have been loaded, so saving is skipped and the stored record stays as it was.
    source->SaveClips();
    EXPECT_EQ(store->saves, 0);

    source->sourceClips().emplace_back(ProbeClip::Make("edited", 2.0f, 1.0f));
    source->SaveClips();
    EXPECT_EQ(store->saves, 1);
    // Saving replaces the records: the count stays 1, and the entry now holds "edited" where "a"
    // was.
    ASSERT_EQ(source->clipSource().size(), 1U);
    EXPECT_EQ(source->clipSource()[0].clipTypeId, PmrUtils::StringToID("Palomir.ProbeClip"));
    EXPECT_EQ(source->clipSource()[0].FromJson<ProbeClip>()->name, "edited");
}

TEST(TimeSequenceSource, GroupFindsRuntimesAndReportsWhatIsMissing)
{
    RecordStore::Install();
    const auto source = MakeSource("guid");
    source->eventId = 2;
    source->eventName = "cast";
    const auto authored = CreateAsset<Collection>();
    SetField(authored, "m_IntId", 7);
    // The source without the wanted event is listed first, so a lookup that stops at the first
    // entry would fail.
    authored->SetTimeSequenceSource({MakeSource("other"), source});
    // The lookup runs on an instance, and the runtime's source must then name that instance as its
    // collection, not the authored asset.
    const auto collection = Instantiate(authored);
    const auto group = CreateAsset<PmrTimeSequenceRuntimeSourceCollectionGroup>();
    group->setName("Hero");
    group->Set({collection});

    const LogCapture log;
    Ref<PmrTimeSequenceRuntime> runtime;
    EXPECT_TRUE(group->GetSkillTimeSequenceRuntime(7, 2, runtime, true));
    EXPECT_TRUE(group->GetSkillTimeSequenceRuntime(7, "cast", runtime, true));
    EXPECT_EQ(runtime->assetGUID(), "guid");
    EXPECT_TRUE(runtime->source().Cast<PmrTimeSequenceRuntimeSource>()->collection() == collection);

    // The silent round still logs the absent collection 8, and only the group's own messages
    // depend on the flag. That makes one error in the first round and three in the second.
    for (const bool reportError : {false, true})
    {
        EXPECT_FALSE(group->GetSkillTimeSequenceRuntime(7, "hit", runtime, reportError));
        EXPECT_FALSE(group->GetSkillTimeSequenceRuntime(8, 2, runtime, reportError));
    }
    // A failed lookup clears the runtime that the successful ones had set.
    EXPECT_FALSE(runtime);
    const std::string noCollection = "Unable to find PmrTimeSequenceRuntimeSourceCollection 8";
    EXPECT_THAT(log.errors(), ElementsAre(noCollection, "unable to find Skill=7 Event=hit from TSGroup=Hero",
                                          noCollection, "unable to find Skill=8 from TSGroup=Hero"));
}

TEST(TimeSequenceSource, CollectionFindsTheFirstRecordThatMatchesEveryKey)
{
    const auto collection = CreateAsset<Collection>();
    const auto path = New<BSplinePath25DPathData>();
    path->name = "arc";
    path->nameId = 4;
    SetField(collection, "m_SplinePath25DSampler", std::vector{New<BSplinePath25DPathData>(), path});
    // Both records share the key 5, so searching by 5 alone gives the first, effect 10, and adding
    // the second key 2 gives effect 20.
    SetField(collection, "m_EffectData", std::vector<PmrTimeSequenceEffectData>{{1, 5, 10}, {2, 5, 20}});
    SetField(collection, "m_HitEffectData", std::vector<PmrTimeSequenceHitEffectData>{{5, 1, 30}, {5, 2, 40}});

    EXPECT_TRUE(collection->GetTrajectoryPath("arc") == path && collection->GetTrajectoryPath(4) == path);
    EXPECT_FALSE(collection->GetTrajectoryPath(5));

    const PmrTimeSequenceEffectData* effect = nullptr;
    EXPECT_TRUE(collection->FindEffectData(5, effect) && effect->effectId == 10);
    EXPECT_TRUE(collection->FindEffect(5, 2, effect) && effect->effectId == 20);
    // The pointer still held a record from the line above, so this shows that a miss resets it.
    EXPECT_TRUE(!collection->FindEffect(6, 2, effect) && effect == nullptr);

    const PmrTimeSequenceHitEffectData* hit = nullptr;
    EXPECT_TRUE(collection->FindHitEffect(5, hit) && hit->effectId == 30);
    EXPECT_TRUE(collection->FindHitEffect(5, 2, hit) && hit->effectId == 40);
    // The low 16 bits of 0x10002 are 2, so a key cut to a narrower type would wrongly match the
    // second record.
    EXPECT_FALSE(collection->FindHitEffect(5, 0x10002, hit));
}

TEST(TimeSequenceSource, DependenciesLoadOnceAndEndWithTheCollection)
{
    TestContent content;
    content.Add("Assets/Spark.txt", "spark");
    content.StartOffline();
    const auto source = MakeSource("guid");
    // The path is listed twice and requested by two calls below, yet it must end up as a single
    // entry.
    SetField(source, "m_AssetWeakDependencies", std::vector<std::string>(2, "Assets/Spark.txt"));
    const auto collection = CreateAsset<Collection>();
    collection->SetTimeSequenceSource({source});

    source->PreloadAssetWeakDependencies();
    collection->LoadAssetWeakDependencies(source->assetWeakDependencies());
    StepFrame();
    ASSERT_EQ(collection->loadedAssetWeakDependencies().size(), 1U);
    // The holder is kept beyond the collection's life to show that destroying the collection
    // releases the loaded asset.
    const auto holder = collection->loadedAssetWeakDependencies().At("Assets/Spark.txt");
    EXPECT_TRUE(holder->target()->assetObject().Is<TextAsset>());

    DestroyImmediate(collection);
    EXPECT_FALSE(holder->target());
}

TEST(TimeSequenceSource, PreloadDataKeepsTheFirstEntryOfEachKey)
{
    PmrTimeSequenceRuntimeSourcePreloadData data;
    // The second round repeats both keys with type 2, which must change nothing. With id 11 that
    // makes two effects and one path, and the first effect keeps type 1.
    for (const std::uint8_t type : {1, 2})
    {
        data.AddEffect(10, type, 0);
        data.AddSceneObject("Assets/Orb", type, 0);
    }
    data.AddEffect(11, 3, 0);
    ASSERT_EQ(data.effectIds.size(), 2U);
    ASSERT_EQ(data.sceneObjectPaths.size(), 1U);
    EXPECT_EQ(data.effectIds[0].type, 1);
}

} // namespace

} // namespace Palomir
