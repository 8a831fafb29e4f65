#include "Base/IO/Bytes.h"

#include "Base/Text/Unicode.h"

#include <fmt/format.h>

namespace Engine
{

Bytes ToBytes(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

std::string DecodeUtf8(ByteSpan bytes)
{
    const std::string_view text = AsText(bytes);
    return IsValidUtf8(text) ? std::string(text) : ToUtf8(ToUtf32(text));
}

std::string DecodeTextFile(ByteSpan bytes)
{
    constexpr std::string_view k_ByteOrderMark = "\xEF\xBB\xBF";
    return DecodeUtf8(bytes.subspan(AsText(bytes).starts_with(k_ByteOrderMark) ? k_ByteOrderMark.size() : 0));
}

std::string ToHex(ByteSpan bytes)
{
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace Engine
