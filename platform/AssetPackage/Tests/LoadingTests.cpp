/*
 * Tests loading and unloading through a whole package. The fixture packs a small content tree and
 * starts it offline, and some tests add files and start it anew. Synchronous loads are checked at
 * once, while asynchronous ones need frames to be stepped before they finish. Many tests hold a
 * plain reference to a loaded object without keeping it alive, and so can see when unloading
 * destroys it.
 */
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/Reflection/Reflect.h"
#include "ContentSupport/TestContent.h"
#include "Engine/Frame/Time.h"
#include "Engine/Objects/Asset.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scenes/Behaviour.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace TestSupport;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace LoadingTests
{

// A component whose one field refers to an asset, so that loading a template or scene with it must
// bring in a second bundle.
class Sign : public Behaviour
{
public:
    Ref<Asset> shown;
};

PMR_REFLECT(Sign, Behaviour)
{
    PMR_FIELD(shown);
}

std::string SignShowing(const std::string& reference)
{
    return R"({"$components": [{"$type": "LoadingTests.Sign", "shown": {"$asset": ")" + reference + R"("}}]})";
}

// `A.txt` and `B.txt` share `texts.ab`, the template shows the first and the scene the second.
// `Broken.asset` names a type that does not exist, which gives the tests a load that is sure to
// fail.
class Loading : public testing::Test
{
protected:
    Loading()
    {
        content.Add("packing.json", R"({"rules": [{"path": "Texts", "bundle": "texts.ab"},
                                                  {"path": "Movie.bin", "raw": true}]})");
        content.Add("Texts/A.txt", "a");
        content.Add("Texts/B.txt", "b");
        content.Add("Movie.bin", "frames");
        content.Add("Sign.template", SignShowing("Texts/A.txt"));
        content.Add("Broken.asset", R"({"$type": "No.Such"})");
        content.Add("Town.scene", R"({"$roots": [)" + SignShowing("Texts/B.txt") + "]}");
        package = content.StartOffline();
    }

    TestContent content;
    Ref<ResourcePackage> package;
};

TEST_F(Loading, ListenersAreCalledOnceAndNeverAfterARelease)
{
    std::vector<std::string> calls;
    const auto record = [&](std::string name) {
        return [&calls, name](const Ref<AssetHandle>&) { calls.push_back(name); };
    };
    const auto kept = package->LoadAssetAsync<TextAsset>("Texts/A.txt");
    const auto released = package->LoadAssetAsync<TextAsset>("Texts/A.txt");
    const auto releasedByListener = package->LoadAssetAsync<TextAsset>("Texts/A.txt");
    // This listener is added before the others, so it releases the third handle before that
    // handle's own listener could be called.
    kept->OnCompleted([&](const Ref<AssetHandle>&) { releasedByListener->Release(); });
    kept->OnCompleted(record("kept"));
    released->OnCompleted(record("released"));
    releasedByListener->OnCompleted(record("releasedByListener"));
    package->LoadAssetAsync("Texts/B.txt")->OnCompleted(record("dropped"));
    released->Release();
    // Releasing a handle twice must do no harm to the other handles of the same asset.
    released->Release();
    EXPECT_FALSE(kept->isDone());

    StepFrames(2);
    // The load has already finished, so this listener has to be called without another frame. The
    // one added to the released handle on the next line must stay silent.
    kept->OnCompleted(record("late"));
    released->OnCompleted(record("released"));

    // "dropped" is there although the test kept no handle to that load: letting go of a handle is
    // not the same as releasing it.
    EXPECT_THAT(calls, ElementsAre("kept", "dropped", "late"));
    EXPECT_EQ(kept->GetAssetObject<TextAsset>()->text(), "a");
    EXPECT_EQ(released->status(), OperationStatus::None);
    EXPECT_FALSE(released->assetObject());
}

TEST_F(Loading, AFailedLoadSaysWhy)
{
    // A failed load still gives a handle, and its error text has to name the cause: an unknown
    // path, a wrong type, unreadable content, a scene, or a package that was never initialised.
    EXPECT_THAT(package->LoadAssetSync("Missing.txt")->lastError(), HasSubstr("no asset 'Missing.txt'"));
    EXPECT_THAT(package->LoadAssetSync<SceneObject>("Texts/A.txt")->lastError(), HasSubstr("not a Engine.SceneObject"));
    EXPECT_THAT(package->LoadAssetSync("Broken.asset")->lastError(), HasSubstr("No.Such"));
    EXPECT_THAT(package->LoadAssetSync("Town.scene")->lastError(), HasSubstr("is a scene"));
    EXPECT_THAT(AssetPackages::CreatePackage("Other")->LoadAssetSync("A")->lastError(), HasSubstr("not initialised"));
    // A bad package name raises instead, as there is no package that could give a handle.
    EXPECT_THROW(AssetPackages::CreatePackage("../Other"), ArgumentError);
}

TEST_F(Loading, AFailureThatNobodyWaitsOnIsLogged)
{
    const LogCapture log;
    package->LoadAssetAsync("Broken.asset");
    const auto checked = package->LoadAssetAsync<TextAsset>("Texts/B.txt");
    checked->OnCompleted([](const Ref<AssetHandle>&) {});
    // This load fails because a text is no `SceneObject`, but asking `isDone` counts as waiting on
    // it, so it is not logged. Reading `lastError` does the same for the missing file below.
    const auto polled = package->LoadAssetAsync<SceneObject>("Texts/A.txt");
    EXPECT_FALSE(polled->isDone());
    EXPECT_THAT(package->LoadAssetSync("Missing.txt")->lastError(), HasSubstr("no asset"));
    StepFrames(2);

    EXPECT_THAT(log.errors(), ElementsAre(AllOf(HasSubstr("The load of 'Broken.asset' failed, and nobody waits on it:"),
                                                HasSubstr("No.Such"))));
}

TEST_F(Loading, UnloadingFollowsTheDependenciesPassByPass)
{
    const auto handle = package->LoadAssetSync<SceneObject>("Sign.template");
    const auto sign = handle->GetAssetObject<SceneObject>();
    const auto text = sign->GetComponent<Sign>()->shown;
    const auto direct = package->LoadAssetSync("Texts/A.txt");
    // The text loaded directly is the very object that the sign already refers to, not a second
    // copy.
    EXPECT_EQ(direct->assetObject(), text);
    direct->Release();
    // The sign's handle still needs the text's bundle, so releasing the direct handle frees
    // nothing.
    EXPECT_EQ(package->LoopUnloadUnusedSync(), 0);
    EXPECT_TRUE(text);

    handle->Release();
    EXPECT_TRUE(sign);
    // The first pass destroys both objects, but a second one still finds something to unload
    // before the bundle count reaches 0. A single pass is therefore not enough for a chain of
    // dependencies.
    EXPECT_EQ(package->LoopUnloadUnusedSync(), 1);
    EXPECT_FALSE(sign);
    EXPECT_FALSE(text);
    EXPECT_EQ(package->LoopUnloadUnusedSync(), 1);
    EXPECT_EQ(package->loadedBundleCount(), 0);
}

TEST_F(Loading, AnAssetThatWasDestroyedIsReadAgain)
{
    // The package must notice that the object it handed out is gone, and read the asset again
    // instead of answering with the dead one.
    DestroyImmediate(package->LoadAssetSync("Texts/A.txt")->assetObject());
    EXPECT_EQ(package->LoadAssetSync("Texts/A.txt")->GetAssetObject<TextAsset>()->text(), "a");
}

TEST_F(Loading, GivesWholeBundlesAndRawFiles)
{
    // The path of a single asset stands for its whole bundle here, so `B.txt` brings `A.txt`
    // along.
    EXPECT_EQ(package->LoadAllAssetsSync("Texts/B.txt")->allAssetObjects().size(), 2);
    // A raw load also works for a file that shares an ordinary bundle.
    EXPECT_EQ(package->LoadRawFileSync("Texts/B.txt")->GetRawFileText(), "b");

    const auto movie = package->LoadRawFileSync("Movie.bin");
    EXPECT_EQ(movie->GetRawFileData(), ToBytes("frames"));
    EXPECT_EQ(File::ReadAllText(movie->GetRawFilePath()), "frames");
}

std::vector<std::string> TextsOf(const Ref<AllAssetsHandle>& handle)
{
    std::vector<std::string> texts;
    for (const Ref<EngineObject>& object : handle->allAssetObjects())
    {
        texts.push_back(object.Cast<TextAsset>()->text());
    }
    return texts;
}

TEST_F(Loading, AllAssetsOfAFolderComeFromEveryBundleBelowIt)
{
    // "Configs/Zed" shares a bundle with "Other", which the manifest lists before the file bundles of "Configs".
    content.Add("packing.json", R"({"rules": [{"path": "Configs/Zed", "bundle": "0-mixed.ab"},
                                              {"path": "Other", "bundle": "0-mixed.ab"},
                                              {"path": "Texts", "bundle": "texts.ab"}]})");
    content.Add("Configs/Alpha.txt", "alpha");
    content.Add("Configs/Zed/Zulu.txt", "zulu");
    content.Add("Configs/Hall.scene", R"({"$roots": []})");
    content.Add("Other/Outside.txt", "outside");
    content.Add("ConfigsBeside.txt", "beside");
    package = content.StartOffline();

    const auto folder = package->LoadAllAssetsAsync("Configs");
    EXPECT_FALSE(folder->isDone());
    StepFrames(2);
    ASSERT_TRUE(folder->hasSucceeded()) << folder->lastError();
    EXPECT_THAT(TextsOf(folder), ElementsAre("alpha", "zulu")); // By path; no scene, nothing beside or outside.
    // The loaded ones are `0-mixed.ab` and the bundle of `Alpha.txt`.
    EXPECT_EQ(package->loadedBundleCount(), 2);                 // Not the scene's.

    // A slash at the end changes nothing, and the objects are the same ones and not new copies.
    const auto again = package->LoadAllAssetsSync("Configs/");
    EXPECT_EQ(again->allAssetObjects(), folder->allAssetObjects());
    EXPECT_THAT(TextsOf(package->LoadAllAssetsSync("Configs/Zed")), ElementsAre("zulu"));
    // The path of a file still means its whole bundle, so `Zulu.txt` comes along from another
    // folder.
    EXPECT_THAT(TextsOf(package->LoadAllAssetsSync("Other/Outside.txt")), ElementsAre("zulu", "outside"));
    EXPECT_THAT(TextsOf(package->LoadAllAssetsSync("Texts")), ElementsAre("a", "b"));

    // "Config" is only the beginning of a folder's name, and an empty path does not stand for the
    // root. A folder is also no answer to a load of a single asset.
    EXPECT_THAT(package->LoadAllAssetsSync("Config")->lastError(), HasSubstr("no asset 'Config'"));
    EXPECT_THAT(package->LoadAllAssetsSync("")->lastError(), HasSubstr("no asset ''"));
    EXPECT_THAT(package->LoadAssetSync("Configs")->lastError(), HasSubstr("no asset 'Configs'"));
    EXPECT_EQ(package->LoadAssetSync("Configs/Zed/Zulu.txt")->assetObject(), folder->allAssetObjects()[1]);
}

TEST_F(Loading, AFolderLoadKeepsEachOfItsBundlesUntilItIsUnloaded)
{
    content.Add("Configs/One.txt", "one");
    content.Add("Configs/Deep/Two.txt", "two");
    package = content.StartOffline();

    const auto handle = package->LoadAllAssetsSync<TextAsset>("Configs");
    ASSERT_EQ(handle->allAssetObjects().size(), 2);
    // `Configs/Deep/Two.txt` sorts before `Configs/One.txt`, so the first object is "two".
    const auto two = handle->allAssetObjects().front();
    package->LoadAssetSync("Configs/Deep/Two.txt")->Release();
    // The single load of `Two.txt` was released just before, and that must not take away the
    // folder handle's own hold on the bundle.
    EXPECT_EQ(package->LoopUnloadUnusedSync(), 0);
    EXPECT_TRUE(two);

    handle->Release();
    // Neither bundle depends on the other, so one pass unloads both.
    EXPECT_EQ(package->LoopUnloadUnusedSync(), 2);
    EXPECT_FALSE(two);
    EXPECT_EQ(package->loadedBundleCount(), 0);
    EXPECT_THAT(TextsOf(package->LoadAllAssetsSync("Configs")), ElementsAre("two", "one"));
}

TEST_F(Loading, AnImageIsATextureWithSprites)
{
    content.AddImage("Icon.png");
    content.AddImage("Sheet.png");
    // Sprite "a" gives no rectangle, while "b" starts at 2 and is 2 wide. The part after "#" in
    // the sign's reference picks the sprite by name.
    content.Add("Sheet.png.import", R"({"sprites": [{"name": "a"}, {"name": "b", "rect": {"x": 2, "width": 2}}]})");
    content.Add("Sign.template", SignShowing("Sheet.png#b"));
    package = content.StartOffline();

    const auto icon = package->LoadAssetSync<Sprite>("Icon.png")->GetAssetObject<Sprite>();
    // An image without an import file gives one sprite, named after the file and covering the full
    // width.
    EXPECT_EQ(icon->name(), "Icon");
    EXPECT_EQ(icon->rect.width, 4);
    EXPECT_EQ(icon->texture, package->LoadAssetSync<Texture>("Icon.png")->assetObject());

    const auto sprites = package->LoadSubAssetsSync<Sprite>("Sheet.png")->GetSubAssetObjects<Sprite>();
    ASSERT_EQ(sprites.size(), 2);
    EXPECT_EQ(sprites[1]->rect.x, 2);
    const auto sign = package->LoadAssetSync("Sign.template")->GetAssetObject<SceneObject>();
    // The reference inside the template resolves to the same sprite object that the direct load
    // returned.
    EXPECT_EQ(sign->GetComponent<Sign>()->shown, sprites[1]);
}

TEST_F(Loading, TheTimeSliceGoesToTheHighestPriorityFirst)
{
    double now = 0.0;
    Time::SetRealClock([&] { return now += 1.0; }); // Every step overruns the slice.
    // The low priority load is requested first, so the order of the requests cannot explain why
    // the other finishes before it.
    const auto low = package->LoadRawFileAsync("Movie.bin", 1);
    const auto high = package->LoadAssetAsync("Sign.template", 2);

    StepFrame();
    EXPECT_FALSE(high->isDone());
    ASSERT_TRUE(StepUntil([&] { return high->isDone(); }));
    EXPECT_FALSE(low->isDone());
    ASSERT_TRUE(StepUntil([&] { return low->isDone(); }));
    // The clock function refers to the local `now`, so it must not stay set once the test returns.
    Time::SetRealClock(nullptr);
}

TEST_F(Loading, ASceneKeepsItsAssetsUntilItIsUnloaded)
{
    // The last argument suspends the load: progress stops at 0.9 and there is no scene until
    // `UnSuspend`.
    const auto handle = package->LoadSceneAsync("Town.scene", LoadSceneMode::Additive, true);
    StepFrames(3);
    EXPECT_FLOAT_EQ(handle->progress(), 0.9f);
    handle->UnSuspend();
    StepFrame();
    const auto scene = handle->scene();
    const auto text = Scenes::FindFirst<Sign>()->shown;
    // No asset handle is held here, so only the loaded scene keeps the text alive.
    EXPECT_EQ(package->LoopUnloadUnusedSync(), 0);
    EXPECT_TRUE(text);

    const auto unload = handle->UnloadAsync();
    StepFrame();
    EXPECT_TRUE(unload->hasSucceeded());
    EXPECT_FALSE(scene);
    // Once the scene is gone nothing needs the text, and the next pass destroys it.
    EXPECT_EQ(package->LoopUnloadUnusedSync(), 1);
    EXPECT_FALSE(text);
}

TEST_F(Loading, AReplacedSceneLosesItsHandle)
{
    const auto first = package->LoadSceneAsync("Town.scene");
    StepFrame();
    // Without the additive mode this load replaces the first scene, which must invalidate that
    // scene's handle.
    const auto second = package->LoadSceneAsync("Town.scene");
    StepFrame();
    package->LoopUnloadUnusedSync();

    EXPECT_FALSE(first->isValid());
    EXPECT_TRUE(second->scene());
    // Both scenes show the same text, so the pass must not unload it along with the first scene.
    EXPECT_TRUE(Scenes::FindFirst<Sign>()->shown);
}

TEST_F(Loading, DestroyingThePackageEndsEverything)
{
    const LogCapture log;
    const auto loaded = package->LoadAssetSync("Texts/A.txt");
    const auto text = loaded->assetObject();
    // The destruction is not finished when this returns, so the load requested next still gets a
    // handle and a listener, but has to fail with the reason.
    const auto destruction = package->DestroyAsync();
    std::string error;
    package->LoadAssetAsync("Sign.template")->OnCompleted([&](const Ref<AssetHandle>& handle) {
        error = handle->lastError();
    });
    StepFrame();

    EXPECT_TRUE(destruction->hasSucceeded());
    EXPECT_EQ(error, "The package was destroyed.");
    EXPECT_FALSE(loaded->isValid());
    EXPECT_FALSE(text);
    // The failed load had a listener, so it does not count as one that nobody waits on.
    EXPECT_THAT(log.errors(), testing::IsEmpty());

    package->InitializeAsync({})->WaitForCompletion();
    // A destroyed package can be initialised again and then loads as before.
    EXPECT_TRUE(package->LoadAssetSync("Texts/A.txt")->hasSucceeded());
}

} // namespace LoadingTests
