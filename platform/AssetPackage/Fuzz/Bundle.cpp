/*
 * Fuzzes the bundle format: whatever BundleArchive accepts must be written back byte for byte, and
 * a FormatError is an ordinary refusal.
 */
#include "AssetPackage/Formats/BundleArchive.h"
#include "Base/Errors.h"

#include <cstdlib>

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Bytes file(data, data + size);
    try
    {
        if (BundleArchive::Write(BundleArchive(file).entries()) != file)
        {
            std::abort();
        }
    }
    catch (const FormatError&)
    {
        return 0;
    }
    return 0;
}
