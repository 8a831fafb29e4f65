/*
 * Checks the rain from its ripple texture to the drops on the screen. The first tests drive
 * TerrainRainV2 frame by frame and read what it leaves behind: blits into the ripple texture,
 * shader globals, the weather ambient, the place of its particles and debug images. The later ones
 * follow a drop template from the registry, which finds it by name, to the camera effect, whose
 * control component then sets the intensity and switches the effect on or off. RainScene and
 * ScreenDropScene build the objects, and the last test joins the two.
 */
#include "Base/IO/File.h"
#include "Engine/Application/Application.h"
#include "Engine/Frame/Time.h"
#include "Engine/Particles/ParticleSystemRenderer.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/ImageDecoder.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/ShaderProperties.h"
#include "Engine/Scenes/Layers.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainEnvironmentV2.h"
#include "SceneSystem/Runtime/Weather/RainDropPostEffect.h"
#include "SceneSystem/Runtime/Weather/TerrainRainV2.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <limits>
#include <tuple>

namespace Terrain::Weather::Tests
{

namespace
{

using namespace TestSupport;
using Palomir::SceneSystem::TerrainSupport::TerrainQualityGlobalSettings;
using Palomir::SceneSystem::TerrainSupport::TerrainQualitySettings;

/// Counts, late in every frame, the blits into one texture that were drawn at once.
class BlitCounter : public Behaviour
{
public:
    // Blits into this texture are counted; a test that needs just the rain times leaves it unset.
    Ref<Texture> target;
    std::vector<int> blitsPerFrame;
    std::vector<Vector4> rainTimes;
    // Optional: while it is unset, no rain times are recorded.
    Ref<Material> material;

private:
    // Length of the command list at the last look; what lies before it has been counted already.
    std::size_t m_Seen = 0;

    /// The list of immediate commands is emptied only by a frame that renders, so this takes what is new since the
    /// last frame.
    void LateUpdate() override
    {
        const auto& commands = Graphics::immediateCommands().commands();
        // A list shorter than last time has been emptied in between, so its contents are new from
        // the front on.
        if (commands.size() < m_Seen)
        {
            m_Seen = 0;
        }
        int count = 0;
        for (std::size_t index = m_Seen; index < commands.size(); ++index)
        {
            if (commands[index].kind == RenderCommandKind::Blit && commands[index].destination == target)
            {
                ++count;
            }
        }
        m_Seen = commands.size();
        blitsPerFrame.push_back(count);
        if (material)
        {
            rainTimes.push_back(material->GetVector("_RainTime"));
        }
    }
};

// A weather environment with a rain below it, left inactive so that a test can change fields
// before Start. The ambient curve falls from 1 without rain to 0.4 in full rain.
struct RainScene
{
    RainScene()
    {
        environment = SceneObject::Create("Weather")->AddComponent<TerrainEnvironmentV2>();
        const Ref<SceneObject> object = SceneObject::Create("Rain", environment->transform());
        object->SetActive(false);
        rain = object->AddComponent<TerrainRainV2>();
        rain->m_RaindropMat = New<Material>();
        rain->m_RaindropMap = New<Texture2D>(8, 8);
        rain->m_ReflectionTex = New<Texture2D>(4, 4);
        rain->m_RainAmbientCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.4f);
    }

    // Activates the rain and runs one frame, which lets its start run. At 1 ms the frame adds next
    // to nothing to the update timer, so the tests can count frames from here.
    void Start()
    {
        rain->sceneObject()->SetActive(true);
        StepFrame(0.001f);
    }

    Ref<TerrainEnvironmentV2> environment;
    Ref<TerrainRainV2> rain;
};

TEST(Rain, StartingMakesTheRipplesAndPublishesThem)
{
    RainScene scene;
    scene.rain->setRippleLevel(3);
    scene.rain->setRippleHeight(0.4f);
    EXPECT_FALSE(scene.rain->m_RaindropMat->IsKeywordEnabled("RIPPLE_L3")) << "before the start only stored";
    EXPECT_FALSE(scene.rain->m_RaindropMat->HasProperty("_RippleHeight"));
    const Ref<RawImage> preview = SceneObject::Create("Preview")->AddComponent<RawImage>();
    scene.rain->m_RawImage = preview;
    scene.Start();

    const Ref<RenderTexture>& ripples = scene.rain->rippleTexture();
    ASSERT_TRUE(ripples);
    EXPECT_EQ(ripples->name(), "Raindrop");
    EXPECT_EQ(ripples->width(), 256);
    EXPECT_EQ(ripples->height(), 256);
    EXPECT_EQ(ripples->wrapMode, TextureWrapMode::Repeat);
    EXPECT_EQ(ripples->hideFlags, HideFlags::DontSave);
    const Ref<Material>& material = scene.rain->runtimeMaterial();
    ASSERT_TRUE(material);
    // The rain works on a copy of its own, so the level and height set for it do not show up in
    // the material it was given.
    EXPECT_NE(material, scene.rain->m_RaindropMat);
    EXPECT_TRUE(material->IsKeywordEnabled("RIPPLE_L3"));
    EXPECT_FLOAT_EQ(material->GetFloat("_RippleHeight"), 0.4f);
    EXPECT_FALSE(scene.rain->m_RaindropMat->IsKeywordEnabled("RIPPLE_L3"));

    EXPECT_TRUE(Shader::IsKeywordEnabled("WEATHER_RAIN"));
    EXPECT_EQ(Shader::globals().GetTexture("_RippleTex"), ripples);
    EXPECT_EQ(Shader::globals().GetTexture("_ReflectionTex"), scene.rain->m_ReflectionTex);
    EXPECT_EQ(preview->texture, ripples);
    // The test assigns no environment; the rain finds the one on its parent object by itself.
    EXPECT_EQ(scene.rain->m_TerrainEnvironmentV2, scene.environment);
}

TEST(Rain, RippleLevelsSwitchOneKeywordOrNone)
{
    RainScene scene;
    scene.Start();
    const Ref<Material>& material = scene.rain->runtimeMaterial();
    const std::array<std::string_view, 4> keywords = {"RIPPLE_L1", "RIPPLE_L2", "RIPPLE_L3", "RIPPLE_L4"};
    // 0 and 5 have no keyword: the level is kept as given and the four keywords are off. Coming
    // after 4, the 0 also shows that the keyword of the previous level is cleared.
    for (const int level : {2, 4, 0, 5, 1})
    {
        scene.rain->setRippleLevel(level);
        EXPECT_EQ(scene.rain->rippleLevel(), level);
        for (int digit = 1; digit <= 4; ++digit)
        {
            EXPECT_EQ(material->IsKeywordEnabled(keywords[static_cast<std::size_t>(digit - 1)]), digit == level)
                << "level " << level << ", keyword " << digit;
        }
    }
}

TEST(Rain, WithoutARippleMaterialItTurnsItselfOff)
{
    RainScene scene;
    scene.rain->m_RaindropMat = nullptr;
    // The missing material shows at the start: the component disables itself and makes no texture.
    scene.Start();
    EXPECT_FALSE(scene.rain->enabled());
    EXPECT_FALSE(scene.rain->rippleTexture());
}

TEST(Rain, RedrawsTheRipplesEveryIntervalAndDrivesTheWeatherAmbient)
{
    RainScene scene;
    scene.rain->m_Rain = 0.5f;
    // Without the time factors a phase is the fraction of its fixed offset times 1.5: 0.2 gives
    // 0.3, 0.45 gives 0.675, and 0.7 gives 1.05, of which 0.05 remains.
    scene.rain->tMul = {0.0f, 0.0f, 0.0f, 0.0f};
    scene.Start();
    // Added after the start, because the texture and the runtime material it watches do not exist
    // before.
    const Ref<BlitCounter> counter = SceneObject::Create("Counter")->AddComponent<BlitCounter>();
    counter->target = scene.rain->rippleTexture();
    counter->material = scene.rain->runtimeMaterial();

    StepFrames(6, 1.0f / 60.0f);
    // One frame of 1/60 s falls short of the update interval and two reach it, so every second
    // frame draws.
    EXPECT_THAT(counter->blitsPerFrame, testing::ElementsAre(0, 1, 0, 1, 0, 1));
    const Vector4 phases = counter->rainTimes.back();
    EXPECT_FLOAT_EQ(phases.x, 0.0f);
    EXPECT_FLOAT_EQ(phases.y, 0.3f);
    EXPECT_FLOAT_EQ(phases.z, 0.675f);
    EXPECT_NEAR(phases.w, 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(Shader::globals().GetFloat("_RainIntensity"), 0.5f);
    // At a rain of 0.5 the curve is halfway between 1 and 0.4. The environment multiplies its
    // intensity by that 0.7; the intensity is left at its default, which the next check shows to
    // be 1.
    EXPECT_FLOAT_EQ(scene.environment->weatherAmbient(), 0.7f);
    EXPECT_FLOAT_EQ(Shader::globals().GetVector("_Terrain_EnvironmentAmbientColor").w, 0.7f)
        << "the rain's ambient reaches the shaders";
    EXPECT_FALSE(Graphics::activeRenderTarget()) << "the blit leaves the target as it found it";

    scene.rain->m_Rain = 0.0f;
    counter->blitsPerFrame.clear();
    // At the rate seen above, four frames would have brought two blits.
    StepFrames(4, 1.0f / 60.0f);
    EXPECT_THAT(counter->blitsPerFrame, testing::Each(0)) << "no rain, no updates";
}

TEST(Rain, PhasesFollowTheGameTime)
{
    RainScene scene;
    // With an interval of 0 the ripples are redrawn in every frame, so the last phases recorded
    // belong to the time read below.
    scene.rain->m_UpdateInterval = 0.0f;
    scene.Start();
    const Ref<BlitCounter> counter = SceneObject::Create("Counter")->AddComponent<BlitCounter>();
    counter->material = scene.rain->runtimeMaterial();
    StepFrames(3, 0.3f);
    const float time = Time::time();
    // Keeps the part after the point. At a time of 0.9 s the fourth phase is (1.13 * 0.9 + 0.7) *
    // 1.5 = 2.5755, which leaves 0.5755.
    const auto fraction = [](float value) { return value - std::trunc(value); };
    const Vector4 phases = counter->rainTimes.back();
    EXPECT_NEAR(phases.x, fraction((1.0f * time + 0.0f) * 1.5f), 1e-5f);
    EXPECT_NEAR(phases.y, fraction((0.85f * time + 0.2f) * 1.5f), 1e-5f);
    EXPECT_NEAR(phases.w, fraction((1.13f * time + 0.7f) * 1.5f), 1e-5f);
    for (const float phase : {phases.x, phases.y, phases.z, phases.w})
    {
        EXPECT_GE(phase, 0.0f);
        EXPECT_LT(phase, 1.0f);
    }
}

TEST(Rain, KeepsItsParticlesInFrontOfTheMapCamera)
{
    RainScene scene;
    const Ref<SceneObject> particles = SceneObject::Create("RainParticles");
    particles->SetActive(false);
    scene.rain->m_RainDropParticleSystemTemplate = particles;
    scene.rain->m_UpdateInterval = 0.0f;
    const Ref<SceneObject> cameraObject = SceneObject::Create("MapCamera");
    // The rain is handed no camera; this tag marks the one it follows.
    cameraObject->setTag(std::string(Camera::k_MainTag));
    cameraObject->AddComponent<Camera>();
    cameraObject->transform()->setPosition({10.0f, 5.0f, -2.0f});
    cameraObject->transform()->setEulerAngles({30.0f, 90.0f, 0.0f});
    scene.Start();
    const Ref<Transform>& instance = scene.rain->m_RainDropParticleSystemTransform;
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->parent(), scene.rain->transform());

    StepFrame();
    const Vector3 forward = cameraObject->transform()->forward();
    // The forward vector loses its height but is not lengthened again. At a pitch of 30 degrees
    // its horizontal part is cos 30 = 0.866, so the particles stand 8.66 units ahead, not 10, and
    // at the camera's own height.
    EXPECT_NEAR(instance->position().x, 10.0f + forward.x * 10.0f, 1e-4f);
    EXPECT_NEAR(instance->position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(instance->position().z, -2.0f + forward.z * 10.0f, 1e-4f);
    // The yaw is taken over and the pitch dropped, so the particles stay upright when the camera
    // looks down.
    EXPECT_NEAR(instance->eulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(instance->eulerAngles().y, 90.0f, 1e-3f);
}

TEST(Rain, DebugImagesGoBelowTheWritableDirectory)
{
    // Declared before the scene, so that the folder outlives the rain that writes into it.
    const TemporaryFolder folder;
    Application::environment().persistentDataPath = folder.path();
    RainScene scene;
    scene.rain->SaveTexture = true;
    scene.rain->Count = 2;
    scene.rain->m_UpdateInterval = 0.0f;
    scene.Start();
    // More frames than images asked for: saving stops once index reaches Count, which leaves 0.png
    // and 1.png.
    StepFrames(4);
    EXPECT_EQ(scene.rain->index, 2);
    EXPECT_THAT(Directory::GetFiles(folder.PathOf("Test")),
                testing::ElementsAre(folder.PathOf("Test/0.png"), folder.PathOf("Test/1.png")));
    const Ref<Texture2D> image = ImageDecoder::Decode(File::ReadAllBytes(folder.PathOf("Test/1.png")));
    EXPECT_EQ(image->width(), 256);
    EXPECT_EQ(image->height(), 256);
    EXPECT_FALSE(Graphics::activeRenderTarget());
}

// A registry with two templates and a camera with the effect. Drizzle has no intensity curve; the
// curve of Storm falls from 1 to 0 within a second and is scaled by 2.
struct ScreenDropScene
{
    ScreenDropScene()
    {
        // The effect names its layer by text, so the name must be known by the time the effect
        // looks it up.
        Layers::SetName(9, "RainDrop");
        const Ref<SceneObject> spaceObject = SceneObject::Create("RainDrops");
        spaceObject->SetActive(false);
        space = spaceObject->AddComponent<RainDropRTSpace>();
        drizzle = AddTemplate(spaceObject, "Drizzle");
        storm = AddTemplate(spaceObject, "Storm");
        storm->m_HasIntensityCurve = true;
        storm->m_IntensityCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
        storm->IntensityCurveAmplitudeScale = 2.0f;
        // The templates are in place as children before the registry wakes, and the registry is
        // awake before the camera effect is created.
        spaceObject->SetActive(true);

        const Ref<SceneObject> cameraObject = SceneObject::Create("Camera");
        cameraObject->SetActive(false);
        cameraObject->AddComponent<Camera>();
        effect = cameraObject->AddComponent<RainDropPostEffect>();
        effect->m_RainDropRTLayerName = "RainDrop";
        cameraObject->SetActive(true);
        // Lets the starts run; after this frame the registry holds the effect as its target.
        StepFrame();

        const Ref<TerrainQualitySettings> quality = New<TerrainQualitySettings>();
        // The image step consults the current setting, and without this permission it would merely
        // copy the image.
        quality->enableWeatherScreen = true;
        TerrainQualityGlobalSettings::setCurrentSetting(quality);
    }

    static Ref<RainDropRTTemplate> AddTemplate(const Ref<SceneObject>& parent, std::string name)
    {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent->transform());
        const Ref<RainDropRTTemplate> rainDrop = object->AddComponent<RainDropRTTemplate>();
        rainDrop->m_PostEffectMaterial = New<Material>();
        rainDrop->m_RainDropRTCamera = SceneObject::Create("DropCamera", object->transform())->AddComponent<Camera>();
        const Ref<SceneObject> particles = SceneObject::Create("Drops", object->transform());
        rainDrop->m_RainDropRTParticleSystem = particles->AddComponent<ParticleSystem>();
        // The renderer sits one object below the particle system, so the drop layer has to be
        // handed down to the descendants as well.
        SceneObject::Create("Splash", particles->transform())->AddComponent<ParticleSystemRenderer>();
        return rainDrop;
    }

    Ref<RainDropRTSpace> space;
    Ref<RainDropRTTemplate> drizzle;
    Ref<RainDropRTTemplate> storm;
    Ref<RainDropPostEffect> effect;
};

TEST(ScreenDrops, TheRegistryHandsTheNamedTemplateToTheCameraEffect)
{
    ScreenDropScene scene;
    EXPECT_EQ(RainDropRTSpace::Instance(), scene.space);
    EXPECT_FALSE(scene.drizzle->sceneObject()->activeSelf()) << "templates wait inactive";
    EXPECT_EQ(scene.space->targetEffect, scene.effect);
    EXPECT_FALSE(scene.effect->enabled()) << "the effect waits for its control";
    ASSERT_TRUE(scene.effect->control());
    EXPECT_FALSE(scene.effect->control()->enabled());
    EXPECT_EQ(scene.effect->renderTexture()->width(), 960);
    EXPECT_EQ(scene.effect->renderTexture()->height(), 540);

    scene.space->SetActiveRainDrop("Drizzle");
    EXPECT_EQ(scene.effect->activeRainDrop(), scene.drizzle);
    EXPECT_TRUE(scene.effect->control()->enabled());
    // Layer 9 ties the parts together: the drop camera sees that layer alone and renders into the
    // effect's texture, which the template's material then reads as its noise.
    EXPECT_EQ(scene.drizzle->m_RainDropRTCamera->cullingMask, 1 << 9);
    EXPECT_EQ(scene.drizzle->m_RainDropRTCamera->targetTexture, scene.effect->renderTexture());
    EXPECT_EQ(scene.drizzle->m_RainDropRTParticleSystem->GetComponentInChildren<Renderer>()->sceneObject()->layer(), 9);
    EXPECT_EQ(scene.drizzle->m_PostEffectMaterial->GetTexture("_NoiseTex"), scene.effect->renderTexture());

    // Choosing a template enables the control at once; the effect itself is switched on by the
    // control in the next frame.
    StepFrame();
    EXPECT_TRUE(scene.effect->enabled()) << "the intensity of 1 turns it on";
    EXPECT_TRUE(scene.drizzle->enabled());

    // No template has this name. An unknown name clears the previous choice instead of keeping
    // Drizzle.
    scene.space->SetActiveRainDrop("Hail");
    EXPECT_FALSE(scene.effect->activeRainDrop());
    EXPECT_FLOAT_EQ(scene.effect->rainDropIntensity(), 0.0f);
    EXPECT_FALSE(scene.effect->control()->enabled());
}

TEST(ScreenDrops, TheDropTextureTakesAWholeNumberOfPixelsEvenForAScaleThatIsNoNumber)
{
    // 576 / 0.3 = 1920 and 324 / 0.3 = 1080, the size of the screen here. NaN has to be caught
    // before the conversion, because casting it to an integer is undefined in C++.
    for (const auto& [scale, width, height] :
         {std::tuple{0.3f, 576, 324}, std::tuple{std::numeric_limits<float>::quiet_NaN(), 0, 0}})
    {
        const Ref<SceneObject> cameraObject = SceneObject::Create("Camera");
        cameraObject->SetActive(false);
        const Ref<RainDropPostEffect> effect = cameraObject->AddComponent<RainDropPostEffect>();
        SetField(effect, "m_RainDropRTScale", scale);
        cameraObject->SetActive(true);
        ASSERT_TRUE(effect->renderTexture()) << scale;
        EXPECT_EQ(effect->renderTexture()->width(), width) << scale;
        EXPECT_EQ(effect->renderTexture()->height(), height) << scale;
    }
}

TEST(ScreenDrops, TurningTheDropsOffAndOnKeepsTheIntensityOfATemplateWithoutACurve)
{
    ScreenDropScene scene;
    scene.effect->setRainDropIntensity(0.8f);
    scene.space->SetActiveRainDrop("Drizzle");
    StepFrame();
    scene.space->SetActiveRainDrop("");
    // The intensity reads 0 while the drops are off, but that 0 must not replace the 0.8 to be
    // restored, or the drops would come back invisible.
    EXPECT_FLOAT_EQ(scene.effect->rainDropIntensity(), 0.0f);
    scene.space->SetActiveRainDrop("Drizzle");
    EXPECT_FLOAT_EQ(scene.effect->rainDropIntensity(), 0.8f);
    StepFrame();
    EXPECT_TRUE(scene.effect->enabled());

    scene.space->SetActiveRainDrop("");
    scene.effect->setRainDropIntensity(0.3f);
    scene.space->SetActiveRainDrop("Drizzle");
    EXPECT_FLOAT_EQ(scene.effect->rainDropIntensity(), 0.3f) << "an intensity set while off is the one to keep";
}

TEST(ScreenDrops, ACurveThatFallsBelowTheThresholdDisablesTheEffectUntilItRises)
{
    ScreenDropScene scene;
    // Falls to 0 at one second and rises again until two. The three groups of five frames end at
    // 0.5 s, 1.0 s and 1.5 s, so the effect is seen on, off and on again.
    scene.storm->m_IntensityCurve = AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.0f}, {2.0f, 1.0f}});
    scene.space->SetActiveRainDrop("Storm");
    StepFrames(5, 0.1f);
    EXPECT_TRUE(scene.effect->enabled());
    StepFrames(5, 0.1f);
    EXPECT_FALSE(scene.effect->enabled()) << scene.effect->rainDropIntensity();
    StepFrames(5, 0.1f);
    // The control has to go on reading the curve while the effect is disabled, or nothing would
    // switch it back on.
    EXPECT_TRUE(scene.effect->enabled());
    EXPECT_NEAR(scene.effect->rainDropIntensity(), 2.0f * scene.storm->m_IntensityCurve.Evaluate(1.5f), 1e-5f);
}

TEST(ScreenDrops, TheImageStepDrawsThroughTheTemplateOnlyWhereTheQualityAllows)
{
    ScreenDropScene scene;
    scene.space->SetActiveRainDrop("Drizzle");
    StepFrame();
    const Ref<RenderTexture> source = New<RenderTexture>(16, 16);
    const Ref<RenderTexture> destination = New<RenderTexture>(16, 16);
    // Searches from the end, because the list may still hold earlier blits. Without any blit it
    // returns an empty command.
    const auto lastBlit = [] {
        const auto& commands = Graphics::immediateCommands().commands();
        const auto found = std::find_if(commands.rbegin(), commands.rend(), [](const RenderCommand& command) {
            return command.kind == RenderCommandKind::Blit;
        });
        return found != commands.rend() ? *found : RenderCommand();
    };

    scene.effect->setRainDropIntensity(0.5f);
    // Called directly and not through a frame, so nothing empties the command list before lastBlit
    // reads it.
    scene.effect->OnRenderImage(source, destination);
    EXPECT_EQ(lastBlit().material, scene.drizzle->m_PostEffectMaterial);
    // An intensity of 0.5 reaches the material as 0.25, so it is not passed on unchanged.
    EXPECT_FLOAT_EQ(scene.drizzle->m_PostEffectMaterial->GetFloat("_NormalStr"), 0.25f);
    EXPECT_FALSE(Graphics::activeRenderTarget());

    // Changes the setting the scene installed. The image must still be copied, or the destination
    // would be left undrawn.
    TerrainQualityGlobalSettings::currentSetting()->enableWeatherScreen = false;
    scene.effect->OnRenderImage(source, destination);
    EXPECT_FALSE(lastBlit().material) << "a plain copy";
    EXPECT_EQ(lastBlit().destination, destination);
    EXPECT_FALSE(scene.effect->enabled());

    scene.effect->setRainDropIntensity(0.0005f);
    // The quality still forbids the drops, and yet the effect stays enabled this time: a tiny
    // intensity is answered with a copy before the quality check that disabled the effect above is
    // reached.
    scene.effect->setEnabled(true);
    scene.effect->OnRenderImage(source, destination);
    EXPECT_FALSE(lastBlit().material);
    EXPECT_TRUE(scene.effect->enabled()) << "below the threshold it only copies";
}

TEST(ScreenDrops, TheCameraDrawsTheDropsOverItsImageWhileTheEffectIsOn)
{
    ScreenDropScene scene;
    const Ref<Camera> camera = scene.effect->GetComponent<Camera>();
    // A target of its own lets the drop blits be recognised by their destination.
    camera->targetTexture = New<RenderTexture>(64, 32);
    const auto dropBlits = [&] {
        const auto& commands = Graphics::immediateCommands().commands();
        return std::count_if(commands.begin(), commands.end(), [&](const RenderCommand& command) {
            return command.kind == RenderCommandKind::Blit && command.material == scene.drizzle->m_PostEffectMaterial &&
                   command.destination == camera->targetTexture;
        });
    };
    // The frame's render stage empties the immediate list, so the count is taken at the camera's end.
    std::vector<long> counts;
    const Action<Ref<Camera>> count = [&](const Ref<Camera>& rendered) {
        // The event reports whichever camera was rendered, and the templates have cameras of their
        // own.
        if (rendered == camera)
        {
            counts.push_back(dropBlits());
        }
    };
    RenderPipeline::onEndCameraRendering() += count;
    StepFrame();
    // The control needs a frame to switch the effect on, so two are stepped and the last count is
    // the one compared.
    scene.space->SetActiveRainDrop("Drizzle");
    StepFrame();
    StepFrame();
    // The handler refers to locals of this test, so it must be removed before they go out of
    // scope.
    RenderPipeline::onEndCameraRendering() -= count;
    ASSERT_GE(counts.size(), 3U);
    EXPECT_EQ(counts[0], 0) << "disabled, the effect draws nothing";
    EXPECT_EQ(counts.back(), 1);
}

TEST(ScreenDrops, TheRainTurnsTheScreenDropsOnWhileEnabled)
{
    ScreenDropScene scene;
    // Built after the drop scene, so that a registry and a started effect are there when the rain
    // is enabled and picks its template.
    RainScene rainScene;
    rainScene.rain->m_ActiveRainDrop = scene.storm;
    rainScene.Start();
    EXPECT_EQ(scene.effect->activeRainDrop(), scene.storm);
    rainScene.rain->setEnabled(false);
    EXPECT_FALSE(scene.effect->activeRainDrop());
    EXPECT_FALSE(Shader::IsKeywordEnabled("WEATHER_RAIN"));
    // The template is chosen again on enabling, not just at the first start, so a rain that was
    // paused brings its drops back.
    rainScene.rain->setEnabled(true);
    EXPECT_EQ(scene.effect->activeRainDrop(), scene.storm);
    DestroyImmediate(rainScene.rain->sceneObject());
    EXPECT_FALSE(scene.effect->activeRainDrop());
    EXPECT_FALSE(Shader::IsKeywordEnabled("WEATHER_RAIN"));
}

} // namespace

} // namespace Terrain::Weather::Tests
