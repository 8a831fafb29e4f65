/*
 * Parses arbitrary text as a decimal and aborts when an accepted value fails a round trip or
 * simple arithmetic; refused text is a normal outcome.
 */
#include "Base/Decimal.h"
#include "Base/Errors.h"
#include "Base/IO/Bytes.h"

#include <cstdlib>

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Decimal value;
    try
    {
        value = Decimal::Parse(AsText({data, size}));
    }
    catch (const FormatError&)
    {
        return 0;
    }
    catch (const OverflowError&)
    {
        return 0;
    }
    const std::string text = value.ToString();
    // Texts are compared because 1.50 equals 1.5, so comparing values would miss a lost place.
    if (Decimal::Parse(text).ToString() != text || value * 1 != value || value / -1 + value != 0)
    {
        std::abort();
    }
    return 0;
}
