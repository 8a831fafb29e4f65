#include "SceneSystem/Fuzz/ReadOrRefuse.h"
#include "SceneSystem/Runtime/TiledQuadTree/TiledQuadTree.h"

using namespace Palomir;
using namespace Palomir::SceneSystem::Quadtree;

namespace
{

/// One byte a value; a child of flag 0 is a leaf, any other a node.
class ByteCodec : public TiledQuadTreeBuilder<std::uint8_t>
{
public:
    Ref<TiledQuadTreeLeaf<std::uint8_t>> CreateNode(std::uint8_t flag) override
    {
        if (flag == 0)
        {
            return New<TiledQuadTreeLeaf<std::uint8_t>>();
        }
        return New<TiledQuadTreeNode<std::uint8_t>>();
    }
    std::uint8_t ReadDataFrom(BinaryReader& reader) override { return reader.Read<std::uint8_t>(); }
    void WriteDataTo(BinaryWriter& writer, TiledQuadTreeLeaf<std::uint8_t>&, const std::uint8_t& data) override
    {
        writer.Write<std::uint8_t>(data);
    }
};

} // namespace

/// The first byte is the root's write flag, the rest its record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    const auto codec = New<ByteCodec>();
    const auto tree = New<TiledQuadTree<std::uint8_t>>(TileRect(64));
    return ReadOrRefuse([&] {
        BinaryReader reader(ByteSpan(data + 1, size - 1));
        try
        {
            tree->root()->ReadFromFile(reader, data[0], *codec);
        }
        catch (const FormatError&)
        {
            // Queried all the same, as read so far.
        }
        std::uint8_t value = 0;
        for (const auto& [x, y] : {std::pair(0, 0), std::pair(63, 63), std::pair(31, 40), std::pair(64, 0)})
        {
            tree->Query(x, y, value);
        }
        tree->GetDepth();
        tree->GetNodeCount();
        tree->Insert(1, TilePoint(5, 9));
    });
}
