#include "Engine/Rendering/Shader.h"
#include "SceneSystem/Fuzz/ReadOrRefuse.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGrassInstancingProfile.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/DefaultCullingGroupSystem.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/GrassSystemInstancingBuffer.h"

using namespace Palomir;
using Terrain::VegetationSystem::DefaultCullingGroupSystem;
using Terrain::VegetationSystem::GrassSystemInstancingBuffer;
using Terrain::VegetationSystem::GrassTrunkData;
using Terrain::VegetationSystem::GrassTrunkDataArray;
using Terrain::VegetationSystem::InstancingCommandBuffer;
using Terrain::VegetationSystem::VegetationSettings;

namespace
{

/// Every record holds its children's matrices and types, and a matrix's last row stays (0, 0, 0, 1) whatever NaN or
/// negative values its sphere and child carry.
void Check(const GrassTrunkDataArray& trunks)
{
    for (const Ref<GrassTrunkData>& trunk : *trunks)
    {
        const auto count = static_cast<size_t>(trunk->childCount);
        if (trunk->childCount < 0 || trunk->grassMatrix().size() < count || trunk->grassType().size() < count)
        {
            __builtin_trap();
        }
        for (size_t i = 0; i < count; ++i)
        {
            const Matrix4x4& matrix = trunk->grassMatrix()[i];
            if (matrix.m30 != 0.0f || matrix.m31 != 0.0f || matrix.m32 != 0.0f || matrix.m33 != 1.0f)
            {
                __builtin_trap();
            }
        }
    }
}

/// A map camera at the origin and a grass component of two vegetation types, made once for every input.
struct GrassScene
{
    GrassScene()
    {
        const Ref<SceneObject> cameraObject = SceneObject::Create("MapCamera");
        cameraObject->setTag(std::string(Camera::k_MainTag));
        camera = cameraObject->AddComponent<Camera>();
        grass = SceneObject::Create("Grass")->AddComponent<GrassSystemInstancingBuffer>();
        for (int type = 0; type < 2; ++type)
        {
            VegetationSettings settings;
            for (int lod = 0; lod < 3; ++lod)
            {
                settings.lodSettings.push_back({New<Mesh>(), New<Material>(New<Shader>())});
            }
            grass->vegetationLODSettings.push_back(settings);
        }
    }

    Ref<Camera> camera;
    Ref<GrassSystemInstancingBuffer> grass;
};

GrassScene& Scene()
{
    static GrassScene* s_Scene = new GrassScene();
    return *s_Scene;
}

/// Hands the trunks to the grass, culls them once against the camera, rebuilds and renders; the lists hold no more
/// than the visible children of known types, and every filled buffer is recorded.
void DrawGrass(const GrassTrunkDataArray& trunks)
{
    GrassScene& scene = Scene();
    // The lists of the last input go first, as when the culling system is replaced.
    scene.grass->ClearBuffer();
    scene.grass->SetGrassTrunkData(trunks);
    if (trunks->empty())
    {
        return;
    }
    const Ref<DefaultCullingGroupSystem> culling = scene.grass->GetComponent<DefaultCullingGroupSystem>();
    if (!culling || !scene.grass->enabled())
    {
        __builtin_trap();
    }
    CullingGroup::EvaluateFor(*scene.camera);
    culling->OnUpdate();
    culling->OnLateUpdate();
    size_t visibleChildren = 0;
    for (const Ref<GrassTrunkData>& trunk : *trunks)
    {
        if (trunk->isVisible)
        {
            if (!(trunk->radius() >= 0.0f))
            {
                __builtin_trap(); // A NaN or negative sphere is never seen.
            }
            visibleChildren += static_cast<size_t>(trunk->childCount);
        }
    }
    size_t listed = 0;
    for (const Ref<InstancingCommandBuffer>& list : scene.grass->instancingCommandBuffers())
    {
        listed += static_cast<size_t>(list->instanceCount());
        int recorded = 0;
        for (const RenderCommand& command : list->commandBuffer->commands())
        {
            recorded += command.count;
        }
        if (visibleChildren > 0 && recorded != list->instanceCount())
        {
            __builtin_trap();
        }
    }
    if (listed > visibleChildren)
    {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return ReadOrRefuse([&] {
        const auto profile = CreateAsset<SceneSystem::TerrainSupport::TerrainGrassInstancingProfile>();
        profile->boundingSphereData = New<TextAsset>(Bytes(data, data + size));
        const GrassTrunkDataArray& trunks = profile->data();
        Check(trunks);
        if (profile->data() != trunks)
        {
            __builtin_trap();
        }
        DrawGrass(trunks);
        // Recycled records are filled again in place, over arrays that may be longer than the new counts.
        BinaryReader reader(ByteSpan(data, size));
        const auto count = reader.Read<std::uint16_t>();
        for (size_t i = count; i-- > 0;)
        {
            GrassTrunkData& trunk = *(*trunks)[i];
            trunk.OnRecycle();
            trunk.Read_Impl(reader);
        }
        Check(trunks);
    });
}
