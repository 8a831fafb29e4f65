#pragma once

#include "Base/IO/Stream.h"
#include "Base/Objects/Object.h"

#include <array>
#include <cstdint>

namespace Palomir
{

/// Reads and writes 16-bit and 32-bit integers on a stream without allocating; little-endian unless the name says
/// otherwise. A stream that ends inside a value raises IOError. One instance serves one thread.
class PmrStreamFixedIO
{
public:
    void Write(Stream& OutStream, std::uint16_t value);
    void Write(Stream& OutStream, std::uint32_t value);
    void WriteUInt16BigEndian(Stream& OutStream, std::uint16_t n);
    void WriteUInt32BigEndian(Stream& OutStream, std::uint32_t n);

    std::uint16_t ReadUInt16(Stream& OutStream);
    std::uint16_t ReadUInt16BigEndian(Stream& OutStream);
    std::uint32_t ReadUInt32(Stream& OutStream);
    std::uint32_t ReadUInt32BigEndian(Stream& OutStream);
    std::int32_t ReadInt32(Stream& OutStream);

    static std::uint16_t ReverseBytes(std::uint16_t i);
    static std::uint32_t ReverseBytes(std::uint32_t i);

private:
    template <class T>
    void WriteValue(Stream& stream, T value);
    template <class T>
    T ReadValue(Stream& stream);

    std::array<std::uint8_t, 32> m_FixedBuffer{};
};

/// The same through one shared instance, so for the main thread only.
class PmrStreamUtils
{
public:
    static void Write(Stream& OutStream, std::uint16_t value);
    static void Write(Stream& OutStream, std::uint32_t value);
    static void WriteUInt16BigEndian(Stream& OutStream, std::uint16_t value);
    static void WriteUInt32BigEndian(Stream& OutStream, std::uint32_t value);
    static std::uint16_t ReadUInt16BigEndian(Stream& OutStream);

    /// The value that starts at the offset `byteLength`. Raises RangeError when it does not lie inside the bytes.
    static std::uint16_t ReadUInt16BigEndian(ByteSpan bytes, int byteLength);

private:
    static PmrStreamFixedIO s_StreamFixedIO;
};

} // namespace Palomir
