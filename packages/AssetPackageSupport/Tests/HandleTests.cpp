/*
 * Tests who keeps a loaded asset in use and when it is let go: holders, clones, a cache of shared
 * requests, and pools made from templates. The count of bundles in use serves as the measure
 * throughout. An explicit release acts at once, while owners that are simply dropped leave their
 * handles to a queue that has to be ticked. Asynchronous loads arrive with a later frame, so the
 * tests step frames between asking and checking.
 */
#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "AssetPackageSupport/Runtime/Handles/AssetHandleRefObjectCache.h"
#include "AssetPackageSupport/Runtime/Handles/AssetPackageExtends.h"
#include "AssetPackageSupport/Runtime/Handles/LazyTransformSpawnPool.h"
#include "Core/Runtime/Disposal/DisposeQueues.h"
#include "Engine/Objects/Asset.h"
#include "FacadeSupport/GameContent.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace TestSupport;

namespace Palomir
{

namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

class HandleOwners : public testing::Test
{
protected:
    HandleOwners()
    {
        content.Add("A.txt", "a");
        content.Add("B.txt", "b");
        content.AddTemplate("Crate.template");
        // A template that is switched off, so its clone does not become active. Destroying that
        // clone must give the template back all the same.
        content.Add("Hidden.template", R"({"m_IsActive": false})");
        content.Launch();
    }

    static Ref<AssetHandle> Load(const char* path)
    {
        return AssetPackageInterface::currentPackage()->LoadAssetSync(path);
    }

    // Lets a second pass and then ticks the queue, which releases what dropped owners have left
    // behind.
    static void DrainDisposeQueue()
    {
        StepFrame(1.0f);
        PmrMainThreadDisposeQueue::OnTick();
    }

    GameContent content;
    Ref<AssetHandleRefObjectCache<TextAsset>> cache = New<AssetHandleRefObjectCache<TextAsset>>();
};

TEST_F(HandleOwners, AHolderReleasesOnlyWhatItGivesUp)
{
    const auto first = Load("A.txt");
    const auto holder = New<AssetHandleHolder>(first);

    // Setting the handle that is held already must not release it, or the holder would be left
    // with an invalid one.
    holder->Set(first);
    EXPECT_TRUE(first->isValid());
    holder->Set(Load("B.txt"));
    EXPECT_FALSE(first->isValid());
    EXPECT_TRUE(holder->target()->isValid());

    holder->Release();
    EXPECT_FALSE(holder->target());
    EXPECT_EQ(content.CountBundlesInUse(), 0);
}

TEST_F(HandleOwners, DroppedOwnersLeaveTheirHandlesToTheDisposeQueue)
{
    auto list = New<AssetHandleHolderList>();
    list->Add(Load("A.txt"));
    list->Add(Load("B.txt"));
    // An emptied list can be filled again, as happens next.
    list->Release();
    EXPECT_EQ(content.CountBundlesInUse(), 0);

    list->Add(Load("A.txt"));
    list = nullptr;
    New<AssetHandleHolder>(Load("B.txt"));
    New<LazyTransformSpawnPool>()->GetSpawnPool("Crate.template");
    // The dropped list, holder and pool account for one bundle each. None of them releases
    // anything while it is being destroyed.
    EXPECT_EQ(content.CountBundlesInUse(), 3);

    DrainDisposeQueue();
    EXPECT_EQ(content.CountBundlesInUse(), 0);
}

TEST_F(HandleOwners, ACloneKeepsItsTemplateUntilItIsDestroyed)
{
    const auto parent = SceneObject::Create();
    parent->transform()->setPosition({5, 0, 0});
    const auto crate =
        AssetPackageExtends::CloneAssetReferencedSceneObject(Load("Crate.template"), parent->transform(), true, true);
    const auto hidden = AssetPackageExtends::CloneAssetReferencedSceneObject(Load("Hidden.template"), false);

    EXPECT_EQ(crate->name(), "Crate");
    // The clone keeps its world position at x = 0 under a parent at x = 5, which makes its local x
    // 0 - 5 = -5.
    EXPECT_EQ(crate->transform()->localPosition().x, -5);
    EXPECT_EQ(hidden->name(), "Hidden(Clone)");
    EXPECT_EQ(content.CountBundlesInUse(), 2);

    // Takes the crate below it along. The handles follow once a frame has passed.
    Destroy(parent);
    Destroy(hidden);
    StepFrame();
    EXPECT_EQ(content.CountBundlesInUse(), 0);
}

TEST_F(HandleOwners, TheAssetOfAFailedLoadIsAnError)
{
    // Loading a missing file still gives a handle. The error comes when its asset is asked for,
    // with the status and the path in the text.
    EXPECT_THAT([] { AssetPackageExtends::SafeGetAssetObject<TextAsset>(Load("Missing.txt")); },
                ThrowsMessage<FileNotFoundError>(StrEq("[LoadError] Status=Failed AssetPath=Missing.txt")));
}

TEST_F(HandleOwners, ASharedRequestCallsEachUserOnceInOrder)
{
    const LogCapture log;
    std::string calls;
    const auto note = [&](char user) {
        return [&calls, user](const Ref<AssetHandle>& handle) {
            calls += user + handle->GetAssetObject<TextAsset>()->text();
        };
    };
    // The first call starts the load and answers null; the request itself is handed out from the
    // second call on.
    EXPECT_FALSE(cache->GetFromCache("A.txt"));
    const auto request = cache->GetFromCache("A.txt");
    request->AppendCallback(note('1'));
    // A callback that throws is logged and must not keep the ones after it from being called.
    request->AppendCallback([](const Ref<AssetHandle>&) { throw InvalidOperationError("broken"); });
    request->AppendCallback(note('2'));
    EXPECT_EQ(calls, "");

    StepFrame();
    // The asset is there by now, so this callback runs within the call, with no further frame.
    request->AppendCallback(note('3'));

    EXPECT_EQ(calls, "1a2a3a");
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(HandleOwners, ARequestReusedByItsOwnCallbackServesOnlyItsNewUsers)
{
    std::vector<std::string> paths;
    const auto note = [&](const Ref<AssetHandle>& handle) { paths.push_back(handle->assetPath()); };
    cache->GetFromCache("A.txt");
    const auto request = cache->GetFromCache("A.txt");
    // Releasing the cache inside the callback frees the very request that is calling, and `B.txt`
    // then takes the same object. The callbacks for `A.txt` that are still waiting must not be
    // served with the new asset.
    request->AppendCallback([&](const Ref<AssetHandle>&) {
        cache->Release();
        cache->GetFromCache("B.txt");
        ASSERT_EQ(cache->GetFromCache("B.txt"), request);
        EXPECT_EQ(request->ReferencedCount(), 1) << "held by the cache alone, as a new request is";
        request->AppendCallback(note);
        request->AppendCallback(note);
    });
    // Its turn would come after the callback above, but the release has dropped it. Otherwise the
    // list would hold a third entry.
    request->AppendCallback(note);

    StepFrames(2);

    EXPECT_THAT(paths, ElementsAre("B.txt", "B.txt"));
}

TEST_F(HandleOwners, TheCacheLetsGoOfOneUnsharedRequestPerUpdate)
{
    for (const char* path : {"A.txt", "B.txt", "Crate.template"})
    {
        cache->GetFromCache(path);
    }
    const auto shared = cache->GetFromCache("A.txt");
    // Raises the count above the cache's own share, which keeps `A.txt` from being let go by the
    // updates.
    shared->Retain();

    // Three bundles are in use at first. One goes with the first update and one with the second,
    // and then just the shared one is left.
    for (const int expected : {2, 1, 1})
    {
        cache->OnUpdate();
        EXPECT_EQ(content.CountBundlesInUse(), expected);
    }

    // A full release does not spare the shared request: its count drops to 0 although the test has
    // retained it.
    cache->Release();
    EXPECT_EQ(content.CountBundlesInUse(), 0);
    EXPECT_EQ(shared->ReferencedCount(), 0);

    shared->Release(); // Too late, which must not cost the next user its count.
    cache->GetFromCache("B.txt");
    EXPECT_EQ(cache->GetFromCache("B.txt"), shared);
    EXPECT_EQ(shared->ReferencedCount(), 1);
}

TEST_F(HandleOwners, ALazyPoolAppearsOnceItsTemplateHasLoaded)
{
    const auto pools = New<LazyTransformSpawnPool>();
    EXPECT_FALSE(pools->GetSpawnPool("Crate.template"));
    // Asking again while the template is loading gives null once more.
    EXPECT_FALSE(pools->GetSpawnPool("Crate.template"));

    StepFrame();
    const auto pool = pools->GetSpawnPool("Crate.template");
    EXPECT_EQ(pool->template_->name(), "Crate");
    EXPECT_EQ(pools->GetSpawnPool("Crate.template"), pool);

    pools->OnDestroy();
    // The pool that was handed out is still referenced here but has lost its template, so its
    // users must not clone from it any more.
    EXPECT_FALSE(pool->template_);
    EXPECT_EQ(content.CountBundlesInUse(), 0);
    EXPECT_FALSE(pools->GetSpawnPool("Crate.template"));
}

TEST_F(HandleOwners, ALazyPoolReportsAFailedLoadOnceAndMakesNoPool)
{
    const LogCapture log;
    const auto pools = New<LazyTransformSpawnPool>();
    // Asks in every frame, as a user of the pool might. One path has no file, the other loads but
    // is no template, and each is logged a single time.
    for (int frame = 0; frame < 3; ++frame)
    {
        EXPECT_FALSE(pools->GetSpawnPool("Missing.template"));
        EXPECT_FALSE(pools->GetSpawnPool("A.txt"));
        StepFrame();
    }
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Missing.template"), HasSubstr("A.txt")));
}

} // namespace

} // namespace Palomir
