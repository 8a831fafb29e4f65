#pragma once

#include "Base/Errors.h"
#include "Base/Text/Format.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Engine
{

// The throws live out of line, so that the checks that lead to them stay small enough to inline.
[[noreturn]] void ThrowIndexOutOfRange(std::int64_t index, size_t size);
[[noreturn]] void ThrowMissingKey(std::string_view key);
[[noreturn]] void ThrowDuplicateKey(std::string_view key);
[[noreturn]] void ThrowChangedDuringPass();

/// The index as a position, raising RangeError unless it lies in [0, size).
inline size_t CheckIndex(std::int64_t index, size_t size)
{
    if (static_cast<std::uint64_t>(index) >= size)
    {
        ThrowIndexOutOfRange(index, size);
    }
    return static_cast<size_t>(index);
}

/// A key as an error message shows it.
template <class Key>
std::string DescribeKey(const Key& key)
{
    if constexpr (std::is_arithmetic_v<Key> || std::is_enum_v<Key> || TextLike<Key>)
    {
        return FormatValue(key, {});
    }
    else
    {
        return "?";
    }
}

} // namespace Engine
