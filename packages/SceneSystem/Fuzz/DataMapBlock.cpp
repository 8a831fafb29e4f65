/*
 * Reads data maps one after another until the input is used up, querying each at its last cell and
 * its origin before it is recycled.
 */
#include "SceneSystem/Fuzz/ReadOrRefuse.h"
#include "SceneSystem/Runtime/GridMap/PmrDataMap.h"

using namespace Palomir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return ReadOrRefuse([&] {
        BinaryReader reader(ByteSpan(data, size));
        while (reader.remaining() > 0)
        {
            const Ref<PmrDataMap> map = PmrDataMapPool::ReadFrom(reader);
            std::uint8_t value = 0;
            map->Get(map->width() - 1, map->height() - 1, value);
            map->IsVaild(0, 0);
            map->Recycle();
        }
    });
}
