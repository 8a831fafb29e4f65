/*
 * Tests the loaders that fetch one asset after another and hand each to a callback. The fixture
 * launches content of several kinds and notes which paths were delivered, and the count of bundles
 * in use shows what a loader still keeps. A load ends with a later frame, unless the asset is
 * there already or missing, so tests step frames to tell the two apart. Recycled loaders go back
 * to a pool that `Get` draws from, which makes leftovers from an earlier use matter.
 */
#include "AssetPackageSupport/Runtime/Loaders/AllAssetsRefLoader.h"
#include "AssetPackageSupport/Runtime/Loaders/PmrAssetLoaders.h"
#include "AssetPackageSupport/Runtime/Loaders/PmrAssetRefLoaderBehaviour.h"
#include "AssetPackageSupport/Runtime/Loaders/RawFileLoader.h"
#include "AssetPackageSupport/Runtime/Loaders/SubAssetsRefLoader.h"
#include "Base/IO/File.h"
#include "Core/Runtime/Disposal/DisposeQueues.h"
#include "Engine/Objects/Asset.h"
#include "FacadeSupport/GameContent.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace TestSupport;

namespace Palomir
{

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Copies the text out of the asset, so `text` can still be read once the asset has been released.
class Caption : public PmrAssetRefLoaderBehaviour<TextAsset>
{
public:
    std::string text;

protected:
    void OnAssetLoaded(const Ref<AssetHandle>& handle, const Value& /*context*/) override
    {
        text = handle->GetAssetObject<TextAsset>()->text();
    }
};

PMR_REFLECT(Caption, PmrAssetRefLoaderBehaviour<TextAsset>)
{
}

class Loaders : public testing::Test
{
protected:
    Loaders()
    {
        // The files in `Set` share one bundle, and those in `Raw` are packed as raw files. The
        // tests of whole bundles and of raw files depend on these rules.
        content.Add("packing.json",
                    R"({"rules": [{"path": "Set", "bundle": "set.ab"}, {"path": "Raw", "raw": true}]})");
        for (const char* path : {"A.txt", "B.txt", "Set/C.txt", "Set/D.txt", "Raw/E.txt"})
        {
            // Each text file contains its own path, so a delivered text tells where it came from.
            content.Add(path, path);
        }
        content.AddImage("Icon.png");
        content.AddTemplate("Crate.template");
        content.AddObject("Bang.asset", New<AudioClip>());
        content.AddObject("Hum.asset", New<AudioClip>());
        content.Launch();
    }

    /// A loader that notes in `delivered` what it is given.
    template <class Loader = AssetRefLoader<TextAsset>>
    Ref<Loader> GetLoader()
    {
        Ref<Loader> loader = Loader::Get();
        loader->onAssetLoaded = [this](const Ref<AssetHandle>& handle, const Value&) {
            delivered.push_back(handle->assetPath());
            // Keeping this reference does not keep the asset: the handle turns invalid once the
            // loader releases it.
            lastHandle = handle;
        };
        return loader;
    }

    GameContent content;
    std::vector<std::string> delivered;
    Ref<AssetHandle> lastHandle;
};

TEST_F(Loaders, TheLoadedAssetStaysUntilAnotherHasSucceeded)
{
    const auto loader = GetLoader();
    loader->Load("A.txt");
    EXPECT_TRUE(loader->IsLoading());
    StepFrame();
    const Ref<AssetHandle> first = lastHandle;

    // A missing file fails within the call. Nothing is delivered, and the asset from before stays.
    loader->Load("Missing.txt");
    EXPECT_FALSE(loader->IsLoading());
    loader->Load("Icon.png"); // Fails a frame later, as no text.
    StepFrame();
    // The next load replaces this one before a frame has passed, so `Set/C.txt` is not delivered.
    loader->Load("Set/C.txt");
    loader->Load("B.txt");
    // Two failures and a replaced load have not cost the user the old asset. It goes when `B.txt`
    // arrives.
    EXPECT_TRUE(first->hasSucceeded());

    StepFrame();
    EXPECT_THAT(delivered, ElementsAre("A.txt", "B.txt"));
    EXPECT_FALSE(first->isValid());
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(content.CountBundlesInUse(), 1);
}

TEST_F(Loaders, AnAssetThatIsLoadedAlreadyArrivesWithinTheCall)
{
    const auto loader = GetLoader();
    loader->Load("A.txt");
    StepFrame();

    // The asset is still in use by this loader, so the callback runs before `Load` returns.
    loader->Load("A.txt");

    EXPECT_THAT(delivered, ElementsAre("A.txt", "A.txt"));
    EXPECT_FALSE(loader->IsLoading());
    // One call is enough after two loads of the same asset, so the second load has left no handle
    // behind.
    loader->ReleaseHandles();
    EXPECT_EQ(content.CountBundlesInUse(), 0);
}

TEST_F(Loaders, ALoadThatNobodyWaitsForIsReleased)
{
    const auto recycled = GetLoader();
    const auto deaf = GetLoader();
    recycled->Load("A.txt");
    deaf->Load("B.txt");

    // Recycling in the middle of a load cancels the delivery, and the handle must not stay behind.
    recycled->Recycle();
    // This loader stays in use but has nobody to deliver to, so it gives the asset up when it
    // arrives.
    deaf->onAssetLoaded = nullptr;
    StepFrame();

    EXPECT_THAT(delivered, IsEmpty());
    EXPECT_FALSE(deaf->IsLoading());
    EXPECT_EQ(content.CountBundlesInUse(), 0);
}

TEST_F(Loaders, ARecycledLoaderComesBackOnceAndClean)
{
    const auto loader = AssetRefLoader<TextAsset>::Get();
    loader->loadContext = "context";
    loader->loadPriority = 7;
    // Recycles the loader while it is calling back, and does so twice. The context can still be
    // read afterwards, although the loader's own has been cleared.
    loader->onAssetLoaded = [&](const Ref<AssetHandle>&, const Value& context) {
        loader->Recycle();
        loader->Recycle();
        delivered.push_back(context.Get<std::string>());
    };
    loader->Load("A.txt");
    StepFrame();

    EXPECT_THAT(delivered, ElementsAre("context"));
    EXPECT_EQ(AssetRefLoader<TextAsset>::Get(), loader);
    // If the second recycling had put the loader into the pool again, two users would now share
    // it.
    EXPECT_NE(AssetRefLoader<TextAsset>::Get(), loader);
    EXPECT_FALSE(loader->IsValid());
    EXPECT_FALSE(loader->loadContext.hasValue());
    EXPECT_EQ(loader->loadPriority, 0u);
}

TEST_F(Loaders, HigherPrioritiesArriveFirst)
{
    const auto low = GetLoader();
    const auto high = GetLoader();
    // Has to be set before `Load`. Although `B.txt` is asked for later, it then overtakes `A.txt`
    // within the same frame.
    high->loadPriority = 1;
    low->Load("A.txt");
    high->Load("B.txt");

    StepFrame();

    EXPECT_THAT(delivered, ElementsAre("B.txt", "A.txt"));
}

TEST_F(Loaders, ADroppedLoaderLeavesItsHandlesToTheDisposeQueue)
{
    auto loader = GetLoader();
    loader->Load("A.txt");
    StepFrame();
    loader->Load("B.txt");

    // At this point `A.txt` has been delivered and `B.txt` is still on its way, so two handles are
    // left over.
    loader = nullptr;
    StepFrame(1.0f);
    // Time alone releases nothing; the handles wait for the tick of the queue.
    EXPECT_EQ(content.CountBundlesInUse(), 2);

    PmrMainThreadDisposeQueue::OnTick();
    EXPECT_EQ(content.CountBundlesInUse(), 0);
    EXPECT_THAT(delivered, ElementsAre("A.txt"));
}

TEST_F(Loaders, EachKindOfLoaderPicksItsKindOfAsset)
{
    const auto load = [&](const auto& loader, const char* path) {
        loader->Load(path);
        StepFrame();
        // If nothing arrives, this is still the asset of the load before, which is why the last
        // two loaders are judged by the number of deliveries.
        return lastHandle->assetObject();
    };

    // The same image comes as a sprite or as a texture, depending on the loader that asks.
    EXPECT_TRUE(load(GetLoader<PmrSpriteLoader>(), "Icon.png").Is<Sprite>());
    EXPECT_TRUE(load(GetLoader<PmrTextureLoader>(), "Icon.png").Is<Texture>());
    EXPECT_TRUE(load(GetLoader<PmrSceneObjectLoader>(), "Crate.template").Is<SceneObject>());
    // An image holds neither of these two kinds, so both loads fail and the number of deliveries
    // stays at 3.
    load(GetLoader<PmrMaterialLoader>(), "Icon.png");
    load(GetLoader<PmrSkeletonDataAssetLoader>(), "Icon.png");
    EXPECT_EQ(delivered.size(), 3u);
}

TEST_F(Loaders, TheAudioClipFollowsTheLoadedAsset)
{
    const auto loader = GetLoader<PmrAudioClipLoader>();
    for (const std::string name : {"Bang", "Hum"})
    {
        loader->Load(name + ".asset");
        StepFrame();
        // The clip has to change with the second load and not stay with the first one.
        EXPECT_EQ(loader->GetAudioClip(), lastHandle->assetObject());
    }

    loader->Recycle();
    EXPECT_FALSE(loader->GetAudioClip());
}

TEST_F(Loaders, SubAssetsAndWholeBundlesArriveAsLists)
{
    const auto noteNames = [&](const auto& assets) {
        for (const auto& asset : assets)
        {
            delivered.push_back(asset->name());
        }
    };
    const auto sprites = SubAssetsRefLoader<Sprite>::Get();
    const auto bundle = AllAssetsRefLoader::Get();
    sprites->onAssetLoaded = noteNames;
    bundle->onAssetLoaded = noteNames;

    sprites->Load("Icon.png");
    // Names a single file, but the whole bundle comes, so `C` is in the list next to `D`.
    bundle->Load("Set/D.txt");
    StepFrame();

    EXPECT_THAT(delivered, ElementsAre("Icon", "C", "D"));
    // One bundle holds the image and the other the two texts of `Set`.
    EXPECT_EQ(content.CountBundlesInUse(), 2);
    sprites->Recycle();
    bundle->Recycle();
    EXPECT_EQ(content.CountBundlesInUse(), 0);
}

TEST_F(Loaders, ARawFileIsReleasedBeforeOneCallbackGetsIt)
{
    const auto loader = RawFileLoader::Get();
    loader->onBinaryLoaded = [&](const std::string& path, const Bytes& bytes) {
        // The bundle is given back before the callback runs, so the bytes must not depend on it.
        EXPECT_EQ(content.CountBundlesInUse(), 0);
        EXPECT_EQ(File::ReadAllBytes(path), bytes);
        delivered.push_back("binary " + DecodeUtf8(bytes));
    };
    loader->Load("Raw/E.txt");
    EXPECT_FALSE(loader->isDone());
    StepFrame();
    EXPECT_TRUE(loader->isDone());

    // Now both callbacks are set, and the text one alone is called. `A.txt` is not packed as a raw
    // file, yet it is served in the same way.
    loader->onTextLoaded = [&](const std::string& path, const std::string& text) {
        delivered.push_back(path + " " + text);
    };
    loader->Load("A.txt");
    StepFrame();

    EXPECT_THAT(delivered, ElementsAre("binary Raw/E.txt", "A.txt A.txt"));
}

TEST_F(Loaders, AComponentKeepsItsAssetUntilItReleasesItOrIsDestroyed)
{
    // The same steps run on a second component that is added asleep, because it has to release its
    // asset on destruction too.
    for (const Ref<Caption>& caption : {SceneObject::Create()->AddComponent<Caption>(), AddAsleep<Caption>()})
    {
        caption->runtimeLoader()->Load("A.txt");
        StepFrame();
        // Releasing by hand leaves the loader usable, so the next load works as the first did.
        caption->ReleaseLoaded();
        EXPECT_EQ(content.CountBundlesInUse(), 0);

        caption->runtimeLoader()->Load("B.txt");
        StepFrame();
        EXPECT_EQ(caption->text, "B.txt");
        EXPECT_EQ(content.CountBundlesInUse(), 1);

        // `B.txt` is still held here, so the destruction has to release it without a call to
        // `ReleaseLoaded`.
        Destroy(caption->sceneObject());
        StepFrame();
        EXPECT_EQ(content.CountBundlesInUse(), 0);
    }
}

} // namespace

} // namespace Palomir
