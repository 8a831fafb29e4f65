#include "SceneSystem/Tests/QuadTree/LoadItem.h"
#include "SceneSystem/Tests/QuadTree/ReferenceNodes.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace Palomir::SceneSystem::Quadtree::Tests
{
namespace
{

using Items = std::vector<Ref<LoadItem>>;

/// Whether the tree's nodes and the reference's agree: rectangles, own items in order, children and learned bits.
template <class Node, class Reference>
void ExpectSameNodes(Node& node, Reference& reference, const std::string& path)
{
    ASSERT_EQ(node.Rect(), reference.Rect()) << path;
    ASSERT_EQ(node.contentList(), reference.contentList()) << path;
    ASSERT_EQ(node.IsEmpty(), reference.IsEmpty()) << path;
    if constexpr (std::is_same_v<Node, QuadTreeNodeOnce<LoadItem>>)
    {
        ASSERT_EQ(node.freezeBits(), reference.freezeBits()) << path;
        ASSERT_EQ(node.IsFreezed(), reference.IsFreezed()) << path;
    }
    ASSERT_EQ(node.nodes().size(), reference.nodes().size()) << path;
    for (size_t child = 0; child < node.nodes().size(); ++child)
    {
        ExpectSameNodes(*node.nodes()[child].template Cast<Node>(),
                        *reference.nodes()[child].template Cast<Reference>(), path + "/" + std::to_string(child));
    }
}

/// Random rectangles, with some that are degenerate, lie on the split lines of a 128 tree or outside it.
Engine::Rect RandomRect(std::mt19937& random)
{
    std::uniform_real_distribution<float> place(-10.0f, 140.0f);
    std::uniform_real_distribution<float> size(0.0f, 12.0f);
    std::uniform_int_distribution<int> kind(0, 19);
    std::uniform_int_distribution<int> line(0, 16);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    switch (kind(random))
    {
    case 0:
        return {place(random), place(random), 0, 0};
    case 1:
        return {static_cast<float>(line(random) * 8), place(random), size(random), size(random)};
    case 2:
        return {place(random), static_cast<float>(line(random) * 8) - 1.0f, size(random), 1.0f};
    case 3:
        return {nan, place(random), 1, 1};
    case 4:
        return {place(random), place(random), infinity, 1};
    case 5:
        return {-5, -5, 200, 200};
    default:
        return {place(random), place(random), size(random), size(random)};
    }
}

/// One random sequence of insertions (some through a child node), rectangle changes, tree moves, queries whose items
/// are frozen about half the time, point queries, whole-subtree collections, merges and resets, run on a tree and on
/// the reference nodes side by side; after every step their answers must be the same lists in the same order, and
/// every so often their whole node structure too.
template <class Node, class Reference>
void RunSequence(unsigned seed, int smallestArea)
{
    QuadTreeNode<LoadItem>::smallestArea() = smallestArea;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> operation(0, 99);
    std::uniform_real_distribution<float> place(-10.0f, 140.0f);
    std::uniform_real_distribution<float> window(0.0f, 70.0f);
    std::uniform_real_distribution<float> shift(-3.0f, 3.0f);
    std::uniform_int_distribution<std::uint32_t> ids(0, 2);
    std::bernoulli_distribution freezes(0.5);
    const Engine::Rect whole(0, 0, 128, 128);
    const auto tree = New<Node>(whole);
    const auto reference = New<Reference>(whole);
    Items all;
    for (int step = 0; step < 1500; ++step)
    {
        SCOPED_TRACE(step);
        const int op = operation(random);
        if (op < 40)
        {
            all.push_back(New<LoadItem>(RandomRect(random), ids(random)));
            tree->Insert(all.back());
            reference->Insert(all.back());
        }
        else if (op < 45 && !tree->nodes().empty())
        {
            // Through a child, as the game code may.
            std::uniform_int_distribution<size_t> child(0, tree->nodes().size() - 1);
            const size_t pick = child(random);
            all.push_back(New<LoadItem>(RandomRect(random), ids(random)));
            tree->nodes()[pick]->Insert(all.back());
            reference->nodes()[pick]->Insert(all.back());
        }
        else if (op < 52 && !all.empty())
        {
            std::uniform_int_distribution<size_t> pick(0, all.size() - 1);
            all[pick(random)]->setRectangle(RandomRect(random));
        }
        else if (op < 54)
        {
            const Vector2 offset(shift(random), shift(random));
            tree->Move(offset);
            reference->Move(offset);
        }
        else if (op < 80)
        {
            const float side = window(random);
            // Now and then a degenerate window, or one on the split lines.
            const Engine::Rect area =
                op % 5 == 0 ? RandomRect(random)
                            : Engine::Rect(place(random), place(random), side, op % 3 == 0 ? side / 3 : side);
            // Now and then the same query again, so that the tree packs its nodes and answers from the packed copy.
            Items results;
            Items expected;
            for (int repeat = op % 4 == 0 ? 4 : 1; repeat > 0; --repeat)
            {
                results.clear();
                expected.clear();
                tree->Query(area, results);
                reference->Query(area, expected);
                ASSERT_EQ(results, expected) << area.ToString();
            }
            for (const Ref<LoadItem>& item : results)
            {
                item->isFrozen = item->isFrozen || freezes(random);
            }
        }
        else if (op < 86)
        {
            const Vector2 point(place(random), place(random));
            Items results;
            Items expected;
            tree->Contains(point, results);
            reference->Contains(point, expected);
            ASSERT_EQ(results, expected);
        }
        else if (op < 90)
        {
            Items results;
            Items expected;
            tree->SubTreeContents(results);
            reference->SubTreeContents(expected);
            ASSERT_EQ(results, expected);
        }
        else if (op < 92)
        {
            const int mergeChildCount = static_cast<int>(ids(random)) + 1;
            ASSERT_EQ(tree->MergeTiledCells(mergeChildCount), reference->MergeTiledCells(mergeChildCount));
        }
        else if (op < 95)
        {
            tree->Reset();
            reference->Reset();
        }
        else
        {
            ASSERT_EQ(tree->Count(), reference->Count());
            ExpectSameNodes(*tree, *reference, "root");
        }
    }
    ExpectSameNodes(*tree, *reference, "root");
    QuadTreeNode<LoadItem>::smallestArea() = 16;
}

TEST(QuadTree, AnswersAsTheObjectNodesDidOverRandomSequences)
{
    for (unsigned seed = 1; seed <= 12; ++seed)
    {
        SCOPED_TRACE(seed);
        RunSequence<QuadTreeNode<LoadItem>, ReferenceNode<LoadItem>>(seed, seed % 3 == 0 ? 64 : 16);
    }
}

TEST(QuadTreeOnce, AnswersAndLearnsAsTheObjectNodesDidOverRandomSequences)
{
    for (unsigned seed = 1; seed <= 12; ++seed)
    {
        SCOPED_TRACE(seed);
        RunSequence<QuadTreeNodeOnce<LoadItem>, ReferenceNodeOnce<LoadItem>>(seed, seed % 3 == 0 ? 64 : 16);
    }
}

/// Whether a tree read from a file and the reference it was written from agree node by node: rectangles, own items by
/// id in order, children and learned bits.
void ExpectSameReadNodes(QuadTreeNodeOnce<LoadItem>& node, ReferenceNodeOnce<LoadItem>& reference,
                         const std::string& path)
{
    ASSERT_EQ(node.Rect(), reference.Rect()) << path;
    ASSERT_EQ(node.contentList().size(), reference.contentList().size()) << path;
    for (size_t place = 0; place < node.contentList().size(); ++place)
    {
        ASSERT_EQ(node.contentList()[place]->id, reference.contentList()[place]->id) << path;
    }
    ASSERT_EQ(node.freezeBits(), reference.freezeBits()) << path;
    ASSERT_EQ(node.IsFreezed(), reference.IsFreezed()) << path;
    ASSERT_EQ(node.nodes().size(), reference.nodes().size()) << path;
    for (size_t child = 0; child < node.nodes().size(); ++child)
    {
        ExpectSameReadNodes(*node.nodes()[child].Cast<QuadTreeNodeOnce<LoadItem>>(),
                            *reference.nodes()[child].Cast<ReferenceNodeOnce<LoadItem>>(),
                            path + "/" + std::to_string(child));
    }
}

TEST(QuadTreeOnce, ATreeReadFromAFileAnswersAndLearnsAsTheObjectNodesOfTheTreeItWasWrittenFrom)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    std::mt19937 random(27);
    std::uniform_real_distribution<float> place(0.0f, 120.0f);
    std::uniform_real_distribution<float> size(0.5f, 6.0f);
    std::uniform_real_distribution<float> window(0.0f, 50.0f);
    std::uniform_int_distribution<int> operation(0, 19);
    std::bernoulli_distribution freezes(0.6);
    const Engine::Rect whole(0, 0, 128, 128);
    const auto written = New<QuadTreeOnce<LoadItem>>(whole);
    const auto reference = New<ReferenceNodeOnce<LoadItem>>(whole);
    for (std::uint32_t id = 0; id < 400; ++id)
    {
        const float side = size(random);
        const auto item = New<LoadItem>(Engine::Rect(place(random), place(random), side, side), id);
        written->Insert(item);
        reference->Insert(item);
    }
    const auto codec = New<LoadItemCodec<QuadTreeNodeOnce<LoadItem>>>();
    CompactByteBuffer buffer;
    written->WriteToFile(buffer, *codec);
    const auto read = New<QuadTreeOnce<LoadItem>>(Engine::Rect(0, 0, 1, 1));
    read->ReadFromFile(buffer.bytes(), *codec);
    auto& root = *read->root().Cast<QuadTreeNodeOnce<LoadItem>>();
    // The whole tree's contents, which also teaches both that their empty nodes hold nothing unfrozen.
    Items all;
    Items allExpected;
    read->root()->SubTreeContents(all);
    reference->SubTreeContents(allExpected);
    ASSERT_EQ(all.size(), 400U);
    ASSERT_EQ(allExpected.size(), 400U);
    for (size_t found = 0; found < all.size(); ++found)
    {
        ASSERT_EQ(all[found]->id, allExpected[found]->id);
    }

    for (int step = 0; step < 600; ++step)
    {
        SCOPED_TRACE(step);
        const int op = operation(random);
        if (op == 0)
        {
            read->Reset();
            reference->Reset();
            continue;
        }
        const float side = window(random);
        const Engine::Rect area(place(random), place(random), side, op % 3 == 0 ? side / 2 : side);
        // Now and then the same query again, over the packed copy and after the consumer froze what it got.
        for (int repeat = op % 4 == 0 ? 3 : 1; repeat > 0; --repeat)
        {
            Items results;
            Items expected;
            read->Query(area, results);
            reference->Query(area, expected);
            ASSERT_EQ(results.size(), expected.size()) << area.ToString();
            for (size_t found = 0; found < results.size(); ++found)
            {
                ASSERT_EQ(results[found]->id, expected[found]->id) << area.ToString();
                if (freezes(random))
                {
                    results[found]->isFrozen = true;
                    expected[found]->isFrozen = true;
                }
            }
        }
        if (op % 5 == 0)
        {
            ExpectSameReadNodes(root, *reference, "root");
        }
    }
    ExpectSameReadNodes(root, *reference, "root");
}

/// A region tree that tells whether its packed copy is current.
class PackProbe : public QuadTreeNode<LoadItem>
{
public:
    using QuadTreeNode::QuadTreeNode;

    bool PackedCurrent() const
    {
        return !store().packedStale && store().packedBoxesChanges == IHasRect::rectangleChanges();
    }
};

TEST(QuadTree, QueriesBetweenSmallChangesWalkTheNodesAndPackOnlyOnceTheTreeSettles)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    const auto tree = New<PackProbe>(Engine::Rect(0, 0, 256, 256));
    Items all;
    for (int index = 0; index < 2'000; ++index)
    {
        all.push_back(New<LoadItem>(
            Engine::Rect(static_cast<float>(index % 50) * 5.0f, static_cast<float>(index / 50) * 6.0f, 2.0f, 2.0f)));
        tree->Insert(all.back());
    }
    const Engine::Rect area(40, 40, 12, 12);
    Items results;
    tree->Query(area, results);
    const Items expected = results;
    ASSERT_EQ(expected.size(), 6U);
    EXPECT_TRUE(tree->PackedCurrent());
    // An item moving every frame, or one added, does not make the whole copy again for each query.
    for (int frame = 0; frame < 50; ++frame)
    {
        all[static_cast<size_t>(frame) * 40]->setRectangle(all[static_cast<size_t>(frame) * 40]->Rectangle());
        if (frame % 2 == 0)
        {
            tree->Insert(New<LoadItem>(Engine::Rect(200, 200, 1, 1)));
        }
        results.clear();
        tree->Query(area, results);
        EXPECT_EQ(results, expected);
        EXPECT_FALSE(tree->PackedCurrent());
    }
    for (int quiet = 0; quiet < 4; ++quiet)
    {
        results.clear();
        tree->Query(area, results);
        EXPECT_EQ(results, expected);
    }
    EXPECT_TRUE(tree->PackedCurrent());
}

TEST(QuadTree, AnItemThatAMergeDropsIsLetGoByTheNextQuery)
{
    QuadTreeNode<LoadItem>::smallestArea() = 64;
    const auto cell = New<QuadTreeNode<LoadItem>>(Engine::Rect(0, 0, 8, 8));
    const auto first = New<LoadItem>(Engine::Rect(0, 0, 1, 1), 7);
    cell->Insert(first);
    std::vector<Weak<LoadItem>> dropped;
    for (const Engine::Rect& rect : {Engine::Rect(5, 0, 1, 1), Engine::Rect(0, 5, 1, 1), Engine::Rect(5, 5, 1, 1)})
    {
        const auto item = New<LoadItem>(rect, 7);
        cell->Insert(item);
        dropped.emplace_back(item);
    }
    Items results;
    cell->Query({0, 0, 8, 8}, results);
    ASSERT_EQ(results.size(), 4U);
    results.clear();

    ASSERT_TRUE(cell->MergeTiledCells(4));
    cell->Query({0, 0, 2, 2}, results);
    EXPECT_EQ(results, Items{first});
    for (const Weak<LoadItem>& item : dropped)
    {
        EXPECT_FALSE(item);
    }
    QuadTreeNode<LoadItem>::smallestArea() = 16;
}

} // namespace
} // namespace Palomir::SceneSystem::Quadtree::Tests
