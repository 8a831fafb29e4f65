#include "Base/Json/Json.h"

#include "Base/Errors.h"
#include "Base/Tests/Specimens.h"

#include <cstdlib>

using namespace Specimens;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Ref<Zoo> zoo;
    try
    {
        zoo = Json::Read<Ref<Zoo>>({reinterpret_cast<const char*>(data), size});
    }
    catch (const FormatError&)
    {
        return 0;
    }

    // Whatever was read can be written, and writes the same once more after reading that.
    const std::string written = Json::Write(zoo);
    try
    {
        if (Json::Write(Json::Read<Ref<Zoo>>(written)) != written)
        {
            std::abort();
        }
    }
    catch (const FormatError&)
    {
        // Writing adds the members that were left out, which can pass the limit on nesting.
    }
    return 0;
}
