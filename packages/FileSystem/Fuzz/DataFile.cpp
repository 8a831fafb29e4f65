/*
 * Fuzz target that treats the input as a whole data file. BeginRead has to come first, since the
 * string array resolves its indices in the table that it loads.
 */
#include "FileSystem/Fuzz/ReadOrRefuse.h"
#include "FileSystem/Runtime/BinaryData/PmrBinaryDataFile.h"

using namespace Palomir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto file = New<PmrBinaryDataFileReader>(Bytes(data, data + size));
    return ReadOrRefuse([&] {
        file->BeginRead();
        file->ReadShort();
        file->ReadStringArray();
        file->ReadIntArray();
        file->ReadColorArray();
        file->ReadAnimationCurveArray();
        file->EndRead();
    });
}
