#include "Base/IO/BinaryWriter.h"

#include "Base/Numbers.h"

namespace Engine
{

BinaryWriter::BinaryWriter(Stream& stream) : m_Stream(&stream)
{
}

void BinaryWriter::Write7BitEncodedInt(std::int32_t value)
{
    auto rest = static_cast<std::uint32_t>(value);
    for (; rest >= 0x80; rest >>= 7)
    {
        Write<std::uint8_t>(static_cast<std::uint8_t>(rest | 0x80));
    }
    Write<std::uint8_t>(static_cast<std::uint8_t>(rest));
}

void BinaryWriter::WriteString(std::string_view text)
{
    Write7BitEncodedInt(Narrow<std::int32_t>(text.size()));
    WriteBytes(AsBytes(text));
}

void BinaryWriter::WriteCount(size_t count)
{
    Write<std::int32_t>(Narrow<std::int32_t>(count));
}

void BinaryWriter::WriteBytes(ByteSpan bytes)
{
    m_Stream->Write(bytes);
}

} // namespace Engine
