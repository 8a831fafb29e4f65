/*
 * Unpacks arbitrary bytes as a zip file, as a single zipped stream and as two kinds of compressed
 * data, then aborts if any file was written outside the target folder.
 */
#include "Base/Callbacks/FunctionRef.h"
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/IO/FileStream.h"
#include "Core/Runtime/Archives/PmrZipFileUtils.h"
#include "Core/Runtime/Archives/PmrZipLibUtils.h"
#include "TestSupport/TemporaryFolder.h"

#include <cstdlib>

using namespace Palomir;

namespace
{

// Only these three kinds of error count as a proper refusal; any other exception escapes and ends
// the run as a crash.
void Attempt(FunctionRef<void()> read)
{
    try
    {
        read();
    }
    catch (const FormatError&)
    {
    }
    catch (const ArgumentError&)
    {
        // An entry's name leads outside the folder.
    }
    catch (const IOError&)
    {
        // An entry's name is too long, or is that of a folder.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TestSupport::TemporaryFolder folder;
    const std::string input = folder.Write("input", AsText({data, size}));
    // Two levels down, so that an entry named "../../x" still lands in the temporary folder, where
    // the scan finds it.
    const std::string target = folder.PathOf("below/out");

    Attempt([&] { PmrZipFileUtils::UnzipFile(input, target); });
    Attempt([&] {
        FileStream source(input);
        MemoryStream first;
        PmrZipFileUtils::UnzipOneFileStream(source, first);
    });
    for (const int zipType : {PmrZipLibUtils::k_Gzip, PmrZipLibUtils::k_RawDeflate})
    {
        Attempt([&] { PmrZipLibUtils::Decompress(input, target + "/inflated", zipType, [](int) {}); });
    }

    for (const std::string& file : Directory::GetFiles(folder.path(), SearchOption::AllDirectories))
    {
        // The slash matters: without it, a file such as "below/outside" would pass as part of
        // "below/out".
        if (file != input && !file.starts_with(target + '/'))
        {
            std::abort();
        }
    }
    return 0;
}
