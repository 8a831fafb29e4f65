/*
 * Checks what the environment, weather, fog, cloud, snow, caustics, colour map and lightning
 * components write into the shader globals and keywords, and what they withdraw or leave behind
 * when disabled or destroyed. Typically a component is added to an inactive object, its fields are
 * set, and activating the object makes it publish; the test then reads the shared globals back.
 * Components that work over time are driven by stepping frames of a chosen length. LightningStage
 * pins the random waits and durations, so that its frame counts can be worked out.
 */
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Random.h"
#include "Engine/Rendering/ShaderProperties.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainCausticsTextureUpdate.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainCloud.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainColorSampler.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainEnvironmentV2.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainHeightFogSettings.h"
#include "SceneSystem/Runtime/Weather/TerrainLightning.h"
#include "SceneSystem/Runtime/Weather/TerrainRainV2.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir::SceneSystem::TerrainSupport::Tests
{

namespace
{

using namespace TestSupport;

// Hands out the shared table by reference, so a lookup made after a change sees the new value.
ShaderProperties& Globals()
{
    return Shader::globals();
}

// Compares one component at a time with gtest's float tolerance, so that sums and products need
// not match to the last bit and a failure names the component at fault.
void ExpectVector(Vector4 actual, Vector4 expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
    EXPECT_FLOAT_EQ(actual.w, expected.w);
}

TEST(EnvironmentGlobals, TheEnvironmentPublishesWhenCreatedAndHoldsItsKeywordWhileEnabled)
{
    const Ref<TerrainEnvironment> environment = AddAsleep<TerrainEnvironment>("Environment");
    // Set while the object sleeps, because the values are published when the component is created
    // and a later enabling does not write them.
    environment->AmbientColor = Color(0.5f, 0.25f, 0.125f, 1.0f);
    environment->AmbientIntensity = 2.0f;
    environment->sceneObject()->SetActive(true);
    EXPECT_TRUE(Shader::IsKeywordEnabled("TERRAIN_ENVIRONMENT"));
    ExpectVector(Globals().GetVector("_Terrain_EnvironmentAmbientColor"), {0.5f, 0.25f, 0.125f, 1.0f});
    EXPECT_FLOAT_EQ(Globals().GetFloat("_Terrain_EnvironmentAmbientIntensity"), 2.0f);

    environment->setEnabled(false);
    EXPECT_FALSE(Shader::IsKeywordEnabled("TERRAIN_ENVIRONMENT"));
    // Changed while disabled, so that the 2 still read after enabling shows the switch moving the
    // keyword alone.
    environment->AmbientIntensity = 3.0f;
    environment->setEnabled(true);
    EXPECT_TRUE(Shader::IsKeywordEnabled("TERRAIN_ENVIRONMENT"));
    EXPECT_FLOAT_EQ(Globals().GetFloat("_Terrain_EnvironmentAmbientIntensity"), 2.0f) << "enabling writes no values";
    DestroyImmediate(environment->sceneObject());
    EXPECT_FALSE(Shader::IsKeywordEnabled("TERRAIN_ENVIRONMENT"));
}

TEST(EnvironmentGlobals, TheWeatherAmbientScalesThePublishedIntensityWhenItIsSet)
{
    const Ref<TerrainEnvironmentV2> environment = AddAsleep<TerrainEnvironmentV2>("Weather");
    // The published vector carries the intensity in w, in place of the colour's alpha: the 0.9 is
    // dropped and 1.5 goes out.
    environment->AmbientColor = Color(0.2f, 0.4f, 0.6f, 0.9f);
    environment->AmbientIntensity = 1.5f;
    environment->sceneObject()->SetActive(true);
    ExpectVector(Globals().GetVector("_Terrain_EnvironmentAmbientColor"), {0.2f, 0.4f, 0.6f, 1.5f});

    // The setter publishes at once, without a frame: w becomes 1.5 * 0.5 = 0.75 and the colour
    // stays as it was.
    environment->setWeatherAmbient(0.5f);
    EXPECT_FLOAT_EQ(environment->weatherAmbient(), 0.5f);
    ExpectVector(Globals().GetVector("_Terrain_EnvironmentAmbientColor"), {0.2f, 0.4f, 0.6f, 0.75f});
    ExpectVector(environment->publishedAmbient(), {0.2f, 0.4f, 0.6f, 0.75f});
}

TEST(EnvironmentGlobals, DestroyingAnOlderEnvironmentLeavesTheNewerOneTheInstance)
{
    const Ref<TerrainEnvironmentV2> older = SceneObject::Create("Older")->AddComponent<TerrainEnvironmentV2>();
    const Ref<TerrainEnvironmentV2> newer = SceneObject::Create("Newer")->AddComponent<TerrainEnvironmentV2>();
    EXPECT_EQ(TerrainEnvironmentV2::instance(), newer);
    // The older one is no longer the registered instance, so its end must not clear the reference.
    // Only the end of the registered one does.
    DestroyImmediate(older->sceneObject());
    EXPECT_EQ(TerrainEnvironmentV2::instance(), newer);
    DestroyImmediate(newer->sceneObject());
    EXPECT_FALSE(TerrainEnvironmentV2::instance());
}

TEST(EnvironmentGlobals, QualitySwitchesTheWeatherObjectWithItsRain)
{
    const Ref<TerrainEnvironmentV2> weather = SceneObject::Create("Weather")->AddComponent<TerrainEnvironmentV2>();
    // As a child of the weather object the rain goes inactive together with it, which is what
    // takes the rain keyword away below.
    const Ref<SceneObject> rainObject = SceneObject::Create("Rain", weather->transform());
    const Ref<Terrain::Weather::TerrainRainV2> rain = rainObject->AddComponent<Terrain::Weather::TerrainRainV2>();
    EXPECT_TRUE(Shader::IsKeywordEnabled("WEATHER_RAIN"));

    const Ref<TerrainQualitySettings> off = New<TerrainQualitySettings>();
    off->enableWeather = false;
    TerrainQualityGlobalSettings::setCurrentSetting(off);
    TerrainQualityGlobalSettings::ApplyCurrentSetting();
    EXPECT_FALSE(weather->sceneObject()->activeSelf());
    EXPECT_FALSE(Shader::IsKeywordEnabled("WEATHER_RAIN"));

    const Ref<TerrainQualitySettings> on = New<TerrainQualitySettings>();
    on->enableWeather = true;
    TerrainQualityGlobalSettings::setCurrentSetting(on);
    // The weather object is inactive at this point, so applying the setting has to reach it
    // through a reference that survives its deactivation.
    TerrainQualityGlobalSettings::ApplyCurrentSetting();
    EXPECT_TRUE(weather->sceneObject()->activeSelf());
    EXPECT_TRUE(Shader::IsKeywordEnabled("WEATHER_RAIN"));
}

TEST(EnvironmentGlobals, CloudAndSnowPublishWhileEnabledAndSnowWithdrawsItsTexture)
{
    const Ref<Texture> cloudTexture = New<Texture2D>(2, 2);
    const Ref<TerrainCloud> cloud = AddAsleep<TerrainCloud>("Cloud");
    cloud->m_CloudTex = cloudTexture;
    cloud->m_CloudWeight = 0.75f;
    cloud->sceneObject()->SetActive(true);
    EXPECT_TRUE(Shader::IsKeywordEnabled("TERRAIN_CLOUD"));
    // The test leaves this parameter alone, so the four values of 0.1 are the component's default.
    ExpectVector(Globals().GetVector("_Terrain_CloudParam"), {0.1f, 0.1f, 0.1f, 0.1f});
    EXPECT_FLOAT_EQ(Globals().GetFloat("_Terrain_CloudWeight"), 0.75f);
    EXPECT_EQ(Globals().GetTexture("_Terrain_CloudTex"), cloudTexture);
    cloud->setEnabled(false);
    EXPECT_FALSE(Shader::IsKeywordEnabled("TERRAIN_CLOUD"));
    // Unlike the environment in the first test, the cloud writes its values again on enabling, so
    // a weight changed while it was off arrives.
    cloud->m_CloudWeight = 0.25f;
    cloud->setEnabled(true);
    EXPECT_TRUE(Shader::IsKeywordEnabled("TERRAIN_CLOUD"));
    EXPECT_FLOAT_EQ(Globals().GetFloat("_Terrain_CloudWeight"), 0.25f);

    const Ref<Texture> snowTexture = New<Texture2D>(2, 2);
    const Ref<TerrainSnow> snow = AddAsleep<TerrainSnow>("Snow");
    snow->m_SnowTexture = snowTexture;
    snow->m_SnowGlobalIntensity = 0.6f;
    snow->sceneObject()->SetActive(true);
    EXPECT_TRUE(Shader::IsKeywordEnabled("TERRAIN_OVERLAYER_SNOW"));
    EXPECT_EQ(Globals().GetTexture("_SnowTexture"), snowTexture);
    EXPECT_FLOAT_EQ(Globals().GetFloat("_SnowGlobalIntensity"), 0.6f);
    // Destroying the snow clears the global texture along with the keyword, so that the global
    // does not go on holding a texture whose owner is gone.
    DestroyImmediate(snow->sceneObject());
    EXPECT_FALSE(Shader::IsKeywordEnabled("TERRAIN_OVERLAYER_SNOW"));
    EXPECT_FALSE(Globals().GetTexture("_SnowTexture"));
}

TEST(EnvironmentGlobals, TerrainHeightFogSwitchesItsKeywordAndWritesHeightsOnlyWhenOn)
{
    const Ref<TerrainHeightFogSettings> fog = AddAsleep<TerrainHeightFogSettings>("Fog");
    fog->sceneObject()->SetActive(true);
    EXPECT_TRUE(Shader::IsKeywordEnabled("_HEIGHT_FOG"));
    EXPECT_FLOAT_EQ(Globals().GetFloat("_HeightFogLow"), -100.0f);
    EXPECT_FLOAT_EQ(Globals().GetFloat("_HeightFogHeight"), 0.0f);

    // While the fog is on, a setter writes straight through to the globals. While it is off, the
    // setter just stores the value, and switching the fog on writes what was stored, here the 25.
    fog->setFogLowVal(-40.0f);
    EXPECT_FLOAT_EQ(Globals().GetFloat("_HeightFogLow"), -40.0f);
    fog->setEnableHeightFog(false);
    EXPECT_FALSE(Shader::IsKeywordEnabled("_HEIGHT_FOG"));
    fog->setFogHeightVal(25.0f);
    EXPECT_FLOAT_EQ(fog->fogHeightVal(), 25.0f);
    EXPECT_FLOAT_EQ(Globals().GetFloat("_HeightFogHeight"), 0.0f) << "switched off, the last heights stay";

    fog->setEnableHeightFog(true);
    EXPECT_FLOAT_EQ(Globals().GetFloat("_HeightFogHeight"), 25.0f);
    // The fog's own switch is still on here; disabling the component is enough to drop the
    // keyword.
    fog->setEnabled(false);
    EXPECT_FALSE(Shader::IsKeywordEnabled("_HEIGHT_FOG"));
}

TEST(EnvironmentGlobals, PipelineFogWritesAnIntegerAndKeepsItsGlobalsWhenDisabled)
{
    const Ref<BRASK::RP::FogAdditionalData> fog = AddAsleep<BRASK::RP::FogAdditionalData>("PipelineFog");
    fog->sceneObject()->SetActive(true);
    // The terrain fog uses this same name for a keyword. Here it is an integer global, so the two
    // do not touch each other and the keyword check further down stays false.
    EXPECT_EQ(Globals().GetInt("_HEIGHT_FOG"), 0);
    EXPECT_FALSE(Globals().HasProperty("_FogLow")) << "off, it writes no heights";

    fog->setEnableHeightFog(true);
    EXPECT_EQ(Globals().GetInt("_HEIGHT_FOG"), 1);
    EXPECT_FLOAT_EQ(Globals().GetFloat("_FogLow"), -1000.0f);
    EXPECT_FLOAT_EQ(Globals().GetFloat("_FogHeight"), 1000.0f);
    fog->setFogLowVal(-5.0f);
    EXPECT_FLOAT_EQ(Globals().GetFloat("_FogLow"), -5.0f);
    EXPECT_FALSE(Shader::IsKeywordEnabled("_HEIGHT_FOG")) << "the pipeline fog uses no keyword";

    // Disabling the component withdraws nothing: the integer stays 1 and the low height stays -5.
    fog->setEnabled(false);
    EXPECT_EQ(Globals().GetInt("_HEIGHT_FOG"), 1);
    EXPECT_FLOAT_EQ(Globals().GetFloat("_FogLow"), -5.0f);
}

TEST(EnvironmentGlobals, CausticsWalkTheAtlasOneFramePerEngineFrame)
{
    const Ref<Texture> atlas = New<Texture2D>(4, 4);
    const Ref<TerrainCausticsTextureUpdate> caustics = AddAsleep<TerrainCausticsTextureUpdate>("Caustics");
    caustics->m_CausticsAnimationTexture = atlas;
    caustics->m_TimeScaleCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // A colour channel holds 16 cells, 4 by 4, and three channels make 48 frames. Frame 21 is 16 +
    // 5: cell 5 of the second channel, at column 1 and row 1, hence an offset of 0.25 both ways
    // and green as the channel.
    caustics->causticsAnimationFrame = 21;
    caustics->sceneObject()->SetActive(true);
    EXPECT_EQ(Globals().GetTexture("_CausticsAnimationTexture"), atlas);

    // Too short a time to advance, so the cell is published and the counter stays at 21.
    StepFrame(0.01f);
    ExpectVector(Globals().GetVector("causticsOffsetAndScale"), {0.25f, 0.25f, 0.25f, 0.25f});
    ExpectVector(Globals().GetVector("causticsAnimationColorChannel"), {0.0f, 1.0f, 0.0f, 0.0f});
    EXPECT_EQ(caustics->causticsAnimationFrame, 21);

    // The elapsed time goes back to 0 instead of being reduced by one interval, so the rest of a
    // long frame is dropped and not caught up later.
    StepFrame(0.5f);
    EXPECT_EQ(caustics->causticsAnimationFrame, 22) << "a long frame still advances one frame only";
    EXPECT_FLOAT_EQ(caustics->causticsAnimationTime, 0.0f);

    caustics->causticsAnimationFrame = 47;
    // The cell is published before the counter moves. The globals show frame 47, which is 2 * 16 +
    // 15, at column 3 and row 3 of the third channel, while the counter has already wrapped to 0.
    StepFrame(0.05f);
    ExpectVector(Globals().GetVector("causticsOffsetAndScale"), {0.75f, 0.75f, 0.25f, 0.25f});
    ExpectVector(Globals().GetVector("causticsAnimationColorChannel"), {0.0f, 0.0f, 1.0f, 0.0f});
    EXPECT_EQ(caustics->causticsAnimationFrame, 0);

    const Ref<Texture> replaced = New<Texture2D>(4, 4);
    caustics->m_CausticsAnimationTexture = replaced;
    // Assigning the field publishes nothing by itself at that moment; this call brings the new
    // texture to the globals without waiting for a frame.
    caustics->ChangeCausticsAnimationTexture();
    EXPECT_EQ(Globals().GetTexture("_CausticsAnimationTexture"), replaced);
    DestroyImmediate(caustics->sceneObject());
    EXPECT_FALSE(Globals().GetTexture("_CausticsAnimationTexture"));
}

// Frames whose column and row differ, so that a cell read across the atlas instead of down it shows.
TEST(EnvironmentGlobals, CausticsCellsRunAlongEachRowOfEveryChannel)
{
    const Ref<TerrainCausticsTextureUpdate> caustics = AddAsleep<TerrainCausticsTextureUpdate>("Caustics");
    caustics->sceneObject()->SetActive(true);
    // The channel is frame / 16; within it the column is the rest modulo 4 and the row the rest
    // divided by 4. Frame 39 is 2 * 16 + 7: third channel, column 3, row 1, so {0.75, 0.25}. With
    // column and row swapped it would be {0.25, 0.75}.
    const struct
    {
        int frame;
        Vector2 offset;
        Vector4 channel;
    } cells[] = {
        {0, {0.0f, 0.0f}, {1, 0, 0, 0}},   {1, {0.25f, 0.0f}, {1, 0, 0, 0}},  {6, {0.5f, 0.25f}, {1, 0, 0, 0}},
        {16, {0.0f, 0.0f}, {0, 1, 0, 0}},  {28, {0.0f, 0.75f}, {0, 1, 0, 0}}, {39, {0.75f, 0.25f}, {0, 0, 1, 0}},
        {44, {0.0f, 0.75f}, {0, 0, 1, 0}},
    };
    for (const auto& cell : cells)
    {
        SCOPED_TRACE(cell.frame);
        caustics->causticsAnimationFrame = cell.frame;
        // A frame of no length still publishes the cell just set, and no time builds up from one
        // case to the next.
        StepFrame(0.0f);
        ExpectVector(Globals().GetVector("causticsOffsetAndScale"), {cell.offset.x, cell.offset.y, 0.25f, 0.25f});
        ExpectVector(Globals().GetVector("causticsAnimationColorChannel"), cell.channel);
    }
}

TEST(EnvironmentGlobals, ColourMapsPublishTheirScaleOffsetAndTheLightmapFallsBackToWhite)
{
    const Ref<Texture> terrainMap = New<Texture2D>(2, 2);
    const Ref<TerrainColorSampler> terrain = AddAsleep<TerrainColorSampler>("TerrainColour");
    terrain->TerrainColorTex = terrainMap;
    // x and y are the offset and take the runtime offset on top, 1 + 10 and 2 + 20; z and w are
    // the scale and pass through unchanged.
    terrain->_WorldSpaceTerrainMapST = {1.0f, 2.0f, 0.5f, 0.25f};
    terrain->_RuntimeOffset = {10.0f, 20.0f};
    terrain->sceneObject()->SetActive(true);
    StepFrame();
    EXPECT_EQ(Globals().GetTexture("_WorldSpaceTerrainMapTex"), terrainMap);
    ExpectVector(Globals().GetVector("_WorldSpaceTerrainMapST"), {11.0f, 22.0f, 0.5f, 0.25f});

    const Ref<Texture> lightMap = New<Texture2D>(2, 2);
    const Ref<TerrainLightMapColorSampler> lights = AddAsleep<TerrainLightMapColorSampler>("LightmapColour");
    lights->TerrainColorTex = lightMap;
    lights->_WorldSpaceLightMapST = {0.0f, 0.0f, 2.0f, 2.0f};
    lights->_RuntimeOffset = {-1.0f, 3.0f};
    lights->sceneObject()->SetActive(true);
    // Read without stepping a frame, since this sampler publishes as soon as it is enabled.
    EXPECT_EQ(Globals().GetTexture("_WorldSpaceLightMapTex"), lightMap);
    ExpectVector(Globals().GetVector("_WorldSpaceLightMapST"), {-1.0f, 3.0f, 2.0f, 2.0f});
    lights->setEnabled(false);
    EXPECT_EQ(Globals().GetTexture("_WorldSpaceLightMapTex"), Texture2D::whiteTexture());
    lights->setEnabled(true);
    EXPECT_EQ(Globals().GetTexture("_WorldSpaceLightMapTex"), lightMap);

    const Ref<Texture> captured = New<Texture2D>(2, 2);
    const Ref<TerrainLightMapColorCapture> capture = AddAsleep<TerrainLightMapColorCapture>("Capture");
    capture->TerrainColorTex = captured;
    capture->_WorldSpaceTerrainMapST = {4.0f, 4.0f, 1.0f, 1.0f};
    capture->_RuntimeOffset = {1.0f, 1.0f};
    capture->sceneObject()->SetActive(true);
    // The capture writes the same two globals as the light map sampler, which is still enabled.
    // After the frame the capture's values stand, with 4 + 1 = 5 for the offset.
    StepFrame();
    EXPECT_EQ(Globals().GetTexture("_WorldSpaceLightMapTex"), captured);
    ExpectVector(Globals().GetVector("_WorldSpaceLightMapST"), {5.0f, 5.0f, 1.0f, 1.0f});
}

// A rain with one lightning below it that waits 0.1 s and then flashes for 0.5 s. At 0.02 s a
// frame the wait takes about 5 frames and the flash about 25. The tests step to points clear of
// those edges, where float rounding would decide the outcome.
class LightningStage : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed seed makes the random draws the same in every run.
        Random::InitState(7);
        const Ref<SceneObject> weather = SceneObject::Create("Weather");
        rain = weather->AddComponent<Terrain::Weather::TerrainRainV2>();
        lightning = AddLightning(weather, {Flash()});
    }

    // Equal bounds pin the duration to 0.5 s, and a constant curve of 0.75 scaled by 2 gives a
    // power of 1.5 throughout the flash.
    static TerrainLightning::LightningCurve Flash()
    {
        TerrainLightning::LightningCurve flash;
        flash.rangeMin = 0.5f;
        flash.rangeMax = 0.5f;
        flash.powerScale = 2.0f;
        flash.powerCurve = AnimationCurve::Constant(0.0f, 1.0f, 0.75f);
        return flash;
    }

    static Ref<TerrainLightning> AddLightning(const Ref<SceneObject>& parent,
                                              std::vector<TerrainLightning::LightningCurve> curves)
    {
        const Ref<SceneObject> object = SceneObject::Create("Lightning", parent->transform());
        // Kept inactive until the fields are in place, because activation finds the rain among the
        // parents and draws the first wait and duration from those fields.
        object->SetActive(false);
        const Ref<TerrainLightning> lightning = object->AddComponent<TerrainLightning>();
        lightning->m_RandomWaitMin = 0.1f;
        lightning->m_RandomWaitMax = 0.1f;
        lightning->m_LightningCurveArray = std::move(curves);
        object->SetActive(true);
        return lightning;
    }

    Ref<Terrain::Weather::TerrainRainV2> rain;
    Ref<TerrainLightning> lightning;
};

TEST_F(LightningStage, FlashesAfterTheWaitWithTheCurvePowerAndThenWaitsAgain)
{
    EXPECT_EQ(lightning->m_RainV2, rain) << "the rain is found among the parents";
    EXPECT_FLOAT_EQ(lightning->m_RandomWait, 0.1f);
    EXPECT_FLOAT_EQ(lightning->m_Duration, 0.5f);
    // 4 frames make 0.08 s, short of the wait of 0.1 s; the 2 frames further down make it 0.12 s,
    // just past it.
    StepFrames(4, 0.02f);
    EXPECT_FALSE(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING"));

    StepFrames(2, 0.02f);
    EXPECT_TRUE(lightning->isLightening());
    EXPECT_TRUE(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING"));
    // xyz is the direction and w the power of the curve, 0.75 * 2 = 1.5.
    ExpectVector(Globals().GetVector("Terrain_LightningDirectionGloss"), {0.0f, 1.0f, 0.0f, 1.5f});

    // 27 frames are 0.54 s: beyond the flash of 0.5 s, but not yet at the next one, which needs
    // another 0.1 s of waiting.
    StepFrames(27, 0.02f);
    EXPECT_FALSE(lightning->isLightening()) << "the flash is over and the next one is waited for";
    EXPECT_FALSE(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING"));
}

TEST_F(LightningStage, RunsOnlyFromARainOfOneHundredth)
{
    // The threshold includes 0.01 itself. NaN counts as no rain, and as it follows the case that
    // flashes, it must also put out a flash still lit.
    for (const auto& [intensity, flashes] :
         {std::pair{0.009f, false}, std::pair{0.01f, true}, std::pair{std::numeric_limits<float>::quiet_NaN(), false}})
    {
        rain->m_Rain = intensity;
        // Restarts the wait for the next case. The 10 frames are 0.2 s, past the wait and well
        // within a flash.
        lightning->m_WaitTimePassed = 0.0f;
        StepFrames(10, 0.02f);
        EXPECT_EQ(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING"), flashes) << intensity;
    }
}

TEST_F(LightningStage, AFlashUnderWayEndsWhenTheRainStops)
{
    StepFrames(8, 0.02f);
    ASSERT_TRUE(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING"));
    rain->m_Rain = 0.0f;
    StepFrame();
    EXPECT_FALSE(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING"));
    EXPECT_FALSE(lightning->isLightening());
    rain->m_Rain = 1.0f;
    // 0.04 s is less than a full wait, so a flash here would mean that the old wait or the old
    // flash had been carried over.
    StepFrames(2, 0.02f);
    EXPECT_FALSE(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING")) << "a new wait begins";
}

TEST_F(LightningStage, WithoutCurvesOrRainItNeverFlashes)
{
    const Ref<TerrainLightning> bare = AddLightning(rain->sceneObject(), {});
    // Both lightnings drive one global keyword, so the fixture's own must go before the bare one
    // can be judged.
    DestroyImmediate(lightning->sceneObject());
    // Makes the wait long over from the first frame, so that the lack of curves is the one thing
    // holding the flash back.
    SetField(bare, "m_WaitTimePassed", std::numeric_limits<float>::max());
    StepFrames(20, 0.1f);
    EXPECT_FALSE(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING"));

    const Ref<SceneObject> dry = SceneObject::Create("Dry");
    // This parent has no rain on it, so the search among the parents finds none; the curve is in
    // place and 2 s are far more than the wait.
    const Ref<TerrainLightning> noRain = AddLightning(dry, {Flash()});
    DestroyImmediate(bare->sceneObject());
    EXPECT_FALSE(noRain->m_RainV2);
    StepFrames(20, 0.1f);
    EXPECT_FALSE(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING"));
}

TEST_F(LightningStage, CurvesEditedDownMidFlashNeitherReadPastTheArrayNorLeaveTheFlashLit)
{
    lightning->m_LightningCurveArray = {Flash(), Flash(), Flash()};
    // Points at the last of three curves, so that cutting the array to one leaves the index
    // outside it in the middle of a flash.
    lightning->m_LightningCurveArrayIndex = 2;
    StepFrames(8, 0.02f);
    ASSERT_TRUE(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING"));

    lightning->m_LightningCurveArray.resize(1);
    StepFrame();
    EXPECT_FALSE(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING")) << "a new flash is chosen among those left";
    EXPECT_EQ(lightning->m_LightningCurveArrayIndex, 0);
    StepFrames(8, 0.02f);
    EXPECT_TRUE(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING"));

    // With no curve left there is nothing to choose from, so the flash under way must end without
    // an index being read.
    lightning->m_LightningCurveArray.clear();
    StepFrame();
    EXPECT_FALSE(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING"));
    EXPECT_FALSE(lightning->isLightening());
}

TEST_F(LightningStage, DisablingTurnsTheKeywordOffAndEnablingAgainRelightsTheFlashUnderWay)
{
    StepFrames(8, 0.02f);
    ASSERT_TRUE(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING"));
    lightning->setEnabled(false);
    EXPECT_FALSE(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING"));

    lightning->setEnabled(true);
    EXPECT_TRUE(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING"));
    StepFrame(0.02f);
    EXPECT_TRUE(lightning->isLightening());
    EXPECT_TRUE(Shader::IsKeywordEnabled("TERRAIN_LIGHTNING")) << "the flash goes on lit";
    // 8 frames are 0.16 s, so the flash was already about 0.04 s old before the pause. One begun
    // afresh would have reached 0.02 s at most.
    EXPECT_GT(lightning->m_TimePassed, 0.05f) << "and keeps its time";
}

} // namespace

} // namespace Palomir::SceneSystem::TerrainSupport::Tests
