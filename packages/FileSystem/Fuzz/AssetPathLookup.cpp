/*
 * Fuzz target that reads a lookup table from the raw input and then queries it, so the lookup also
 * runs after a refused read.
 */
#include "FileSystem/Fuzz/ReadOrRefuse.h"
#include "FileSystem/Runtime/BinaryData/PmrBinaryDataFile.h"
#include "FileSystem/Runtime/Lookup/PmrAssetPathLookupData.h"

using namespace Palomir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto table = New<PmrAssetPathLookupData>();
    ReadOrRefuse([&] { table->Read(*New<PmrBinaryDataFileReader>(Bytes(data, data + size)), "input"); });
    table->LookupAssetPath("a", "b");
    return 0;
}
