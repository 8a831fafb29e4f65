#include "Base/Text/Format.h"
#include "Base/Errors.h"
#include "Base/IO/Bytes.h"
#include "Base/Text/Parse.h"

#include <cmath>
#include <cstdlib>

using namespace Engine;

namespace
{

/// Whatever parses must be written as a text that parses to the same value.
template <class T>
T ParseAndCheckRoundTrip(std::string_view text)
{
    const T value = TryParse<T>(text).value_or(T{});
    if (!std::isnan(static_cast<double>(value)) && Parse<T>(ToText(value)) != value)
    {
        std::abort();
    }
    return value;
}

} // namespace

// The input is a pattern, a line break and a number.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input = AsText({data, size});
    const std::string_view pattern = input.substr(0, input.find('\n'));
    const std::string_view number = input.substr(pattern.size());
    const auto asDouble = ParseAndCheckRoundTrip<double>(number);
    const auto asFloat = ParseAndCheckRoundTrip<float>(number);
    const auto asLong = ParseAndCheckRoundTrip<std::int64_t>(number);
    const auto asByte = ParseAndCheckRoundTrip<std::uint8_t>(number);
    try
    {
        Format(pattern, asDouble, asFloat, asLong, asByte, number);
    }
    catch (const FormatError&)
    {
        // A bad pattern is refused.
    }
    return 0;
}
