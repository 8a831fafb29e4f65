/*
 * Checks a quadtree over a square of unit cells: how its size is raised and limited, how an
 * insertion splits it, which points it refuses and how its nodes pass through a byte stream. The
 * trees hold single bytes, and ByteCodec stands between tree and stream, so node counts and stream
 * contents can be worked out by hand. The last test covers a behaviour that builds no tree but
 * draws a height map as gizmos.
 */
#include "Engine/DebugDrawing/Gizmos.h"
#include "SceneSystem/Runtime/TiledQuadTree/TiledQuadTreeBehaviour.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::SceneSystem::Quadtree
{
namespace
{

using ByteTree = TiledQuadTree<std::uint8_t>;

/// One byte a value; a child of flag 0 is read as a leaf, any other as a node.
class ByteCodec : public TiledQuadTreeBuilder<std::uint8_t>
{
public:
    // The flag holds one bit for each child that follows in the stream, so 0 leaves nothing to
    // descend into.
    Ref<TiledQuadTreeLeaf<std::uint8_t>> CreateNode(std::uint8_t flag) override
    {
        if (flag == 0)
        {
            return New<TiledQuadTreeLeaf<std::uint8_t>>();
        }
        return New<TiledQuadTreeNode<std::uint8_t>>();
    }
    std::uint8_t ReadDataFrom(BinaryReader& reader) override { return reader.Read<std::uint8_t>(); }
    // Must write exactly the one byte that ReadDataFrom takes back, or later reads would fall out
    // of step.
    void WriteDataTo(BinaryWriter& writer, TiledQuadTreeLeaf<std::uint8_t>&, const std::uint8_t& data) override
    {
        writer.Write<std::uint8_t>(data);
    }
};

TEST(TiledQuadTree, RaisesItsSizeToAPowerOfTwoAndAsksTheSourceForEachCell)
{
    EXPECT_EQ(New<ByteTree>(TileRect(300))->size(), 512);
    EXPECT_EQ(New<ByteTree>(TileRect(32768))->size(), 32768);
    EXPECT_THROW(New<ByteTree>(TileRect(32769)), RangeError);

    const TestSupport::LogCapture log;
    int asked = 0;
    int largest = 0;
    // The source is asked for the 300 x 300 cells requested, not for the 512 x 512 of the raised
    // tree.
    const auto tree = ByteTree::Create(300, [&](std::int32_t x, std::int32_t z, std::uint8_t& value) {
        ++asked;
        largest = std::max({largest, x, z});
        value = 1;
        return x == 3 && z == 5;
    });
    EXPECT_EQ(asked, 300 * 300);
    EXPECT_EQ(largest, 299);
    EXPECT_EQ(tree->size(), 512);
    // Getting from 512 down to a unit cell takes 9 halvings: depth 10 with the root, and 9 x 4 =
    // 36 nodes made.
    EXPECT_THAT(log.errors(), testing::ElementsAre("depth = 10 newDepth = 10 oldnodeCount = 36 nodeCount = 36"));
}

TEST(TiledQuadTree, InsertionFansOutToUnitCells)
{
    const auto tree = New<ByteTree>(TileRect(8));
    tree->Insert(7, TilePoint(3, 5));
    // 8, 4, 2, 1: three splits, so depth 4 with the root and 3 x 4 = 12 nodes without it.
    EXPECT_EQ(tree->GetDepth(), 4);
    EXPECT_EQ(tree->GetNodeCount(), 12);
    EXPECT_EQ(tree->Count(), 4);

    std::uint8_t value = 9;
    EXPECT_TRUE(tree->Query(3, 5, value));
    EXPECT_EQ(value, 7);
    // A miss also overwrites the output: the 7 left by the query before becomes 0.
    EXPECT_FALSE(tree->Query(2, 5, value)); // made, never valued
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(tree->Query(Vector2(3.7f, 5.2f), value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(tree->Query(-1, 0, value));
    EXPECT_FALSE(tree->Query(70000, 0, value));
    EXPECT_FALSE(tree->Query(Vector2(-0.5f, 1), value));
}

TEST(TiledQuadTree, RefusesPointsOutsideTheTree)
{
    const auto tree = New<ByteTree>(TileRect(8));
    // With a value in the corner cell, a query pulled back to the edge would find this 1 and
    // wrongly succeed.
    tree->Insert(1, TilePoint(7, 7));
    EXPECT_THROW(tree->Insert(2, TilePoint(8, 0)), RangeError);
    EXPECT_THROW(tree->Insert(2, Vector2(70000, 0)), RangeError);
    EXPECT_THROW(tree->Insert(2, Vector2(9, 0)), RangeError);
    std::uint8_t value = 0;
    // Both once reached the edge tile.
    EXPECT_FALSE(tree->Query(8, 7, value));
    EXPECT_FALSE(tree->Query(100, 100, value));
    EXPECT_TRUE(tree->Query(7, 7, value));
    EXPECT_EQ(value, 1);
}

TEST(TiledQuadTree, StreamsNodesThroughTheCodec)
{
    const auto tree = New<ByteTree>(TileRect(4));
    tree->Insert(5, TilePoint(0, 0));
    // The points lie in different quadrants, so two quadrants split: 4 + 2 x 4 = 12 nodes.
    tree->Insert(6, TilePoint(3, 2));
    const auto codecRef = New<ByteCodec>();
    ByteCodec& codec = *codecRef;
    MemoryStream stream;
    BinaryWriter writer(stream);
    tree->root()->WriteToFile(writer, codec);
    // The stream begins with the root's value, not its flag, so the reader must be given the flag
    // separately. 15 sets all four child bits.
    const std::uint8_t rootFlag = tree->root()->GetWriteFlag();
    EXPECT_EQ(rootFlag, 15);

    const auto read = New<ByteTree>(TileRect(4));
    BinaryReader reader(stream.bytes());
    read->root()->ReadFromFile(reader, rootFlag, codec);
    EXPECT_EQ(reader.remaining(), 0U);
    std::uint8_t value = 0;
    EXPECT_TRUE(read->Query(3, 2, value));
    EXPECT_EQ(value, 6);
    EXPECT_TRUE(read->Query(0, 0, value));
    EXPECT_EQ(value, 5);
    // Made but never valued, and valued once read.
    EXPECT_TRUE(read->Query(1, 1, value));
    EXPECT_EQ(value, 0);
    // Every childless cell comes back as a leaf, and leaves count twice: 12 cells, 10 of them leaves.
    EXPECT_EQ(tree->GetNodeCount(), 12);
    EXPECT_EQ(read->GetNodeCount(), 22);
}

TEST(TiledQuadTree, ALeafFromAStreamCountsTwiceAndDeepStreamsAreRefused)
{
    const auto tree = New<ByteTree>(TileRect(2));
    const auto codecRef = New<ByteCodec>();
    ByteCodec& codec = *codecRef;
    const Bytes oneLeaf{3, 0, 9}; // root value 3, then a bottom-left leaf of value 9
    BinaryReader reader(oneLeaf);
    tree->root()->ReadFromFile(reader, 1, codec);
    EXPECT_EQ(tree->GetNodeCount(), 2);
    std::uint8_t value = 0;
    EXPECT_TRUE(tree->Query(0, 0, value));
    EXPECT_EQ(value, 9);

    // Each pair of bytes leads one level further down: 70 levels, where a tree of size 2 has room
    // for one.
    Bytes deep;
    for (int level = 0; level < 70; ++level)
    {
        deep.push_back(1); // a value, then a bottom-left child that is a node with one child
        deep.push_back(1);
    }
    BinaryReader deepReader(deep);
    EXPECT_THROW(tree->root()->ReadFromFile(deepReader, 1, codec), FormatError);
}

TEST(TiledQuadTreeBehaviour, BuildsNothingButDrawsTheHeightMap)
{
    const auto bench = TestSupport::AddAsleep<TiledQuadTreeBehaviour>();
    EXPECT_THROW(bench->Build(), NotImplementedError);
    EXPECT_FALSE(bench->tree());
    EXPECT_EQ(TiledQuadTreeBehaviour::Enlarge(300), 512);
    EXPECT_EQ(TiledQuadTreeBehaviour::Enlarge(256), 256);

    const auto heights = New<PmrHeightMap>();
    heights->Build(2, 2);
    heights->Set(1, 0, 3.0f);
    bench->setHeightMap(heights);
    EditorCalls::DrawGizmos(*bench->sceneObject(), false);
    ASSERT_EQ(Gizmos::commands().size(), 1U);
    EXPECT_EQ(Gizmos::commands()[0].kind, GizmoCommand::Kind::WireCube);
    // The height is 3 and the cube's centre lies half a unit below it; the three cells left unset
    // draw nothing.
    EXPECT_EQ(Gizmos::commands()[0].start, Vector3(1, 2.5f, 0));
}

} // namespace
} // namespace Palomir::SceneSystem::Quadtree
