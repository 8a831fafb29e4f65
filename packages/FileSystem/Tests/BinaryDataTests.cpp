#include "Base/IO/File.h"
#include "Base/Reflection/Reflect.h"
#include "FileSystem/Runtime/BinaryData/PmrBinaryDataFile.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using testing::ElementsAre;

struct Reward
{
    int gold = 0;
};

template <class T>
std::string Encoded(const T& value)
{
    const auto writer = New<PmrBinaryDataWritter>();
    writer->Write(value);
    return ToHex(writer->bytes());
}

template <class T>
Ref<PmrBinaryDataReader> ReaderOf(const T& value)
{
    const auto writer = New<PmrBinaryDataWritter>();
    writer->Write(value);
    return New<PmrBinaryDataReader>(writer->bytes());
}

} // namespace

PMR_REFLECT(Reward)
{
    PMR_FIELD(gold);
}

TEST(CompactEncoding, IntegersTakeTheirShortestForm)
{
    const std::pair<int, const char*> ints[] = {
        {0, "00"},         {127, "7f"},          {128, "8080"},          {16383, "bfff"},
        {16384, "c04000"}, {0x1FFFFF, "dfffff"}, {0xABCDEF, "e0abcdef"}, {0x10000000, "f010000000"},
        {-1, "f0ffffffff"}};
    for (const auto& [value, hex] : ints)
    {
        EXPECT_EQ(Encoded(value), hex);
        EXPECT_EQ(ReaderOf(value)->ReadInt(), value);
    }
    const std::pair<std::int16_t, const char*> shorts[] = {{5, "05"}, {200, "80c8"}, {-2, "fffffe"}, {20000, "ff4e20"}};
    for (const auto& [value, hex] : shorts)
    {
        EXPECT_EQ(Encoded(value), hex);
        EXPECT_EQ(ReaderOf(value)->ReadShort(), value);
    }
    EXPECT_EQ(New<PmrBinaryDataReader>(Bytes{0xF7, 0, 0, 0, 1})->ReadInt(), 1);
}

TEST(CompactEncoding, OtherValuesHaveTheirStatedBytes)
{
    EXPECT_EQ(Encoded("abc"), "03616263");
    EXPECT_EQ(Encoded(std::nullopt), "00");
    EXPECT_EQ(Encoded(Vector2(1, -2)), "0000803f000000c0");
    EXPECT_EQ(Encoded(Bytes{0xFF, 2}), "02ff02");
    EXPECT_EQ(Encoded(WrapMode::PingPong), "04");
    EXPECT_EQ(Encoded(AnimationCurve()), "00");
}

TEST(CompactEncoding, CompoundValuesReadBack)
{
    AnimationCurve curve{{0, 1, 2, 3, 0.25f, 0.5f, WeightedMode::Both}, {1, 4}};
    curve.preWrapMode = WrapMode::Loop;
    const std::vector<std::optional<AnimationCurve>> curves{std::nullopt, curve};
    EXPECT_EQ(ReaderOf(curves)->ReadAnimationCurveArray(), curves);
    EXPECT_THAT(ReaderOf(std::vector{Vector3(1, 2, 3)})->ReadVector3Array(), ElementsAre(Vector3(1, 2, 3)));
    EXPECT_THAT(ReaderOf(std::vector{Color(0, 0.25f, 0.5f, 1)})->ReadColorArray(),
                ElementsAre(Color(0, 0.25f, 0.5f, 1)));
    EXPECT_EQ(ReaderOf(PmrPos2D(3, -4))->ReadPmrPos2D().y, -4);
    EXPECT_THAT(*ReaderOf(std::vector{1, -2})->ReadIntArray(), ElementsAre(1, -2));
    EXPECT_EQ(ReaderOf(std::vector{7})->ReadIntArray(), ReaderOf(std::vector{7})->ReadIntArray());

    const auto writer = New<PmrBinaryDataWritter>();
    writer->WriteValue(Reward{12});
    EXPECT_EQ(New<PmrBinaryDataReader>(writer->bytes())->ReadValue<Reward>().gold, 12);
}

TEST(CompactEncoding, DamageRaisesBeforeAnythingIsAllocated)
{
    for (const int count : {-1, 1, INT32_MAX})
    {
        EXPECT_THROW(ReaderOf(count)->ReadString(), FormatError);
        EXPECT_THROW(ReaderOf(count)->ReadVector4Array(), FormatError);
        EXPECT_THROW(ReaderOf(count)->ReadAnimationCurve(), FormatError);
    }
    EXPECT_THROW(New<PmrBinaryDataReader>(Bytes{0xC0, 0, 0})->ReadShort(), FormatError);
    EXPECT_THROW(New<PmrBinaryDataReader>(Bytes{0xE0, 0})->ReadInt(), FormatError);
}

class BinaryDataFile : public testing::Test
{
protected:
    Ref<PmrBinaryDataFileReader> CloseAndOpen() const
    {
        writer->Dispose();
        const auto reader = New<PmrBinaryDataFileReader>(path);
        reader->BeginRead();
        return reader;
    }

    TestSupport::LogCapture log;
    const TestSupport::TemporaryFolder folder;
    const std::string path = folder.PathOf("data.bytes");
    Ref<PmrBinaryDataFileWritter> writer = New<PmrBinaryDataFileWritter>(path);
};

TEST_F(BinaryDataFile, StoresEachTextOnce)
{
    const std::vector<std::optional<std::string>> texts{"a", std::nullopt, "b", "a"};
    writer->setFileVersion(2);
    writer->setFileTextHeader("h");
    writer->Write(texts);
    const auto reader = CloseAndOpen();

    EXPECT_EQ(ToHex(File::ReadAllBytes(path)), "e0abcdef"
                                               "02"
                                               "093c66696c654372633e"
                                               "0168"
                                               "0201610162"
                                               "e0abcdef"
                                               "0400f0ffffffff0100"
                                               "e0abcdef");
    EXPECT_EQ(reader->fileVersion(), 2);
    EXPECT_EQ(reader->ReadStringArray(), texts);
    reader->EndRead();
}

TEST_F(BinaryDataFile, IsWrittenOnceAndOnlyOnClosing)
{
    writer->Write(1);
    EXPECT_FALSE(File::Exists(path));
    EXPECT_EQ(CloseAndOpen()->fileTextHeader(), path);
    writer->Close();
    EXPECT_THAT(log.messages(), ElementsAre(path));
    EXPECT_THROW(writer->Write(1), InvalidOperationError);
}

TEST_F(BinaryDataFile, NeverGivesTheTextOfAnotherFile)
{
    writer->Write(std::vector<std::string>{"first", "second"});
    const auto earlier = CloseAndOpen();
    writer = New<PmrBinaryDataFileWritter>(path);
    writer->Write("other");
    writer->Write(1);
    const auto later = CloseAndOpen();

    EXPECT_EQ(later->ReadString(), "other");
    EXPECT_THROW(later->ReadString(), RangeError);
    EXPECT_THAT(earlier->ReadStringArray(), ElementsAre("first", "second"));
}

TEST_F(BinaryDataFile, AllowsBytesAfterItsClosingMark)
{
    writer->Write("kept");
    writer->Close();
    Bytes longer = File::ReadAllBytes(path);
    longer.insert(longer.end(), {0xC0, 0x01});
    const auto reader = New<PmrBinaryDataFileReader>(longer);

    reader->BeginRead();
    EXPECT_EQ(reader->ReadString(), "kept");
    EXPECT_NO_THROW(reader->EndRead());
}

TEST_F(BinaryDataFile, RefusesAWrongMagicInItsHeader)
{
    writer->Close();
    const Bytes good = File::ReadAllBytes(path);
    for (const size_t offset : {size_t{1}, good.size() - 5})
    {
        Bytes bad = good;
        bad[offset] = 0;
        EXPECT_THROW(New<PmrBinaryDataFileReader>(bad)->BeginRead(), FormatError);
    }
}

} // namespace Palomir
