/*
 * Checks that settings survive being stored and take effect on preloading, that option values are
 * copied at initialisation, and that asset paths are put together as expected. The option test
 * uses the shared model, where an option has to be registered before InitOption to receive its
 * value.
 */
#include "Base/Errors.h"
#include "Core/Runtime/Configuration/PmrAppOptionDataModel.h"
#include "Core/Runtime/Configuration/PmrConstPath.h"
#include "Core/Runtime/Configuration/PmrGameSettings.h"
#include "Core/Runtime/Files/PmrRelativePathCache.h"
#include "Engine/Documents/Documents.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Palomir
{

TEST(GameSettings, PreloadingMakesItsStoredPrioritiesGlobal)
{
    const auto authored = CreateAsset<PmrGameSettings>();
    authored->assetLoadPriority()->SoundLoad = 77;
    authored->CreatePopScaleCurve = AnimationCurve::Constant(0.0f, 2.0f, 1.0f);
    // Goes through the written form, so the values checked below are those that were stored and
    // not those of the authored object.
    const auto settings = Documents::ReadAsset(Documents::WriteAsset(authored), "Game.asset").Cast<PmrGameSettings>();

    // Reading the asset leaves the global priorities alone; OnPreload replaces them.
    EXPECT_EQ(AssetLoadPriority::global()->SoundLoad, 20u);
    settings->OnPreload();
    EXPECT_EQ(AssetLoadPriority::global()->SoundLoad, 77u);

    EXPECT_EQ(settings->MaxCreatePopScaleCurveTime(), 2.0f);
    settings->CreatePopScaleCurve.AddKey(3.0f, 0.0f);
    // The longest time is remembered from the first call, so the key added at 3 does not change
    // it.
    EXPECT_EQ(settings->MaxCreatePopScaleCurveTime(), 2.0f);
}

TEST(AppOptions, AnEmptyValueSetsTheZeroValueAndOnlyInitOptionCopiesValues)
{
    using Model = PmrAppOptionDataModel;
    const auto model = Model::Instance();
    const auto flag = New<Model::AppOption<bool>>();
    const auto count = New<Model::AppOption<int>>();
    const auto name = New<Model::AppOption<std::string>>();
    model->RegOption("flag", flag);
    model->RegOption("count", count);
    model->RegOption("name", name);
    const auto config = PmrAppConfig::Load("flag:true\ncount:3\nname:n\nlate:4", ':');
    // Null is accepted when there are no options to register through an object.
    model->InitOption(config, nullptr);
    EXPECT_TRUE(model->GetOptionBool("flag"));
    model->RegOption("late", New<Model::AppOption<int>>());
    // Registered after InitOption, so it stays at 0 although the configuration holds late:4.
    EXPECT_EQ(model->GetOptionInt("late"), 0);

    // An empty value is not skipped: it overwrites true, 3 and n with the zero value of each type.
    model->InitOption(PmrAppConfig::Load("flag:\ncount:\nname:", ':'), nullptr);
    EXPECT_FALSE(flag->cacheValue);
    EXPECT_EQ(count->cacheValue, 0);
    EXPECT_EQ(name->cacheValue, "");

    const TestSupport::TemporaryFolder folder;
    // A missing file throws instead of giving an empty configuration.
    EXPECT_THROW(PmrAppConfig::LoadFormFile(folder.PathOf("AppConfig.json"), ':'), FileNotFoundError);
    EXPECT_EQ(PmrAppConfig::LoadFormFile(folder.Write("AppConfig.json", "late:5"), ':')->GetInt("late"), 5);
}

TEST(Paths, ASceneIdIsAnyValue)
{
    EXPECT_EQ(PmrConstPath::GetOutputSceneMapDataSettings(7),
              "Assets/GameAssets/Prefabs/SceneMap/7/Data/scenemap_7_settings.asset");
    EXPECT_EQ(PmrConstPath::GetSceneMapConfigPath("town"),
              "Assets/GameAssets/Prefabs/SceneMap/town/Data/SceneMapConfig_town.bytes");
    // An empty optional adds no text, which leaves the bare underscore before the extension.
    EXPECT_EQ(PmrConstPath::GetSceneGridMapDataPath(std::optional<int>()), "/SceneGridMap/SceneGridMap_.bytes");
}

TEST(Paths, BothCachedFormsMeet)
{
    PmrRelativePathCache paths("Data");
    EXPECT_EQ(paths.GetPath("Maps", "a.bytes"), "Data/Maps/a.bytes");
    // The extension passed separately leads to the same path as the full file name.
    EXPECT_EQ(paths.GetPath("Maps", "a", ".bytes"), "Data/Maps/a.bytes");
}

} // namespace Palomir
