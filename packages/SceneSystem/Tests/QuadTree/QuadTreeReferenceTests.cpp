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
            Items results;
            Items expected;
            tree->Query(area, results);
            reference->Query(area, expected);
            ASSERT_EQ(results, expected) << area.ToString();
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

} // namespace
} // namespace Palomir::SceneSystem::Quadtree::Tests
