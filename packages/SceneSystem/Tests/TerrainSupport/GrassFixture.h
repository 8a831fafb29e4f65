#pragma once

#include "Base/IO/BinaryWriter.h"
#include "Base/IO/Stream.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Shader.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGrassInstancingProfile.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/GrassSystemInstancingBuffer.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/TerrainGenerateGrassInstancingSystem.h"

#include <string>
#include <vector>

namespace Terrain::VegetationSystem::Tests
{

/// One child of a trunk in a written trunk file.
struct ChildSpec
{
    Vector3 position;
    std::uint8_t type = 0;
};

/// One trunk of a written trunk file.
struct TrunkSpec
{
    Vector3 center;
    float radius = 1.0f;
    std::vector<ChildSpec> children;
};

/// `count` children of one type spread along x around the centre.
inline TrunkSpec Trunk(Vector3 center, int count, std::uint8_t type = 0, float radius = 1.0f)
{
    TrunkSpec trunk{center, radius, {}};
    for (int i = 0; i < count; ++i)
    {
        trunk.children.push_back({center + Vector3(static_cast<float>(i) * 0.01f, 0, 0), type});
    }
    return trunk;
}

/// The bytes of a trunk file holding the trunks, children unrotated at scale 1.
inline Bytes TrunkFile(const std::vector<TrunkSpec>& trunks)
{
    MemoryStream stream;
    BinaryWriter writer(stream);
    writer.Write<std::uint16_t>(static_cast<std::uint16_t>(trunks.size()));
    for (const TrunkSpec& trunk : trunks)
    {
        writer.Write<float>(trunk.center.x);
        writer.Write<float>(trunk.center.y);
        writer.Write<float>(trunk.center.z);
        writer.Write<float>(trunk.radius);
        writer.Write<std::uint16_t>(static_cast<std::uint16_t>(trunk.children.size()));
        for (const ChildSpec& child : trunk.children)
        {
            writer.Write<float>(child.position.x);
            writer.Write<float>(child.position.y);
            writer.Write<float>(child.position.z);
            for (int axis = 0; axis < 3; ++axis)
            {
                writer.Write<float>(1.0f);
            }
            for (int axis = 0; axis < 3; ++axis)
            {
                writer.Write<std::int16_t>(0);
            }
            writer.Write<std::uint8_t>(child.type);
        }
    }
    return stream.TakeBytes();
}

/// A material whose shader carries the "Queue" tag, unless it is empty.
inline Ref<Material> GrassMaterial(std::string name, std::string queue = "Geometry")
{
    const auto shader = New<Shader>();
    if (!queue.empty())
    {
        shader->SetTag("Queue", std::move(queue));
    }
    const auto material = New<Material>(shader);
    material->setName(std::move(name));
    return material;
}

/// A vegetation type with a mesh and material at each of `lods` levels.
inline VegetationSettings Vegetation(const std::string& name, int lods = 3, std::string queue = "Geometry")
{
    VegetationSettings settings;
    for (int lod = 0; lod < lods; ++lod)
    {
        const auto mesh = New<Mesh>();
        mesh->setName(name + "Mesh" + std::to_string(lod));
        settings.lodSettings.push_back({mesh, GrassMaterial(name + "Material" + std::to_string(lod), queue)});
    }
    return settings;
}

/// A main camera at the origin looking along +z.
inline Ref<Camera> MapCamera(std::string name = "MapCamera")
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    object->setTag(std::string(Camera::k_MainTag));
    return object->AddComponent<Camera>();
}

inline Ref<Palomir::SceneSystem::TerrainSupport::TerrainGrassInstancingProfile>
Profile(const std::vector<TrunkSpec>& trunks, std::vector<VegetationSettings> types)
{
    const auto profile = CreateAsset<Palomir::SceneSystem::TerrainSupport::TerrainGrassInstancingProfile>();
    profile->boundingSphereData = New<TextAsset>(TrunkFile(trunks));
    profile->vegetationLODSettings = std::move(types);
    return profile;
}

/// A grass object with its component and listener, given the profile.
inline Ref<GrassSystemInstancingBuffer>
GrassObject(const Ref<Palomir::SceneSystem::TerrainSupport::TerrainGrassInstancingProfile>& profile,
            std::string name = "Grass")
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    const auto grass = object->AddComponent<GrassSystemInstancingBuffer>();
    object->AddComponent<Palomir::SceneSystem::TerrainSupport::TerrainGenerateGrassInstancingSystem>()->profile =
        profile;
    return grass;
}

/// The instanced draws that the camera executed in its last turn, as their instance counts.
inline std::vector<int> InstancedDraws(const Camera& camera)
{
    std::vector<int> counts;
    for (const RenderCommand& command : camera.executedCommands())
    {
        if (command.kind == RenderCommandKind::DrawMeshInstanced)
        {
            counts.push_back(command.count);
        }
    }
    return counts;
}

} // namespace Terrain::VegetationSystem::Tests
