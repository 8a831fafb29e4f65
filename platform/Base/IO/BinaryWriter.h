#pragma once

#include "Base/IO/Stream.h"

#include <type_traits>

namespace Engine
{

/// Writes what BinaryReader reads to a stream, which must outlive it.
class BinaryWriter
{
public:
    explicit BinaryWriter(Stream& stream);

    /// A number, a bool or an enum. The type is always spelled out, since it is part of the file's format.
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void Write(std::type_identity_t<T> value)
    {
        WriteBytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof(value)});
    }

    void Write7BitEncodedInt(std::int32_t value);
    void WriteString(std::string_view text);
    /// A signed 32-bit count; raises OverflowError when it does not fit.
    void WriteCount(size_t count);
    /// The bytes alone, without a count.
    void WriteBytes(ByteSpan bytes);

    Stream& stream() const { return *m_Stream; }

private:
    Stream* m_Stream;
};

} // namespace Engine
