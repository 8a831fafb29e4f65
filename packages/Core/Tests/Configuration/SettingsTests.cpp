#include "Core/Runtime/Configuration/PmrConstPath.h"
#include "Core/Runtime/Configuration/PmrGameSettings.h"
#include "Core/Runtime/Files/PmrRelativePathCache.h"
#include "Engine/Documents/Documents.h"

#include <gtest/gtest.h>

namespace Palomir
{

TEST(GameSettings, PreloadingMakesItsStoredPrioritiesGlobal)
{
    const auto authored = CreateAsset<PmrGameSettings>();
    authored->assetLoadPriority()->SoundLoad = 77;
    authored->CreatePopScaleCurve = AnimationCurve::Constant(0.0f, 2.0f, 1.0f);
    const auto settings = Documents::ReadAsset(Documents::WriteAsset(authored), "Game.asset").Cast<PmrGameSettings>();

    EXPECT_EQ(AssetLoadPriority::global()->SoundLoad, 20u);
    settings->OnPreload();
    EXPECT_EQ(AssetLoadPriority::global()->SoundLoad, 77u);

    EXPECT_EQ(settings->MaxCreatePopScaleCurveTime(), 2.0f);
    settings->CreatePopScaleCurve.AddKey(3.0f, 0.0f);
    EXPECT_EQ(settings->MaxCreatePopScaleCurveTime(), 2.0f);
}

TEST(Paths, ASceneIdIsAnyValue)
{
    EXPECT_EQ(PmrConstPath::GetOutputSceneMapDataSettings(7),
              "Assets/GameAssets/Prefabs/SceneMap/7/Data/scenemap_7_settings.asset");
    EXPECT_EQ(PmrConstPath::GetSceneMapConfigPath("town"),
              "Assets/GameAssets/Prefabs/SceneMap/town/Data/SceneMapConfig_town.bytes");
    EXPECT_EQ(PmrConstPath::GetSceneGridMapDataPath(std::optional<int>()), "/SceneGridMap/SceneGridMap_.bytes");
}

TEST(Paths, BothCachedFormsMeet)
{
    PmrRelativePathCache paths("Data");
    EXPECT_EQ(paths.GetPath("Maps", "a.bytes"), "Data/Maps/a.bytes");
    EXPECT_EQ(paths.GetPath("Maps", "a", ".bytes"), "Data/Maps/a.bytes");
}

} // namespace Palomir
