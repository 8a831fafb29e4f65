/*
 * Checks how the ballistics service fills its table of configs, first through real packaged
 * content and then by handing assets straight to OnLoadFinish. Configs are keyed by the asset's
 * name, not by the name stored inside them. Several cases therefore give the two different values.
 */
#include "Base/Errors.h"
#include "EffectSystem/Runtime/Ballistics/EffectBallisticsService.h"
#include "EffectSystem/Runtime/Manager/EffectSystemLocator.h"
#include "EffectSystem/Tests/Ballistics/BallisticsFiles.h"
#include "Engine/Objects/Asset.h"
#include "FacadeSupport/GameContent.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem::Tests
{
namespace
{
using namespace TestSupport;

constexpr std::string_view k_Folder = "Assets/GameAssets/Prefabs/Preloads/Config/Ballistics";

std::string AsText(const Bytes& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// Builds a readable config asset whose outer and stored names can be set apart, which shows which
// of them the service uses as its key.
Ref<EngineObject> ConfigAsset(std::string assetName, std::string storedName)
{
    const auto asset = New<TextAsset>(WriteConfigFile(*MakeConfig(std::move(storedName), {MakePath({{1, 2, 3}})})));
    asset->setName(std::move(assetName));
    return asset;
}

TEST(BallisticsService, LoadsEveryConfigOfItsFolderFromThePackageByAssetName)
{
    // Packed as content is by default, each file in its own bundle; the folder is the setting's own default.
    ASSERT_EQ(PmrEffectSystemGlobal::ballisticsConfigPath(), k_Folder);
    GameContent content;
    content.Add(Format("{0}/Arrow.bytes", k_Folder), AsText(WriteConfigFile(*MakeConfig("Stored", {MakePath({})}))));
    // Lies one folder deeper yet is found below as plain Bolt, so the search covers subfolders and
    // the key holds neither folder nor extension.
    content.Add(Format("{0}/Heavy/Bolt.bytes", k_Folder),
                AsText(WriteConfigFile(*MakeConfig("Bolt", {MakePath({{0, 1, 0}}), MakePath({})}))));
    // An asset of another kind inside the folder, which the load has to pass over.
    content.AddTemplate(Format("{0}/Marker.prefab", k_Folder));
    content.Add(Format("{0}Old/Arrow.bytes", k_Folder), "not a config"); // Beside the folder, not in it.
    content.Launch();

    const auto service = New<EffectBallisticsService>();
    EffectSystemLocator::SetService(service);
    Ref<EffectBallisticsConfig> config;
    service->LoadConfig();
    // Loading spreads over frames: straight after the call nothing can be looked up, and callers
    // have to wait for the finished flag.
    EXPECT_FALSE(service->IsLoadedFinish());
    EXPECT_FALSE(service->GetConfig("Bolt", config));
    ASSERT_TRUE(StepUntil([&] { return service->IsLoadedFinish(); }));
    ASSERT_TRUE(service->GetConfig("Bolt", config));
    EXPECT_EQ(config->Paths.size(), 2u);
    ASSERT_TRUE(service->GetConfig("Arrow", config));
    EXPECT_EQ(config->name, "Stored");
    EXPECT_FALSE(service->GetConfig("Stored", config)); // Found by the asset's name only.
    EXPECT_FALSE(service->GetConfig("Marker", config));
    EXPECT_EQ(content.CountBundlesInUse(), 0); // The loader went back to its pool with its handles.
}

TEST(BallisticsService, SkipsOtherAssetsAndFinishesEmptyForAnEmptyFolder)
{
    const auto empty = New<EffectBallisticsService>();
    // Calling the completion handler directly leaves out packaging and frames; an empty list still
    // counts as a finished load.
    empty->OnLoadFinish({});
    EXPECT_TRUE(empty->IsLoadedFinish());

    const auto service = New<EffectBallisticsService>();
    service->OnLoadFinish({New<Material>(), ConfigAsset("Arc", "Arc")});
    EXPECT_TRUE(service->IsLoadedFinish());
    Ref<EffectBallisticsConfig> config;
    EXPECT_TRUE(service->GetConfig("Arc", config));
    EXPECT_FALSE(service->GetConfig("Material", config));
}

TEST(BallisticsService, AnUnreadableConfigOrARepeatedNameEndsTheLoadUnfinished)
{
    // The length byte announces five characters but only one follows, so reading the name runs out
    // of bytes.
    const auto broken = New<TextAsset>(Bytes{0x05, 'a'});
    broken->setName("Broken");
    const auto service = New<EffectBallisticsService>();
    // Assets are taken in order and the exception stops the loop: First stays in the table, Later
    // is never reached, and the finished flag stays down.
    EXPECT_THROW(service->OnLoadFinish({ConfigAsset("First", "First"), broken, ConfigAsset("Later", "Later")}),
                 FormatError);
    EXPECT_FALSE(service->IsLoadedFinish());
    Ref<EffectBallisticsConfig> config;
    EXPECT_TRUE(service->GetConfig("First", config));
    EXPECT_FALSE(service->GetConfig("Later", config));

    const auto twice = New<EffectBallisticsService>();
    // The clash is between asset names, since the stored names A and B differ. The entry added
    // first is kept, as its stored name shows below.
    EXPECT_THROW(twice->OnLoadFinish({ConfigAsset("Same", "A"), ConfigAsset("Same", "B"), ConfigAsset("After", "C")}),
                 DuplicateKeyError);
    EXPECT_FALSE(twice->IsLoadedFinish());
    ASSERT_TRUE(twice->GetConfig("Same", config));
    EXPECT_EQ(config->name, "A");
    EXPECT_FALSE(twice->GetConfig("After", config));
}
} // namespace
} // namespace Palomir::EffectSystem::Tests
