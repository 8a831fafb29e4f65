#include "Base/IO/Stream.h"

#include "Base/Errors.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Engine
{
namespace
{

constexpr size_t k_CopyBufferSize = 32 * 1024;

[[noreturn]] void ThrowNotSupported(const std::string& operation)
{
    throw NotSupportedError("The stream does not support " + operation + ".");
}

} // namespace

size_t Stream::Read(MutableByteSpan)
{
    ThrowNotSupported("reading");
}

void Stream::Write(ByteSpan)
{
    ThrowNotSupported("writing");
}

void Stream::Flush()
{
}

std::int64_t Stream::length() const
{
    ThrowNotSupported("seeking");
}

std::int64_t Stream::position() const
{
    ThrowNotSupported("seeking");
}

void Stream::setPosition(std::int64_t)
{
    ThrowNotSupported("seeking");
}

std::int64_t Stream::remaining() const
{
    return std::max<std::int64_t>(length() - position(), 0);
}

bool Stream::TryFill(MutableByteSpan buffer)
{
    while (!buffer.empty())
    {
        const size_t count = Read(buffer);
        if (count == 0)
        {
            return false;
        }
        buffer = buffer.subspan(count);
    }
    return true;
}

Bytes Stream::ReadToEnd()
{
    MemoryStream collected;
    CopyTo(collected);
    return collected.TakeBytes();
}

void Stream::CopyTo(Stream& target)
{
    std::array<std::uint8_t, k_CopyBufferSize> buffer;
    while (const size_t count = Read(buffer))
    {
        target.Write({buffer.data(), count});
    }
}

std::int64_t Stream::CheckPosition(std::int64_t position)
{
    if (position < 0)
    {
        throw RangeError("A stream position cannot be negative.");
    }
    return position;
}

MemoryStream::MemoryStream(Bytes bytes) : m_Bytes(std::move(bytes))
{
}

size_t MemoryStream::Read(MutableByteSpan buffer)
{
    const size_t start = std::min(m_Position, m_Bytes.size());
    const size_t count = std::min(buffer.size(), m_Bytes.size() - start);
    std::copy_n(m_Bytes.data() + start, count, buffer.data());
    m_Position += count;
    return count;
}

void MemoryStream::Write(ByteSpan bytes)
{
    m_Bytes.resize(std::max(m_Bytes.size(), m_Position + bytes.size()));
    std::ranges::copy(bytes, m_Bytes.data() + m_Position);
    m_Position += bytes.size();
}

std::int64_t MemoryStream::length() const
{
    return std::ssize(m_Bytes);
}

std::int64_t MemoryStream::position() const
{
    return static_cast<std::int64_t>(m_Position);
}

void MemoryStream::setPosition(std::int64_t position)
{
    m_Position = static_cast<size_t>(CheckPosition(position));
}

Bytes MemoryStream::TakeBytes()
{
    m_Position = 0;
    return std::exchange(m_Bytes, {});
}

} // namespace Engine
