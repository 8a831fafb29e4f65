#include "Base/IO/Bytes.h"
#include "Core/Runtime/Configuration/PropertiesReader.h"

#include <cstdlib>
#include <map>

using namespace Palomir;

namespace
{

std::map<std::string, std::string> PairsOf(const PropertiesReader& store)
{
    std::map<std::string, std::string> pairs;
    for (const auto& [key, value] : store.AllProperties())
    {
        pairs.emplace(key, value);
    }
    return pairs;
}

} // namespace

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

        // Raw data is written last, so only the pairs count, not their order.
        if (PairsOf(*New<PropertiesReader>(written, ':')) != PairsOf(*store))
        {
            std::abort();
        }
    }
    return 0;
}
