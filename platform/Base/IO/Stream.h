#pragma once

#include "Base/IO/Bytes.h"

namespace Engine
{

/// A source or a sink of bytes. Whatever a kind of stream does not offer raises NotSupportedError.
class Stream
{
public:
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    virtual ~Stream() = default;

    /// Reads some bytes into the buffer and returns how many; 0 only at the end.
    virtual size_t Read(MutableByteSpan buffer);
    virtual void Write(ByteSpan bytes);
    /// Hands on what the stream has buffered, if anything.
    virtual void Flush();

    virtual std::int64_t length() const;
    virtual std::int64_t position() const;
    /// A position past the end is allowed; a negative one raises RangeError.
    virtual void setPosition(std::int64_t position);

    /// The bytes between the position and the end.
    std::int64_t remaining() const;

    /// Reads until the buffer is full; false when the stream ends first.
    [[nodiscard]] bool TryFill(MutableByteSpan buffer);
    Bytes ReadToEnd();
    void CopyTo(Stream& target);

protected:
    static std::int64_t CheckPosition(std::int64_t position);
};

/// A stream over bytes that it owns, which grow as they are written.
class MemoryStream final : public Stream
{
public:
    explicit MemoryStream(Bytes bytes = {});

    size_t Read(MutableByteSpan buffer) override;
    void Write(ByteSpan bytes) override;
    std::int64_t length() const override;
    std::int64_t position() const override;
    void setPosition(std::int64_t position) override;

    const Bytes& bytes() const { return m_Bytes; }

    /// Gives the bytes away and leaves the stream empty.
    Bytes TakeBytes();

private:
    Bytes m_Bytes;
    size_t m_Position = 0;
};

} // namespace Engine
