/*
 * Writes and reads fixed-width integers in both byte orders, through a stream or straight from an
 * array, and checks that input which is too short raises instead of giving a partial value.
 */
#include "Base/Errors.h"
#include "Core/Runtime/Streams/PmrStreamFixedIO.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

/// Delivers one byte per read, as a slow socket may.
class Trickle : public Stream
{
public:
    explicit Trickle(Bytes bytes) : m_Source(std::move(bytes)) {}
    size_t Read(MutableByteSpan buffer) override { return m_Source.Read(buffer.first(1)); }

private:
    MemoryStream m_Source;
};

TEST(StreamFixedIO, WritesBothByteOrders)
{
    MemoryStream stream;
    PmrStreamUtils::Write(stream, std::uint16_t{0x1234});
    PmrStreamUtils::WriteUInt16BigEndian(stream, 0x1234);
    PmrStreamUtils::Write(stream, 0x01020304u);
    PmrStreamUtils::WriteUInt32BigEndian(stream, 0x01020304u);
    // In order: 3412, 1234, 04030201, 01020304; plain `Write` puts the low byte first.
    EXPECT_EQ(ToHex(stream.bytes()), "341212340403020101020304");
}

TEST(StreamFixedIO, ReadsFromATrickleUntilItEnds)
{
    // Six bytes of -1 and padding are not needed: four FF bytes read as -1 in either order. The
    // lone 5 at the end leaves the last read one byte short.
    Trickle stream({0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5});
    PmrStreamFixedIO io;
    EXPECT_EQ(io.ReadUInt16BigEndian(stream), 0x1234);
    EXPECT_EQ(io.ReadInt32(stream), -1);
    EXPECT_EQ(io.ReadUInt32BigEndian(stream), 0x01020304u);
    EXPECT_THAT([&] { io.ReadUInt16(stream); },
                testing::ThrowsMessage<IOError>("TCP Stream closed unexpectedly by the remote server"));
}

TEST(StreamFixedIO, ReadsAnArrayAtAnOffset)
{
    const Bytes bytes{0, 0, 0, 0xAB, 0xCD};
    EXPECT_EQ(PmrStreamUtils::ReadUInt16BigEndian(bytes, 3), 0xABCD);
    // Offset 4 leaves only one of the two bytes needed.
    EXPECT_THROW(PmrStreamUtils::ReadUInt16BigEndian(bytes, 4), ArgumentError);
}

} // namespace
} // namespace Palomir
