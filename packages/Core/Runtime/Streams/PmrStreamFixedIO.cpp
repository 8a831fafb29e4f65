/*
 * Moves integers between a stream and one fixed buffer in the object: a write copies the value
 * into the buffer and sends those bytes, a read fills the buffer and decodes it. The big-endian
 * forms swap the bytes and then share the same path. The static helpers that take a stream go
 * through one shared instance, and so through one buffer.
 */
#include "Core/Runtime/Streams/PmrStreamFixedIO.h"

#include "Base/Collections/Lists.h"
#include "Base/IO/BinaryReader.h"

#include <cstring>

namespace Palomir
{

template <class T>
void PmrStreamFixedIO::WriteValue(Stream& stream, T value)
{
    // The copy keeps the byte order of the host, so the little-endian layout rests on a
    // little-endian host. T must fit in the buffer's 32 bytes.
    std::memcpy(m_FixedBuffer.data(), &value, sizeof(T));
    stream.Write({m_FixedBuffer.data(), sizeof(T)});
}

template <class T>
T PmrStreamFixedIO::ReadValue(Stream& stream)
{
    // Only a completely filled value is decoded; otherwise the buffer could still hold bytes of an
    // earlier call.
    if (!stream.TryFill({m_FixedBuffer.data(), sizeof(T)}))
    {
        throw IOError("TCP Stream closed unexpectedly by the remote server");
    }
    return BinaryReader(m_FixedBuffer).Read<T>();
}

void PmrStreamFixedIO::Write(Stream& OutStream, std::uint16_t value)
{
    WriteValue(OutStream, value);
}

void PmrStreamFixedIO::Write(Stream& OutStream, std::uint32_t value)
{
    WriteValue(OutStream, value);
}

void PmrStreamFixedIO::WriteUInt16BigEndian(Stream& OutStream, std::uint16_t n)
{
    // 0x1234 becomes 0x3412, whose little-endian bytes are 12 34, the big-endian form of the
    // original.
    Write(OutStream, ReverseBytes(n));
}

void PmrStreamFixedIO::WriteUInt32BigEndian(Stream& OutStream, std::uint32_t n)
{
    Write(OutStream, ReverseBytes(n));
}

std::uint16_t PmrStreamFixedIO::ReadUInt16(Stream& OutStream)
{
    return ReadValue<std::uint16_t>(OutStream);
}

std::uint16_t PmrStreamFixedIO::ReadUInt16BigEndian(Stream& OutStream)
{
    return ReverseBytes(ReadUInt16(OutStream));
}

std::uint32_t PmrStreamFixedIO::ReadUInt32(Stream& OutStream)
{
    return ReadValue<std::uint32_t>(OutStream);
}

std::uint32_t PmrStreamFixedIO::ReadUInt32BigEndian(Stream& OutStream)
{
    return ReverseBytes(ReadUInt32(OutStream));
}

std::int32_t PmrStreamFixedIO::ReadInt32(Stream& OutStream)
{
    return ReadValue<std::int32_t>(OutStream);
}

std::uint16_t PmrStreamFixedIO::ReverseBytes(std::uint16_t i)
{
    return __builtin_bswap16(i);
}

std::uint32_t PmrStreamFixedIO::ReverseBytes(std::uint32_t i)
{
    return __builtin_bswap32(i);
}

// Initialised at compile time, so the static initialisers of other sources can already use it.
constinit PmrStreamFixedIO PmrStreamUtils::s_StreamFixedIO;

void PmrStreamUtils::Write(Stream& OutStream, std::uint16_t value)
{
    s_StreamFixedIO.Write(OutStream, value);
}

void PmrStreamUtils::Write(Stream& OutStream, std::uint32_t value)
{
    s_StreamFixedIO.Write(OutStream, value);
}

void PmrStreamUtils::WriteUInt16BigEndian(Stream& OutStream, std::uint16_t value)
{
    s_StreamFixedIO.WriteUInt16BigEndian(OutStream, value);
}

void PmrStreamUtils::WriteUInt32BigEndian(Stream& OutStream, std::uint32_t value)
{
    s_StreamFixedIO.WriteUInt32BigEndian(OutStream, value);
}

std::uint16_t PmrStreamUtils::ReadUInt16BigEndian(Stream& OutStream)
{
    return s_StreamFixedIO.ReadUInt16BigEndian(OutStream);
}

std::uint16_t PmrStreamUtils::ReadUInt16BigEndian(ByteSpan bytes, int byteLength)
{
    // The bytes 01 02 give 0x0102, or 258. The offset is widened before the 1 is added, so the
    // largest int cannot overflow and still meets the range check.
    return static_cast<std::uint16_t>(At(bytes, byteLength) << 8 | At(bytes, std::int64_t{byteLength} + 1));
}

} // namespace Palomir
