#include "SceneSystem/Fuzz/ReadOrRefuse.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGrassInstancingProfile.h"

using namespace Palomir;
using Terrain::VegetationSystem::GrassTrunkData;
using Terrain::VegetationSystem::GrassTrunkDataArray;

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
