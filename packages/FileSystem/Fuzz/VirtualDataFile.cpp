/*
 * Fuzz target that feeds one input to the virtual file's readers in turn, all drawing on a single
 * stream, before it reads values back from the file object.
 */
#include "FileSystem/Fuzz/ReadOrRefuse.h"
#include "FileSystem/Runtime/VirtualData/PmrVirtualDataFile.h"
#include "FileSystem/Runtime/VirtualData/PmrVirtualDataFileUtils.h"

using namespace Palomir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto file = New<PmrVirtualDataFile>();
    BinaryReader stream(ByteSpan(data, size));
    return ReadOrRefuse([&] {
        const PmrRuntimeAssetFileHeader header(stream);
        PmrVirtualDataFile::ReadValue(stream);
        file->ReadIntData(stream);
        file->ReadFloatData(stream);
        file->ReadLongData(stream);
        file->ReadStringData(stream);
        file->ReadIntListData(stream);
        file->ReadFloatListData(stream);
        file->ReadVector3ListData(stream);
        // BeginRead runs twice on the same object, so the second pass meets whatever state the
        // first one left behind.
        for (int pass = 0; pass < 2; ++pass)
        {
            file->BeginRead();
            file->ReadAnimationCurve();
            file->ReadString();
            file->ReadIntArray();
        }
    });
}
