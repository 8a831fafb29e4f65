#pragma once

#include "Base/Objects/Object.h"
#include "Base/Text/Strings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Palomir
{

/// Readable texts of lists and numbers. Main thread only.
class StringUtils
{
public:
    /// Whether the text has an ideograph of U+4E00 to U+9FBB.
    static bool ContainsChinese(std::string_view cnString);

    /// The items with "," between them.
    template <class Array>
    static std::string ToReadableString(const Array& array)
    {
        return Join(",", array);
    }

    /// With its first character in upper case. Raises `ArgumentError` for an empty text.
    static std::string ToCapital(std::string_view typeName);

    /// The decimal text, from a cache. The text of 0 to 999 lasts for ever, any other until a thousand further numbers
    /// have been asked for: copy it to keep it.
    static const std::string& ToNumberString(int intInput);
    static const std::string& ToNumberString(std::int64_t longInput);

    /// The same for a number that may be absent.
    template <std::signed_integral T>
    static const std::string& ToNumberString(std::optional<T> input, std::type_identity_t<T> defaultValue)
    {
        return ToNumberString(input.value_or(defaultValue));
    }

    template <std::signed_integral T>
    static std::string ToNumberString(std::optional<T> input, std::string_view defaultValue)
    {
        return input ? ToNumberString(*input) : std::string(defaultValue);
    }
};

} // namespace Palomir
