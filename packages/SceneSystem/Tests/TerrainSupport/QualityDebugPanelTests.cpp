/*
 * Drives the quality settings panel over a UI tree built by hand and checks both directions: level
 * values reach sliders, toggles and descriptions, and edits reach the level and are applied late
 * in the frame. The current level, the temperature settings and the fog distances are global, so
 * each test first installs its own level and only then builds the panel. The panel fills in its
 * values once a map camera exists, which is why frames are stepped before anything is read.
 * Derived descriptions, such as fog and grass distances, also need a finished map.
 */
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/LayoutGroup.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Canvas/Toggle.h"
#include "Engine/Rendering/RenderSettings.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainQualitySettingsUIBehaviour.h"
#include "SceneSystem/Tests/TerrainSupport/GrassFixture.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir::SceneSystem::TerrainSupport::Tests
{

namespace
{

using namespace TestSupport;
using Mode = TerrainQualityGlobalSettings::Mode;

Ref<SceneObject> Node(std::string name, const Ref<SceneObject>& parent)
{
    return SceneObject::Create(std::move(name), parent->transform());
}

Ref<Text> TextAt(const Ref<SceneObject>& object)
{
    return object->AddComponent<Text>();
}

/// The panel's layout: below "Root", a slider group per row with the slider's "Text" and the group's "Desc", and the
/// switches; below the panel, the settings name.
struct Panel
{
    // No node is handed to the panel component, so names and nesting are all it has to find them
    // by. Renaming a node or removing the "Holder" level changes what is being tested.
    Panel()
    {
        const Ref<SceneObject> object = SceneObject::Create("QualityPanel");
        // The tree stays inactive until it is complete, so the component wakes with all its nodes
        // in place.
        object->SetActive(false);
        root = Node("Root", object);
        group = root->AddComponent<CanvasGroup>();
        // The order of the rows must match the Row enum, whose values index sliders, sliderTexts
        // and descs.
        for (const std::string row : {"cameraLayerDistanceScale", "farClipPlaneRate", "cullGroupDistanceScale",
                                      "vegetationCullGroupDistanceScale", "fogDistanceRate"})
        {
            const Ref<SceneObject> rowObject = Node(row, root);
            const Ref<SceneObject> sliderObject = Node("Slider", Node("Holder", rowObject));
            const Ref<Slider> slider = sliderObject->AddComponent<Slider>();
            // A slider limits its value to its range, so the range has to cover what the tests set
            // and expect, up to 3.0.
            slider->SetRange(0, 4);
            sliders.push_back(slider);
            sliderTexts.push_back(TextAt(Node("Text", sliderObject)));
            descs.push_back(TextAt(Node("Desc", rowObject)));
        }
        const Ref<SceneObject> switches = Node("switches", root);
        // The tests pick switches by position: 0 is the post effect, 1 the gloss, 2 the weather
        // and 3 the weather screen.
        for (const std::string name : {"enablePostEffect", "enableGloss", "enableWeather", "enableWeatherScreen"})
        {
            toggles.push_back(Node(name, switches)->AddComponent<Toggle>());
        }
        settingsName = TextAt(Node("Name", Node("currentTerrainSettings", object)));
        panel = object->AddComponent<TerrainQualitySettingsUIBehaviour>();
        object->SetActive(true);
    }

    Ref<SceneObject> root;
    Ref<CanvasGroup> group;
    std::vector<Ref<Slider>> sliders;
    std::vector<Ref<Text>> sliderTexts;
    std::vector<Ref<Text>> descs;
    std::vector<Ref<Toggle>> toggles;
    Ref<Text> settingsName;
    Ref<TerrainQualitySettingsUIBehaviour> panel;
};

// Indices into the panel's three row lists, in the order in which its constructor creates the
// rows.
enum Row
{
    CameraLayers,
    FarClip,
    EffectCull,
    GrassCull,
    Fog,
};

// Installs the new level as the current one before returning it. Tests can still change the
// returned object afterwards, since it is the very level that the panel shows and edits.
Ref<TerrainQualitySettings> Level(std::string name)
{
    auto level = New<TerrainQualitySettings>();
    level->name = std::move(name);
    TerrainQualityGlobalSettings::setCurrentSetting(level);
    return level;
}

/// A finished map whose fog ends at 200, with grass below its settings object.
Ref<TerrainMapSettings> Map()
{
    // These are the unscaled distances: a fog rate of 0.5 later turns 20 and 200 into 10 and 100.
    RenderSettings::fogStartDistance = 20;
    RenderSettings::fogEndDistance = 200;
    const Ref<SceneObject> object = SceneObject::Create("Map");
    const auto map = object->AddComponent<TerrainMapSettings>();
    const auto grass = Terrain::VegetationSystem::Tests::GrassObject(Terrain::VegetationSystem::Tests::Profile(
        {Terrain::VegetationSystem::Tests::Trunk({0, 0, 10}, 2)}, {Terrain::VegetationSystem::Tests::Vegetation("a")}));
    // The grass has to hang below the map's object and have run its own after-load step before the
    // map finishes, so that the map finishes with grass ready.
    grass->transform()->SetParent(object->transform());
    grass->GetComponent<TerrainGenerateGrassInstancingSystem>()->OnAfterSceneLoaded(true);
    map->FinishAfterSceneLoaded(true);
    return map;
}

TEST(TerrainQualitySettingsUIBehaviour, WaitsForTheCameraThenShowsTheLevelAndWhatWasDerived)
{
    const Ref<TerrainQualitySettings> level = Level("High");
    level->fogDistanceRate = 2.0f;
    Panel panel;
    StepFrames(2);
    // The level's rate is already 2.0, so a slider still at 0 shows that the panel has not read
    // the level.
    EXPECT_FLOAT_EQ(panel.sliders[Fog]->value(), 0.0f); // No camera yet.

    const Ref<Camera> camera = Terrain::VegetationSystem::Tests::MapCamera();
    camera->farClipPlane = 321;
    StepFrames(2);
    EXPECT_FLOAT_EQ(panel.sliders[Fog]->value(), 2.0f);
    EXPECT_EQ(panel.sliderTexts[Fog]->text, "2.0");
    EXPECT_EQ(panel.descs[FarClip]->text, "MapCamera.farClipPlane=321");
    EXPECT_THAT(panel.descs[CameraLayers]->text, testing::EndsWith("=0\n"));
    EXPECT_THAT(panel.settingsName->text, testing::EndsWith(" : 当前品质配置:High"));
    EXPECT_THAT(panel.settingsName->text, testing::StartsWith("当前场景配置:"));
    EXPECT_TRUE(panel.toggles[1]->isOn());
    EXPECT_EQ(panel.descs[EffectCull]->text, ""); // No map yet: left as it was.

    // A map loaded later refreshes the panel after its after-load event.
    Map();
    StepFrame();
    EXPECT_EQ(panel.descs[EffectCull]->text, "None");
    EXPECT_EQ(panel.descs[GrassCull]->text, "距离:30.0,60.0,90.0,");
    // The description still gives the map's own 200 although the level's rate is 2.0: loading a
    // map and refreshing the panel does not scale the fog here.
    EXPECT_EQ(panel.descs[Fog]->text, "雾效远端距离:200.0");
}

TEST(TerrainQualitySettingsUIBehaviour, AnEditIsAppliedOnceLateInTheFrame)
{
    const Ref<TerrainQualitySettings> level = Level("Mid");
    Terrain::VegetationSystem::Tests::MapCamera();
    const Ref<TerrainMapSettings> map = Map();
    Panel panel;
    StepFrames(2);
    int applied = 0;
    // The listener refers to a local variable, so it has to be removed before the test returns.
    const auto count = [&](const Ref<TerrainQualitySettings>&, Mode) { ++applied; };
    TerrainQualityGlobalSettings::onQualitySettingsChange() += count;

    // Two edits before the next frame must lead to one change event, not two.
    panel.sliders[Fog]->setValue(0.5f);
    panel.sliders[GrassCull]->setValue(0.5f);
    // The slider's text and the level change at once. Only the applying, and the descriptions
    // derived from it, wait for the frame.
    EXPECT_TRUE(panel.panel->isDirty());
    EXPECT_EQ(panel.sliderTexts[Fog]->text, "0.5");
    EXPECT_FLOAT_EQ(level->fogDistanceRate, 0.5f);
    StepFrame();
    EXPECT_EQ(applied, 1);
    // Both fog distances are scaled by 0.5, from 20 to 10 and from 200 to 100. The grass distances
    // shrink in the same way, from 30, 60, 90 to 15, 30, 45.
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 10.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 100.0f);
    EXPECT_EQ(panel.descs[Fog]->text, "雾效远端距离:100.0");
    EXPECT_EQ(panel.descs[GrassCull]->text, "距离:15.0,30.0,45.0,");

    // A switch takes the same route as a slider: the level changes at once and one more event
    // follows in the frame.
    panel.toggles[2]->setIsOn(false);
    EXPECT_FALSE(level->enableWeather);
    StepFrame();
    EXPECT_EQ(applied, 2);
    TerrainQualityGlobalSettings::onQualitySettingsChange() -= count;
}

TEST(TerrainQualitySettingsUIBehaviour, ShowingGatedValuesNeverWritesThemBack)
{
    const Ref<TerrainQualitySettings> level = Level("Full");
    level->setEnablePostEffect(true);
    level->setFarClipPlanePercent(1.0f);
    Terrain::VegetationSystem::Tests::MapCamera();
    Panel panel;
    StepFrames(2);
    EXPECT_FLOAT_EQ(panel.sliders[FarClip]->value(), 1.0f);
    EXPECT_TRUE(panel.toggles[0]->isOn());

    // A hot device gates both while the panel shows them, wired; another edit applies and refreshes the panel.
    const auto hot = New<TerrainTemperatureSettings>();
    hot->enablePostEffect = false;
    hot->farClipPlanePercent = 0.5f;
    TerrainQualityGlobalSettings::SetTemperatureSettings(hot, 1);
    // The edit of an unrelated value is what makes the panel refresh. Setting the far clip slider
    // to the gated 0.5 could trigger its own change handler, which is the write-back that this
    // test rules out.
    panel.sliders[Fog]->setValue(3.0f);
    StepFrames(2);
    EXPECT_FLOAT_EQ(panel.sliders[FarClip]->value(), 0.5f);
    EXPECT_FALSE(panel.toggles[0]->isOn());

    // Back to a temperature that allows everything: the level's own values are still there.
    TerrainQualityGlobalSettings::SetTemperatureSettings(New<TerrainTemperatureSettings>(), 0);
    // Had the panel written the shown values back, the level would now hold 0.5 and false.
    EXPECT_FLOAT_EQ(level->farClipPlanePercent(), 1.0f);
    EXPECT_TRUE(level->enablePostEffect());
    panel.panel->RefreshUI();
    StepFrame();
    EXPECT_FLOAT_EQ(panel.sliders[FarClip]->value(), 1.0f);
    EXPECT_TRUE(panel.toggles[0]->isOn());
}

// The canvas group sits on the root itself, but the panel component sits on the parent. It
// therefore keeps running while the root is inactive and can show it again.
TEST(TerrainQualitySettingsUIBehaviour, TheCanvasGroupsAlphaShowsOrHidesTheRoot)
{
    Level("Low");
    Panel panel;
    panel.group->alpha = 0.0f;
    StepFrame();
    EXPECT_FALSE(panel.root->activeSelf());
    // Even an alpha of 0.01 counts as visible, so only the step from zero matters.
    panel.group->alpha = 0.01f;
    StepFrame();
    EXPECT_TRUE(panel.root->activeSelf());
}

/// A line of the font size for every byte, so that a longer text asks for more height.
Vector2 MeasureALinePerByte(std::string_view markup, float fontSize, float)
{
    // The width limit is ignored, so the height depends on nothing but the byte count: 26 bytes at
    // size 10 ask for 260.
    return {fontSize, fontSize * static_cast<float>(markup.size())};
}

TEST(TerrainQualitySettingsUIBehaviour, ARowLaidOutByAGroupFollowsItsNewDescriptionInTheNextFrame)
{
    Text::SetPreferredSizeMeasurer(&MeasureALinePerByte);
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    Level("High");
    const Ref<Camera> camera = Terrain::VegetationSystem::Tests::MapCamera();
    camera->farClipPlane = 321;
    Panel panel;
    const Ref<VerticalLayoutGroup> row =
        panel.descs[FarClip]->transform()->parent()->sceneObject()->AddComponent<VerticalLayoutGroup>();
    // The row is far taller than its texts need, so no description is squeezed below its preferred
    // height.
    row->rectTransform()->sizeDelta = {100, 10000};
    // With forced expansion the spare height would be shared out among the children and hide the
    // height that the text asks for.
    row->childForceExpandHeight = false;
    const Ref<RectTransform> desc = panel.descs[FarClip]->rectTransform();
    const float lineHeight = static_cast<float>(panel.descs[FarClip]->fontSize);
    StepFrames(2);
    ASSERT_EQ(panel.descs[FarClip]->text, "MapCamera.farClipPlane=321");
    // "MapCamera.farClipPlane=321" has 26 bytes. The two further digits of 54321 make it 28 below.
    EXPECT_FLOAT_EQ(desc->sizeDelta.y, 26 * lineHeight);

    camera->farClipPlane = 54321;
    panel.panel->RefreshUI();
    // Refreshed late in one frame, laid out by the next.
    StepFrames(2);
    ASSERT_EQ(panel.descs[FarClip]->text, "MapCamera.farClipPlane=54321");
    EXPECT_FLOAT_EQ(desc->sizeDelta.y, 28 * lineHeight);
    // The measurer is shared by all texts, so it is taken off again for the tests that follow.
    Text::SetPreferredSizeMeasurer(nullptr);
}

} // namespace

} // namespace Palomir::SceneSystem::TerrainSupport::Tests
