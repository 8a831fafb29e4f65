/*
 * Checks how quality and temperature levels are chosen, applied and announced, and how environment
 * profiles move to and from the scene. A chosen quality level is only noted at first; the next
 * frame step applies it and raises the change events, whereas a temperature level takes effect at
 * once. The fixture builds assets in memory, starts a behaviour over them and records every change
 * event, so a test can compare the exact sequence. The current level, the temperature index and
 * the events are static, shared by every behaviour. The remaining tests cover texture size caps,
 * sparse values and render settings.
 */
#include "Base/Errors.h"
#include "Engine/Application/Application.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/RenderSettings.h"
#include "SceneSystem/Runtime/Settings/EnvironmentRenderSettings.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"
#include "SceneSystem/Runtime/Settings/TerrainQualitySettingsBehaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainEnvironmentV2.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlassPlane.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapCameraDistanceLayerGlobalSettings.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

#include <utility>

namespace Palomir::SceneSystem::TerrainSupport::Tests
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using Mode = TerrainQualityGlobalSettings::Mode;

struct Change
{
    std::string level;
    Mode mode;

    // Compares the level name and the mode together, which lets ElementsAre match whole events.
    bool operator==(const Change&) const = default;
};

/// A quality behaviour over a global asset of named levels, and a record of the change events.
class QualityStage : public testing::Test
{
protected:
    void SetUp() override
    {
        TerrainQualityGlobalSettings::onQualitySettingsChange() +=
            [this](const Ref<TerrainQualitySettings>& level, Mode mode) { changes.push_back({level->name, mode}); };
    }

    // Builds an asset with one named level per entry and two temperature levels: index 0 with its
    // defaults and index 1 named "Hot". The names are what the recorded changes are later compared
    // with.
    static Ref<TerrainQualitySettingsAsset> Asset(std::string name, std::initializer_list<std::string_view> levels,
                                                  float farClipPlane = 1000.0f)
    {
        const Ref<TerrainQualitySettingsAsset> asset = CreateAsset<TerrainQualitySettingsAsset>();
        asset->setName(std::move(name));
        asset->farClipPlane = farClipPlane;
        for (const std::string_view level : levels)
        {
            asset->settings.push_back(New<TerrainQualitySettings>());
            asset->settings.back()->name = std::string(level);
        }
        asset->temperatureSettings = {New<TerrainTemperatureSettings>(), New<TerrainTemperatureSettings>()};
        asset->temperatureSettings[1]->name = "Hot";
        return asset;
    }

    // The object is created inactive and switched on only after both private fields are set, so
    // the behaviour wakes up with its assets in place.
    Ref<TerrainQualitySettingsBehaviour> AddBehaviour(const Ref<TerrainQualitySettingsAsset>& global,
                                                      std::vector<Ref<TerrainQualitySettingsAsset>> scene = {})
    {
        const auto quality = AddAsleep<TerrainQualitySettingsBehaviour>("Quality");
        SetField(quality, "m_GlobalQualityAsset", global);
        SetField(quality, "m_SceneQualityAssets", scene);
        quality->sceneObject()->SetActive(true);
        return quality;
    }

    std::vector<Change> changes;
};

// Choosing 2 twice before a step yields a single "C", and the extra step adds nothing. Index 9 is
// beyond the four levels, so it is clamped to 3 and yields "D".
TEST_F(QualityStage, AppliesAChosenLevelOnceInTheNextUpdate)
{
    const auto quality = AddBehaviour(Asset("Global", {"A", "B", "C", "D"}));

    quality->SetQualitySetting(0);
    StepFrame();
    quality->SetQualitySetting(2);
    quality->SetQualitySetting(2);
    StepFrame();
    StepFrame();
    quality->SetQualitySetting(9);
    StepFrame();

    EXPECT_THAT(changes, ElementsAre(Change{"A", Mode::QualitySettings}, Change{"C", Mode::QualitySettings},
                                     Change{"D", Mode::QualitySettings}));
    EXPECT_EQ(quality->currentQualityIndex(), 3);
    EXPECT_EQ(TerrainQualityGlobalSettings::currentSetting(), quality->settings()[3]);
    EXPECT_TRUE(quality->settings()[3]->active);
    EXPECT_FALSE(quality->settings()[2]->active);
    EXPECT_EQ(quality->settings()[3]->getColor(), Color(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(QualityStage, ApplyingSwitchesTheWeatherAndGlassPlanesAndReportsTheEffectLevel)
{
    const auto global = Asset("Global", {"Low", "High"}, 640.0f);
    global->settings[1]->enableWeather = false;
    global->settings[1]->glassPlaneReflectionMode = PlaneReflectionMode::Texture;
    // Level 1 reports effect level 2 and level 0 keeps its default of 0. The second number in each
    // event, 3, is the maximum and does not depend on the level.
    SetField(global->settings[1], "m_EffectLOD", 2);
    const auto weather = SceneObject::Create("Weather")->AddComponent<TerrainEnvironmentV2>();
    const auto layers = SceneObject::Create("Layers")->AddComponent<TerrainMapCameraDistanceLayerGlobalSettings>();
    std::vector<std::pair<int, int>> effectLevels;
    TerrainQualityGlobalSettings::onEffectLODChanged() +=
        [&](int lod, int max) { effectLevels.emplace_back(lod, max); };
    const auto quality = AddBehaviour(global);

    quality->SetQualitySetting(1);
    // The far clip plane is already in place here, before the frame step that switches the weather
    // and the glass planes.
    EXPECT_FLOAT_EQ(layers->globalFarClipPlane, 640.0f);
    StepFrame();
    EXPECT_FALSE(weather->sceneObject()->activeSelf());
    EXPECT_EQ(TerrainGlassPlane::globalReflectionMode, PlaneReflectionMode::Texture);
    quality->SetQualitySetting(0);
    StepFrame();

    EXPECT_TRUE(weather->sceneObject()->activeSelf());
    EXPECT_EQ(TerrainGlassPlane::globalReflectionMode, PlaneReflectionMode::Off);
    EXPECT_THAT(effectLevels, ElementsAre(std::pair(2, 3), std::pair(0, 3)));
}

// The negative index is refused without being stored. The second call throws as well, so the first
// did not leave -1 behind as the current choice, and choosing 1 again raises no further event.
TEST_F(QualityStage, RefusesANegativeLevelAndKeepsItsChoice)
{
    const auto quality = AddBehaviour(Asset("Global", {"A", "B"}));
    quality->SetQualitySetting(1);
    StepFrame();

    EXPECT_THROW(quality->SetQualitySetting(-1), RangeError);
    EXPECT_THROW(quality->SetQualitySetting(-1), RangeError);
    EXPECT_EQ(quality->currentQualityIndex(), 1);
    quality->SetQualitySetting(1);
    StepFrame();

    EXPECT_THAT(changes, ElementsAre(Change{"B", Mode::QualitySettings}));
    EXPECT_EQ(TerrainQualityGlobalSettings::currentSetting(), quality->settings()[1]);
}

// The first listener picks level 1 while level 0 is still being announced. That choice must wait
// for a later step, otherwise the listener after it would hear "High" for the change to "Low".
TEST_F(QualityStage, AListenerChoosingAnotherLevelLetsTheOthersHearTheAppliedOne)
{
    const auto global = Asset("Global", {"Low", "High"});
    SetField(global->settings[0], "m_EffectLOD", 1);
    SetField(global->settings[1], "m_EffectLOD", 2);
    const auto quality = AddBehaviour(global);
    bool chooseAgain = true;
    TerrainQualityGlobalSettings::onQualitySettingsChange() += [&](const Ref<TerrainQualitySettings>&, Mode) {
        // exchange returns true once and leaves false behind, so the second announcement does not
        // choose again.
        if (std::exchange(chooseAgain, false))
        {
            quality->SetQualitySetting(1);
        }
    };
    std::vector<std::string> heardLater;
    TerrainQualityGlobalSettings::onQualitySettingsChange() +=
        [&](const Ref<TerrainQualitySettings>& level, Mode) { heardLater.push_back(level->name); };
    std::vector<int> effectLevels;
    TerrainQualityGlobalSettings::onEffectLODChanged() += [&](int lod, int) { effectLevels.push_back(lod); };

    // The first step applies "Low", and the choice made inside it is applied by a later one. The
    // steps beyond that show that nothing is announced twice.
    quality->SetQualitySetting(0);
    StepFrame();
    StepFrame();
    StepFrame();

    EXPECT_THAT(heardLater, ElementsAre("Low", "High"));
    EXPECT_THAT(effectLevels, ElementsAre(1, 2));
    EXPECT_EQ(TerrainQualityGlobalSettings::currentSetting(), global->settings[1]);
}

TEST_F(QualityStage, ChoosesPerSceneAssetsByExactName)
{
    const auto global = Asset("Global", {"G0", "G1"});
    const auto city = Asset("City", {"C0", "C1", "C2"});
    // The asset named "city" is listed first, so a comparison that ignored case would choose it
    // and report "x" instead of a level of "City".
    const auto quality = AddBehaviour(global, {Asset("city", {"x"}), city});
    // The global asset has two levels, so 2 is clamped to 1 and "G1" is applied.
    quality->SetQualitySetting(2);
    StepFrame();

    quality->SetCurrentSceneQualitySetting("City");
    StepFrame();
    // Naming the scene already in use raises no event; the same goes for the repeated empty name
    // below.
    quality->SetCurrentSceneQualitySetting("City");
    StepFrame();
    EXPECT_EQ(quality->currentQualitySettings(), city);
    quality->SetCurrentSceneQualitySetting("");
    StepFrame();
    quality->SetCurrentSceneQualitySetting("");
    StepFrame();
    // No asset has this name, so the global one is used again. The name itself is new, so "G1" is
    // announced once more although the asset is the same.
    quality->SetCurrentSceneQualitySetting("Desert");
    StepFrame();

    // The index was clamped to the global asset's last level, and stays so for the scene asset.
    EXPECT_THAT(changes, ElementsAre(Change{"G1", Mode::QualitySettings}, Change{"C1", Mode::QualitySettings},
                                     Change{"G1", Mode::QualitySettings}, Change{"G1", Mode::QualitySettings}));
    EXPECT_EQ(quality->currentQualitySettings(), global);
    EXPECT_EQ(quality->currentQualityIndex(), 1);
}

// A temperature level acts as a ceiling over the values of a quality level, which keeps its own
// settings underneath. The smaller far clip percentage wins: 0.8 under a cap of 0.6 reads as 0.6,
// while 0.5 stays 0.5. The post effect is on only if both allow it.
TEST_F(QualityStage, ATemperatureLevelCapsEveryQualityLevelAtOnce)
{
    const auto quality = AddBehaviour(Asset("Global", {"Any"}));
    const auto level = quality->settings()[0];
    level->setEnablePostEffect(true);
    level->setFarClipPlanePercent(0.8f);
    const auto hot = quality->globalQualitySettings()->temperatureSettings[1];
    hot->enablePostEffect = false;
    hot->farClipPlanePercent = 0.6f;
    EXPECT_EQ(TerrainQualityGlobalSettings::temperatureSettings(),
              quality->globalQualitySettings()->temperatureSettings[0]);
    EXPECT_TRUE(level->enablePostEffect());

    // The plural form is kept as a no-op; only the singular one switches.
    quality->SetTemperatureSettings(1);
    EXPECT_THAT(changes, testing::IsEmpty());
    // No frame step follows, so the event and the new limits must already be there when the call
    // returns.
    quality->SetTemperatureSetting(1);

    EXPECT_THAT(changes, ElementsAre(Change{"", Mode::TemperatureSettings}));
    EXPECT_EQ(TerrainQualityGlobalSettings::temperatureSettingIndex, 1);
    EXPECT_FALSE(level->enablePostEffect());
    EXPECT_FLOAT_EQ(level->farClipPlanePercent(), 0.6f);
    level->setFarClipPlanePercent(0.5f);
    EXPECT_FLOAT_EQ(level->farClipPlanePercent(), 0.5f);
    // There are two temperature levels, and index 2 is refused, whereas a quality index that is
    // too high is clamped.
    EXPECT_THROW(quality->SetTemperatureSetting(2), RangeError);
}

TEST(TerrainQualitySettingsAsset, CapsRenderTextureSizesOnlyAboveTheCapAndWhenSwitchedOn)
{
    struct Case
    {
        int width, height, cap, expectedWidth, expectedHeight;
    };
    // The width alone is held against the cap, and the height follows in proportion: 1080 * 512 /
    // 1920 = 288, and 333 * 512 / 1000 = 170.496, which becomes 170. A width equal to the cap is
    // left as it is, and so is 300 by 700, although its height exceeds 512.
    for (const Case& c : {Case{1920, 1080, 512, 512, 288}, Case{512, 512, 512, 512, 512}, Case{300, 700, 512, 300, 700},
                          Case{1000, 333, 512, 512, 170}})
    {
        int width = c.width;
        int height = c.height;
        // Both sizes are passed by reference and changed in place, which is why they are copied
        // out of the const case first.
        TerrainQualitySettingsAsset::GetRendererTextureSize(width, height, c.cap);
        EXPECT_EQ(width, c.expectedWidth);
        EXPECT_EQ(height, c.expectedHeight);
    }
    const auto asset = CreateAsset<TerrainQualitySettingsAsset>();
    int width = 1920;
    int height = 1080;
    // The bloom cap is switched off by default, so the size passes through unchanged.
    asset->CaculateBloomRenderTextureSize(width, height);
    EXPECT_EQ(width, 1920);
    SetField(asset, "m_BloomRenderTextureLD", true);
    // Half of 1920, so the height must be halved too, from 1080 to 540.
    SetField(asset, "m_BloomRenderTextureLDSize", 960);
    asset->CaculateBloomRenderTextureSize(width, height);
    EXPECT_EQ(height, 540);
    // Restored because the call above reduced it to 960. The static form is then called with no
    // behaviour created in this test, and it leaves the width alone.
    width = 1920;
    TerrainQualitySettingsBehaviour::CaculateBloomRenderTextureSize(width, height);
    EXPECT_EQ(width, 1920);
}

// A sparse value of 1 is turned into 0, while the 2 between the two ones is kept, so each field is
// judged by itself.
TEST(TerrainQualitySettings, ClearsSparseValuesOfOneAndSetsTheFrameRate)
{
    const auto level = New<TerrainQualitySettings>();
    level->vegetationLodSparse1 = 1;
    level->vegetationLodSparse2 = 2;
    level->vegetationLodSparse3 = 1;
    level->CheckVegetationLodSparse();
    EXPECT_EQ(level->vegetationLodSparse1, 0);
    EXPECT_EQ(level->vegetationLodSparse2, 2);
    EXPECT_EQ(level->vegetationLodSparse3, 0);
    EXPECT_THROW(New<TerrainTemperatureSettings>()->EffectQualityValueDropdown(), NotImplementedError);

    TerrainQualityGlobalSettings::SetTargetFrameRate(30);
    EXPECT_EQ(Application::environment().targetFrameRate, 30);
}

TEST(EnvironmentRenderSettingBehaviour, AppliesItsProfileAndLightWhenItStarts)
{
    const auto profile = CreateAsset<EnvironmentRenderSettingProfile>();
    profile->mainLightintensity = 0.8f;
    // A reference into the profile, so the last check sees what LoadFromScene writes there.
    auto& settings = profile->sceneEnvironmentRenderSettings;
    settings.ambientMode = AmbientMode::Trilight;
    settings.ambientSkyColor = Color(0.1f, 0.2f, 0.3f, 1.0f);
    settings.defaultReflectionMode = DefaultReflectionMode::Custom;
    settings.customReflectionTexture = New<Texture>(4, 4);
    const auto light = SceneObject::Create("Sun")->AddComponent<Light>();
    // Kept inactive until the profile and the light are set, since both are applied when the
    // behaviour starts.
    const auto behaviour = AddAsleep<EnvironmentRenderSettingBehaviour>("Environment");
    SetField(behaviour, "environmentRenderSettingProfile", profile);
    SetField(behaviour, "mainLight", light);
    behaviour->sceneObject()->SetActive(true);
    StepFrame();

    EXPECT_FLOAT_EQ(light->intensity, 0.8f);
    EXPECT_EQ(RenderSettings::ambientMode, AmbientMode::Trilight);
    EXPECT_EQ(RenderSettings::ambientSkyColor, Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(RenderSettings::customReflection(), settings.customReflectionTexture);

    // From here the data flows the other way: the scene's values are changed, then LoadFromScene
    // copies the light's intensity and the render settings back into the profile, replacing its
    // 0.8 with 0.25.
    RenderSettings::ambientGroundColor = Color::red;
    light->intensity = 0.25f;
    profile->LoadFromScene(light);
    EXPECT_FLOAT_EQ(profile->mainLightintensity, 0.25f);
    EXPECT_EQ(settings.ambientGroundColor, Color::red);
}

} // namespace

} // namespace Palomir::SceneSystem::TerrainSupport::Tests
