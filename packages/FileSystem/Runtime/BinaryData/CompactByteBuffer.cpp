/*
 * Encodes integers in one to five bytes, and floats and texts as plain bytes. Writes go to the end
 * of one byte vector, and every read passes through Take, which checks the count against what is
 * left before it moves the read position. Shorts share the integer form only from 0 to 0x3FFF and
 * otherwise follow a marker byte, so a value must be read back with the operation that matches its
 * write.
 */
#include "FileSystem/Runtime/BinaryData/CompactByteBuffer.h"

#include "Base/IO/BinaryReader.h"
#include "Base/Numbers.h"
#include "Base/Text/Format.h"

#include <array>
#include <bit>

namespace Palomir
{
namespace
{

// The leading ones of an integer's first byte count the bytes that follow it; each byte adds seven bits of room.
constexpr int k_BitsPerByte = 7;
constexpr int k_MaxExtraBytes = 4;
constexpr std::array<std::uint8_t, k_MaxExtraBytes + 1> k_Prefixes = {0x00, 0x80, 0xC0, 0xE0, 0xF0};

// Two bytes of the integer form have room for 14 bits, so 0x3FFF is the last short that uses it.
constexpr std::int16_t k_TwoByteLimit = 0x4000;
// WriteUint never starts with this byte: its longest prefix is 0xF0, with no value bits added.
constexpr std::uint8_t k_FullShortPrefix = 0xFF;

} // namespace

CompactByteBuffer::CompactByteBuffer(Bytes bytes) : m_Bytes(std::move(bytes))
{
}

void CompactByteBuffer::WriteByte(std::uint8_t value)
{
    m_Bytes.push_back(value);
}

void CompactByteBuffer::WriteShort(std::int16_t value)
{
    if (value >= 0 && value < k_TwoByteLimit)
    {
        WriteUint(static_cast<std::uint32_t>(value));
        return;
    }
    WriteByte(k_FullShortPrefix);
    WriteBigEndian(static_cast<std::uint16_t>(value), 2);
}

void CompactByteBuffer::WriteUint(std::uint32_t value)
{
    // The OR gives zero a width of 1, hence no extra bytes. 300 is 9 bits wide, and (9 - 1) / 7 is
    // 1, so it is stored as 0x81 0x2C.
    const int extraBytes = (static_cast<int>(std::bit_width(value | 1)) - 1) / k_BitsPerByte;
    // Widened first, because the five-byte form shifts by 32, which is undefined for a 32-bit
    // value.
    const std::uint64_t highBits = std::uint64_t{value} >> (8 * extraBytes);
    WriteByte(static_cast<std::uint8_t>(k_Prefixes[static_cast<size_t>(extraBytes)] | highBits));
    WriteBigEndian(value, extraBytes);
}

void CompactByteBuffer::WriteSize(size_t size)
{
    WriteUint(static_cast<std::uint32_t>(Narrow<int>(size)));
}

void CompactByteBuffer::WriteFloat(float value)
{
    const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(float)>>(value);
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
}

void CompactByteBuffer::WriteString(std::string_view text)
{
    WriteSize(text.size());
    m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
}

std::uint8_t CompactByteBuffer::ReadByte()
{
    return Take(1)[0];
}

std::int16_t CompactByteBuffer::ReadShort()
{
    const std::uint8_t first = ReadByte();
    if (first == k_FullShortPrefix)
    {
        return static_cast<std::int16_t>(ReadBigEndian(0, 2));
    }
    // A short in the integer form has at most one leading one. More would announce an integer of
    // three bytes or longer.
    if (std::countl_one(first) > 1)
    {
        Fail("A 16-bit integer has a bad first byte");
    }
    return static_cast<std::int16_t>(FinishUint(first));
}

std::uint32_t CompactByteBuffer::ReadUint()
{
    return FinishUint(ReadByte());
}

int CompactByteBuffer::ReadSize(size_t minItemSize)
{
    const auto count = static_cast<int>(ReadUint());
    // A size above the int range turns negative in the cast and is refused here. With 10 bytes
    // left and items of 4, a count of 2 passes and 3 fails.
    if (count < 0 || static_cast<std::uint64_t>(count) * minItemSize > size())
    {
        Fail(Format("The size {0} does not fit the {1} bytes left", count, size()));
    }
    return count;
}

float CompactByteBuffer::ReadFloat()
{
    return BinaryReader(Take(sizeof(float))).Read<float>();
}

std::string CompactByteBuffer::ReadString()
{
    return DecodeUtf8(Take(static_cast<size_t>(ReadSize())));
}

void CompactByteBuffer::Fail(std::string_view problem) const
{
    throw FormatError(Format("{0} (at offset {1}).", problem, m_ReadPosition));
}

void CompactByteBuffer::WriteBigEndian(std::uint32_t value, int byteCount)
{
    for (int index = byteCount - 1; index >= 0; --index)
    {
        WriteByte(static_cast<std::uint8_t>(value >> (8 * index)));
    }
}

std::uint32_t CompactByteBuffer::FinishUint(std::uint8_t first)
{
    // In the longest form, the four bytes that follow push the first byte's low bits out.
    const int extraBytes = std::min(std::countl_one(first), k_MaxExtraBytes);
    // The XOR strips the prefix and leaves the value's high bits: 0x81 gives 1, and 0x2C below it
    // makes 0x12C, which is 300.
    return ReadBigEndian(first ^ k_Prefixes[static_cast<size_t>(extraBytes)], extraBytes);
}

std::uint32_t CompactByteBuffer::ReadBigEndian(std::uint32_t highBits, int byteCount)
{
    std::uint32_t value = highBits;
    for (const std::uint8_t byte : Take(static_cast<size_t>(byteCount)))
    {
        value = value << 8 | byte;
    }
    return value;
}

ByteSpan CompactByteBuffer::Take(size_t count)
{
    // Checked before the position moves, so the error names the offset at which this take began.
    if (count > size())
    {
        Fail("The data ends too early");
    }
    m_ReadPosition += count;
    // The span points into m_Bytes, so it must be used up before the next write, which may move
    // the storage.
    return ByteSpan(m_Bytes).subspan(m_ReadPosition - count, count);
}

} // namespace Palomir
