#pragma once

#include "Base/IO/Stream.h"

#include <bit>
#include <cstring>
#include <type_traits>

namespace Engine
{

static_assert(std::endian::native == std::endian::little, "Numbers are read and written as they lie in memory.");

/// Reads little-endian values from bytes that it does not own and does not trust: whatever runs past their end or
/// makes no sense raises FormatError, with the offset, before anything is allocated for it.
class BinaryReader
{
public:
    explicit BinaryReader(ByteSpan bytes);
    explicit BinaryReader(Bytes&&) = delete;

    /// A number or an enum. A bool is one byte, true unless 0.
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    T Read()
    {
        std::conditional_t<std::is_same_v<T, bool>, std::uint8_t, T> value;
        std::memcpy(&value, ReadSpan(sizeof(value)).data(), sizeof(value));
        return static_cast<T>(value);
    }

    /// Seven bits a byte, low bits first; a set high bit says that more follow.
    std::int32_t Read7BitEncodedInt();

    /// A 7-bit-encoded byte count, then UTF-8.
    std::string ReadString();

    /// A signed 32-bit count of items that each take at least `minItemSize` of the bytes left.
    std::int32_t ReadCount(size_t minItemSize = 1);

    /// Passes a count on once it is known that so many items can still follow.
    std::int32_t CheckCount(std::int32_t count, size_t minItemSize = 1) const;

    /// A view of the next bytes.
    ByteSpan ReadSpan(size_t count);
    Bytes ReadBytes(size_t count);

    size_t position() const { return m_Position; }
    void setPosition(size_t position);
    size_t length() const { return m_Bytes.size(); }
    size_t remaining() const { return m_Bytes.size() - m_Position; }

    /// Raises FormatError for a problem at the present offset.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    ByteSpan m_Bytes;
    size_t m_Position = 0;
};

} // namespace Engine
