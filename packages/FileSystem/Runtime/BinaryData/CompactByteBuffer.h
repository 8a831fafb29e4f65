#pragma once

#include "Base/IO/Bytes.h"
#include "Base/Objects/Object.h"

namespace Palomir
{

/// Growable bytes in the compact encoding of the data files (docs/data-files.md). Writes append; reads go forward from
/// the start, and raise FormatError on anything that the bytes left cannot hold.
class CompactByteBuffer
{
public:
    explicit CompactByteBuffer(Bytes bytes = {});

    /// All that was written, whether read or not.
    const Bytes& bytes() const { return m_Bytes; }
    /// The bytes not read yet.
    size_t size() const { return m_Bytes.size() - m_ReadPosition; }

    void WriteByte(std::uint8_t value);
    void WriteShort(std::int16_t value);
    void WriteUint(std::uint32_t value);
    void WriteSize(size_t size);
    void WriteFloat(float value);
    void WriteString(std::string_view text);

    std::uint8_t ReadByte();
    std::int16_t ReadShort();
    std::uint32_t ReadUint();
    /// A count of items that each take at least `minItemSize` of the bytes left.
    int ReadSize(size_t minItemSize = 1);
    float ReadFloat();
    std::string ReadString();

    /// Raises FormatError for a problem at the read position.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    void WriteBigEndian(std::uint32_t value, int byteCount);
    /// Reads the rest of an integer whose first byte has been read.
    std::uint32_t FinishUint(std::uint8_t first);
    /// Shifts the next bytes in below `highBits`.
    std::uint32_t ReadBigEndian(std::uint32_t highBits, int byteCount);
    ByteSpan Take(size_t count);

    Bytes m_Bytes;
    size_t m_ReadPosition = 0;
};

} // namespace Palomir
