#pragma once

#include "Engine/Objects/Asset.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/GrassTrunkData.h"

#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// A map's grass: the trunk file, stored as the bytes of a text asset, and the mesh and material that each level of
/// detail of each vegetation type draws.
class TerrainGrassInstancingProfile : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    /// The trunks of the file, parsed on the first read and kept from then on; every read shares the same array. A
    /// file that ends early, or a missing one, raises FormatError and leaves nothing kept, so a later read tries again.
    const Terrain::VegetationSystem::GrassTrunkDataArray& data();

    Ref<TextAsset> boundingSphereData;
    std::vector<Terrain::VegetationSystem::VegetationSettings> vegetationLODSettings;

private:
    Terrain::VegetationSystem::GrassTrunkDataArray m_Data;
};

} // namespace Palomir::SceneSystem::TerrainSupport
