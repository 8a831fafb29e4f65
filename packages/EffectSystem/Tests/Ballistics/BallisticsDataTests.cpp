/*
 * Checks the binary form of ballistics paths and configs, and the arithmetic that spreads shots.
 * Configs built in memory are turned into bytes by the test helpers, loaded back and compared;
 * other cases change chosen bytes at known offsets to see how loading reacts. Those offsets follow
 * the record layout, so a change to the format has to be carried into them by hand.
 */
#include "Base/Errors.h"
#include "EffectSystem/Runtime/Ballistics/EffectBallisticsUtils.h"
#include "EffectSystem/Tests/Ballistics/BallisticsFiles.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem::Tests
{
namespace
{
using testing::ElementsAre;

// Saves a path and loads the bytes into a new one. The check that nothing remains catches a Load
// that reads fewer bytes than Save wrote, even when the fields compared later happen to match.
Ref<EffectBallisticsPath> RoundTrip(const EffectBallisticsPath& path)
{
    MemoryStream stream;
    BinaryWriter writer(stream);
    path.Save(writer);
    BinaryReader reader(stream.bytes());
    Ref<EffectBallisticsPath> read = New<EffectBallisticsPath>();
    read->Load(reader);
    EXPECT_EQ(reader.remaining(), 0u);
    return read;
}

TEST(BallisticsFiles, AConfigReadsEveryFieldInFileOrder)
{
    Ref<EffectBallisticsPath> arc = MakePath({{0, 0, 0}, {1, 2, 3}, {4, 5, 6}}, true);
    // Values differ from field to field, so two fields read in the wrong order show up as a
    // mismatch.
    arc->Weights = {0.5f, 1.5f, 2.5f};
    arc->PathType = 1;
    arc->EaseFunc = 27;
    arc->TraceT = 0.75f;
    arc->AnimationID = 9;
    arc->DesignLength = 12.5f;
    arc->JsonData = std::string(200, 'j');
    Ref<EffectBallisticsConfig> written = MakeConfig("Arrow", {arc, MakePath({})});
    written->ZMaxLength = 30;
    written->ZMinLength = 2;
    written->TraceT = 0.4f;
    written->PathType = ePathType::LinkDstOnly;
    written->ExtraFlag = 5;
    written->JsonData = R"({"speed": 3})";
    Bytes file = WriteConfigFile(*written);
    file.push_back(0xEE); // Bytes after the config are ignored.

    const Ref<EffectBallisticsConfig> config = New<EffectBallisticsConfig>();
    config->Load(file);
    EXPECT_EQ(config->name, "Arrow");
    // The helper writes no CurveCount, only the number of paths, so this 2 has to come from the
    // path count in the file.
    EXPECT_EQ(config->CurveCount, 2);
    ASSERT_EQ(config->Paths.size(), 2u);
    const EffectBallisticsPath& read = *config->Paths[0];
    EXPECT_THAT(read.Points, ElementsAre(Vector3(0, 0, 0), Vector3(1, 2, 3), Vector3(4, 5, 6)));
    EXPECT_THAT(read.Weights, ElementsAre(0.5f, 1.5f, 2.5f));
    EXPECT_EQ(read.PathType, 1);
    EXPECT_EQ(read.EaseFunc, 27);
    EXPECT_EQ(read.TraceT, 0.75f);
    EXPECT_TRUE(read.IsRotated);
    EXPECT_EQ(read.AnimationID, 9);
    EXPECT_EQ(read.DesignLength, 12.5f);
    EXPECT_EQ(read.JsonData, arc->JsonData);
    EXPECT_TRUE(config->Paths[1]->Points.empty());
    EXPECT_TRUE(config->Paths[1]->Weights.empty());
    EXPECT_EQ(config->ZMaxLength, 30);
    // No other number in the config is 30, so this shows that the step is taken from ZMaxLength.
    EXPECT_EQ(config->rotationTimeStep(), 30);
    EXPECT_EQ(config->ZMinLength, 2);
    EXPECT_EQ(config->TraceT, 0.4f);
    EXPECT_EQ(config->PathType, ePathType::LinkDstOnly);
    EXPECT_EQ(config->JsonData, R"({"speed": 3})");
    // ExtraFlag is 5, binary 0101: two bits are set, and they answer the two source questions
    // while both destination ones stay false.
    EXPECT_TRUE(config->addMassYOffsetToSrc());
    EXPECT_FALSE(config->addMassYOffsetToDst());
    EXPECT_TRUE(config->addPosOffsetToSrc());
    EXPECT_FALSE(config->addPosOffsetToDst());

    // The 200-byte text's length takes two 7-bit groups.
    const Bytes saved = [&] {
        MemoryStream stream;
        BinaryWriter writer(stream);
        arc->Save(writer);
        return stream.TakeBytes();
    }();
    // The text is the last field: 200 bytes, with two length bytes before it. The low seven bits
    // of 200 are 72, or 0x48, and the continuation bit makes that 0xC8; the remaining 1 stands for
    // 128, and 72 + 128 = 200.
    const size_t textStart = saved.size() - 200 - 2;
    EXPECT_EQ(saved[textStart], 0xC8);
    EXPECT_EQ(saved[textStart + 1], 0x01);

    const Ref<EffectBallisticsConfig> empty = New<EffectBallisticsConfig>();
    empty->Load(WriteConfigFile(*MakeConfig("", {})));
    EXPECT_TRUE(empty->Paths.empty());
}

TEST(BallisticsFiles, APathRecordSurvivesSaveAndLoadButItsMidPointCount)
{
    Ref<EffectBallisticsPath> path = MakePath({{1, -2, 3.25f}});
    path->Weights = {7};
    path->EaseFunc = 37;
    path->MidPointCount = 4;
    path->JsonData = "tail";
    const Ref<EffectBallisticsPath> read = RoundTrip(*path);
    EXPECT_EQ(read->Points, path->Points);
    EXPECT_EQ(read->Weights, path->Weights);
    EXPECT_EQ(read->EaseFunc, 37);
    EXPECT_EQ(read->JsonData, "tail");
    EXPECT_EQ(read->MidPointCount, 0);

    // A flag stored as 2 reads as true and is written back as 1.
    MemoryStream stream;
    BinaryWriter writer(stream);
    path->IsRotated = false;
    path->Save(writer);
    Bytes bytes = stream.TakeBytes();
    // The flag lies at byte 32: 4 for the point count, 16 for one point and its weight (12 + 4),
    // then three four-byte values.
    const size_t flagAt = 4 + 16 + 4 + 4 + 4;
    ASSERT_EQ(bytes[flagAt], 0);
    bytes[flagAt] = 2;
    BinaryReader reader(bytes);
    // Loads into a path that already holds a point. Its contents must be replaced, not added to,
    // or the flag would no longer lie at the same offset when saved again below.
    path->Load(reader);
    EXPECT_TRUE(path->IsRotated);
    MemoryStream again;
    BinaryWriter rewriter(again);
    path->Save(rewriter);
    EXPECT_EQ(again.bytes()[flagAt], 1);

    // One point with no weight: Save refuses a path whose two lists differ in length.
    path->Weights.clear();
    EXPECT_THROW(path->Save(rewriter), ArgumentError);
}

TEST(BallisticsFiles, CountsAndLengthsBeyondTheBytesLeftFailBeforeAllocating)
{
    const Bytes good = WriteConfigFile(*MakeConfig("Bolt", {MakePath({{1, 1, 1}, {2, 2, 2}})}));
    // Every patched case starts from a fresh copy of the valid file, so it differs in the given
    // bytes only.
    const auto patched = [&](size_t at, std::initializer_list<std::uint8_t> values) {
        Bytes bytes = good;
        std::copy(values.begin(), values.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        // Integers are little-endian: 00 00 00 10 is 0x10000000, or 268,435,456 points, and FE FF
        // FF FF is -2. The five name bytes are 7-bit groups that together give 0x7FFFFFFF.
        return bytes;
    };
    // The name takes 5 bytes, the path count 4, then the first path's point count.
    const std::vector<Bytes> broken = {
        patched(5, {0xFF, 0xFF, 0xFF, 0x7F}),       // two billion paths
        patched(5, {0xFF, 0xFF, 0xFF, 0xFF}),       // a negative path count
        patched(9, {0x00, 0x00, 0x00, 0x10}),       // a quarter of a billion points
        patched(9, {0xFE, 0xFF, 0xFF, 0xFF}),       // a negative point count
        patched(0, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}), // a name two gigabytes long
        Bytes(good.begin(), good.end() - 1),        // cut inside the last text
        Bytes(good.begin(), good.begin() + 20),     // cut inside a point
        {},
    };
    for (const Bytes& bytes : broken)
    {
        const Ref<EffectBallisticsConfig> config = New<EffectBallisticsConfig>();
        EXPECT_THROW(config->Load(bytes), FormatError) << bytes.size();
    }
}

TEST(BallisticsUtils, ShotsSpreadOverASineArcAndACircle)
{
    const Vector2 spread(2, 1);
    // Three shots with a spread of (2, 1) cover a width of 2 * 3 = 6 centred on zero, so x is -3,
    // 0 and 3. The height follows half a sine wave: 0, 1, 0.
    EXPECT_THAT(EffectBallisticsUtils::ApplySin(ePathPlane::XY, spread, 0, 9, 3), IsNear(Vector3(-3, 0, 0)));
    EXPECT_THAT(EffectBallisticsUtils::ApplySin(ePathPlane::XY, spread, 1, 9, 3), IsNear(Vector3(0, 1, 0)));
    EXPECT_THAT(EffectBallisticsUtils::ApplySin(ePathPlane::XY, spread, 2, 9, 3), IsNear(Vector3(3, 0, 0)));
    EXPECT_THAT(EffectBallisticsUtils::ApplySin(ePathPlane::XZ, spread, 1, 0, 3), IsNear(Vector3(0, 0, 1)));
    // A plane value outside the enum gives no offset at all.
    EXPECT_EQ(EffectBallisticsUtils::ApplySin(static_cast<ePathPlane>(7), spread, 1, 0, 3), Vector3::zero);
    // Shots past the group's end stay at its edge, though their height follows the sine on.
    EXPECT_NEAR(EffectBallisticsUtils::ApplySin(ePathPlane::XY, spread, 4, 0, 3).x, 3, 1e-5f);

    // Angles are in degrees, counted from the positive x axis towards positive y, and the second
    // argument is the radius.
    EXPECT_THAT(EffectBallisticsUtils::Angle2PosV2(90, 2), IsNear(Vector2(0, 2)));
    EXPECT_THAT(EffectBallisticsUtils::Angle2PosV2(180, 1), IsNear(Vector2(-1, 0)));
}
} // namespace
} // namespace Palomir::EffectSystem::Tests
