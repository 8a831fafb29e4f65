/*
 * Registers a grass profile's fields and parses its trunk bytes on the first request.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainGrassInstancingProfile.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainGrassInstancingProfile, SettingsAsset)
{
    PMR_FIELD(boundingSphereData);
    PMR_FIELD(vegetationLODSettings);
}

const Terrain::VegetationSystem::GrassTrunkDataArray& TerrainGrassInstancingProfile::data()
{
    // The array doubles as the parsed flag, so a different boundingSphereData set after a
    // successful read is not parsed.
    if (!m_Data)
    {
        // A missing file reads as no bytes at all.
        BinaryReader reader(boundingSphereData ? ByteSpan(boundingSphereData->bytes()) : ByteSpan());
        m_Data = Terrain::VegetationSystem::GrassTrunkData::Read(reader);
    }
    return m_Data;
}

} // namespace Palomir::SceneSystem::TerrainSupport
