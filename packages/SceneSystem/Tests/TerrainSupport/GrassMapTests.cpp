#include "ContentSupport/TestContent.h"
#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Engine/Documents/Documents.h"
#include "Engine/Particles/ParticleSystem.h"
#include "SceneSystem/Runtime/Behaviour/PmrRuntimeSceneMapBehaviour.h"
#include "SceneSystem/Runtime/SceneLoad/DefaultSceneLoader.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"
#include "SceneSystem/Runtime/TemplateSettings/PmrSceneMapTemplateSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainEffectCullGroupSphereManager.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainEnvironmentV2.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlassPlane.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlobals.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapCameraDistanceLayerGlobalSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapCameraDistanceLayerSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/DefaultCullingGroupSystem.h"
#include "SceneSystem/Runtime/Weather/TerrainRainV2.h"
#include "SceneSystem/Tests/TerrainSupport/GrassFixture.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

#include <map>

namespace Palomir::SceneSystem::TerrainSupport::Tests
{

namespace
{

using namespace TestSupport;
using namespace Terrain::VegetationSystem::Tests;
using Terrain::VegetationSystem::DefaultCullingGroupSystem;
using Terrain::VegetationSystem::GrassSystemInstancingBuffer;
using Terrain::VegetationSystem::VegetationSettings;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int k_Dst0 = 8;

/// Trunks of 20 children ahead of a camera at z 100 looking along +z, one behind it, and the band each starts in.
const std::vector<TrunkSpec>& MapTrunks()
{
    static const std::vector<TrunkSpec> trunks{
        Trunk({0, 0, 108}, 20), // band 0, then 1 from z 75
        Trunk({0, 0, 125}, 20), // band 0, then 1 from z 90
        Trunk({0, 0, 155}, 20), // band 1, then 2 from z 90
        Trunk({0, 0, 185}, 20), // band 2, then 3 from z 90
        Trunk({0, 0, 50}, 20),  // behind the camera
    };
    return trunks;
}

/// Writes a map scene built in code, and the assets it refers to, into the content.
class MapBuilder
{
public:
    explicit MapBuilder(TestContent& content) : m_Content(content) {}

    std::string PathOf(const Ref<EngineObject>& asset) const
    {
        const auto found = m_Paths.find(asset.Get());
        return found != m_Paths.end() ? found->second : std::string();
    }

    template <class T>
    Ref<T> Asset(Ref<T> asset, std::string path)
    {
        m_Paths[asset.Get()] = path;
        m_Assets.emplace_back(asset, std::move(path));
        return asset;
    }

    void WriteAssets()
    {
        const Documents::PathResolver resolver = [this](const Ref<EngineObject>& asset) { return PathOf(asset); };
        for (const auto& [asset, path] : m_Assets)
        {
            if (const Ref<TextAsset> text = asset.template As<TextAsset>())
            {
                const Bytes& bytes = text->bytes();
                m_Content.Add(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            }
            else
            {
                m_Content.Add(path, Documents::WriteAsset(asset, resolver));
            }
        }
    }

    void WriteScene(const std::string& path, const Ref<SceneObject>& root)
    {
        const Documents::PathResolver resolver = [this](const Ref<EngineObject>& asset) { return PathOf(asset); };
        m_Content.Add(path, "{\"$roots\": [" + Documents::WriteAsset(root, resolver) + "]}");
    }

private:
    TestContent& m_Content;
    std::map<const EngineObject*, std::string> m_Paths;
    std::vector<std::pair<Ref<EngineObject>, std::string>> m_Assets;
};

Ref<SceneObject> Child(std::string name, const Ref<SceneObject>& parent)
{
    const Ref<SceneObject> child = SceneObject::CreateTemplate(std::move(name));
    child->transform()->SetParent(parent->transform());
    return child;
}

/// The grass map: its render-support root holds the grass listener, the effect spheres, the distance-layer settings,
/// a glass plane and a rainy weather object.
void BuildGrassMap(TestContent& content)
{
    MapBuilder builder(content);
    const Ref<SceneObject> root = SceneObject::CreateTemplate("GrassMap");
    const auto map = root->AddComponent<PmrRuntimeSceneMapBehaviour>();
    const Ref<SceneObject> artwork = Child("Artwork", root);
    const auto settings = artwork->AddComponent<TerrainMapSettings>();
    settings->navMeshRoot = Child("Nav", artwork)->transform();
    SetField(map, "m_TerrainMapSettings", settings);
    SetField(map, "m_MainSceneMapTemplateSettings",
             builder.Asset(CreateAsset<PmrMainSceneMapTemplateSettings>(), "Maps/GrassSettings.asset"));

    VegetationSettings type;
    for (int lod = 0; lod < 3; ++lod)
    {
        type.lodSettings.push_back(
            {builder.Asset(New<Mesh>(), "Meshes/Grass" + std::to_string(lod) + ".asset"),
             builder.Asset(New<Material>(), "Materials/Grass" + std::to_string(lod) + ".asset")});
    }
    const auto profile = builder.Asset(CreateAsset<TerrainGrassInstancingProfile>(), "Maps/Grass/Profile.asset");
    profile->boundingSphereData = builder.Asset(New<TextAsset>(TrunkFile(MapTrunks())), "Maps/Grass/Trunks.bytes");
    profile->vegetationLODSettings = {type};
    const Ref<SceneObject> grass = Child("Grass", artwork);
    grass->AddComponent<GrassSystemInstancingBuffer>();
    grass->AddComponent<TerrainGenerateGrassInstancingSystem>()->profile = profile;

    // Smoke at z 150 that may play from band 1 on, that is beyond 50 units at the default scale.
    const Ref<SceneObject> smoke = Child("Smoke", artwork);
    smoke->transform()->setLocalPosition({0, 0, 150});
    const auto system = smoke->AddComponent<ParticleSystem>();
    system->emissionEnabled = false;
    system->playOnAwake = false;
    const auto record = New<TerrainCullGroupSphereData>();
    record->id = 1;
    record->setPosition({0, 0, 150});
    record->distanceIndex = 1;
    record->particleSystems = {system};
    SetField(record, "m_Radius", 1.0f);
    const auto spheres = Child("EffectSpheres", artwork)->AddComponent<TerrainEffectCullGroupSphereManager>();
    SetField(spheres, "m_TerrainCullGroupSphereData", std::vector<Ref<TerrainCullGroupSphereData>>{record});

    const auto layers = Child("DistanceLayers", artwork)->AddComponent<TerrainMapCameraDistanceLayerSettings>();
    layers->settingName = "GrassMap";
    SetField(layers, "m_CameraDistanceLayerProfile",
             builder.Asset(CreateAsset<TerrainMapCameraDistanceLayerProfile>(), "Maps/Grass/Layers.asset"));
    Child("Glass", artwork)->AddComponent<TerrainGlassPlane>();
    const Ref<SceneObject> weather = Child("Weather", artwork);
    weather->AddComponent<TerrainEnvironmentV2>();
    weather->AddComponent<Terrain::Weather::TerrainRainV2>();

    builder.WriteAssets();
    builder.WriteScene("Maps/Grass.scene", root);
    DestroyImmediate(root);
}

struct GrassMap : testing::Test
{
    GrassMap()
    {
        TerrainGlobals::distanceCull_Dst0 = k_Dst0;
        TerrainGlobals::distanceCull_Dst1 = k_Dst0 + 1;
        TerrainGlobals::distanceCull_Dst2 = k_Dst0 + 2;
        TerrainGlobals::distanceCull_Dst3 = k_Dst0 + 3;
        const Ref<SceneObject> cameraObject = SceneObject::Create("MapCamera");
        cameraObject->setTag(std::string(Camera::k_MainTag));
        cameraObject->transform()->setPosition({0, 0, 100});
        Scenes::KeepAcrossLoads(cameraObject);
        camera = cameraObject->AddComponent<Camera>();
        const Ref<SceneObject> global = SceneObject::Create("DistanceLayerGlobal");
        Scenes::KeepAcrossLoads(global);
        global->AddComponent<TerrainMapCameraDistanceLayerGlobalSettings>();
        TerrainQualityGlobalSettings::setCurrentSetting(New<TerrainQualitySettings>());
        BuildGrassMap(content);
        package = content.StartOffline();
        context->setSceneAssetPath("Maps/Grass.scene");
    }

    /// The instanced draws of the camera's last turn once the next frame has run.
    std::vector<int> DrawsAfterFrameAt(float z)
    {
        camera->transform()->setPosition({0, 0, z});
        StepFrame();
        StepFrame(); // The bands seen in one frame's render are rebuilt in the next one's update.
        return InstancedDraws(*camera);
    }

    TestContent content;
    Ref<ResourcePackage> package;
    Ref<DefaultSceneLoadProcedureContext> context = New<DefaultSceneLoadProcedureContext>();
    Ref<DefaultSceneLoader> loader = New<DefaultSceneLoader>();
    Ref<Camera> camera;
};

TEST_F(GrassMap, ALoadedMapRebuildsGrassOnChangesEmitsEffectsByBandAndFollowsQualityLevels)
{
    LogCapture log;
    RoutineRunner::StartRoutine(loader->LoadAsync(context, nullptr, false));
    ASSERT_TRUE(StepUntil([&] { return context->progress()->isDone() || !loader->error().empty(); }));
    ASSERT_THAT(loader->error(), IsEmpty());
    StepFrames(3);

    const auto grass = Scenes::FindFirst<GrassSystemInstancingBuffer>();
    ASSERT_TRUE(grass);
    ASSERT_TRUE(grass->enabled());
    ASSERT_EQ(grass->targetCamera(), camera);
    const auto culling = grass->GetComponent<DefaultCullingGroupSystem>();
    ASSERT_TRUE(culling);
    const auto smoke = Scenes::FindFirst<ParticleSystem>();
    const auto weather = TerrainEnvironmentV2::instance();
    ASSERT_TRUE(weather);

    // Two trunks at level 0, one at 1 (18 of 20) and one at 2 (16 of 20); the one behind is not drawn.
    EXPECT_THAT(DrawsAfterFrameAt(100), ElementsAre(40, 18, 16));
    EXPECT_FALSE(smoke->emissionEnabled); // 49 units away: band 0.

    // Three band changes wait for more.
    EXPECT_THAT(DrawsAfterFrameAt(90), ElementsAre(40, 18, 16));
    EXPECT_TRUE(smoke->emissionEnabled); // 59 units away: band 1.
    // A fourth rebuilds: the nearest two trunks at level 1, the next at 2, the farthest beyond.
    EXPECT_THAT(DrawsAfterFrameAt(75), ElementsAre(36, 16));
    EXPECT_THAT(DrawsAfterFrameAt(75), ElementsAre(36, 16)); // Replayed without a rebuild.

    // A quality level that halves the grass distances, doubles the sphere's and the layers', and turns the weather off
    // and the glass planes' reflections to their texture.
    const std::vector<float> layersBefore = camera->layerCullDistances;
    const auto level = New<TerrainQualitySettings>();
    level->vegetationCullGroupDistanceScale = 0.5f;
    level->cullGroupDistanceScale = 2.0f;
    level->cameraLayerDistanceScale = 2.0f;
    level->distanceCull_Dst0 = 0.0f;
    level->enableWeather = false;
    level->glassPlaneReflectionMode = PlaneReflectionMode::Texture;
    TerrainQualityGlobalSettings::setCurrentSetting(level);
    TerrainQualityGlobalSettings::ApplyCurrentSetting();
    EXPECT_THAT(grass->runtimeDistances(), ElementsAre(15.0f, 30.0f, 45.0f));
    const auto spheres = Scenes::FindFirst<TerrainEffectCullGroupSphereManager>();
    EXPECT_THAT(spheres->runtimeDistances(), ElementsAre(100.0f));
    EXPECT_FLOAT_EQ(camera->layerCullDistances[k_Dst0], 2.0f * layersBefore[k_Dst0]);
    EXPECT_FALSE(weather->sceneObject()->activeSelf());
    EXPECT_EQ(TerrainGlassPlane::globalReflectionMode, PlaneReflectionMode::Texture);
    // Trunks at 33, 50, 80 and 110 units now fall in bands 2, 3, 3 and 3; the smoke at 75 units in band 0.
    EXPECT_THAT(DrawsAfterFrameAt(75), ElementsAre(16));
    EXPECT_FALSE(smoke->emissionEnabled);

    // Turning round is a change of visibility: only the trunk 25 units behind shows, at level 1 of the new bands.
    camera->transform()->setRotation(Quaternion::Euler({0, 180, 0}));
    EXPECT_THAT(DrawsAfterFrameAt(75), ElementsAre(18));
    EXPECT_THAT(log.errors(), IsEmpty());
}

} // namespace

} // namespace Palomir::SceneSystem::TerrainSupport::Tests
