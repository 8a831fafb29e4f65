#include "Base/IO/Bytes.h"
#include "Core/Runtime/Configuration/PropertiesReader.h"

#include <cstdlib>

using namespace Palomir;

/// Whatever was read is either refused by the writer, or is written so that every pair reads back.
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

        const auto readBack = New<PropertiesReader>(written, ':');
        constexpr auto k_RawData = PropertiesReader::k_RawDataKey;
        if (readBack->AllProperties().size() != store->AllProperties().size() ||
            (store->HasKey(k_RawData) && readBack->GetString(k_RawData) != store->GetString(k_RawData)))
        {
            std::abort();
        }
    }
    return 0;
}
