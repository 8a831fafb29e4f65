#pragma once

#include "Base/IO/BinaryReader.h"
#include "Base/IO/BinaryWriter.h"
#include "Base/Objects/Object.h"
#include "Engine/Maths/Matrix4x4.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{
struct CullingGroupEvent;
}

namespace Palomir::SceneSystem::TerrainSupport
{
struct BoundingSphereData;
struct BoundingSphereTransform;
} // namespace Palomir::SceneSystem::TerrainSupport

namespace Terrain::VegetationSystem
{

using namespace Engine;

class IGrassSystem;
class GrassTrunkData;
class InstancingCommandBuffer;

/// The draw lists of a grass component by level of detail, then by vegetation type; an entry may be empty.
using InstancingCommandBufferTable = std::vector<std::vector<Ref<InstancingCommandBuffer>>>;

/// The trunks of a grass trunk file, shared by whoever reads them.
using GrassTrunkDataArray = std::shared_ptr<std::vector<Ref<GrassTrunkData>>>;

/// One grass instance in compact form.
struct VegetationTransfrom
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float scale = 1.0f;         ///< On all three axes.
    std::int16_t rotationX = 0; ///< Whole degrees.
    std::int16_t rotationY = 0;
    std::int16_t rotationZ = 0;
    std::uint8_t vegetationType = 0;
};

/// What one level of detail of a vegetation type draws.
struct VegetationLODSettings
{
    Ref<Mesh> instanceMesh;
    Ref<Material> instanceMaterial;
};

/// A vegetation type: its levels of detail, nearest first.
struct VegetationSettings
{
    std::vector<VegetationLODSettings> lodSettings;
};

/// One cluster of grass instances with a bounding sphere, as the grass trunk file stores it: the world matrix and
/// vegetation type of every instance, ready to be copied into draw lists, and the culling state of the sphere.
///
/// The file is little-endian, without header: a uint16 trunk count, then per trunk the centre (3 floats), the radius
/// (float) and a uint16 child count, then per child its position and scale (3 floats each), its Euler angles in whole
/// degrees (3 int16) and its type (uint8): 18 bytes a trunk and 31 a child.
class GrassTrunkData : public virtual Object
{
public:
    static constexpr size_t k_TrunkHeaderSize = 18;
    static constexpr size_t k_ChildSize = 31;
    static constexpr size_t k_MaxCount = 65535;
    static constexpr int k_MaxType = 255;

    /// Reads a whole file. Counts that the bytes left cannot hold fail before anything is allocated for them.
    static GrassTrunkDataArray Read(BinaryReader& reader);
    /// Reads one trunk into this record, reusing its arrays when they are long enough.
    void Read_Impl(BinaryReader& reader);

    /// Writes the file from the editor's bounding-sphere records. A count above 65535 or a type outside 0 to 255 raises
    /// OverflowError before anything is written.
    static void Write(BinaryWriter& writer,
                      const std::vector<Palomir::SceneSystem::TerrainSupport::BoundingSphereData>& data);
    static void Write(BinaryWriter& writer, const Palomir::SceneSystem::TerrainSupport::BoundingSphereData& data);
    static void Write(BinaryWriter& writer, const Palomir::SceneSystem::TerrainSupport::BoundingSphereTransform& child);

    /// Sets `childCount`; the arrays are replaced by new ones of exactly `count` entries only when they are shorter, so
    /// they never shrink and old entries are not copied.
    void SetChildCount(int count);
    static Matrix4x4 ToMatrix4X4(const VegetationTransfrom& vTransform);
    /// Clears the culling state and the child count; the centre and the arrays stay.
    void OnRecycle();

    /// Takes the visibility and distance band of the sphere's change and tells the owner.
    void OnCullingGroupEventStateChangeInstancingBuffer(const CullingGroupEvent& evt);
    /// Adds the children to the lists of the trunk's band, by type, thinned by the owner's sparse value of that band:
    /// with a value n other than 0 every child whose index is a multiple of n is left out. A band without lists, a
    /// type without a list at that band and a type byte that names no type add nothing. The second argument is not
    /// used.
    void AddToInstancingCommandBuffer(const InstancingCommandBufferTable& lists, int unused);

    Ref<IGrassSystem> owner() const { return m_Owner.Lock(); }
    void setOwner(const Ref<IGrassSystem>& owner) { m_Owner = owner; }
    float radius() const { return m_BoundingSphereRadius; }
    bool hasInitialized() const { return m_HasInitialized; }
    void setHasInitialized(bool value) { m_HasInitialized = value; }

    /// Both may be longer than `childCount`; only the first `childCount` entries count.
    const std::vector<std::uint8_t>& grassType() const { return m_GrassType; }
    const std::vector<Matrix4x4>& grassMatrix() const { return m_GrassMatrix; }

    int childCount = 0;
    bool isVisible = false;
    Vector3 centerPos;
    int currentDistanceIndex = 0; ///< The distance band of the sphere, 0 nearest; it selects the level of detail.
    float distance2Camera = 0.0f;

private:
    Weak<IGrassSystem> m_Owner;
    std::vector<std::uint8_t> m_GrassType;
    std::vector<Matrix4x4> m_GrassMatrix;
    float m_BoundingSphereRadius = 0.0f;
    bool m_HasInitialized = false;
};

/// Trunks gathered by grid cell.
struct VegetationGrid
{
    std::vector<Ref<GrassTrunkData>> trunkData;
};

} // namespace Terrain::VegetationSystem
