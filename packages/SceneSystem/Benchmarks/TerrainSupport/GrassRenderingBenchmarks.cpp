/*
 * Measures rebuilding and recording the instanced grass lists against a plain loop that copies the
 * same matrices. Trunk records are made by writing each one in the binary trunk layout and reading
 * it back. A scene object then hands them to a grass component and marks them visible in three
 * distance bands. The component's side clears, adds and renders on every pass; the plain side
 * sorts the same children by level and type into arrays sized beforehand. Each benchmark builds
 * its own scene, but from a fixed seed, so both see equal trunks.
 */
#include "Base/IO/Stream.h"
#include "BenchmarkSupport/Compare.h"
#include "Engine/Objects/EngineObject.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/GrassSystemInstancingBuffer.h"
#include "TestSupport/Frames.h"

#include <array>
#include <random>
#include <vector>

namespace Terrain::VegetationSystem
{

namespace
{

constexpr int k_TrunkCount = 400;
constexpr int k_ChildrenPerTrunk = 250; // 100,000 visible children in all.
constexpr int k_TypeCount = 4;
constexpr int k_LODCount = 3;

/// Trunks with random matrices and types.
GrassTrunkDataArray VisibleTrunks()
{
    std::mt19937 random(20261229);
    std::uniform_real_distribution<float> offset(-8.0f, 8.0f);
    std::uniform_int_distribution<int> type(0, k_TypeCount - 1);
    auto trunks = std::make_shared<std::vector<Ref<GrassTrunkData>>>();
    for (int t = 0; t < k_TrunkCount; ++t)
    {
        const auto trunk = New<GrassTrunkData>();
        trunk->SetChildCount(k_ChildrenPerTrunk);
        // The arrays are read-only to callers; a trunk file fills them, so one is written here.
        MemoryStream stream;
        BinaryWriter writer(stream);
        // The header is the sphere's x, y, z and radius, then the child count: 18 bytes. Each
        // child follows with three floats of position, three of scale, three 16-bit angles and a
        // type byte, 31 bytes in all, so a trunk takes 18 + 250 * 31 = 7,768 bytes.
        writer.Write<float>(static_cast<float>(t));
        writer.Write<float>(0.0f);
        writer.Write<float>(0.0f);
        writer.Write<float>(12.0f);
        // The count must equal the number of children written below, as the reader has nothing
        // else to tell it where the record ends.
        writer.Write<std::uint16_t>(k_ChildrenPerTrunk);
        for (int c = 0; c < k_ChildrenPerTrunk; ++c)
        {
            for (int axis = 0; axis < 3; ++axis)
            {
                writer.Write<float>(offset(random));
            }
            for (int axis = 0; axis < 3; ++axis)
            {
                writer.Write<float>(1.0f);
            }
            for (int axis = 0; axis < 3; ++axis)
            {
                writer.Write<std::int16_t>(static_cast<std::int16_t>(random() % 360));
            }
            writer.Write<std::uint8_t>(static_cast<std::uint8_t>(type(random)));
        }
        const Bytes bytes = stream.TakeBytes();
        BinaryReader reader(bytes);
        trunk->Read_Impl(reader);
        trunks->push_back(trunk);
    }
    return trunks;
}

/// A map camera and a grass component of four types over three levels that has taken the trunks.
struct GrassScene
{
    GrassScene()
    {
        const Ref<SceneObject> cameraObject = SceneObject::Create("MapCamera");
        cameraObject->setTag(std::string(Camera::k_MainTag));
        camera = cameraObject->AddComponent<Camera>();
        grass = SceneObject::Create("Grass")->AddComponent<GrassSystemInstancingBuffer>();
        for (int type = 0; type < k_TypeCount; ++type)
        {
            VegetationSettings settings;
            for (int lod = 0; lod < k_LODCount; ++lod)
            {
                settings.lodSettings.push_back({New<Mesh>(), New<Material>(New<Shader>())});
            }
            // The outer list is indexed by type and the inner one by level, the reverse of the
            // plain loop's arrays.
            grass->vegetationLODSettings.push_back(settings);
        }
        grass->SetGrassTrunkData(trunks);
        // As the culling group would report them: every trunk visible, in the three bands in turn.
        for (size_t t = 0; t < trunks->size(); ++t)
        {
            (*trunks)[t]->isVisible = true;
            (*trunks)[t]->currentDistanceIndex = static_cast<int>(t) % k_LODCount;
        }
    }

    // The members are still alive while this body runs, so the trunks outlast the component that
    // was given them. The frame is stepped last, to let any work put off to a frame's end finish
    // before another scene is built.
    ~GrassScene()
    {
        DestroyImmediate(grass->sceneObject());
        DestroyImmediate(camera->sceneObject());
        TestSupport::StepFrame();
    }

    // Initialised before the constructor's body runs, which is why the body can already hand the
    // trunks over and mark them.
    GrassTrunkDataArray trunks = VisibleTrunks();
    Ref<Camera> camera;
    Ref<GrassSystemInstancingBuffer> grass;
};

/// What the culling system does in a rebuild frame: empty the lists, add every visible trunk, record.
void RebuildAndRecord(benchmark::State& state)
{
    GrassScene scene;
    GrassSystemInstancingBuffer& grass = *scene.grass;
    for (auto _ : state)
    {
        // Each pass has to start from empty lists, or the instances of earlier passes would pile
        // up and the work would grow with the iteration count.
        grass.ClearBuffer();
        for (const Ref<GrassTrunkData>& trunk : *scene.trunks)
        {
            if (trunk->isVisible)
            {
                grass.AddBuffer(*trunk);
            }
        }
        grass.Render();
        benchmark::DoNotOptimize(grass.instancingCommandBuffers().back()->commandBuffer->commands().data());
    }
    // After the loop the lists still hold the last rebuild, so the total is taken from it once,
    // outside the timing.
    int drawn = 0;
    for (const Ref<InstancingCommandBuffer>& list : grass.instancingCommandBuffers())
    {
        for (const RenderCommand& command : list->commandBuffer->commands())
        {
            drawn += command.count;
        }
    }
    state.counters["instances drawn"] = drawn;
}

/// The same matrices, thinned and sorted by type alike, copied straight into one preallocated array per level and
/// type.
void PlainCopyLoop(benchmark::State& state)
{
    GrassScene scene;
    // Taken from the component itself, so that both sides thin by the same steps. It is indexed by
    // band and needs an entry for each level.
    const std::vector<int> sparse = scene.grass->lodSparse();
    std::array<std::array<std::vector<Matrix4x4>, k_TypeCount>, k_LODCount> lists;
    std::array<std::array<size_t, k_TypeCount>, k_LODCount> counts{};
    for (auto& byType : lists)
    {
        for (std::vector<Matrix4x4>& list : byType)
        {
            // Any list could in theory receive every child, so each has room for 400 * 250 =
            // 100,000 matrices. The copy below can then write by index with no growth check.
            list.resize(static_cast<size_t>(k_TrunkCount) * k_ChildrenPerTrunk);
        }
    }
    for (auto _ : state)
    {
        // Only the counts are reset. Matrices from the pass before stay in the arrays and are
        // overwritten, and those past a count mean nothing.
        counts = {};
        for (const Ref<GrassTrunkData>& trunk : *scene.trunks)
        {
            // An index past the last level means the trunk is too far to draw. The test also keeps
            // band within sparse and lists.
            if (!trunk->isVisible || trunk->currentDistanceIndex >= k_LODCount)
            {
                continue;
            }
            const auto band = static_cast<size_t>(trunk->currentDistanceIndex);
            const auto n = static_cast<unsigned>(sparse[band]);
            const std::vector<Matrix4x4>& matrices = trunk->grassMatrix();
            const std::vector<std::uint8_t>& types = trunk->grassType();
            unsigned untilSkip = 0;
            for (size_t i = 0; i < static_cast<size_t>(trunk->childCount); ++i)
            {
                // Drops every n-th child, starting with the first. With n = 3, child 0 is dropped
                // and untilSkip becomes 2, children 1 and 2 are kept as it falls to 0, and child 3
                // is dropped; of 250 children 166 remain. A step of 1 drops them all, and 0 keeps
                // them all.
                if (n != 0)
                {
                    if (untilSkip == 0)
                    {
                        untilSkip = n - 1;
                        continue;
                    }
                    --untilSkip;
                }
                const size_t type = types[i];
                // Tested after the thinning, so a child of an unknown type still uses up its place
                // in the skip pattern. The check must come before type is used as an index.
                if (type >= k_TypeCount)
                {
                    continue;
                }
                lists[band][type][counts[band][type]++] = matrices[i];
            }
        }
        benchmark::DoNotOptimize(lists[2][3].data());
        benchmark::DoNotOptimize(counts.data());
    }
}

PMR_COMPARE("Grass/RebuildAndRecord", RebuildAndRecord, PlainCopyLoop, {.maxRatio = 2, .allocates = false});

} // namespace

} // namespace Terrain::VegetationSystem
