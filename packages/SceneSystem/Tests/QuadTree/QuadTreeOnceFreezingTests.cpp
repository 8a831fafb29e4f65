#include "SceneSystem/Tests/QuadTree/LoadItem.h"
#include "SceneSystem/Tests/QuadTree/ReferenceNodes.h"

#include <gtest/gtest.h>

#include <random>

namespace Palomir::SceneSystem::Quadtree::Tests
{
namespace
{

using Items = std::vector<Ref<LoadItem>>;
using Node = QuadTreeNodeOnce<LoadItem>;
using Reference = ReferenceNodeOnce<LoadItem>;

/// Whether the tree's nodes and the model's agree: rectangles, own items in order, children and learned bits, read
/// through each node object's `IsFreezed`.
void ExpectSameNodes(Node& node, Reference& reference, const std::string& path)
{
    ASSERT_EQ(node.Rect(), reference.Rect()) << path;
    ASSERT_EQ(node.contentList(), reference.contentList()) << path;
    ASSERT_EQ(node.freezeBits(), reference.freezeBits()) << path;
    ASSERT_EQ(node.IsFreezed(), reference.IsFreezed()) << path;
    ASSERT_EQ(node.nodes().size(), reference.nodes().size()) << path;
    for (size_t child = 0; child < node.nodes().size(); ++child)
    {
        ExpectSameNodes(*node.nodes()[child].Cast<Node>(), *reference.nodes()[child].Cast<Reference>(),
                        path + "/" + std::to_string(child));
    }
}

/// The same node in both trees, reached by the same random path from the roots; often an empty leaf.
std::pair<Ref<QuadTreeNode<LoadItem>>, Ref<ReferenceNode<LoadItem>>> PickNode(Node& tree, Reference& reference,
                                                                              std::mt19937& random)
{
    Ref<QuadTreeNode<LoadItem>> node = Ref<Node>(&tree);
    Ref<ReferenceNode<LoadItem>> model = Ref<Reference>(&reference);
    std::bernoulli_distribution deeper(0.8);
    while (!node->nodes().empty() && deeper(random))
    {
        std::uniform_int_distribution<size_t> child(0, node->nodes().size() - 1);
        const size_t pick = child(random);
        node = node->nodes()[pick];
        model = model->nodes()[pick];
    }
    return {node, model};
}

/// Queries over a tree that packs and copies its items' frozen flags, between which the consumer freezes and thaws
/// items, found or not, with or without a query between; with resets, insertions, queries and collections through
/// node objects (empty leaves kept in their parent's packed node among them), and trees whose children are not the
/// plain quarters. Each answer must be the model's, in its order, and the learned bits the model's.
void RunFreezingSequence(unsigned seed, Node& tree, Reference& reference, Items& all)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> operation(0, 99);
    std::uniform_real_distribution<float> place(-4.0f, 132.0f);
    std::uniform_real_distribution<float> window(0.0f, 48.0f);
    std::uniform_real_distribution<float> size(0.2f, 6.0f);
    std::uniform_int_distribution<int> repeats(1, 6);
    std::bernoulli_distribution half(0.5);
    for (int step = 0; step < 700; ++step)
    {
        SCOPED_TRACE(step);
        const int op = operation(random);
        if (op < 8)
        {
            const float side = size(random);
            all.push_back(New<LoadItem>(Engine::Rect(place(random), place(random), side, side)));
            tree.Insert(all.back());
            reference.Insert(all.back());
        }
        else if (op < 22 && !all.empty())
        {
            // The consumer freezes or thaws items it was not handed just now, without a query between.
            std::uniform_int_distribution<size_t> pick(0, all.size() - 1);
            for (int count = repeats(random); count > 0; --count)
            {
                const Ref<LoadItem>& item = all[pick(random)];
                half(random) ? item->Freeze() : item->Thaw();
            }
        }
        else if (op < 70)
        {
            const float side = window(random);
            const Engine::Rect area(place(random), place(random), side, op % 3 == 0 ? side / 4 : side);
            // The same query again and again lets the copy of the flags be made while nothing freezes.
            Items results;
            for (int repeat = repeats(random); repeat > 0; --repeat)
            {
                results.clear();
                Items expected;
                tree.Query(area, results);
                reference.Query(area, expected);
                ASSERT_EQ(results, expected) << area.ToString();
            }
            for (const Ref<LoadItem>& item : results)
            {
                if (half(random))
                {
                    item->Freeze();
                }
            }
        }
        else if (op < 78)
        {
            auto [node, model] = PickNode(tree, reference, random);
            Items results;
            Items expected;
            if (half(random))
            {
                const float side = window(random);
                const Engine::Rect area(place(random), place(random), side, side);
                node->Query(area, results);
                model->Query(area, expected);
            }
            else
            {
                node->SubTreeContents(results);
                model->SubTreeContents(expected);
            }
            ASSERT_EQ(results, expected);
            ASSERT_EQ(node->IsFreezed(), model->IsFreezed());
        }
        else if (op < 84)
        {
            Items results;
            Items expected;
            tree.SubTreeContents(results);
            reference.SubTreeContents(expected);
            ASSERT_EQ(results, expected);
        }
        else if (op < 87)
        {
            auto [node, model] = PickNode(tree, reference, random);
            node->Reset();
            model->Reset();
        }
        else
        {
            ExpectSameNodes(tree, reference, "root");
        }
    }
    ExpectSameNodes(tree, reference, "root");
}

TEST(QuadTreeOnce, AnswersAndLearnsAsTheObjectNodesWhileItsConsumerFreezesAndThawsBetweenQueries)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    for (unsigned seed = 1; seed <= 8; ++seed)
    {
        SCOPED_TRACE(seed);
        const Engine::Rect whole(0, 0, 128, 128);
        const auto tree = New<Node>(whole);
        const auto reference = New<Reference>(whole);
        std::mt19937 random(seed * 7919);
        std::uniform_real_distribution<float> place(0.0f, 124.0f);
        std::uniform_real_distribution<float> size(0.2f, 4.0f);
        Items all;
        for (int index = 0; index < 300; ++index)
        {
            const float side = size(random);
            all.push_back(New<LoadItem>(Engine::Rect(place(random), place(random), side, side)));
            tree->Insert(all.back());
            reference->Insert(all.back());
        }
        // Some trees are moved first, so that their children are no longer the plain quarters bit for bit.
        if (seed % 3 == 0)
        {
            tree->Move({0.1f, 0.3f});
            reference->Move({0.1f, 0.3f});
        }
        RunFreezingSequence(seed, *tree, *reference, all);
    }
}

/// Reads the items of the file it was written from back as the same objects, so that a tree read from the file and
/// the model that the file was written beside share their items.
class SharingCodec : public LoadItemCodec<Node>
{
public:
    explicit SharingCodec(const Items& items) : m_Items(items) {}

    Ref<LoadItem> ReadFrom(CompactByteBuffer& buffer) override
    {
        const Ref<LoadItem> read = LoadItemCodec<Node>::ReadFrom(buffer);
        return m_Items.at(read->id);
    }

private:
    const Items& m_Items;
};

TEST(QuadTreeOnce, ATreeReadFromAFileAnswersAndLearnsAsTheObjectNodesWhileItemsFreezeAndThaw)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    std::mt19937 random(141);
    std::uniform_real_distribution<float> place(0.0f, 120.0f);
    std::uniform_real_distribution<float> size(0.5f, 6.0f);
    const Engine::Rect whole(0, 0, 128, 128);
    const auto written = New<QuadTreeOnce<LoadItem>>(whole);
    const auto reference = New<Reference>(whole);
    Items all;
    for (std::uint32_t id = 0; id < 300; ++id)
    {
        const float side = size(random);
        all.push_back(New<LoadItem>(Engine::Rect(place(random), place(random), side, side), id));
        written->Insert(all.back());
        reference->Insert(all.back());
    }
    const auto codec = New<SharingCodec>(all);
    CompactByteBuffer buffer;
    written->WriteToFile(buffer, *codec);
    const auto read = New<QuadTreeOnce<LoadItem>>(Engine::Rect(0, 0, 1, 1));
    read->ReadFromFile(buffer.bytes(), *codec);
    RunFreezingSequence(5, *read->root().Cast<Node>(), *reference, all);
}

} // namespace
} // namespace Palomir::SceneSystem::Quadtree::Tests
