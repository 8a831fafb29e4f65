/*
 * Builds a height map from the input bytes, samples it at four points, one of them negative, and
 * recycles it to the pool; damaged input ends the run quietly through `ReadOrRefuse`.
 */
#include "SceneSystem/Fuzz/ReadOrRefuse.h"
#include "SceneSystem/Runtime/GridMap/PmrHeightMapFile.h"
#include "SceneSystem/Runtime/GridMap/PmrHeightMapPool.h"

using namespace Palomir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return ReadOrRefuse([&] {
        BinaryReader reader(ByteSpan(data, size));
        const Ref<PmrHeightMap> map = PmrHeightMapFile::CreateFromBinaryReader(reader);
        if (!map)
        {
            return;
        }
        HeightChunkMap record;
        for (const float at : {0.5f, 1.25f, 7.75f, -1.0f})
        {
            map->GetBilinear(at, at * 2.0f, record);
        }
        PmrHeightMapPool::Recycle(map);
    });
}
