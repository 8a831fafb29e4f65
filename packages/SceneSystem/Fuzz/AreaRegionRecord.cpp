/*
 * Loads an area region record from arbitrary bytes, then puts it to use: it builds a region, looks
 * up its last cell and fills a triangle. A RangeError counts as an ordinary refusal.
 */
#include "SceneSystem/Fuzz/ReadOrRefuse.h"
#include "SceneSystem/Runtime/AreaRegions/SEAreaRegionData.h"

using namespace Palomir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return ReadOrRefuse([&] {
        try
        {
            const Ref<SEAreaRegionData> record = SEAreaRegionData::LoadFromBytes(Bytes(data, data + size));
            const auto region = New<AreaRegion>(*record);
            region->GetRegionIdx(region->width() - 1, region->height() - 1);
            const Vector2 triangle[] = {{0, 0}, {5, 0}, {0, 5}};
            record->Fill(triangle, 1);
        }
        catch (const RangeError&)
        {
            // A text index outside the file's table.
        }
    });
}
