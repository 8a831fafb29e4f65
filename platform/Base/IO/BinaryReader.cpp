/*
 * Reads values in sequence from a borrowed span, with ReadSpan as the one place where reading
 * checks the length and moves the position. Its check comes first, so a refused span leaves the
 * position unmoved and Fail reports where it would have begun.
 */
#include "Base/IO/BinaryReader.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"

#include <limits>

namespace Engine
{

BinaryReader::BinaryReader(ByteSpan bytes) : m_Bytes(bytes)
{
}

std::int32_t BinaryReader::Read7BitEncodedInt()
{
    std::uint64_t value = 0;
    for (int shift = 0; shift < 32; shift += 7)
    {
        const std::uint64_t byte = Read<std::uint8_t>();
        value |= (byte & 0x7F) << shift;
        // Five bytes carry 35 bits, so the last can pass 32 and is refused here. The bytes AC 02
        // give 44 + (2 << 7) = 300, and FF FF FF FF 0F gives -1.
        if (byte < 0x80 && value <= std::numeric_limits<std::uint32_t>::max())
        {
            return static_cast<std::int32_t>(value);
        }
    }
    Fail("A 7-bit encoded integer is too long");
}

std::string BinaryReader::ReadString()
{
    return DecodeUtf8(ReadSpan(static_cast<size_t>(CheckCount(Read7BitEncodedInt()))));
}

std::int32_t BinaryReader::ReadCount(size_t minItemSize)
{
    return CheckCount(Read<std::int32_t>(), minItemSize);
}

std::int32_t BinaryReader::CheckCount(std::int32_t count, size_t minItemSize) const
{
    // The sign is tested before the cast, which would turn a negative count into a huge one. Five
    // items of 4 bytes need 20, so 19 bytes left are refused.
    if (count < 0 || static_cast<std::uint64_t>(count) * minItemSize > remaining())
    {
        Fail(Format("The count {0} does not fit the {1} bytes left", count, remaining()));
    }
    return count;
}

ByteSpan BinaryReader::ReadSpan(size_t count)
{
    if (count > remaining())
    {
        Fail("Unable to read beyond the end of the data");
    }
    m_Position += count;
    return m_Bytes.subspan(m_Position - count, count);
}

Bytes BinaryReader::ReadBytes(size_t count)
{
    const ByteSpan bytes = ReadSpan(count);
    return Bytes(bytes.begin(), bytes.end());
}

void BinaryReader::setPosition(size_t position)
{
    // The very end is allowed, with nothing left to read; anything further would make the
    // subtraction in `remaining()` wrap round.
    if (position > length())
    {
        Fail(Format("The offset {0} lies beyond the end of the data", position));
    }
    m_Position = position;
}

void BinaryReader::Fail(std::string_view problem) const
{
    throw FormatError(Format("{0} (at offset {1}).", problem, m_Position));
}

} // namespace Engine
