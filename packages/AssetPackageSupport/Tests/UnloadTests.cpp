/*
 * Counts unload passes by watching a chain of eight bundles shrink. The fixture loads the first
 * link, which brings in the rest, and releases it, so the number of bundles gone equals the number
 * of passes run. The tests then drive passes by direct calls, by frames and by low memory.
 */
#include "AssetPackageSupport/Runtime/Facade/ApplicationEventListener.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Tests/TestApplication.h"
#include "Engine/Application/Application.h"
#include "Engine/Frame/Time.h"
#include "Engine/Objects/Asset.h"
#include "FacadeSupport/GameContent.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace TestSupport;

namespace Palomir
{

// Reflected so that the JSON below can name it as a type and point to the next asset.
struct ChainLink : SettingsAsset
{
    Ref<Asset> next;
};

PMR_REFLECT(ChainLink, SettingsAsset)
{
    PMR_FIELD(next);
}

namespace
{

/// A released chain of bundles, each depending on the next, so that every unload pass frees exactly one.
class Unloading : public testing::Test
{
protected:
    static constexpr int k_ChainLength = 8;

    Unloading()
    {
        // Links 1 to 7 are text, where doubled braces become single ones: link 1 refers to
        // 2.asset. The eighth is a plain object that ends the chain.
        for (int link = 1; link < k_ChainLength; ++link)
        {
            content.Add(Format("{0}.asset", link),
                        Format(R"({{"$type": "Palomir.ChainLink", "next": {{"$asset": "{0}.asset"}}}})", link + 1));
        }
        content.AddObject(Format("{0}.asset", k_ChainLength), New<ChainLink>());
        package = content.Launch();
        package->LoadAssetSync("1.asset")->Release();
    }

    // Stops rising at 8, when no bundle is left to free.
    int CountPasses() const { return k_ChainLength - package->loadedBundleCount(); }

    GameContent content;
    Ref<ResourcePackage> package;
};

TEST_F(Unloading, RunsAsManyPassesAsAreAllowedAndOfUse)
{
    AssetPackageInterface::UnloadUnusedAssets(0);
    AssetPackageInterface::UnloadUnusedAssets(-1);
    EXPECT_EQ(CountPasses(), 0);
    EXPECT_EQ(AssetPackageInterface::LoopUnloadUnusedSync(), 1);
    AssetPackageInterface::UnloadUnusedAssets(2);
    EXPECT_EQ(CountPasses(), 3);
    AssetPackageInterface::OnLowMemory(3);
    EXPECT_EQ(CountPasses(), 6);

    // Two bundles remain, so the loop must end once a pass is of no use instead of counting to the
    // limit.
    AssetPackageInterface::UnloadUnusedAssets(std::numeric_limits<int>::max());
    EXPECT_EQ(CountPasses(), k_ChainLength);
}

TEST_F(Unloading, TheListenerUnloadsByUnscaledTimeAndOnLowMemoryAsItWasRegistered)
{
    TestApplication::Create();
    // Scaled time stands still, so only unscaled time can make the interval pass.
    Time::setTimeScale(0.0f);
    const auto listener = New<AssetPackageInterface::ApplicationEventListener>();
    listener->unloadUnusedAssetsInterval = 2.0f;
    listener->onUpdateUnloadUnusedAssetsLoopCount = 1;
    listener->onLowMemoryUnloadUnusedAssetsLoopCount = 3;
    PmrApplication::ListenApplicationEvent(listener);
    // Must have no effect, because the settings count as they were at registration.
    listener->unloadUnusedAssetsInterval = 0.0f;

    // Half-second frames reach the two-second interval at the fourth and eighth frame.
    for (const int expected : {0, 0, 0, 1, 1, 1, 1, 2})
    {
        StepFrame(0.5f);
        EXPECT_EQ(CountPasses(), expected);
    }
    Application::NotifyLowMemory();
    EXPECT_EQ(CountPasses(), 5);
}

TEST(UnloadingTooEarly, APassNeedsACurrentPackage)
{
    // Zero passes never get as far as needing a package, while a single one does.
    EXPECT_NO_THROW(AssetPackageInterface::UnloadUnusedAssets(0));
    EXPECT_THROW(AssetPackageInterface::UnloadUnusedAssets(1), NullReferenceError);
}

} // namespace

} // namespace Palomir
