/*
 * Checks that PNG and JPEG files decode to the right pixels, and that unreadable, damaged or
 * oversized ones are refused with a FormatError and, for a false chunk length, without a large
 * allocation.
 */
#include "Base/Errors.h"
#include "Engine/Rendering/ImageDecoder.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/Images.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

using namespace TestSupport;

TEST(ImageDecoding, ReadsPngExactlyAndJpegClosely)
{
    const auto png = ImageDecoder::Decode(AsBytes(MakeRedPng(1, 2)));
    EXPECT_EQ(png->height(), 2);
    // Two red pixels of four bytes each, in the order red, green, blue, alpha.
    EXPECT_EQ(png->rawData(), (Bytes{255, 0, 0, 255, 255, 0, 0, 255}));

    const auto jpeg = ImageDecoder::Decode(AsBytes(MakeRedJpeg(9, 4)));
    EXPECT_EQ(jpeg->width(), 9);
    // JPEG is lossy, so the colours may be off by a few steps.
    EXPECT_NEAR(jpeg->rawData().at(0), 255, 4);
    EXPECT_NEAR(jpeg->rawData().at(1), 0, 4);
}

TEST(ImageDecoding, RefusesOtherFormatsCutFilesAndHugeSizes)
{
    const std::string png = MakeRedPng(8, 8);
    for (const std::string& file : {std::string(), std::string("P5 1 1 255 x"), png.substr(0, png.size() - 24)})
    {
        EXPECT_THROW(ImageDecoder::Decode(AsBytes(file)), FormatError);
    }

    // A second data chunk cut short that claims almost a gigabyte: refused before anything is allocated for it.
    std::string cut = png.substr(0, png.size() - 12);
    // The 12 bytes cut off above were the closing IEND chunk. In its place comes a chunk header
    // with a big-endian length of 0x3ffffff0 and only three bytes of data.
    cut += std::string("\x3f\xff\xff\xf0IDAT", 8) + "xyz";
    const AllocationCounter allocations;
    EXPECT_THAT([&] { ImageDecoder::Decode(AsBytes(cut)); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("damaged")));
    EXPECT_LT(allocations.bytes(), 1u << 20);

    std::string huge = png;
    // Each size becomes 0x3008, or 12296, instead of 8.
    huge[18] = huge[22] = 0x30; // The third bytes of the width and the height.
    EXPECT_THAT([&] { ImageDecoder::Decode(AsBytes(huge)); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("too large")));
}

} // namespace
} // namespace Engine
