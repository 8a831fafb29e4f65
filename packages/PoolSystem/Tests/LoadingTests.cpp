/*
 * Requests templates by asset path, steps frames until the answers arrive, and compares them with
 * what the pool holds and which bundles are still loaded. The fixture starts an offline package
 * with two templates and a text asset, and wakes a spawn pool named Effects. Request appends each
 * answer to spawned in order of arrival, so a null entry means an answer without an instance. An
 * answer may take several frames, since the asset has to load first.
 */
#include "ContentSupport/TestContent.h"
#include "Engine/Documents/Documents.h"
#include "PoolSystem/Runtime/Loading/AssetPoolLoader.h"
#include "PoolSystem/Runtime/Loading/AssetSceneObjectInstantiateProcessor.h"
#include "PoolSystem/Runtime/Loading/SceneObjectSpawner.h"
#include "PoolSystem/Tests/PoolStage.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::IsEmpty;
using Processor = AssetSceneObjectInstantiateProcessor;

constexpr const char* k_Spark = "Assets/Spark.template";
constexpr const char* k_Smoke = "Assets/Smoke.template";
constexpr const char* k_NoTemplate = "Assets/Note.txt";

class TemplateLoading : public testing::Test
{
protected:
    TemplateLoading()
    {
        for (const auto& [path, name] : {std::pair(k_Spark, "Spark"), {k_Smoke, "Smoke"}})
        {
            const auto template_ = SceneObject::CreateTemplate(name);
            // The scale differs from one, so a reused instance shows whether it got the template's
            // scale back.
            template_->transform()->setLocalScale({2, 2, 2});
            content.Add(path, Documents::WriteAsset(template_));
        }
        content.Add(k_NoTemplate, "text");
        package = content.StartOffline();
    }

    void Request(const char* path, const char* poolName = "Effects")
    {
        AssetPoolLoader::SpawnSceneObject(
            poolName, path, [this](const Ref<PooledAsset>& asset, const Value&) { spawned.push_back(asset); });
    }

    // Unused bundles are unloaded before counting, so a bundle that is still loaded is one that
    // somebody holds.
    bool IsAnyHandleHeld() const
    {
        package->LoopUnloadUnusedSync();
        return package->loadedBundleCount() > 0;
    }

    LogCapture log;
    TestContent content;
    Ref<ResourcePackage> package;
    const Ref<SpawnPool> pool = WakeSpawnPool("Effects");
    std::vector<Ref<PooledAsset>> spawned;
};

TEST_F(TemplateLoading, TwoRequestsShareOnePoolWhichHoldsTheOnlyHandle)
{
    Request(k_Spark);
    Request(k_Spark);
    StepFrames(2);
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(pool->GetTemplatePool(k_Spark)->totalCount(), 2);

    // Changed by hand so that the respawn below has something to reset: the scale must return from
    // 1 to the template's 2.
    spawned[0]->transform()->setLocalScale(Vector3::one);
    spawned[0]->Despawn();
    Request(k_Spark);
    StepFrame();
    EXPECT_EQ(spawned.at(2), spawned[0]);
    EXPECT_EQ(spawned[0]->name(), k_Spark);
    EXPECT_THAT(spawned[0]->transform()->localScale(), IsNear(Vector3(2, 2, 2)));
    // One of the three requests counts as saved; the third was made when the path already had its
    // pool and a spare.
    EXPECT_EQ(AssetPoolLoader::savedByTemplatePool, 1);
    EXPECT_TRUE(IsAnyHandleHeld());

    spawned[0]->Despawn();
    spawned[1]->Despawn();
    // With both instances back, clearing empties the path's pool, and the handle it held must go
    // too.
    PoolManager::ClearDespawned(-1);
    EXPECT_FALSE(IsAnyHandleHeld());
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(TemplateLoading, RequestsKeepToTheCountAndTheTimeOfAFrame)
{
    // The pool already has this template, so nothing loads and just the limits of a frame hold
    // answers back.
    AddTemplate(pool, "Cheap");
    for (int request = 0; request < 10; ++request)
    {
        Request("Cheap");
    }
    // Four answers a frame: ten requests give 4, then 8, then the remaining 2.
    for (const std::size_t expected : {4u, 8u, 10u})
    {
        StepFrame();
        EXPECT_EQ(spawned.size(), expected);
    }

    // The clock moves by 0.06 with each answer, from 0.60 to 0.66 after the first. That uses up
    // the frame's time, so the second request waits.
    Time::SetRealClock([this] { return 0.06 * static_cast<double>(spawned.size()); });
    Request("Cheap");
    Request("Cheap");
    StepFrame();
    EXPECT_EQ(spawned.size(), 11u);

    // With a maximum of 0 an answer comes inside the call, without a frame.
    AssetPoolLoadRequest::instantiateHitMaxCount = 0;
    Request("Cheap");
    EXPECT_EQ(spawned.size(), 12u);
    // The clock function reads this fixture, so it must be taken out before the fixture is
    // destroyed.
    Time::SetRealClock(nullptr);
}

TEST_F(TemplateLoading, FailuresAreLoggedAndALimitAnswersNone)
{
    AddTemplate(pool, "Full", [](TemplatePool& it) {
        it.limitInstances = true;
        it.limitAmount = 0;
    });
    Request(k_Spark, "Nowhere");
    Request(k_NoTemplate);
    Request("Full");
    StepFrame();
    EXPECT_THAT(spawned, IsEmpty());
    StepFrames(2);

    // Of the three requests just the one at its limit calls back, with null; the other two leave a
    // log entry instead.
    EXPECT_THAT(spawned, ElementsAre(Ref<PooledAsset>()));
    EXPECT_EQ(log.Count("GetSpawnPool unable to find SpawnPool Nowhere"), 1);
    EXPECT_EQ(log.Count("unable to spawn Assets/Note.txt"), 1);
    EXPECT_FALSE(IsAnyHandleHeld());
}

TEST_F(TemplateLoading, AnswersForAReceiverThatIsGoneLeaveNothingBehind)
{
    struct Receiver : Object
    {
        void OnSpawned(const Ref<PooledAsset>&, const Value&) {}
        void OnCloned(const Ref<SceneObject>&, const Value&) {}
    };
    // The receiver is a temporary, gone when the statement ends and before a frame can deliver the
    // answer. The instance must then return to the pool as a spare, and the unpooled clone must
    // not keep its bundle loaded.
    AssetPoolLoader::SpawnSceneObject("Effects", k_Spark, Bind(New<Receiver>(), &Receiver::OnSpawned));
    Processor::InstantiateSceneObjectAsync(k_Smoke, Bind(New<Receiver>(), &Receiver::OnCloned));
    StepFrames(3);
    EXPECT_EQ(pool->GetTemplatePool(k_Spark)->despawnedCount(), 1);
    PoolManager::ClearDespawned(-1);
    EXPECT_FALSE(IsAnyHandleHeld());
}

TEST_F(TemplateLoading, TheUnpooledRoadHandsOverTheHandleOrNone)
{
    std::vector<Ref<SceneObject>> clones(2);
    std::vector<Ref<AssetHandle>> handles;
    const auto onCloned = [&](const Ref<SceneObject>& clone, const Value& slot) {
        clones.at(slot.Get<std::size_t>()) = clone;
    };
    const auto onLoaded = [&](const Ref<AssetHandle>& handle, const Value&) { handles.push_back(handle); };
    // Filled beforehand, so that the null answer for the text asset can be told from no answer at
    // all.
    clones[1] = SceneObject::Create("Unanswered");
    Processor::InstantiateSceneObjectAsync(k_Spark, onCloned, std::size_t{0});
    Processor::InstantiateSceneObjectAsync(k_NoTemplate, onCloned, std::size_t{1});
    Processor::LoadTemplateAsync(k_Smoke, onLoaded);
    Processor::LoadTemplateAsync("Assets/Missing.template", onLoaded);
    StepFrames(2);

    EXPECT_EQ(clones[0]->name(), "Spark(Clone)");
    EXPECT_FALSE(clones[1]);
    ASSERT_EQ(handles.size(), 2u);
    // The loads may answer in either order, so the null is removed by value rather than by
    // position.
    ASSERT_EQ(std::erase(handles, nullptr), 1u);
    // This handle is the caller's to release. Spark's bundle stays loaded because its clone holds
    // a handle until it is destroyed.
    handles[0]->Release();
    EXPECT_TRUE(IsAnyHandleHeld());
    DestroyImmediate(clones[0]);
    EXPECT_FALSE(IsAnyHandleHeld());
}

TEST_F(TemplateLoading, ASpawnerKeepsOnlyTheAnswerToItsLatestRequest)
{
    const auto spawner = New<SceneObjectSpawner>();
    spawner->poolName = "Effects";
    // The listener throws on purpose: the error must be logged, and the single log entry also
    // shows that outdated answers do not reach the listener.
    spawner->onSpawnSceneObjectCallback = [](const Ref<PooledAsset>&) { throw Error("listener"); };
    for (const char* path : {k_Spark, k_Smoke, k_Smoke})
    {
        spawner->StartSpawnRequest(path);
    }
    StepFrames(2);
    EXPECT_EQ(pool->ToString(), "Smoke(Clone)");
    EXPECT_EQ(log.Count("listener"), 1);

    spawner->StartSpawnRequest(k_Spark);
    StepFrame();
    // The outdated Spark instance had gone back to the pool, so one frame is enough here. It bears
    // the path as its name because it is reused; the new Smoke above still had its clone name.
    EXPECT_EQ(pool->ToString(), k_Spark);

    spawner->StartSpawnRequest(k_Smoke);
    // Despawning while a request is pending drops that request as well, so the late Smoke instance
    // must not stay out.
    spawner->Despawn();
    StepFrame();
    EXPECT_FALSE(spawner->isReady());
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(TemplateLoading, ASpawnerKeepsTheInstanceThatALimitHandsItAgain)
{
    const auto spawner = New<SceneObjectSpawner>();
    spawner->poolName = "Effects";
    spawner->StartSpawnRequest(k_Spark);
    StepFrames(2);
    const auto sparks = pool->GetTemplatePool(k_Spark);
    sparks->limitInstances = true;
    sparks->limitFIFO = true;
    sparks->limitAmount = 1;

    spawner->StartSpawnRequest(k_Smoke);
    // At a limit of 1 the pool takes back the instance the spawner still holds and hands it over
    // again. Old and new asset are then the same, and despawning the old one after the exchange
    // would hide the new one.
    spawner->StartSpawnRequest(k_Spark);
    StepFrames(2);
    EXPECT_TRUE(spawner->pooledAsset()->isSpawned());
    EXPECT_EQ(pool->ToString(), k_Spark);
}

} // namespace

} // namespace Palomir
