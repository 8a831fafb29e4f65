#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;
using MutableByteSpan = std::span<std::uint8_t>;

/// A view of the text's bytes.
inline ByteSpan AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// A view of the bytes as text; they are not checked to be UTF-8.
inline std::string_view AsText(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// A copy of the text's bytes.
Bytes ToBytes(std::string_view text);

/// The bytes as UTF-8 text, with U+FFFD in place of what is not valid.
std::string DecodeUtf8(ByteSpan bytes);

/// The text of a file's bytes: as `DecodeUtf8`, without a leading byte order mark.
std::string DecodeTextFile(ByteSpan bytes);

/// Two lower-case hexadecimal digits per byte.
std::string ToHex(ByteSpan bytes);

} // namespace Engine
