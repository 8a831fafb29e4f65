#include "SceneSystem/Tests/QuadTree/LoadItem.h"
#include "SceneSystem/Tests/QuadTree/ReferenceNodes.h"
#include "TestSupport/AllocationCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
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
/// The items whose rectangle holds the point, from the tree and from the model, in the same order.
template <class Node, class Reference>
void ExpectSamePointAnswers(Node& tree, Reference& reference, Vector2 point)
{
    Items results;
    Items expected;
    tree.Contains(point, results);
    reference.Contains(point, expected);
    EXPECT_EQ(results, expected);
}

/// Every item of the tree and of the model, in the order their subtrees list them.
template <class Node, class Reference>
void ExpectSameSubtreeContents(Node& tree, Reference& reference)
{
    Items results;
    Items expected;
    tree.SubTreeContents(results);
    reference.SubTreeContents(expected);
    EXPECT_EQ(results, expected);
}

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
                if (!item->isFreezed() && freezes(random))
                {
                    item->Freeze();
                }
            }
        }
        else if (op < 86)
        {
            ExpectSamePointAnswers(*tree, *reference, Vector2(place(random), place(random)));
        }
        else if (op < 90)
        {
            ExpectSameSubtreeContents(*tree, *reference);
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
                    results[found]->Freeze();
                    expected[found]->Freeze();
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

/// A region tree that tells whether it keeps only its packed copy.
class CompactProbe : public QuadTreeNode<LoadItem>
{
public:
    using QuadTreeNode::QuadTreeNode;

    bool KeepsOnlyThePackedCopy() const { return store().isCompact(); }
    /// How many packed nodes test their subtree's items at once, where the packed copy is current.
    size_t MarkedWholeNodes() const
    {
        size_t count = 0;
        for (const std::uint64_t bits : store().wholeBits)
        {
            count += static_cast<size_t>(std::popcount(bits));
        }
        return count;
    }
    /// Keeps the tree's records while the hold lives, as a walk that calls into items does.
    auto HoldRecords() { return std::make_unique<QuadTreeStore<LoadItem>::RecordWalk>(store()); }
    Ref<QuadTreeNode> CreateSubNode(const Engine::Rect& rect) override { return New<CompactProbe>(rect); }
};

/// Whether the borrowed query gives the items of the query by reference, in the same order.
void ExpectBorrowedAnswersAsReferences(QuadTreeNode<LoadItem>& tree, const Engine::Rect& area, const Items& results)
{
    QuadTreeNode<LoadItem>::BorrowedList borrowed;
    tree.QueryBorrowed(area, borrowed);
    ASSERT_EQ(borrowed.size(), results.size()) << area.ToString();
    for (size_t place = 0; place < borrowed.size(); ++place)
    {
        ASSERT_EQ(*borrowed[place], results[place]) << place;
    }
}

/// Reads the items back by id from the list they were written from, so that a tree read from a file holds the same
/// objects as the tree it was written from.
class ItemsById : public IQuadTreeFileBuilder<LoadItem>
{
public:
    explicit ItemsById(const Items& items) : items(items) {}

    Ref<QuadTreeNode<LoadItem>> CreateQuadTreeNode() override { return New<CompactProbe>(); }
    Ref<LoadItem> ReadFrom(CompactByteBuffer& buffer) override { return items.at(buffer.ReadUint()); }
    void WriteTo(CompactByteBuffer& buffer, QuadTreeNode<LoadItem>&, const Ref<LoadItem>& item) override
    {
        buffer.WriteUint(item->id);
    }

    const Items& items;
};

/// Random changes and queries on a tree that gives up its records once it settles, beside the object nodes: queries
/// by reference and borrowed, reads of the root, changes made while only the packed copy is kept, and at the end the
/// whole structure made again from it; then the same on a tree read from the first one's file.
TEST(QuadTree, ATreeKeepingOnlyItsPackedCopyAnswersAndChangesAsTheObjectNodesDid)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    int compactSeeds = 0;
    for (unsigned seed = 1; seed <= 24; ++seed)
    {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> operation(0, 99);
        std::uniform_real_distribution<float> place(-10.0f, 140.0f);
        std::uniform_real_distribution<float> window(0.0f, 70.0f);
        std::uniform_real_distribution<float> shift(-3.0f, 3.0f);
        const Engine::Rect whole(0, 0, 128, 128);
        const auto tree = New<CompactProbe>(whole);
        const auto reference = New<ReferenceNode<LoadItem>>(whole);
        Items all;
        bool wasCompact = false;
        const auto query = [&](const Engine::Rect& area) {
            Items results;
            Items expected;
            tree->Query(area, results);
            reference->Query(area, expected);
            ASSERT_EQ(results, expected) << area.ToString();
            ExpectBorrowedAnswersAsReferences(*tree, area, results);
        };
        for (int step = 0; step < 400; ++step)
        {
            SCOPED_TRACE(step);
            const int op = operation(random);
            wasCompact = wasCompact || tree->KeepsOnlyThePackedCopy();
            if (op < 35)
            {
                all.push_back(New<LoadItem>(RandomRect(random), static_cast<std::uint32_t>(all.size())));
                tree->Insert(all.back());
                reference->Insert(all.back());
            }
            else if (op < 40 && !all.empty())
            {
                std::uniform_int_distribution<size_t> pick(0, all.size() - 1);
                all[pick(random)]->setRectangle(RandomRect(random));
            }
            else if (op < 42 && seed % 4 == 0)
            {
                const Vector2 offset(shift(random), shift(random));
                tree->Move(offset);
                reference->Move(offset);
            }
            else if (op < 75)
            {
                const float side = window(random);
                const Engine::Rect area =
                    op % 5 == 0 ? RandomRect(random) : Engine::Rect(place(random), place(random), side, side);
                for (int repeat = op % 3 == 0 ? 5 : 1; repeat > 0; --repeat)
                {
                    query(area);
                }
            }
            else if (op < 82)
            {
                ExpectSamePointAnswers(*tree, *reference, Vector2(place(random), place(random)));
            }
            else if (op < 88)
            {
                ExpectSameSubtreeContents(*tree, *reference);
            }
            else if (op < 95)
            {
                ASSERT_EQ(tree->Rect(), reference->Rect());
                ASSERT_EQ(tree->IsEmpty(), reference->IsEmpty());
                ASSERT_EQ(tree->Count(), reference->Count());
                ASSERT_EQ(tree->contentList(), reference->contentList());
            }
            else if (op < 97)
            {
                const int mergeChildCount = static_cast<int>(op % 3) + 1;
                ASSERT_EQ(tree->MergeTiledCells(mergeChildCount), reference->MergeTiledCells(mergeChildCount));
            }
            else
            {
                tree->Reset();
                reference->Reset();
            }
        }
        for (int settle = 0; settle < 4; ++settle)
        {
            query(whole);
        }
        wasCompact = wasCompact || tree->KeepsOnlyThePackedCopy();
        compactSeeds += wasCompact ? 1 : 0;
        // Made again from the packed copy.
        ExpectSameNodes(*tree, *reference, "root");

        // A tree read from its file, queried until it settles, then changed.
        CompactByteBuffer buffer;
        const auto codec = New<ItemsById>(all);
        tree->WriteToFile(buffer, *codec);
        const auto read = New<CompactProbe>();
        const auto readKept = New<QuadTreeNode<LoadItem>>();
        CompactByteBuffer again(buffer.bytes());
        read->ReadFromFile(again, *codec);
        CompactByteBuffer twice(buffer.bytes());
        readKept->ReadFromFile(twice, *codec);
        // Viewing a child keeps this one's records, so it answers from them and its own packed copy.
        const Ref<QuadTreeNode<LoadItem>> pinned = readKept->nodes().empty() ? nullptr : readKept->nodes().front();
        for (int step = 0; step < 60; ++step)
        {
            SCOPED_TRACE(step);
            const Engine::Rect area(place(random), place(random), window(random), window(random));
            for (int repeat = 0; repeat < 4; ++repeat)
            {
                Items results;
                Items expected;
                read->Query(area, results);
                readKept->Query(area, expected);
                ASSERT_EQ(results, expected) << area.ToString();
                ExpectBorrowedAnswersAsReferences(*read, area, results);
            }
            if (step % 3 == 0)
            {
                all.push_back(New<LoadItem>(RandomRect(random), static_cast<std::uint32_t>(all.size())));
                read->Insert(all.back());
                readKept->Insert(all.back());
            }
        }
        ExpectSameNodes(*read, *readKept, "read");
    }
    // Most sequences settle with nothing that keeps the records.
    EXPECT_GE(compactSeeds, 12);
}

TEST(QuadTree, ATreeKeepingOnlyItsPackedCopyAllocatesNothingWhileAnItemMovesEveryFrame)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    const auto tree = New<CompactProbe>(Engine::Rect(0, 0, 64, 64));
    const auto reference = New<ReferenceNode<LoadItem>>(Engine::Rect(0, 0, 64, 64));
    Items all;
    for (int index = 0; index < 60; ++index)
    {
        all.push_back(New<LoadItem>(Engine::Rect(static_cast<float>(index), 31.0f, 2.0f, 2.0f)));
        tree->Insert(all.back());
        reference->Insert(all.back());
    }
    Items results;
    Items expected;
    results.reserve(all.size());
    expected.reserve(all.size());
    QuadTreeNode<LoadItem>::BorrowedList borrowed;
    borrowed.reserve(all.size());
    tree->Query({0, 0, 64, 64}, results);
    ASSERT_TRUE(tree->KeepsOnlyThePackedCopy());

    const TestSupport::AllocationCounter allocations;
    size_t treeAllocations = 0;
    for (int frame = 0; frame < 200; ++frame)
    {
        const Engine::Rect area(20.0f + static_cast<float>(frame % 7), 20, 24, 24);
        results.clear();
        expected.clear();
        borrowed.clear();
        const size_t before = allocations.count();
        all[30]->setRectangle({30.0f + 0.01f * static_cast<float>(frame), 31.0f, 2.0f, 2.0f});
        tree->Query(area, results);
        tree->QueryBorrowed(area, borrowed);
        // A point query answers from the packed copy too.
        Items& points = expected;
        tree->Contains({31.0f, 32.0f}, points);
        treeAllocations += allocations.count() - before;
        expected.clear();
        reference->Query(area, expected);
        ASSERT_EQ(results, expected);
        ASSERT_EQ(borrowed.size(), expected.size());
        ASSERT_EQ(*borrowed.front(), expected.front());
    }
    EXPECT_EQ(treeAllocations, 0U);
    EXPECT_TRUE(tree->KeepsOnlyThePackedCopy());
}

// An item that moves out of its leaf and back again every frame, so that the small subtree above it is tested at
// once in one frame and as its two smaller subtrees in the next: the packed copy still allocates nothing.
TEST(QuadTree, ATreeKeepingOnlyItsPackedCopyAllocatesNothingWhileAnItemLeavesItsLeafEveryFrame)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    const auto tree = New<CompactProbe>(Engine::Rect(0, 0, 64, 64));
    const auto reference = New<ReferenceNode<LoadItem>>(Engine::Rect(0, 0, 64, 64));
    // One item in a leaf of each of three of the quarters of (0, 0, 16, 16), and many in (0, 0, 32, 32) across its
    // middle, so that (0, 0, 16, 16) is the one small subtree there.
    Items all = {New<LoadItem>(Engine::Rect(1, 1, 1, 1)), New<LoadItem>(Engine::Rect(1, 9, 1, 1)),
                 New<LoadItem>(Engine::Rect(9, 1, 1, 1))};
    for (int index = 0; index < 40; ++index)
    {
        all.push_back(New<LoadItem>(Engine::Rect(15.0f, 17.0f + 0.25f * static_cast<float>(index), 2.0f, 0.125f)));
    }
    for (const Ref<LoadItem>& item : all)
    {
        tree->Insert(item);
        reference->Insert(item);
    }
    Items results;
    Items expected;
    results.reserve(all.size());
    expected.reserve(all.size());
    tree->Query({0, 0, 64, 64}, results);
    ASSERT_TRUE(tree->KeepsOnlyThePackedCopy());
    ASSERT_EQ(tree->MarkedWholeNodes(), 4U);

    const TestSupport::AllocationCounter allocations;
    size_t treeAllocations = 0;
    for (int frame = 0; frame < 200; ++frame)
    {
        const Engine::Rect area(0.5f, 0.5f, 12.0f + static_cast<float>(frame % 3), 12.0f);
        expected.clear();
        // Across the right edge of its leaf (8, 0, 4, 4) in every other frame, and queried until the boxes are made
        // again.
        all[2]->setRectangle({9.0f, 1.0f, frame % 2 == 0 ? 4.0f : 1.0f, 1.0f});
        reference->Query(area, expected);
        const size_t before = allocations.count();
        for (int query = 0; query < 8; ++query)
        {
            results.clear();
            tree->Query(area, results);
            ASSERT_EQ(results, expected);
        }
        treeAllocations += allocations.count() - before;
        ASSERT_EQ(tree->MarkedWholeNodes(), frame % 2 == 0 ? 2U : 4U);
    }
    EXPECT_EQ(treeAllocations, 0U);
    EXPECT_TRUE(tree->KeepsOnlyThePackedCopy());
}

TEST(QuadTree, ATreeThatKeepsChangingBetweenAFewQueriesStopsMakingItsRecordsAgain)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    const auto tree = New<CompactProbe>(Engine::Rect(0, 0, 256, 256));
    const auto reference = New<ReferenceNode<LoadItem>>(Engine::Rect(0, 0, 256, 256));
    std::mt19937 random(5);
    Items all;
    const auto insert = [&] {
        all.push_back(New<LoadItem>(RandomRect(random), static_cast<std::uint32_t>(all.size())));
        tree->Insert(all.back());
        reference->Insert(all.back());
    };
    for (int index = 0; index < 2'000; ++index)
    {
        insert();
    }
    Items results;
    Items expected;
    results.reserve(4'000);
    expected.reserve(4'000);
    tree->Query({0, 0, 256, 256}, results);
    ASSERT_TRUE(tree->KeepsOnlyThePackedCopy());

    // One insert, then a few queries, again and again: the first few times the records are made again from the
    // packed copy, which allocates a list for each node holding items; after that the tree keeps them.
    const TestSupport::AllocationCounter allocations;
    std::vector<size_t> cycleAllocations;
    for (int cycle = 0; cycle < 16; ++cycle)
    {
        const size_t before = allocations.count();
        insert();
        for (int query = 0; query < 6; ++query)
        {
            const Engine::Rect area(static_cast<float>(cycle * 7 + query * 19), 40.0f, 60.0f, 60.0f);
            results.clear();
            expected.clear();
            tree->Query(area, results);
            reference->Query(area, expected);
            ASSERT_EQ(results, expected);
        }
        cycleAllocations.push_back(allocations.count() - before);
    }
    EXPECT_GT(cycleAllocations.front(), 100U);
    for (size_t cycle = 8; cycle < cycleAllocations.size(); ++cycle)
    {
        EXPECT_LT(cycleAllocations[cycle], 20U) << cycle;
    }
}

TEST(QuadTree, ATreeReadWithANodeOfMoreChildrenThanItPacksAnswersFromItsRecords)
{
    // A root of 65,536 children, each holding one item.
    constexpr std::uint32_t k_Children = 65'536;
    CompactByteBuffer buffer;
    for (int value = 0; value < 2; ++value)
    {
        buffer.WriteFloat(0);
        buffer.WriteFloat(0);
        buffer.WriteFloat(64);
    }
    buffer.WriteSize(0);
    buffer.WriteSize(k_Children);
    for (std::uint32_t child = 0; child < k_Children; ++child)
    {
        const bool last = child + 1 == k_Children;
        buffer.WriteFloat(last ? 32.0f : 0.0f);
        buffer.WriteFloat(0);
        buffer.WriteFloat(16);
        buffer.WriteSize(1);
        buffer.WriteUint(last ? 9 : 1);
        buffer.WriteFloat(last ? 33.0f : 1.0f);
        buffer.WriteFloat(1);
        buffer.WriteFloat(2);
        buffer.WriteSize(0);
    }
    const auto codec = New<LoadItemCodec<QuadTreeNode<LoadItem>>>();
    const auto tree = New<QuadTree<LoadItem>>(Engine::Rect(0, 0, 1, 1));
    CompactByteBuffer read(buffer.bytes());
    tree->ReadFromFile(read, *codec);
    ASSERT_EQ(tree->root()->nodes().size(), k_Children);
    for (int repeat = 0; repeat < 4; ++repeat)
    {
        Items results;
        tree->Query({30, 0, 10, 10}, results);
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(results[0]->id, 9U);
        QuadTreeNode<LoadItem>::BorrowedList borrowed;
        tree->Query({30, 0, 10, 10}, borrowed);
        ASSERT_EQ(borrowed.size(), 1U);
        EXPECT_EQ(*borrowed[0], results[0]);
    }
}

TEST(QuadTree, TheRootsOwnListOutlastsTheTreeGivingUpItsRecords)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    const auto tree = New<CompactProbe>(Engine::Rect(0, 0, 64, 64));
    const auto across = New<LoadItem>(Engine::Rect(30, 30, 4, 4));
    tree->Insert(New<LoadItem>(Engine::Rect(1, 1, 2, 2)));
    tree->Insert(across);
    const Items& own = tree->contentList();
    ASSERT_EQ(own, Items{across});
    Items results;
    tree->Query({0, 0, 64, 64}, results);
    ASSERT_TRUE(tree->KeepsOnlyThePackedCopy());
    EXPECT_EQ(own, Items{across});
    const auto second = New<LoadItem>(Engine::Rect(20, 31, 30, 2));
    tree->Insert(second);
    EXPECT_EQ(own, (Items{across, second}));
    EXPECT_EQ(&own, &tree->contentList());
}

/// An item whose reset moves it and queries its tree until the tree packs again.
class QueryingItem : public LoadItem
{
public:
    using LoadItem::LoadItem;

    void ResetData() override
    {
        LoadItem::ResetData();
        setRectangle(Rectangle());
        for (int query = 0; query < 5; ++query)
        {
            Items results;
            tree->Query({0, 0, 64, 64}, results);
        }
    }

    Weak<QuadTreeNode<LoadItem>> tree;
};

/// A tree of 40 items on a grid, each of which queries the tree from its reset.
Ref<CompactProbe> TreeOfQueryingItems(Items& all)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    const auto tree = New<CompactProbe>(Engine::Rect(0, 0, 64, 64));
    for (int index = 0; index < 40; ++index)
    {
        const auto item = New<QueryingItem>(
            Engine::Rect(static_cast<float>(index % 8) * 7.0f, static_cast<float>(index / 8) * 9.0f, 2.0f, 2.0f));
        item->tree = tree.Get();
        all.push_back(item);
        tree->Insert(item);
    }
    return tree;
}

TEST(QuadTree, AResetWhoseItemsQueryTheTreeKeepsTheRecordsItWalks)
{
    Items all;
    const auto tree = TreeOfQueryingItems(all);
    Items results;
    tree->Query({0, 0, 64, 64}, results);
    ASSERT_TRUE(tree->KeepsOnlyThePackedCopy());
    tree->Reset();
    results.clear();
    tree->Query({0, 0, 64, 64}, results);
    EXPECT_EQ(results.size(), all.size());
}

TEST(QuadTree, ATreeThatMadeItsRecordsAgainGivesThemUpOnceItSettlesWhileAnItemMovesEveryFrame)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    const auto tree = New<CompactProbe>(Engine::Rect(0, 0, 64, 64));
    const auto reference = New<ReferenceNode<LoadItem>>(Engine::Rect(0, 0, 64, 64));
    Items all;
    const auto insert = [&](float x) {
        all.push_back(New<LoadItem>(Engine::Rect(x, 31.0f, 2.0f, 2.0f)));
        tree->Insert(all.back());
        reference->Insert(all.back());
    };
    for (int index = 0; index < 60; ++index)
    {
        insert(static_cast<float>(index));
    }
    Items results;
    Items expected;
    tree->Query({0, 0, 64, 64}, results);
    ASSERT_TRUE(tree->KeepsOnlyThePackedCopy());
    // One more item makes the records again; after that the tree's nodes and items stay as they are, while the
    // rectangle of one of them (or of any item anywhere) is set before every query.
    insert(10.5f);
    ASSERT_FALSE(tree->KeepsOnlyThePackedCopy());
    for (int frame = 0; frame < 400; ++frame)
    {
        const Engine::Rect area(20.0f + static_cast<float>(frame % 7), 20, 24, 24);
        all[30]->setRectangle({30.0f + 0.01f * static_cast<float>(frame), 31.0f, 2.0f, 2.0f});
        results.clear();
        expected.clear();
        tree->Query(area, results);
        reference->Query(area, expected);
        ASSERT_EQ(results, expected) << frame;
    }
    EXPECT_TRUE(tree->KeepsOnlyThePackedCopy());
}

TEST(QuadTree, ATreeFirstPackedUnderAWalkThatKeepsItsRecordsGivesThemUpOnceTheWalkEnds)
{
    // The tree's first queries are those its items make while a reset walks the records, which keeps them.
    Items all;
    const auto tree = TreeOfQueryingItems(all);
    tree->Reset();
    ASSERT_FALSE(tree->KeepsOnlyThePackedCopy());
    Items results;
    for (int query = 0; query < 8; ++query)
    {
        results.clear();
        tree->Query({0, 0, 64, 64}, results);
        ASSERT_EQ(results.size(), all.size());
    }
    EXPECT_TRUE(tree->KeepsOnlyThePackedCopy());
}

TEST(QuadTree, ATreeWhoseRecordsWereHeldLongKeepsThemForSomeQueriesEachTimeTheyAreMadeAgain)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    const auto tree = New<CompactProbe>(Engine::Rect(0, 0, 64, 64));
    for (int index = 0; index < 40; ++index)
    {
        tree->Insert(New<LoadItem>(
            Engine::Rect(static_cast<float>(index % 8) * 7.0f, static_cast<float>(index / 8) * 9.0f, 2.0f, 2.0f)));
    }
    Items results;
    const auto query = [&] {
        results.clear();
        tree->Query({0, 0, 64, 64}, results);
        ASSERT_EQ(results.size(), 40U);
    };
    // Many queries while something holds the records, then one once it lets them go.
    auto hold = tree->HoldRecords();
    for (int index = 0; index < 1'000; ++index)
    {
        query();
    }
    hold.reset();
    query();
    ASSERT_TRUE(tree->KeepsOnlyThePackedCopy());
    // Reading the root's list makes the records again: the queries made before do not count towards giving them up
    // again, which waits for a few queries over the tree as it is.
    EXPECT_TRUE(tree->contentList().empty());
    ASSERT_FALSE(tree->KeepsOnlyThePackedCopy());
    query();
    EXPECT_FALSE(tree->KeepsOnlyThePackedCopy());
    for (int index = 0; index < 8; ++index)
    {
        query();
    }
    EXPECT_TRUE(tree->KeepsOnlyThePackedCopy());
}

TEST(QuadTreeOnce, ABorrowedQueryAnswersThroughTheRevealOnceQuery)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    const auto tree = New<QuadTreeNodeOnce<LoadItem>>(Engine::Rect(0, 0, 64, 64));
    const auto frozen = New<LoadItem>(Engine::Rect(1, 1, 2, 2));
    const auto open = New<LoadItem>(Engine::Rect(40, 40, 2, 2));
    tree->Insert(frozen);
    tree->Insert(open);
    frozen->Freeze();
    QuadTreeNode<LoadItem>& plain = *tree;
    QuadTreeNode<LoadItem>::BorrowedList borrowed;
    plain.QueryBorrowed(Engine::Rect(0, 0, 64, 64), borrowed);
    ASSERT_EQ(borrowed.size(), 1U);
    EXPECT_EQ(*borrowed[0], open);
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

/// An item of a kind that merges compare, whose reset and codec may query the tree it is in.
class ProbingItem : public LoadItem
{
public:
    ProbingItem(Engine::Rect rect, std::uint32_t id, std::uint32_t kind) : LoadItem(rect, id), kind(kind) {}

    void ResetData() override
    {
        LoadItem::ResetData();
        if (const Ref<QuadTreeNode<LoadItem>> target = tree.Lock())
        {
            Items results;
            target->Query({0, 0, 64, 64}, results);
        }
    }
    bool IsSameData(const Ref<IHasRect>& other) const override
    {
        const auto item = other.As<ProbingItem>();
        return item && item->kind == kind;
    }

    std::uint32_t kind;
    Weak<QuadTreeNode<LoadItem>> tree;
};

/// Reads items back by id, querying the tree it is pointed at from inside every call.
class ProbingCodec : public ItemsById
{
public:
    using ItemsById::ItemsById;

    Ref<QuadTreeNode<LoadItem>> CreateQuadTreeNode() override
    {
        Probe();
        return ItemsById::CreateQuadTreeNode();
    }
    Ref<LoadItem> ReadFrom(CompactByteBuffer& buffer) override
    {
        Probe();
        return ItemsById::ReadFrom(buffer);
    }
    void WriteTo(CompactByteBuffer& buffer, QuadTreeNode<LoadItem>& node, const Ref<LoadItem>& item) override
    {
        Probe();
        ItemsById::WriteTo(buffer, node, item);
    }

    void Probe()
    {
        if (const Ref<QuadTreeNode<LoadItem>> target = tree.Lock())
        {
            Items results;
            target->Query({-1000, -1000, 2000, 2000}, results);
            target->Count();
        }
    }

    Weak<QuadTreeNode<LoadItem>> tree;
};

/// The rectangle's bits, so that NaN and -0 compare as they are kept.
std::array<std::uint32_t, 4> RectBits(const Engine::Rect& rect)
{
    return {std::bit_cast<std::uint32_t>(rect.x), std::bit_cast<std::uint32_t>(rect.y),
            std::bit_cast<std::uint32_t>(rect.width), std::bit_cast<std::uint32_t>(rect.height)};
}

/// A node record of a file with a random shape: children that are the node's quarters or not, of any count up to six.
void WriteRandomNode(CompactByteBuffer& buffer, std::mt19937& random, Items& all, const Engine::Rect& rect, int depth)
{
    std::uniform_int_distribution<int> percent(0, 99);
    buffer.WriteFloat(rect.x);
    buffer.WriteFloat(rect.y);
    buffer.WriteFloat(rect.width);
    const int itemCount = percent(random) < 50 ? 0 : percent(random) % 4;
    buffer.WriteSize(static_cast<size_t>(itemCount));
    for (int item = 0; item < itemCount; ++item)
    {
        all.push_back(
            New<ProbingItem>(RandomRect(random), static_cast<std::uint32_t>(all.size()), percent(random) % 3));
        buffer.WriteUint(all.back()->id);
    }
    const int shape = percent(random);
    const int childCount = depth >= 4 || shape < 30 ? 0 : shape < 85 ? 4 : shape % 7;
    buffer.WriteSize(static_cast<size_t>(childCount));
    for (int child = 0; child < childCount; ++child)
    {
        Engine::Rect childRect = QuadTreeStore<LoadItem>::Quarter(rect, static_cast<std::uint32_t>(child % 4));
        childRect.height = childRect.width;
        if (percent(random) < 5)
        {
            childRect.x += 0.5f;
        }
        WriteRandomNode(buffer, random, all, childRect, depth + 1);
    }
}

/// Random changes, reads and queries on a tree free to give up its records, beside one whose records are held: every
/// answer, each form of query, the files they write and the trees read from them must agree, with items and codecs
/// that query the tree from inside the walks, node objects held for a while, trees of degenerate rectangles and files
/// of any shape.
TEST(QuadTree, ATreeGivingUpItsRecordsAtAnyStepAnswersWritesAndReadsAsOneThatKeepsThem)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const std::array<Engine::Rect, 7> roots = {Engine::Rect(0, 0, 128, 128),      Engine::Rect(-0.0f, 0, 128, 128),
                                               Engine::Rect(nan, 0, 128, 128),    Engine::Rect(0, 0, infinity, 128),
                                               Engine::Rect(0, 0, 0, 0),          Engine::Rect(0, 0, -128, 128),
                                               Engine::Rect(1e-30f, 0, 128, 0.5f)};
    int compactSteps = 0;
    for (unsigned seed = 1; seed <= 28; ++seed)
    {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> operation(0, 99);
        std::uniform_real_distribution<float> place(-10.0f, 140.0f);
        std::uniform_real_distribution<float> window(0.0f, 70.0f);
        std::uniform_real_distribution<float> shift(-3.0f, 3.0f);
        Items all;
        Ref<CompactProbe> tree = New<CompactProbe>(roots[seed % roots.size()]);
        Ref<CompactProbe> kept = New<CompactProbe>(roots[seed % roots.size()]);
        auto holdRecords = kept->HoldRecords();
        std::vector<Ref<QuadTreeNode<LoadItem>>> held;
        const auto codec = New<ProbingCodec>(all);
        const auto fileOf = [&](CompactProbe& node) {
            CompactByteBuffer buffer;
            codec->tree = &node;
            node.WriteToFile(buffer, *codec);
            codec->tree = nullptr;
            return buffer.bytes();
        };
        const auto readBoth = [&](const Bytes& bytes, bool fresh) {
            held.clear();
            holdRecords.reset();
            if (fresh)
            {
                tree = New<CompactProbe>();
                kept = New<CompactProbe>();
            }
            for (CompactProbe* node : {tree.Get(), kept.Get()})
            {
                CompactByteBuffer buffer(bytes);
                codec->tree = node;
                node->ReadFromFile(buffer, *codec);
            }
            codec->tree = nullptr;
            holdRecords = kept->HoldRecords();
        };
        const auto insert = [&](QuadTreeNode<LoadItem>& into, QuadTreeNode<LoadItem>& intoKept) {
            const auto item = New<ProbingItem>(RandomRect(random), static_cast<std::uint32_t>(all.size()),
                                               static_cast<std::uint32_t>(operation(random) % 3));
            item->tree = tree.Get();
            all.push_back(item);
            into.Insert(item);
            intoKept.Insert(item);
        };
        // The tree's answer, once the held one has given the same.
        const auto answers = [&](CompactProbe& node, const auto& ask) {
            Items results;
            Items expected;
            ask(node, results);
            ask(*kept, expected);
            EXPECT_EQ(results, expected);
            return results;
        };
        for (int step = 0; step < 250; ++step)
        {
            SCOPED_TRACE(step);
            ASSERT_FALSE(HasFailure());
            compactSteps += tree->KeepsOnlyThePackedCopy() ? 1 : 0;
            const int op = operation(random);
            if (op < 14)
            {
                insert(*tree, *kept);
            }
            else if (op < 18 && !all.empty())
            {
                std::uniform_int_distribution<size_t> pick(0, all.size() - 1);
                all[pick(random)]->setRectangle(RandomRect(random));
            }
            else if (op < 19)
            {
                const Vector2 offset(shift(random), shift(random));
                tree->Move(offset);
                kept->Move(offset);
            }
            else if (op < 62)
            {
                const float side = window(random);
                const Engine::Rect area =
                    op % 5 == 0 ? RandomRect(random) : Engine::Rect(place(random), place(random), side, side);
                for (int repeat = op % 3 == 0 ? 4 : 1; repeat > 0; --repeat)
                {
                    const Items results = answers(*tree, [&](auto& node, Items& found) { node.Query(area, found); });
                    ExpectBorrowedAnswersAsReferences(*tree, area, results);
                }
            }
            else if (op < 67)
            {
                const Vector2 point(place(random), place(random));
                answers(*tree, [&](auto& node, Items& found) { node.Contains(point, found); });
            }
            else if (op < 71)
            {
                answers(*tree, [](auto& node, Items& found) { node.SubTreeContents(found); });
            }
            else if (op < 76)
            {
                ASSERT_EQ(tree->Count(), kept->Count());
                ASSERT_EQ(tree->IsEmpty(), kept->IsEmpty());
                ASSERT_EQ(RectBits(tree->Rect()), RectBits(kept->Rect()));
                if (op == 75)
                {
                    ASSERT_EQ(tree->contentList(), kept->contentList());
                }
            }
            else if (op < 79)
            {
                // Rarely, as a merge leaves nodes of other shapes, whose records are kept.
                const int mergeChildCount = op == 78 && step % 4 == 0 ? 1 : 4;
                ASSERT_EQ(tree->MergeTiledCells(mergeChildCount), kept->MergeTiledCells(mergeChildCount));
            }
            else if (op < 82)
            {
                tree->Reset();
                kept->Reset();
            }
            else if (op < 84)
            {
                tree->ResetData();
                kept->ResetData();
            }
            else if (op < 88)
            {
                ASSERT_EQ(fileOf(*tree), fileOf(*kept));
            }
            else if (op < 90)
            {
                // A node object held for a few steps, through which items are added; the root's list of its children
                // keeps their objects, and so the records, from then on.
                if (held.empty() || op % 2 == 0)
                {
                    held.clear();
                    QuadTreeNode<LoadItem>* node = tree.Get();
                    QuadTreeNode<LoadItem>* nodeKept = kept.Get();
                    while (!node->nodes().empty() && operation(random) < 70)
                    {
                        ASSERT_EQ(node->nodes().size(), nodeKept->nodes().size());
                        const size_t child = static_cast<size_t>(operation(random)) % node->nodes().size();
                        held = {node->nodes()[child], nodeKept->nodes()[child]};
                        node = held[0].Get();
                        nodeKept = held[1].Get();
                    }
                }
                if (held.size() == 2)
                {
                    ASSERT_EQ(RectBits(held[0]->Rect()), RectBits(held[1]->Rect()));
                    insert(*held[0], *held[1]);
                }
                else
                {
                    held.clear();
                }
            }
            else if (op < 96)
            {
                readBoth(fileOf(*tree), op % 3 != 0);
            }
            else if (op == 99 || step % 2 == 0)
            {
                CompactByteBuffer buffer;
                WriteRandomNode(buffer, random, all, roots[static_cast<size_t>(op) % roots.size()], 0);
                readBoth(buffer.bytes(), true);
            }
        }
        held.clear();
        ASSERT_EQ(fileOf(*tree), fileOf(*kept));
    }
    // Merges, moves and files of other shapes keep the records of many of them.
    EXPECT_GT(compactSteps, 28 * 250 / 20);
}

/// A node class whose factory queries the tree it makes children for, until the tree packs.
class QueryingFactoryNode : public QuadTreeNode<LoadItem>
{
public:
    using QuadTreeNode::QuadTreeNode;

    Ref<QuadTreeNode> CreateSubNode(const Engine::Rect& rect) override
    {
        if (const Ref<QuadTreeNode> target = tree.Lock())
        {
            for (int query = 0; query < 4; ++query)
            {
                Items results;
                target->Query({0, 0, 64, 64}, results);
            }
        }
        return New<QueryingFactoryNode>(rect);
    }

    Weak<QuadTreeNode> tree;
};

TEST(QuadTree, AFactoryThatQueriesTheTreeWhileItsChildrenAreListedGetsTheChildrenItWasAskedFor)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    const auto tree = New<QueryingFactoryNode>(Engine::Rect(0, 0, 64, 64));
    const auto reference = New<ReferenceNode<LoadItem>>(Engine::Rect(0, 0, 64, 64));
    // Children made out of their order: the first quarter's split moves the root's children to the end.
    for (const Engine::Rect& rect : {Engine::Rect(40, 40, 2, 2), Engine::Rect(1, 1, 2, 2), Engine::Rect(20, 50, 2, 2),
                                     Engine::Rect(50, 10, 2, 2), Engine::Rect(30, 30, 4, 4)})
    {
        const auto item = New<LoadItem>(rect);
        tree->Insert(item);
        reference->Insert(item);
    }
    tree->tree = tree.Get();
    ExpectSameNodes(*tree, *reference, "root");
}

TEST(QuadTreeOnce, AnItemThatAMergeDropsAfterABorrowedQueryIsLetGoByTheNextQuery)
{
    QuadTreeNode<LoadItem>::smallestArea() = 64;
    const auto cell = New<QuadTreeNodeOnce<LoadItem>>(Engine::Rect(0, 0, 8, 8));
    cell->Insert(New<LoadItem>(Engine::Rect(0, 0, 1, 1), 7));
    std::vector<Weak<LoadItem>> dropped;
    for (const Engine::Rect& rect : {Engine::Rect(5, 0, 1, 1), Engine::Rect(0, 5, 1, 1), Engine::Rect(5, 5, 1, 1)})
    {
        const auto item = New<LoadItem>(rect, 7);
        cell->Insert(item);
        dropped.emplace_back(item);
    }
    QuadTreeNode<LoadItem>::BorrowedList borrowed;
    static_cast<QuadTreeNode<LoadItem>&>(*cell).QueryBorrowed({0, 0, 8, 8}, borrowed);
    ASSERT_EQ(borrowed.size(), 4U);

    ASSERT_TRUE(cell->MergeTiledCells(4));
    Items results;
    cell->Query({0, 0, 2, 2}, results);
    EXPECT_EQ(results.size(), 1U);
    for (const Weak<LoadItem>& item : dropped)
    {
        EXPECT_FALSE(item);
    }
    QuadTreeNode<LoadItem>::smallestArea() = 16;
}

constexpr float k_Side = 64.0f;

/// A rectangle across one of the split lines of a 64 tree at (0, 0), so that it stays in the node the line halves:
/// now and then one with a NaN, an infinite or an empty extent, or one whose edge lies on the line.
Engine::Rect RectAcrossALine(std::mt19937& random)
{
    std::uniform_int_distribution<int> line(1, 7);
    std::uniform_real_distribution<float> along(0.0f, 60.0f);
    std::uniform_real_distribution<float> across(0.0f, 3.0f);
    std::uniform_real_distribution<float> size(0.0f, 4.0f);
    std::uniform_int_distribution<int> kind(0, 15);
    const float at = static_cast<float>(line(random)) * 8.0f;
    const float start = at - across(random);
    const float length = size(random);
    Engine::Rect rect = random() % 2 == 0 ? Engine::Rect(start, along(random), 3.0f, length)
                                          : Engine::Rect(along(random), start, length, 3.0f);
    switch (kind(random))
    {
    case 0:
        rect.y = std::numeric_limits<float>::quiet_NaN();
        break;
    case 1:
        rect.width = std::numeric_limits<float>::infinity();
        break;
    case 2:
        rect.height = 0.0f;
        break;
    case 3:
        rect.x = at;
        break;
    case 4:
        rect.x = -0.0f;
        break;
    case 5:
        rect.height = std::numeric_limits<float>::quiet_NaN();
        break;
    default:
        break;
    }
    return rect;
}

/// A window near the tree's lines: now and then one whose edge lies exactly on an item's edge or a split line, an
/// empty one, one with a NaN, or one covering the whole tree.
Engine::Rect RandomWindow(std::mt19937& random, const Items& items)
{
    std::uniform_real_distribution<float> place(-4.0f, 68.0f);
    std::uniform_real_distribution<float> size(0.0f, 24.0f);
    std::uniform_int_distribution<int> kind(0, 13);
    std::uniform_int_distribution<size_t> pick(0, items.size() - 1);
    Engine::Rect window(place(random), place(random), size(random), size(random));
    const Engine::Rect item = items[pick(random)]->Rectangle();
    switch (kind(random))
    {
    case 0:
        window.x = item.xMax();
        break;
    case 1:
        window.setYMax(item.y);
        break;
    case 2:
        window.x = 32.0f;
        window.y = 16.0f;
        break;
    case 3:
        window.width = 0.0f;
        break;
    case 4:
        window.height = std::numeric_limits<float>::quiet_NaN();
        break;
    case 5:
        window = {-1.0f, -1.0f, 70.0f, 70.0f};
        break;
    case 6:
        window.y = std::numeric_limits<float>::quiet_NaN();
        break;
    case 7:
        window.setXMax(item.x);
        break;
    case 8:
        window.y = item.yMax();
        break;
    default:
        break;
    }
    return window;
}

// Nodes holding from one item to many more than a query tests one by one, their items across the split lines with
// NaNs, infinities and edges on the lines, queried by windows that touch items' edges exactly: the packed walk answers
// each window with the object nodes' items in their order, by reference and borrowed alike.
TEST(QuadTree, AnswersAsTheObjectNodesForNodesOfAnyNumberOfItems)
{
    for (int count = 1; count <= 200; count += count < 40 ? 1 : 23)
    {
        SCOPED_TRACE(count);
        std::mt19937 random(static_cast<unsigned>(count));
        const Engine::Rect whole(0, 0, k_Side, k_Side);
        const auto tree = New<QuadTreeNode<LoadItem>>(whole);
        const auto reference = New<ReferenceNode<LoadItem>>(whole);
        Items all;
        for (int index = 0; index < count; ++index)
        {
            all.push_back(New<LoadItem>(RectAcrossALine(random), static_cast<std::uint32_t>(index)));
            tree->Insert(all.back());
            reference->Insert(all.back());
        }
        // Rectangles set after insertion can hold what insertion would not take.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float infinity = std::numeric_limits<float>::infinity();
        for (size_t index = 0; index < all.size(); index += 5)
        {
            Engine::Rect rect = all[index]->Rectangle();
            const std::array<Engine::Rect, 4> changed = {Engine::Rect(rect.x, rect.y, rect.width, nan),
                                                         Engine::Rect(rect.x, rect.y, nan, rect.height),
                                                         Engine::Rect(rect.x, rect.y, infinity, rect.height),
                                                         Engine::Rect(-infinity, rect.y, infinity, rect.height)};
            all[index]->setRectangle(changed[index / 5 % changed.size()]);
        }
        for (int query = 0; query < 60; ++query)
        {
            const Engine::Rect area = RandomWindow(random, all);
            Items results;
            Items expected;
            reference->Query(area, expected);
            // The first queries walk the nodes, the later ones the packed copy.
            for (int repeat = 0; repeat < 5; ++repeat)
            {
                results.clear();
                tree->Query(area, results);
                ASSERT_EQ(results, expected) << area.ToString();
                ExpectBorrowedAnswersAsReferences(*tree, area, expected);
            }
        }
    }
}

// A node of many own items, in both of its groups, queried by windows that touch one item on each of its sides in
// turn while spanning it along the other axis: the touched item is never found, and the packed walk answers as the
// object nodes do.
TEST(QuadTree, AWindowTouchingAnItemOfAManyItemNodeOnAnySideDoesNotFindIt)
{
    std::mt19937 random(7);
    // Quarter steps, so that every edge below is exact.
    std::uniform_int_distribution<int> step(1, 12);
    std::uniform_int_distribution<int> along(0, 200);
    const Engine::Rect whole(0, 0, k_Side, k_Side);
    const auto tree = New<QuadTreeNode<LoadItem>>(whole);
    const auto reference = New<ReferenceNode<LoadItem>>(whole);
    Items all;
    for (int index = 0; index < 60; ++index)
    {
        const float before = static_cast<float>(step(random)) / 4.0f;
        const float length = static_cast<float>(step(random)) / 4.0f;
        const float start = static_cast<float>(along(random)) / 4.0f;
        // Across the root's vertical middle, or across its horizontal one: the root keeps them all.
        const Engine::Rect rect = index % 2 == 0 ? Engine::Rect(32.0f - before, start, before + length, length)
                                                 : Engine::Rect(start, 32.0f - before, length, before + length);
        all.push_back(New<LoadItem>(rect, static_cast<std::uint32_t>(index)));
        tree->Insert(all.back());
        reference->Insert(all.back());
    }
    ASSERT_EQ(tree->contentList().size(), all.size());
    for (const Ref<LoadItem>& item : all)
    {
        const Engine::Rect rect = item->Rectangle();
        const std::array<Engine::Rect, 4> windows = {Engine::Rect(rect.xMax(), rect.y, 2.0f, rect.height),
                                                     Engine::Rect(rect.x - 2.0f, rect.y, 2.0f, rect.height),
                                                     Engine::Rect(rect.x, rect.yMax(), rect.width, 2.0f),
                                                     Engine::Rect(rect.x, rect.y - 2.0f, rect.width, 2.0f)};
        for (const Engine::Rect& area : windows)
        {
            Items expected;
            reference->Query(area, expected);
            EXPECT_THAT(expected, testing::Not(testing::Contains(item))) << area.ToString();
            // The first queries walk the nodes, the later ones the packed copy.
            for (int repeat = 0; repeat < 5; ++repeat)
            {
                Items results;
                tree->Query(area, results);
                ASSERT_EQ(results, expected) << area.ToString();
                ExpectBorrowedAnswersAsReferences(*tree, area, expected);
            }
        }
    }
}

// A small subtree's items may be tested all at once only where that gives what the walk gives: not for an item
// without extent in a leaf that the area covers, which the walk gives untested though it overlaps nothing, nor below a
// node moved out of its parent, which the walk skips with its parent.
TEST(QuadTree, ASmallSubtreeAnswersAsTheWalkForAnItemWithoutExtentAndANodeMovedOutOfItsParent)
{
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    const auto ExpectAnswers = [](QuadTreeNode<LoadItem>& tree, const Engine::Rect& area, const Items& expected) {
        // The first queries walk the nodes, the later ones the packed copy.
        for (int repeat = 0; repeat < 5; ++repeat)
        {
            Items results;
            tree.Query(area, results);
            ASSERT_EQ(results, expected) << repeat;
            ExpectBorrowedAnswersAsReferences(tree, area, expected);
        }
    };
    {
        // In the leaf (4, 4, 4, 4), on the left edge of an area that covers that leaf and not its parent.
        const auto tree = New<QuadTreeNode<LoadItem>>(Engine::Rect(0, 0, 16, 16));
        const auto line = New<LoadItem>(Engine::Rect(4, 5, 0, 1), 0);
        tree->Insert(line);
        tree->Insert(New<LoadItem>(Engine::Rect(1, 1, 1, 1), 1));
        ExpectAnswers(*tree, Engine::Rect(4, 3, 5, 6), {line});
    }
    {
        const auto tree = New<QuadTreeNode<LoadItem>>(Engine::Rect(0, 0, 16, 16));
        const auto item = New<LoadItem>(Engine::Rect(5, 5, 1, 1), 0);
        tree->Insert(item);
        // The leaf (4, 4, 4, 4) moves half out of its parent (0, 0, 8, 8), and the item with it.
        const auto leaf = tree->nodes()[0]->nodes()[3];
        ASSERT_EQ(leaf->contentList(), Items{item});
        leaf->Move(Vector2(2, 0));
        item->setRectangle(Engine::Rect(8.5f, 5, 0.5f, 0.5f));
        ExpectAnswers(*tree, Engine::Rect(8.25f, 4.5f, 1, 1), {});
        ExpectAnswers(*tree, Engine::Rect(7, 4.5f, 1.25f, 1), {});
        ExpectAnswers(*tree, Engine::Rect(0, 0, 9, 9), {item});
    }
}

/// A tree's nodes as plain values, for a walk that does not go through the tree: each node's rectangle, own items and
/// children.
struct NodeShape
{
    Engine::Rect rect;
    Items items;
    std::vector<NodeShape> children;
};

NodeShape ShapeOf(const QuadTreeNode<LoadItem>& node)
{
    NodeShape shape{.rect = node.Rect(), .items = node.contentList(), .children = {}};
    for (const auto& child : node.nodes())
    {
        shape.children.push_back(ShapeOf(*child));
    }
    return shape;
}

bool ShapeIsEmpty(const NodeShape& node)
{
    return node.items.empty() && node.children.empty();
}

void ShapeContents(const NodeShape& node, Items& results)
{
    for (const NodeShape& child : node.children)
    {
        ShapeContents(child, results);
    }
    results.insert(results.end(), node.items.begin(), node.items.end());
}

/// The region query as the nodes answer it, comparison for comparison, over the items' rectangles as they are now.
void ShapeQuery(const NodeShape& node, const Engine::Rect& area, Items& results)
{
    for (const Ref<LoadItem>& item : node.items)
    {
        const Engine::Rect rect = item->Rectangle();
        if (rect.x + rect.width > area.x && rect.x < area.x + area.width && rect.y + rect.height > area.y &&
            rect.y < area.y + area.height)
        {
            results.push_back(item);
        }
    }
    for (const NodeShape& child : node.children)
    {
        if (ShapeIsEmpty(child))
        {
            continue;
        }
        if (RectExtension::Contains(child.rect, area))
        {
            ShapeQuery(child, area, results);
        }
        else if (RectExtension::Contains(area, child.rect))
        {
            ShapeContents(child, results);
        }
        else if (area.Overlaps(child.rect))
        {
            ShapeQuery(child, area, results);
        }
    }
}

void ShapeRects(const NodeShape& node, std::vector<Engine::Rect>& rects)
{
    rects.push_back(node.rect);
    for (const NodeShape& child : node.children)
    {
        ShapeRects(child, rects);
    }
}

/// A rectangle in the node: mostly inside it with some extent, now and then on its far edge, without extent, with a
/// NaN or an infinity, or starting at -0.
Engine::Rect RectInNode(std::mt19937& random, const Engine::Rect& node, int oddOneIn)
{
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_int_distribution<int> kind(0, 5 * oddOneIn - 1);
    const float x = node.x + std::floor(unit(random) * node.width * 4.0f) / 4.0f;
    const float y = node.y + std::floor(unit(random) * node.height * 4.0f) / 4.0f;
    Engine::Rect rect(x, y, std::max(0.25f, (node.xMax() - x) * unit(random)),
                      std::max(0.25f, (node.yMax() - y) * unit(random)));
    switch (kind(random))
    {
    case 0:
        rect.setXMax(node.xMax());
        break;
    case 1:
        rect.height = 0.0f;
        break;
    case 2:
        rect.width = std::numeric_limits<float>::quiet_NaN();
        break;
    case 3:
        rect.width = std::numeric_limits<float>::infinity();
        break;
    case 4:
        rect.x = node.x == 0.0f ? -0.0f : node.x;
        break;
    default:
        break;
    }
    return rect;
}

/// A node record of a file whose children are mostly its quarters, and now and then a quarter moved half out of it,
/// its whole rectangle (so that siblings overlap), a rectangle sharing edges with another quarter or one with a NaN,
/// in counts of one to five. Its items are mostly ones insertion would keep there.
void WriteIrregularNode(CompactByteBuffer& buffer, std::mt19937& random, Items& all, const Engine::Rect& rect,
                        int depth, int oddOneIn)
{
    std::uniform_int_distribution<int> percent(0, 99);
    buffer.WriteFloat(rect.x);
    buffer.WriteFloat(rect.y);
    buffer.WriteFloat(rect.width);
    const int itemCount = percent(random) % 3;
    buffer.WriteSize(static_cast<size_t>(itemCount));
    for (int item = 0; item < itemCount; ++item)
    {
        all.push_back(New<LoadItem>(RectInNode(random, rect, oddOneIn), static_cast<std::uint32_t>(all.size())));
        buffer.WriteUint(all.back()->id);
    }
    const int shape = percent(random);
    const int childCount = depth >= 5 || shape < 20 ? 0 : shape < 80 ? 4 : 1 + shape % 5;
    buffer.WriteSize(static_cast<size_t>(childCount));
    for (int child = 0; child < childCount; ++child)
    {
        Engine::Rect childRect = QuadTreeStore<LoadItem>::Quarter(rect, static_cast<std::uint32_t>(child % 4));
        // Moved half out of the node or into a sibling's place: each child may leave its parent.
        if (percent(random) < 8)
        {
            childRect.x += childRect.width / 2.0f;
        }
        switch (percent(random) % (4 * oddOneIn))
        {
        case 1:
            childRect = rect;
            break;
        case 2:
            childRect.y += childRect.width;
            break;
        case 3:
            childRect.x = std::numeric_limits<float>::quiet_NaN();
            break;
        default:
            break;
        }
        WriteIrregularNode(buffer, random, all, childRect, depth + 1, oddOneIn);
    }
}

/// A window for a tree of the given node rectangles: mostly one of about a node's size, now and then one that is
/// exactly a node, covers one with a little to spare, lies inside one, touches an item, or has no extent, a negative
/// one, a NaN or an infinity.
Engine::Rect WindowAmong(std::mt19937& random, const std::vector<Engine::Rect>& nodes, const Items& items)
{
    std::uniform_int_distribution<size_t> pickNode(0, nodes.size() - 1);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_int_distribution<int> kind(0, 15);
    const float infinity = std::numeric_limits<float>::infinity();
    const Engine::Rect node = nodes[pickNode(random)];
    const float side = std::isfinite(node.width) ? node.width : 8.0f;
    Engine::Rect window(node.x - side / 2.0f + std::floor(unit(random) * side * 8.0f) / 4.0f,
                        node.y - side / 2.0f + std::floor(unit(random) * side * 8.0f) / 4.0f,
                        std::floor(unit(random) * side * 6.0f) / 4.0f, std::floor(unit(random) * side * 6.0f) / 4.0f);
    const Engine::Rect item =
        items.empty() ? node : items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(random)]->Rectangle();
    switch (kind(random))
    {
    case 0:
        window = node;
        break;
    case 1:
        window = {node.x - 0.25f, node.y - 0.25f, node.width + 0.5f, node.height + 0.5f};
        break;
    case 2:
        window = {node.x + 0.25f, node.y + 0.25f, node.width - 0.5f, node.height - 0.5f};
        break;
    case 3:
        window.x = item.xMax();
        break;
    case 4:
        window.setYMax(item.y);
        break;
    case 5:
        window.width = 0.0f;
        break;
    case 6:
        window.width = -window.width;
        break;
    case 7:
        window.y = std::numeric_limits<float>::quiet_NaN();
        break;
    case 8:
        window = {-infinity, -infinity, infinity, infinity};
        break;
    case 9:
        window = {node.x, node.y, infinity, infinity};
        break;
    case 10:
        window = {node.x, node.y, node.width, node.height + 0.25f};
        break;
    default:
        break;
    }
    return window;
}

// Trees read from files of irregular shape, and trees filled by insertion, queried where their nodes and items lie:
// every answer of the packed walk, small subtrees tested at once included, is the nodes' walk's answer in its order,
// before and after items' rectangles change and after the tree takes more items, moves or merges cells.
TEST(QuadTree, AnswersAsTheNodesWalkForIrregularTreesAndAnyWindow)
{
    QuadTreeNode<LoadItem>::smallestArea() = 4;
    size_t marked = 0;
    for (unsigned seed = 1; seed <= 120; ++seed)
    {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // How rarely a rectangle is odd: one that keeps a subtree from being tested at once.
        const int oddOneIn = 1 + static_cast<int>(seed % 4) * 4;
        Items all;
        Ref<CompactProbe> tree;
        if (seed % 3 != 0)
        {
            CompactByteBuffer buffer;
            WriteIrregularNode(buffer, random, all, Engine::Rect(0, 0, 64, 64), 0, oddOneIn);
            tree = New<CompactProbe>();
            const auto codec = New<ItemsById>(all);
            CompactByteBuffer read(buffer.bytes());
            tree->ReadFromFile(read, *codec);
        }
        else
        {
            tree = New<CompactProbe>(Engine::Rect(0, 0, 64, 64));
            std::uniform_int_distribution<int> count(1, 120);
            for (int index = count(random); index > 0; --index)
            {
                all.push_back(New<LoadItem>(RectInNode(random, Engine::Rect(0, 0, 64, 64), oddOneIn),
                                            static_cast<std::uint32_t>(all.size())));
                all.back()->setRectangle({all.back()->Rectangle().x, all.back()->Rectangle().y,
                                          std::min(all.back()->Rectangle().width, 6.0f),
                                          std::min(all.back()->Rectangle().height, 6.0f)});
                tree->Insert(all.back());
            }
        }
        for (int round = 0; round < 3; ++round)
        {
            SCOPED_TRACE(round);
            const NodeShape shape = ShapeOf(*tree);
            std::vector<Engine::Rect> rects;
            ShapeRects(shape, rects);
            for (int query = 0; query < 40; ++query)
            {
                const Engine::Rect area = WindowAmong(random, rects, all);
                Items expected;
                ShapeQuery(shape, area, expected);
                // The first queries walk the nodes, the later ones the packed copy.
                for (int repeat = 0; repeat < 5; ++repeat)
                {
                    Items results;
                    tree->Query(area, results);
                    ASSERT_EQ(results, expected) << area.ToString();
                    ExpectBorrowedAnswersAsReferences(*tree, area, expected);
                }
            }
            marked += tree->MarkedWholeNodes();
            if (round == 0)
            {
                // Some items move within their nodes or out of them, so that the boxes are made again.
                for (size_t index = seed % 4; index < all.size(); index += 4)
                {
                    const Engine::Rect rect = all[index]->Rectangle();
                    all[index]->setRectangle({rect.x + 0.5f, rect.y, rect.width, rect.height});
                }
            }
            else if (seed % 3 == 0)
            {
                for (int index = 0; index < 3; ++index)
                {
                    all.push_back(New<LoadItem>(RectInNode(random, Engine::Rect(0, 0, 16, 16), oddOneIn),
                                                static_cast<std::uint32_t>(all.size())));
                    tree->Insert(all.back());
                }
            }
            else if (seed % 2 == 0)
            {
                tree->Move(Vector2(0.25f, -0.5f));
            }
            else
            {
                tree->MergeTiledCells(1);
            }
        }
    }
    EXPECT_GT(marked, 0U);
    QuadTreeNode<LoadItem>::smallestArea() = 16;
}

} // namespace
} // namespace Palomir::SceneSystem::Quadtree::Tests
