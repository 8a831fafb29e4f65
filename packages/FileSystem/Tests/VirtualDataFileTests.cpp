#include "FileSystem/Runtime/VirtualData/PmrVirtualDataFile.h"
#include "FileSystem/Runtime/VirtualData/PmrVirtualDataFileUtils.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{

using testing::ElementsAre;

class VirtualDataFile : public testing::Test
{
protected:
    template <class... T>
    void Put(T... values)
    {
        (writer.Write<T>(values), ...);
    }

    /// A 16-bit count, then the values.
    template <class... T>
    void PutPool(T... values)
    {
        Put(std::uint16_t{sizeof...(T)}, values...);
    }

    MemoryStream stream;
    BinaryWriter writer{stream};
    const Ref<PmrVirtualDataFile> file = New<PmrVirtualDataFile>();
};

TEST_F(VirtualDataFile, EveryPassReadsTheSameValuesAndCurveInstances)
{
    PutPool(1, 2, 4, 3, 0, 0, -1);
    PutPool(0.5f, 6.0f, 0.0f, 0.0f, 0.0f, 0.0f, 9.0f);
    Put(std::uint16_t{1});
    writer.WriteString("text");
    Put(std::uint16_t{2}, std::uint16_t{0}, std::uint16_t{1}, 1.0f, 2.0f, 3.0f);
    BinaryReader reader(stream.bytes());
    file->ReadIntData(reader);
    file->ReadFloatData(reader);
    file->ReadStringData(reader);
    file->ReadVector3ListData(reader);

    const auto curve = file->ReadAnimationCurve();
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->postWrapMode, WrapMode::PingPong);
    EXPECT_THAT(curve->keys(), ElementsAre(Keyframe{.time = 0.5f, .value = 6, .weightedMode = WeightedMode::Both}));
    for (int pass = 0; pass < 2; ++pass)
    {
        file->BeginRead();
        EXPECT_EQ(file->ReadAnimationCurve(), curve);
        EXPECT_EQ(file->ReadAnimationCurve(), nullptr);
        EXPECT_EQ(file->ReadString(), "text");
        EXPECT_EQ(file->ReadString(), "");
        EXPECT_EQ(file->ReadSingle(), 9.0f);
        EXPECT_THAT(file->ReadVector3Array(), testing::IsEmpty());
        EXPECT_THAT(file->ReadVector3Array(), ElementsAre(Vector3(1, 2, 3)));
        EXPECT_THROW(file->ReadInt32(), RangeError);
    }
}

TEST_F(VirtualDataFile, AnEmptyPoolKeepsTheEarlierLoad)
{
    PutPool(10, 11, 12, 13);
    PutPool();
    BinaryReader reader(stream.bytes());
    file->ReadIntData(reader);
    file->ReadIntData(reader);
    file->ReadInt32();
    file->intData().SetOffset(2);
    EXPECT_EQ(file->ReadInt32(), 13);
    EXPECT_THROW(file->ReadLong(), RangeError);
}

TEST_F(VirtualDataFile, TaggedValuesDescribeThemselves)
{
    using enum PmrDataType;
    const TestSupport::LogCapture log;
    Put(TypeLong, std::int64_t{-5}, TypeSceneObject, TypeObject, TypeVector4, 1.0f, 2.0f, 3.0f, 4.0f,
        TypeAnimationCurve, 0);
    Put(TypeIntArray, std::uint16_t{1});
    PutPool(8);
    BinaryReader reader(stream.bytes());
    const auto next = [&] { return PmrVirtualDataFile::ReadValue(reader); };

    EXPECT_EQ(next().Get<std::int64_t>(), -5);
    EXPECT_FALSE(next().hasValue());
    EXPECT_EQ(next().Get<int>(), 0);
    EXPECT_EQ(next().Get<Vector4>(), Vector4(1, 2, 3, 4));
    EXPECT_FALSE(next().hasValue());
    EXPECT_THAT(next().Get<std::vector<std::vector<int>>>(), ElementsAre(ElementsAre(8)));
    EXPECT_THAT(log.errors(), ElementsAre("unknow data type TypeObject"));
}

TEST_F(VirtualDataFile, ImpossibleCountsRaise)
{
    for (const int count : {-1, INT32_MAX})
    {
        file->intData().dataValue = {count, 0, 0};
        file->BeginRead();
        EXPECT_THROW(file->ReadAnimationCurve(), FormatError);

        stream.TakeBytes();
        Put(count);
        BinaryReader reader(stream.bytes());
        EXPECT_THROW(PmrVirtualDataFileUtils::ReadAnimationCurve(reader), FormatError);
        reader.setPosition(0);
        EXPECT_THROW(file->ReadStringData(reader), FormatError);
    }
    EXPECT_THROW(PmrVirtualDataFileUtils::WriteArraySize(writer, 65536), OverflowError);
}

TEST_F(VirtualDataFile, TheHeaderIsTwoTexts)
{
    PmrRuntimeAssetFileHeader("g", "hh").Write(writer);
    EXPECT_EQ(ToHex(stream.bytes()), "0167026868");
    BinaryReader reader(stream.bytes());
    EXPECT_EQ(PmrRuntimeAssetFileHeader(reader).assetFileHash, "hh");
}

} // namespace Palomir
