/*
 * Pins down the binary format of grass trunk files from the reading and the writing side, and how
 * the parsed records behave afterwards. The reader tests build their bytes with FileOf, an encoder
 * that does not call GrassTrunkData::Write, so a mistake shared by the production writer and
 * reader would still show. ReadAll turns such bytes into records, whose matrices are compared with
 * ones built directly by Matrix4x4::TRS. The writer tests feed the production writer's output to
 * that same reader. The last test covers the profile asset that keeps the parsed array.
 */
#include "Base/Errors.h"
#include "SceneSystem/Runtime/TerrainSupport/BoundingSphereData.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGrassInstancingProfile.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/GrassTrunkData.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Terrain::VegetationSystem::Tests
{

namespace
{

using Palomir::SceneSystem::TerrainSupport::BoundingSphereData;
using Palomir::SceneSystem::TerrainSupport::BoundingSphereTransform;
using Palomir::SceneSystem::TerrainSupport::TerrainGrassInstancingProfile;
using testing::HasSubstr;

// One child takes 31 bytes in the file: 12 of position, 12 of scale, three 16-bit angles and a
// type byte. The default scale of one lets tests write {} for a valid child.
struct Child
{
    Vector3 position;
    Vector3 scale{1, 1, 1};
    // FileOf casts these to int16, so a fraction is cut off and tests that compare matrices should
    // use whole degrees.
    Vector3 degrees;
    std::uint8_t type = 0;
};

// The fixed part of a trunk is 18 bytes: 12 of centre, 4 of radius and the 16-bit child count that
// FileOf takes from children.size().
struct Trunk
{
    Vector3 centre;
    float radius = 1.0f;
    std::vector<Child> children;
};

/// A trunk file written field by field, as the format lays it out.
Bytes FileOf(const std::vector<Trunk>& trunks)
{
    MemoryStream stream;
    BinaryWriter writer(stream);
    const auto vector = [&](Vector3 v) {
        writer.Write<float>(v.x);
        writer.Write<float>(v.y);
        writer.Write<float>(v.z);
    };
    // Counts are 16 bits wide, so a test may pass at most 65535 entries here; 65536 would be
    // written as 0.
    writer.Write<std::uint16_t>(static_cast<std::uint16_t>(trunks.size()));
    for (const Trunk& trunk : trunks)
    {
        vector(trunk.centre);
        writer.Write<float>(trunk.radius);
        writer.Write<std::uint16_t>(static_cast<std::uint16_t>(trunk.children.size()));
        for (const Child& child : trunk.children)
        {
            vector(child.position);
            vector(child.scale);
            writer.Write<std::int16_t>(static_cast<std::int16_t>(child.degrees.x));
            writer.Write<std::int16_t>(static_cast<std::int16_t>(child.degrees.y));
            writer.Write<std::int16_t>(static_cast<std::int16_t>(child.degrees.z));
            writer.Write<std::uint8_t>(child.type);
        }
    }
    return stream.TakeBytes();
}

// Reads from the first byte, the trunk count, and lets a FormatError pass through to the caller,
// which the tests for damaged files depend on.
GrassTrunkDataArray ReadAll(const Bytes& bytes)
{
    BinaryReader reader(bytes);
    return GrassTrunkData::Read(reader);
}

// Compares with a tolerance, as the two matrices may come from slightly different arithmetic, and
// by column, so a failure shows whether an axis or the translation is off.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected)
{
    for (int column = 0; column < 4; ++column)
    {
        EXPECT_THAT(actual.GetColumn(column), IsNear(expected.GetColumn(column))) << "column " << column;
    }
}

TEST(GrassTrunkFile, ReadsEveryTrunkAndBuildsEachChildMatrixOnce)
{
    // The last child has angles outside 0 to 359 and the largest type a byte holds: 400 must turn
    // like 40 and -720 like 0, as the expected matrices use the raw degrees.
    const std::vector<Child> children{
        {{1, 2, 3}, {1, 1, 1}, {0, 0, 0}, 0},
        {{-4, 0.5f, 9}, {2, 3, 0.5f}, {30, 45, 60}, 2},
        {{0, 0, 0}, {1, 1, 1}, {-90, 400, -720}, 255},
    };
    Bytes bytes = FileOf({{{10, 0, 20}, 7.5f, children}, {{-1, -2, -3}, 2.0f, {}}});
    // Two count bytes, two 18-byte headers and three 31-byte children make 131. The assertion
    // checks the helper's own layout before the reader is judged by it.
    ASSERT_EQ(bytes.size(), 2 + 18 * 2 + 31 * children.size());
    bytes.push_back(0xEE); // Bytes after the last child are not read.

    const GrassTrunkDataArray trunks = ReadAll(bytes);
    ASSERT_EQ(trunks->size(), 2U);
    const GrassTrunkData& first = *(*trunks)[0];
    EXPECT_EQ(first.centerPos, Vector3(10, 0, 20));
    EXPECT_FLOAT_EQ(first.radius(), 7.5f);
    ASSERT_EQ(first.childCount, 3);
    for (size_t i = 0; i < children.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(first.grassType()[i], children[i].type);
        ExpectNear(first.grassMatrix()[i],
                   Matrix4x4::TRS(children[i].position, Quaternion::Euler(children[i].degrees), children[i].scale));
    }
    // This trunk follows the 93 child bytes of the first one, so its centre comes out right only
    // if the reader consumed exactly that many.
    const GrassTrunkData& empty = *(*trunks)[1];
    EXPECT_EQ(empty.childCount, 0);
    EXPECT_TRUE(empty.grassMatrix().empty());
    EXPECT_EQ(empty.centerPos, Vector3(-1, -2, -3));
    EXPECT_FLOAT_EQ(empty.radius(), 2.0f);

    EXPECT_TRUE(ReadAll(Bytes{0, 0})->empty());
}

TEST(GrassTrunkFile, EquivalentAnglesGiveTheSameMatrix)
{
    // Sends one child through the file with fixed position, scale and type, so that two results
    // can differ by their angles alone.
    const auto matrixOf = [](Vector3 degrees) {
        const GrassTrunkDataArray trunks = ReadAll(FileOf({{{}, 1, {{{1, 2, 3}, {2, 2, 2}, degrees, 1}}}}));
        return (*trunks)[0]->grassMatrix()[0];
    };
    EXPECT_EQ(matrixOf({-90, 0, 0}), matrixOf({270, 0, 0}));
    EXPECT_EQ(matrixOf({0, -90, 10}), matrixOf({0, 270, 370}));
    // The compact form has a single scale for the three axes. Its 270 about X has to match the -90
    // that the file route is given.
    const VegetationTransfrom compact{.x = 1, .y = 2, .z = 3, .scale = 2, .rotationX = 270, .rotationZ = 10};
    EXPECT_EQ(GrassTrunkData::ToMatrix4X4(compact), matrixOf({-90, 0, 10}));
}

TEST(GrassTrunkFile, AFileThatEndsEarlyFailsBeforeAllocatingForItsCounts)
{
    // One trunk with two default children: 2 + 18 + 2 * 31 = 82 bytes.
    const Bytes whole = FileOf({{{1, 2, 3}, 4, {{}, {}}}});
    struct Case
    {
        std::string name;
        Bytes bytes;
    };
    // The cuts fall at different stages of the read: inside the trunk count, right after it, 10
    // bytes into an 18-byte header, and one byte short of the last child's type. The last case
    // claims 65535 trunks with 4 bytes behind the count.
    const std::vector<Case> cases{
        {"empty", {}},
        {"half a count", {1}},
        {"no trunk", {1, 0}},
        {"cut header", Bytes(whole.begin(), whole.begin() + 12)},
        {"cut child", Bytes(whole.begin(), whole.end() - 1)},
        {"all trunks claimed", {0xFF, 0xFF, 0, 0, 0, 0}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        EXPECT_THAT([&] { ReadAll(each.bytes); },
                    testing::ThrowsMessage<FormatError>(HasSubstr("Unable to read beyond the end of the data")));
    }

    // A trunk that claims 65535 children over a few bytes allocates nothing for them.
    Bytes claims = FileOf({{{}, 1, {}}});
    // Bytes 18 and 19 are the child count, after 2 bytes of trunk count, 12 of centre and 4 of
    // radius. The 40 bytes added below hold one whole child and part of a second, so the read has
    // something to start on.
    claims[18] = 0xFF;
    claims[19] = 0xFF;
    claims.resize(claims.size() + 40);
    // Parsing a valid file first provides an existing record to call Read_Impl on, so building the
    // array and the record is not counted as an allocation.
    const GrassTrunkDataArray warm = ReadAll(FileOf({{{}, 1, {}}}));
    BinaryReader reader(claims);
    // Read_Impl starts at a trunk's centre, so the file's trunk count has to be consumed first.
    reader.Read<std::uint16_t>();
    TestSupport::AllocationCounter allocations;
    EXPECT_THROW((*warm)[0]->Read_Impl(reader), FormatError);
    // The limit is a hundredth of what 65535 matrices would need. That leaves room for the
    // exception and small buffers but not for an array sized from the claimed count.
    EXPECT_LT(allocations.bytes(), 65535 * sizeof(Matrix4x4) / 100);
    EXPECT_EQ((*warm)[0]->grassMatrix().size(), 0U);
}

TEST(GrassTrunkFile, ARecordKeepsItsLongerArraysAndRecyclesItsCullingState)
{
    const GrassTrunkDataArray trunks = ReadAll(FileOf({{{5, 5, 5}, 3, {{{1, 0, 0}}, {{2, 0, 0}}, {{3, 0, 0}}}}}));
    GrassTrunkData& trunk = *(*trunks)[0];
    // Kept to show that a second read into the same record reuses the array instead of allocating
    // a new one.
    const Matrix4x4* storage = trunk.grassMatrix().data();
    const Bytes smaller = FileOf({{{6, 6, 6}, 1, {{{9, 0, 0}, {1, 1, 1}, {}, 4}}}});
    BinaryReader reader(smaller);
    reader.Read<std::uint16_t>();
    trunk.Read_Impl(reader);
    EXPECT_EQ(trunk.childCount, 1);
    // The array keeps its three entries although one child is valid, and entry 2 still holds the
    // old position. Code that walks the arrays must therefore stop at childCount, not at size().
    EXPECT_EQ(trunk.grassMatrix().size(), 3U);
    EXPECT_EQ(trunk.grassMatrix().data(), storage);
    EXPECT_EQ(trunk.grassMatrix()[0].position(), Vector3(9, 0, 0));
    EXPECT_EQ(trunk.grassMatrix()[2].position(), Vector3(3, 0, 0));
    EXPECT_EQ(trunk.grassType()[0], 4);

    // Asking for more than the arrays hold grows both of them together, from 3 to 5.
    trunk.SetChildCount(5);
    EXPECT_EQ(trunk.grassMatrix().size(), 5U);
    EXPECT_EQ(trunk.grassType().size(), 5U);

    trunk.isVisible = true;
    trunk.currentDistanceIndex = 2;
    trunk.setHasInitialized(true);
    // Recycling clears the culling state, the child count and the radius, but leaves the centre
    // and the arrays, so the next read can use their storage again.
    trunk.OnRecycle();
    EXPECT_FALSE(trunk.isVisible);
    EXPECT_EQ(trunk.currentDistanceIndex, 0);
    EXPECT_EQ(trunk.childCount, 0);
    EXPECT_FLOAT_EQ(trunk.radius(), 0.0f);
    EXPECT_FALSE(trunk.hasInitialized());
    EXPECT_EQ(trunk.centerPos, Vector3(6, 6, 6));
    EXPECT_EQ(trunk.grassMatrix().size(), 5U);
}

// The writer takes the type byte from lodGroupInfo.index, so `type` is an int here to let tests
// pass values that do not fit a byte.
BoundingSphereTransform ChildOf(Vector3 position, Quaternion rotation, int type)
{
    BoundingSphereTransform child;
    child.pos = position;
    child.scale = {1, 2, 1};
    child.rot = rotation;
    child.lodGroupInfo.index = type;
    return child;
}

TEST(GrassTrunkFile, TheWriterRecordsWhatTheReaderReadsBack)
{
    BoundingSphereData record;
    // The second argument is the full size. The expected radius of 3 is half the longest side, 6,
    // and not half the diagonal, which would be about 3.74.
    record.bounds = Bounds({4, 5, 6}, {2, 6, 4});
    record.children = {ChildOf({1, 0, 1}, Quaternion::Euler(0, 359.9f, 0), 3),
                       ChildOf({2, 0, 2}, Quaternion::Euler(10, 20, 30), 255)};
    MemoryStream stream;
    BinaryWriter writer(stream);
    GrassTrunkData::Write(writer, std::vector<BoundingSphereData>{record, BoundingSphereData()});
    // The default record has no children and still takes a full 18-byte header, so the total is 2
    // + 36 + 62 = 100 bytes.
    EXPECT_EQ(stream.bytes().size(), 2 + 18 * 2 + 31 * 2U);

    const GrassTrunkDataArray trunks = ReadAll(stream.bytes());
    ASSERT_EQ(trunks->size(), 2U);
    const GrassTrunkData& trunk = *(*trunks)[0];
    EXPECT_EQ(trunk.centerPos, Vector3(4, 5, 6));
    EXPECT_FLOAT_EQ(trunk.radius(), 3.0f);
    ASSERT_EQ(trunk.childCount, 2);
    EXPECT_EQ(trunk.grassType()[0], 3);
    EXPECT_EQ(trunk.grassType()[1], 255);
    // The angle given was 359.9, so the matrix is expected at 359. Within a child the Y angle sits
    // at byte 26, after 24 bytes of position and scale and 2 of the X angle.
    ExpectNear(trunk.grassMatrix()[0], Matrix4x4::TRS({1, 0, 1}, Quaternion::Euler(0, 359, 0), {1, 2, 1}));
    ExpectNear(trunk.grassMatrix()[1], Matrix4x4::TRS({2, 0, 2}, Quaternion::Euler(10, 20, 30), {1, 2, 1}));
    // 359.9 degrees is truncated, not rounded.
    EXPECT_EQ(std::int16_t(stream.bytes()[2 + 18 + 26] | stream.bytes()[2 + 18 + 27] << 8), 359);
}

TEST(GrassTrunkFile, TheWriterRefusesWhatTheFileCannotHoldBeforeWritingAnything)
{
    BoundingSphereData crowded;
    crowded.children.resize(65536);
    BoundingSphereData wideType;
    // The bad type is in the second child, and below this record comes after a valid one. A writer
    // that checked as it went would already have written bytes by then.
    wideType.children = {ChildOf({}, Quaternion::identity, 0), ChildOf({}, Quaternion::identity, 256)};
    BoundingSphereData negativeType;
    negativeType.children = {ChildOf({}, Quaternion::identity, -1)};
    struct Case
    {
        std::string name;
        std::vector<BoundingSphereData> records;
    };
    const std::vector<Case> cases{
        {"too many trunks", std::vector<BoundingSphereData>(65536)},
        {"too many children", {BoundingSphereData(), crowded}},
        {"type above a byte", {BoundingSphereData(), wideType}},
        {"negative type", {negativeType}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        MemoryStream stream;
        BinaryWriter writer(stream);
        EXPECT_THROW(GrassTrunkData::Write(writer, each.records), OverflowError);
        // An empty stream shows that the whole input is checked before the first byte, so a
        // refused export leaves no partial file.
        EXPECT_EQ(stream.length(), 0);
    }
    // The overload for a single record has to keep the same rule.
    MemoryStream stream;
    BinaryWriter writer(stream);
    EXPECT_THROW(GrassTrunkData::Write(writer, wideType), OverflowError);
    EXPECT_EQ(stream.length(), 0);

    // 65535 is the largest count the field can hold and must pass. The writer from the refused
    // call is reused, which works because its stream is still empty.
    crowded.children.resize(65535);
    GrassTrunkData::Write(writer, std::vector<BoundingSphereData>{crowded});
    EXPECT_EQ(ReadAll(stream.bytes())->at(0)->childCount, 65535);
}

TEST(TerrainGrassInstancingProfile, ParsesOnceAndSharesTheTrunksButKeepsNoFailure)
{
    const auto profile = CreateAsset<TerrainGrassInstancingProfile>();
    EXPECT_THROW(profile->data(), FormatError);
    const Bytes whole = FileOf({{{1, 1, 1}, 2, {{}}}});
    // Dropping 3 bytes cuts into the only child. The failure must not be remembered, or the
    // complete asset set next would not be parsed.
    profile->boundingSphereData = New<TextAsset>(Bytes(whole.begin(), whole.end() - 3));
    EXPECT_THROW(profile->data(), FormatError);

    profile->boundingSphereData = New<TextAsset>(whole);
    const GrassTrunkDataArray first = profile->data();
    ASSERT_EQ(first->size(), 1U);
    (*first)[0]->isVisible = true;
    // Once a parse has succeeded, replacing the asset has no effect: the same array comes back,
    // and with it the visibility flag set above, so users of one profile share its culling state.
    profile->boundingSphereData = New<TextAsset>(Bytes{0, 0});
    EXPECT_EQ(profile->data(), first);
    EXPECT_TRUE((*profile->data())[0]->isVisible);
}

} // namespace

} // namespace Terrain::VegetationSystem::Tests
