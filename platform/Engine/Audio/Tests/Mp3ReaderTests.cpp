/*
 * Builds MP3 data by hand to check which bytes count towards the length and which are refused.
 */
#include "Base/Errors.h"
#include "Engine/Audio/Mp3Reader.h"
#include "TestSupport/Sounds.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

using namespace TestSupport;
using namespace std::string_literals;

TEST(Mp3Files, TheLengthIsThatOfTheWholeFramesBetweenTheTags)
{
    // The last two size bytes, 1 and 2, mean 130, the number of x's.
    const std::string tag = "ID3\4\0\0\0\0\1\2"s + std::string(130, 'x');
    // Its length is 72 * 8000 / 24000 + 1 = 25 bytes: the header and 21 zeros.
    const std::string paddedMpeg2Frame = "\xFF\xF3\x16\xC0" + std::string(21, '\0'); // 576 samples at 24 kHz.
    const std::string file = tag + paddedMpeg2Frame + MakeSilentMp3(9) + MakeSilentMp3(1).substr(0, 50);
    EXPECT_FLOAT_EQ(Mp3Reader::Read(AsBytes(file))->length(), 10 * k_Mp3FrameSeconds);
}

TEST(Mp3Files, DataWithoutAFrameIsRefused)
{
    // The third holds a tag that claims more bytes than there are, the last a reserved sample
    // rate.
    for (const std::string& file : {""s, "text"s, "ID3\4\0\0\x7F\x7F\x7F\x7F"s, "\xFF\xFB\x0C\xC0"s})
    {
        EXPECT_THROW(Mp3Reader::Read(AsBytes(file)), FormatError);
    }
}

} // namespace
} // namespace Engine
