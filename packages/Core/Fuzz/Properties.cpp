#include "Base/IO/Bytes.h"
#include "Core/Runtime/Configuration/PropertiesReader.h"

#include <cstdlib>

using namespace Palomir;

/// Whatever was read is either refused by the writer, or is written so that every pair reads back as it was.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const char separator : {':', '='})
    {
        const auto store = New<PropertiesReader>();
        std::string written;
        try
        {
            store->LoadFromReader(AsText({data, size}), separator);
            written = store->Serialize();
        }
        catch (const DuplicateKeyError&)
        {
            continue;
        }
        catch (const FormatError&)
        {
            continue;
        }

        // Raw data is read last, so the two stores list their pairs in the same order.
        if (New<PropertiesReader>(written, ':')->ToString() != store->ToString())
        {
            std::abort();
        }
    }
    return 0;
}
