/*
 * Checks the quadtree containers by storing small rectangles in them and comparing what
 * insertions, queries, moves, merges, resets and file reads give back. Fixed cases come first in
 * each area, and two randomised tests compare the trees with slower reference versions: PlainQuery
 * walks the real nodes, while ModelNode rebuilds the placement rules on its own. Result order is
 * part of most comparisons, so the reference versions must visit items and children in the same
 * order as the trees. The split threshold, smallestArea, is static state shared by the nodes, so a
 * test that assigns it changes how trees split from then on. The reveal-once tests add a second
 * kind of state: frozen items are withheld from queries, and nodes remember when nothing below
 * them is left to give.
 */
#include "Base/Errors.h"
#include "SceneSystem/Tests/QuadTree/LoadItem.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <limits>
#include <random>

namespace Palomir::SceneSystem::Quadtree
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Items = std::vector<Ref<LoadItem>>;

// Coordinates are a corner plus a size, not two corners. The id is the data that merging compares
// and the codec stores; tests that need neither leave it at 0.
Ref<LoadItem> Item(float x, float y, float width, float height, std::uint32_t id = 0)
{
    return New<LoadItem>(Engine::Rect(x, y, width, height), id);
}

TEST(QuadTree, KeepsEachItemInTheDeepestNodeThatHoldsItUpperEdgesExcluded)
{
    const auto treeRef = New<QuadTree<LoadItem>>(Engine::Rect(0, 0, 500, 500));
    auto& tree = *treeRef;
    // The item ends at 490 + 10 = 500, which is the tree's own right edge. Upper edges are
    // excluded, so the root refuses it and Insert drops it without an error; the count of 0 below
    // is the only sign.
    tree.Insert(Item(490, 10, 10, 10)); // reaches the right edge
    tree.Insert(Item(0, 0, 500, 500));
    EXPECT_EQ(tree.Count(), 0);

    // It ends at 490 and 20, inside the child (250, 0, 250, 250), so it leaves the root. The next
    // item ends exactly at 250, the excluded edge of the first child, so no child can hold it and
    // it stays in the root's own list.
    const auto stored = Item(480, 10, 10, 10);
    const auto onChildEdge = Item(0, 0, 250, 250);
    tree.Insert(stored);
    tree.Insert(onChildEdge);
    EXPECT_EQ(tree.Count(), 2);
    EXPECT_THAT(tree.root()->contentList(), ElementsAre(onChildEdge));
    // An assertion that stops the test, because the lines after it index into the list.
    ASSERT_EQ(tree.root()->nodes().size(), 4U);
    // The children run (xMin, yMin), (xMin, yMin + h/2), (xMin + w/2, yMin), (xMin + w/2, yMin + h/2).
    EXPECT_EQ(tree.root()->nodes()[1]->Rect(), Engine::Rect(0, 250, 250, 250));
    EXPECT_EQ(tree.root()->nodes()[2]->Count(), 1);
}

TEST(QuadTree, NodesNoLargerThanTheSmallestAreaDoNotSplit)
{
    // The area is 4 × 4 = 16, which does not exceed the threshold in force, so both items stay in
    // the node's own list although each would fit a 2 × 2 quarter.
    const auto smallRef = New<QuadTreeNode<LoadItem>>(Engine::Rect(0, 0, 4, 4));
    auto& small = *smallRef;
    small.Insert(Item(0, 0, 1, 1));
    small.Insert(Item(2, 2, 1, 1));
    EXPECT_THAT(small.nodes(), IsEmpty());
    EXPECT_EQ(small.contentList().size(), 2U);

    // One unit wider gives 5 × 4 = 20, just above the threshold, and a single insertion is enough
    // to create all four children.
    const auto widerRef = New<QuadTreeNode<LoadItem>>(Engine::Rect(0, 0, 5, 4));

    auto& wider = *widerRef;
    wider.Insert(Item(0, 0, 1, 1));
    EXPECT_EQ(wider.nodes().size(), 4U);

    // The comparison is strict: with the threshold at 20, a node of area 20 no longer splits. The
    // new value holds for nodes used after this line, which is why a fresh node repeats the same
    // insertion.
    QuadTreeNode<LoadItem>::smallestArea() = 20;
    const auto nowRef = New<QuadTreeNode<LoadItem>>(Engine::Rect(0, 0, 5, 4));
    auto& now = *nowRef;
    now.Insert(Item(0, 0, 1, 1));
    EXPECT_THAT(now.nodes(), IsEmpty());
}

TEST(QuadTree, QueriesSkipTouchingItemsAndTakeCoveredChildrenWhole)
{
    const auto treeRef = New<QuadTree<LoadItem>>(Engine::Rect(0, 0, 500, 500));
    auto& tree = *treeRef;
    const auto left = Item(100, 100, 10, 10);
    const auto flat = Item(300, 10, 0, 0); // overlaps nothing, but lies in the lower-right child
    const auto far = Item(400, 400, 20, 20);
    for (const auto& item : {left, flat, far})
    {
        tree.Insert(item);
    }

    Items results;
    // The item spans 100 to 110 and the area starts at 110, so they share an edge but no surface,
    // which does not count as overlap.
    tree.Query({110, 100, 10, 10}, results); // touches `left` on its right edge
    EXPECT_THAT(results, IsEmpty());
    tree.Query({105, 105, 1, 1}, results);
    tree.Query({105, 105, 1, 1}, results);
    EXPECT_THAT(results, ElementsAre(left, left)); // appended, never cleared

    results.clear();
    // The area runs from 240 to 510 and from -10 to 260, strictly around the child (250, 0, 250,
    // 250). That child is handed over whole without testing its items, so the zero-sized item
    // appears although no overlap test would accept it. The area also reaches the child at (250,
    // 250), but there the far item is tested and rejected.
    tree.Query({240, -10, 270, 270}, results); // covers the whole lower-right child
    EXPECT_THAT(results, ElementsAre(flat));

    results.clear();
    // Points follow the same half-open rule as rectangles: x = 110 is the item's excluded right
    // edge, while x = 100 is its included left edge.
    tree.root()->Contains({110, 105}, results);
    EXPECT_THAT(results, IsEmpty());
    tree.root()->Contains({100, 105}, results);
    EXPECT_THAT(results, ElementsAre(left));
}

TEST(QuadTree, MoveShiftsTheNodesButNotTheItems)
{
    const auto treeRef = New<QuadTree<LoadItem>>(Engine::Rect(0, 0, 100, 100));
    auto& tree = *treeRef;
    const auto item = Item(10, 10, 5, 5);
    tree.Insert(item);
    // Shifts the rectangles of the nodes down through the tree and leaves those of the items
    // alone, so a caller that wants the contents to follow must move the items itself.
    tree.Move({1000, 0});
    EXPECT_EQ(tree.Rect(), Engine::Rect(1000, 0, 100, 100));
    EXPECT_EQ(tree.root()->nodes()[0]->Rect().x, 1000.0f);
    EXPECT_EQ(item->Rectangle().x, 10.0f);

    Items results;
    // The area reaches the moved node that stores the item, but the item still says x = 10 to 15,
    // so its own overlap test fails. Nodes decide where to look; items decide whether they match.
    tree.Query({1005, 5, 20, 20}, results);
    EXPECT_THAT(results, IsEmpty());
}

TEST(QuadTree, QueriesTestTheRectangleAnItemHasNowInTheNodeItWasStoredIn)
{
    const auto treeRef = New<QuadTreeOnce<LoadItem>>(Engine::Rect(0, 0, 64, 64));
    auto& tree = *treeRef;
    // It spans 10 to 14, so it settles in the 8 × 8 cell that starts at (8, 8): the next split, at
    // 12, cuts through it. The queries below are chosen to reach or miss that cell.
    const auto item = Item(10, 10, 4, 4);
    tree.Insert(item);

    Items results;
    tree.Query({8, 8, 8, 8}, results);
    EXPECT_THAT(results, ElementsAre(item));

    // It stays in the node chosen at insertion, but that node now tests its new rectangle.
    item->setRectangle({12, 12, 0.5f, 0.5f});
    results.clear();
    // The area 8 to 11 enters the item's cell but misses its new place at 12 to 12.5. The
    // following query, 11 to 13, meets it.
    tree.Query({8, 8, 3, 3}, results);
    EXPECT_THAT(results, IsEmpty());
    tree.Query({11, 11, 2, 2}, results);
    EXPECT_THAT(results, ElementsAre(item));
    results.clear();
    tree.root()->Contains({10.5f, 10.5f}, results);
    EXPECT_THAT(results, IsEmpty());
    tree.root()->Contains({12.25f, 12.25f}, results);
    EXPECT_THAT(results, ElementsAre(item));

    // A query that does not reach its node does not find it wherever its rectangle went.
    item->setRectangle({50, 50, 2, 2});
    results.clear();
    // The area 48 to 56 surrounds the item's present rectangle, yet the search is led by node
    // rectangles and does not enter the cell at (8, 8). An item that moves far has to be stored
    // again to be found.
    tree.Query({48, 48, 8, 8}, results);
    EXPECT_THAT(results, IsEmpty());
}

TEST(QuadTree, AnInfiniteTreeKeepsItsItemsWithoutSplittingForEver)
{
    const float infinity = std::numeric_limits<float>::infinity();
    // Half of infinity is infinity, so the first child would have the same rectangle as its parent
    // and the item would fit one level deeper without end. A rule that looks at the area alone
    // cannot stop this.
    const auto tree = New<QuadTree<LoadItem>>(Engine::Rect(0, 0, infinity, infinity));
    const auto item = Item(10, 10, 4, 4);
    tree->Insert(item);
    EXPECT_EQ(tree->Count(), 1);
    Items results;
    tree->Query({0, 0, 100, 100}, results);
    EXPECT_THAT(results, ElementsAre(item));

    // Infinite one way only, the tree still ends where the other side runs out.
    const auto wide = New<QuadTree<LoadItem>>(Engine::Rect(0, 0, infinity, 64));
    wide->Insert(item);
    results.clear();
    wide->Query({0, 0, 100, 100}, results);
    EXPECT_THAT(results, ElementsAre(item));
}

/// An item whose reset stores more items in the node that holds it, as game code may.
class GrowingItem : public LoadItem
{
public:
    // The item is given its node before it is stored there, so creating it inserts nothing; the
    // test stores it in a separate step.
    GrowingItem(Engine::Rect rect, QuadTreeNode<LoadItem>& node) : LoadItem(rect), m_Node(&node) {}

    void ResetData() override
    {
        LoadItem::ResetData();
        // The additions are plain LoadItem objects, so resetting them in the same walk adds
        // nothing further. Going from 2 entries to 18 is meant to outgrow the list's storage,
        // which would break a walk that kept iterators or references across the call.
        for (int index = 0; index < 16; ++index)
        {
            m_Node->Insert(New<LoadItem>(Rectangle()));
        }
    }

private:
    // A plain back pointer that keeps nothing alive: the node must still exist whenever ResetData
    // runs.
    QuadTreeNode<LoadItem>* m_Node;
};

TEST(QuadTree, ItemsThatStoreMoreItemsWhileTheNodeWalksItsListAreSafe)
{
    const auto leaf = New<QuadTreeNodeOnce<LoadItem>>(Engine::Rect(0, 0, 4, 4));
    const auto growing = New<GrowingItem>(Engine::Rect(1, 1, 1, 1), *leaf);
    leaf->Insert(growing);
    leaf->Insert(Item(2, 2, 1, 1));
    // The first item inserts 16 more into the list being walked. The 2 stored before and those 16
    // give the 18 expected below, so none may be lost or added twice.
    leaf->Reset();
    EXPECT_EQ(leaf->Count(), 18);

    // Asking an item whether it is frozen runs none of its code, so the walks see the list as the reset left it.
    Items results;
    leaf->SubTreeContents(results);
    EXPECT_EQ(results.front(), growing);
    results.clear();
    leaf->Query({0, 0, 4, 4}, results);
    EXPECT_EQ(results.front(), growing);
}

TEST(QuadTree, QueriesAllocateNothingWhileAnItemMovesEveryFrame)
{
    const auto tree = New<QuadTreeOnce<LoadItem>>(Engine::Rect(0, 0, 64, 64));
    Items all;
    for (int index = 0; index < 60; ++index)
    {
        // Each item spans 31 to 33 vertically and so crosses the root's middle line at 32. No
        // child can hold it, and all 60 gather in the root's list, which makes every query below
        // work on one long list.
        all.push_back(Item(static_cast<float>(index), 31.0f, 2.0f, 2.0f));
        tree->Insert(all.back());
    }
    const auto moving = all[30];
    Items results;
    // Room for the largest possible answer is taken before counting starts. clear() keeps a
    // vector's capacity, so no allocation counted later can come from the result list.
    results.reserve(all.size());
    // A first query outside the counted stretch, so that anything a node sets up once on first use
    // is not charged to the frames.
    tree->Query({0, 0, 64, 64}, results);

    const TestSupport::AllocationCounter allocations;
    for (int frame = 0; frame < 20; ++frame)
    {
        // The rectangle changes before each query, so an answer prepared for the previous frame
        // cannot simply be reused.
        moving->setRectangle({30.0f + 0.01f * static_cast<float>(frame), 31.0f, 2.0f, 2.0f});
        results.clear();
        tree->Query({20, 20, 24, 24}, results);
    }
    EXPECT_EQ(allocations.count(), 0U);
    // Guards against a hollow pass: a query that found nothing would allocate nothing either.
    EXPECT_FALSE(results.empty());
}

/// The query of a region quadtree as written out: every own item tested, then the children.
void PlainQuery(QuadTreeNode<LoadItem>& node, const Engine::Rect& area, Items& results)
{
    for (const auto& item : node.contentList())
    {
        if (area.Overlaps(item->Rectangle()))
        {
            results.push_back(item);
        }
    }
    for (const auto& child : node.nodes())
    {
        if (child->IsEmpty())
        {
            continue;
        }
        if (RectExtension::Contains(child->Rect(), area))
        {
            PlainQuery(*child, area, results);
        }
        else if (RectExtension::Contains(area, child->Rect()))
        {
            // A fully covered child gives up its whole subtree untested. Testing here instead
            // would change the answer for zero-sized items and for items whose rectangles have
            // moved since insertion.
            child->SubTreeContents(results);
        }
        else if (area.Overlaps(child->Rect()))
        {
            PlainQuery(*child, area, results);
        }
    }
}

TEST(QuadTree, QueriesAnswerAsTestingEveryItemInListOrder)
{
    // The fixed seed keeps the sequence of numbers the same from run to run, so a failing area can
    // be met again.
    std::mt19937 random(7);
    // The range reaches past the tree on both sides, so some items are refused at insertion and
    // some areas lie partly or wholly outside.
    std::uniform_real_distribution<float> place(-8.0f, 72.0f);
    std::uniform_real_distribution<float> size(0.0f, 20.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The two thresholds give opposite shapes. With 16, the root of 64 × 64 can split down to
    // cells of 4 × 4. With 4096 it does not split at all, as 64 × 64 = 4096 is not greater, and
    // every accepted item sits in one list.
    for (const int smallestArea : {16, 4096})
    {
        QuadTreeNode<LoadItem>::smallestArea() = smallestArea;
        const auto tree = New<QuadTree<LoadItem>>(Engine::Rect(0, 0, 64, 64));
        Items items;
        for (int index = 0; index < 400; ++index)
        {
            items.push_back(Item(place(random), place(random), size(random), size(random)));
            tree->Insert(items.back());
        }
        // Corners, edges and the middle lines of the nodes, and rectangles no query can overlap.
        for (const Engine::Rect& rect : std::initializer_list<Engine::Rect>{
                 {32, 0, 1, 1}, {31, 31, 2, 2}, {0, 0, 32, 32}, {16, 16, 0, 0}, {1, 1, nan, 1}, {2, 2, infinity, 1}})
        {
            items.push_back(New<LoadItem>(rect));
            tree->Insert(items.back());
        }
        // The last two areas probe comparisons that fail: one starts at NaN, and the other has a
        // far edge of -infinity + infinity, which is NaN as well. Expected and actual answers must
        // still agree.
        std::vector<Engine::Rect> areas{{0, 0, 64, 64},    {32, 32, 1, 1}, {31.5f, 0, 1, 64},
                                        {0, 31.5f, 64, 1}, {nan, 0, 8, 8}, {-infinity, -infinity, infinity, infinity}};
        for (int index = 0; index < 200; ++index)
        {
            areas.emplace_back(place(random), place(random), size(random), size(random));
        }
        // The first round queries rectangles as inserted. The second follows the changes made to
        // every third item, and would expose a node that went on testing a rectangle remembered
        // from insertion.
        for (int round = 0; round < 2; ++round)
        {
            for (const Engine::Rect& area : areas)
            {
                Items expected;
                PlainQuery(*tree->root(), area, expected);
                Items results;
                tree->Query(area, results);
                EXPECT_EQ(results, expected) << area.ToString();
            }
            // The same after rectangles change under the tree.
            for (size_t index = 0; index < items.size(); index += 3)
            {
                items[index]->setRectangle({place(random), place(random), size(random), size(random)});
            }
        }
    }
    // The threshold outlives this test. Left at 4096, it would keep a later tree of 64 × 64 or
    // smaller from splitting.
    QuadTreeNode<LoadItem>::smallestArea() = 16;
}

/// The tree as its rules read, kept apart from the nodes: which items a node keeps, by index, and its four children.
struct ModelNode
{
    Engine::Rect rect;
    // Positions in the list of items that the test passes to the searches, in insertion order, so
    // the model reads an item's current rectangle there and keeps no copy.
    std::vector<size_t> items;
    // Empty until the node splits, then exactly four. A vector may be declared with the type still
    // being defined since C++17.
    std::vector<ModelNode> children;

    // A split node does not count as empty. That loses nothing, since a split happens only while
    // storing an item, which ends up in this node or below it.
    bool IsEmpty() const { return items.empty() && children.empty(); }

    void Insert(size_t index, const Engine::Rect& itemRect)
    {
        if (!RectExtension::Contains(rect, itemRect))
        {
            return;
        }
        // The split comes before the search for a child, so a node above the threshold gets its
        // children even when the new item fits none of them and stays here. For example, an item
        // from 63 to 65 in a root of 128 × 128 splits the root and remains in it.
        if (children.empty() && rect.width * rect.height > static_cast<float>(QuadTreeNode<LoadItem>::smallestArea()))
        {
            const float w = rect.width / 2;
            const float h = rect.height / 2;
            // The order is part of the contract: down the left side, then down the right. It fixes
            // the order of results, so changing it would make the comparisons with the real trees
            // fail.
            for (const Engine::Rect& child :
                 {Engine::Rect(rect.x, rect.y, w, h), Engine::Rect(rect.x, rect.y + h, w, h),
                  Engine::Rect(rect.x + w, rect.y, w, h), Engine::Rect(rect.x + w, rect.y + h, w, h)})
            {
                children.push_back({child, {}, {}});
            }
        }
        for (ModelNode& child : children)
        {
            // The halves share a middle line but exclude their upper edges, so an item that
            // touches or crosses that line from below is held by neither half and falls through to
            // this node's own list.
            if (RectExtension::Contains(child.rect, itemRect))
            {
                child.Insert(index, itemRect);
                return;
            }
        }
        items.push_back(index);
    }

    // Adds the offset to the corner of this node and of those below it. The items are not touched,
    // so their stored positions and their nodes can drift apart, as in the real trees.
    void Move(Vector2 offset)
    {
        rect.x += offset.x;
        rect.y += offset.y;
        for (ModelNode& child : children)
        {
            child.Move(offset);
        }
    }

    // Collects children first and own items last, the reverse of Query. A covered subtree
    // therefore comes back in a different order from one that is searched, and the comparison by
    // order depends on keeping both.
    void Whole(std::vector<size_t>& results) const
    {
        for (const ModelNode& child : children)
        {
            child.Whole(results);
        }
        results.insert(results.end(), items.begin(), items.end());
    }

    // Own items are tested without first checking the area against this node. For the root this
    // means that an item which has moved outside the tree can still be found there.
    void Query(const Engine::Rect& area, const Items& all, std::vector<size_t>& results) const
    {
        for (const size_t index : items)
        {
            if (area.Overlaps(all[index]->Rectangle()))
            {
                results.push_back(index);
            }
        }
        for (const ModelNode& child : children)
        {
            // Left without a body on purpose: an empty child is taken out here, before its
            // rectangle is compared with the area.
            if (child.IsEmpty())
            {
            }
            else if (RectExtension::Contains(child.rect, area))
            {
                child.Query(area, all, results);
            }
            else if (RectExtension::Contains(area, child.rect))
            {
                child.Whole(results);
            }
            else if (area.Overlaps(child.rect))
            {
                child.Query(area, all, results);
            }
        }
    }

    // Node rectangles steer the descent and current item rectangles decide the match, so an item
    // that has left its node's rectangle is missed by a point that leads elsewhere.
    void Contains(Vector2 point, const Items& all, std::vector<size_t>& results) const
    {
        for (const size_t index : items)
        {
            if (all[index]->Rectangle().Contains(point))
            {
                results.push_back(index);
            }
        }
        for (const ModelNode& child : children)
        {
            if (!child.IsEmpty() && child.rect.Contains(point))
            {
                child.Contains(point, all, results);
            }
        }
    }
};

// Turns the model's positions into items, keeping their order. With unfrozenOnly it reads the
// frozen state at the moment of the call, so it has to run before the consumer's freezing changes
// that state.
Items Pick(const Items& all, const std::vector<size_t>& indices, bool unfrozenOnly = false)
{
    Items picked;
    for (const size_t index : indices)
    {
        if (!unfrozenOnly || !all[index]->isFreezed())
        {
            picked.push_back(all[index]);
        }
    }
    return picked;
}

TEST(QuadTree, BothTreesAnswerAsTheirRulesReadOverInsertsMovesAndQueries)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-10.0f, 140.0f);
    std::uniform_real_distribution<float> size(0.0f, 12.0f);
    std::uniform_real_distribution<float> window(0.0f, 60.0f);
    std::uniform_real_distribution<float> shift(-3.0f, 3.0f);
    std::bernoulli_distribution freezes(0.5);
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    const Engine::Rect whole(0, 0, 128, 128);
    const auto tree = New<QuadTree<LoadItem>>(whole);
    // Both trees store the same item objects. Freezing one for this tree leaves the plain tree's
    // answers unchanged, because the plain tree is expected to return frozen items too.
    const auto once = New<QuadTreeOnce<LoadItem>>(whole);
    ModelNode model{whole, {}, {}};
    Items all;
    for (int round = 0; round < 40; ++round)
    {
        for (int insert = 0; insert < 50; ++insert)
        {
            all.push_back(Item(place(random), place(random), size(random), size(random)));
            tree->Insert(all.back());
            once->Insert(all.back());
            // The position of the item just appended. The model applies its own containment check,
            // so an item refused by the trees should be dropped here as well.
            model.Insert(all.size() - 1, all.back()->Rectangle());
        }
        // Items move under the trees and stay in the nodes they were stored in; now and then the trees move too.
        for (size_t index = round % 7; index < all.size(); index += 7)
        {
            const Engine::Rect was = all[index]->Rectangle();
            all[index]->setRectangle({was.x + shift(random), was.y + shift(random), was.width, was.height});
        }
        // Happens in rounds 9, 19, 29 and 39. The three structures must get the same offset,
        // otherwise their searches would enter different nodes.
        if (round % 10 == 9)
        {
            const Vector2 offset(shift(random), shift(random));
            tree->Move(offset);
            once->Move(offset);
            model.Move(offset);
        }
        for (int query = 0; query < 20; ++query)
        {
            const float side = window(random);
            // Every fourth area is three times as wide as it is high, so queries are not limited
            // to squares.
            const Engine::Rect area(place(random), place(random), side, query % 4 == 0 ? side / 3 : side);
            std::vector<size_t> expected;
            model.Query(area, all, expected);
            Items results;
            tree->Query(area, results);
            // Stops at the first mismatch, as a wrong answer would also upset the freezing that
            // later queries build on.
            ASSERT_EQ(results, Pick(all, expected)) << area.ToString();

            // The reveal-once tree hands out the same items less those its consumer has frozen, which it freezes in
            // turn about half the time.
            Items handed;
            once->Query(area, handed);
            ASSERT_EQ(handed, Pick(all, expected, true)) << area.ToString();
            for (const Ref<LoadItem>& item : handed)
            {
                if (freezes(random))
                {
                    item->Freeze();
                }
                else
                {
                    // Items handed out were not frozen, so this branch leaves them available to
                    // later queries. Items already frozen are not thawed here; that is left to
                    // Reset, which also wakes the nodes.
                    item->Thaw();
                }
            }

            const Vector2 point(place(random), place(random));
            std::vector<size_t> holding;
            model.Contains(point, all, holding);
            Items found;
            tree->root()->Contains(point, found);
            ASSERT_EQ(found, Pick(all, holding));
        }
        if (round % 8 == 7)
        {
            // In rounds 7, 15, 23, 31 and 39 the frozen items become available again. The model
            // needs no matching step, because Pick reads the state from the items themselves.
            once->Reset();
        }
        // Freezing must not affect the count: both trees hold the same items whatever has been
        // handed out.
        ASSERT_EQ(tree->Count(), once->Count());
    }
}

TEST(QuadTree, MergesOnlyCellsWhoseChildrenHoldNothing)
{
    const auto treeRef = New<QuadTree<LoadItem>>(Engine::Rect(0, 0, 16, 16));
    auto& tree = *treeRef;
    const auto large = Item(0, 0, 6, 6, 1); // stays in the 8 × 8 child
    const auto small = Item(1, 1, 1, 1, 1); // goes down to its 4 × 4 child
    tree.Insert(large);
    tree.Insert(small);
    ASSERT_EQ(tree.root()->nodes()[0]->contentList().size(), 1U);

    // The 8 × 8 cell holds one item but its child holds another: it must not merge and drop that child.
    EXPECT_FALSE(tree.root()->MergeTiledCells(1));
    EXPECT_EQ(tree.Count(), 2);
    // Its child merged instead: the item moved up, stretched over the 4 × 4 cell.
    EXPECT_THAT(tree.root()->nodes()[0]->contentList(), UnorderedElementsAre(large, small));
    // Merging rewrites the rectangle of the surviving item itself, from 1 × 1 to the full cell, so
    // other holders of that item see the new size.
    EXPECT_EQ(small->Rectangle(), Engine::Rect(0, 0, 4, 4));
    // The merged cell is removed from its parent's list. After a merge a node may have fewer than
    // four children, and an index no longer tells which quarter a child covers.
    EXPECT_EQ(tree.root()->nodes()[0]->nodes().size(), 3U);

    // Four items of the same data in one cell merge into the cell's rectangle; different data does not.
    QuadTreeNode<LoadItem>::smallestArea() = 64;
    const auto cellRef = New<QuadTreeNode<LoadItem>>(Engine::Rect(0, 0, 8, 8));
    auto& cell = *cellRef;
    const auto mixedRef = New<QuadTreeNode<LoadItem>>(Engine::Rect(0, 0, 8, 8));
    auto& mixed = *mixedRef;
    const auto first = Item(0, 0, 1, 1, 7);
    for (const auto& item : {first, Item(5, 0, 1, 1, 7), Item(0, 5, 1, 1, 7), Item(5, 5, 1, 1, 7)})
    {
        cell.Insert(item);
        // The mixed cell gets an item of its own with id 8 in place of the first; the other three
        // are shared by both cells. That one difference is enough to refuse the merge.
        mixed.Insert(item == first ? Item(0, 0, 1, 1, 8) : item);
    }
    EXPECT_FALSE(mixed.MergeTiledCells(4));
    EXPECT_EQ(mixed.contentList().size(), 4U);
    EXPECT_TRUE(cell.MergeTiledCells(4));
    EXPECT_THAT(cell.contentList(), ElementsAre(first));
    EXPECT_EQ(first->Rectangle(), Engine::Rect(0, 0, 8, 8));
}

TEST(QuadTree, FileRoundTripComesBackSquareWithItsItems)
{
    const TestSupport::TemporaryFolder folder;
    const auto codecRef = New<LoadItemCodec<QuadTreeNode<LoadItem>>>();
    auto& codec = *codecRef;
    // A node's record holds a corner and one side length, taken from the width. The 400 × 500 tree
    // therefore comes back as 400 × 400, while the square one returns unchanged.
    for (const auto& [width, readSide] : {std::pair(500.0f, 500.0f), std::pair(400.0f, 400.0f)})
    {
        const auto treeRef = New<QuadTree<LoadItem>>(Engine::Rect(0, 0, width, 500));
        auto& tree = *treeRef;
        tree.Insert(Item(10, 20, 4, 4, 3));
        tree.Insert(Item(100, 100, 150, 150, 4));
        const std::string path = folder.PathOf("deep/QuadTreeOnceBuilderData.bytes");
        tree.WriteToFile(path, codec);

        const auto readRef = New<QuadTree<LoadItem>>(Engine::Rect(0, 0, 1, 1));

        auto& read = *readRef;
        read.ReadFromFile(File::ReadAllBytes(path), codec);
        EXPECT_EQ(read.Rect(), Engine::Rect(0, 0, width, readSide));
        EXPECT_EQ(read.Count(), 2);
        Items results;
        read.Query({0, 0, 300, 300}, results);
        ASSERT_EQ(results.size(), 2U);
        // The larger item ends at 250, too far for any child in either tree, so it stays in the
        // root and is listed first. The small one lies deeper and follows as the second result.
        EXPECT_EQ(results[1]->id, 3U);
        EXPECT_EQ(results[1]->Rectangle(), Engine::Rect(10, 20, 4, 4));
        EXPECT_EQ(read.root()->nodes()[0]->Rect(), Engine::Rect(0, 0, width / 2, width / 2));
    }
}

TEST(QuadTree, NodesReadFromAFileOwnTheirListsSoInsertionReachesNoSharedOne)
{
    const auto codecRef = New<LoadItemCodec<QuadTreeNode<LoadItem>>>();
    auto& codec = *codecRef;
    const auto writtenRef = New<QuadTree<LoadItem>>(Engine::Rect(0, 0, 64, 64));
    auto& written = *writtenRef;
    written.Insert(Item(1, 1, 1, 1));
    CompactByteBuffer buffer;
    written.WriteToFile(buffer, codec);

    const auto readRef = New<QuadTree<LoadItem>>(Engine::Rect(0, 0, 1, 1));

    auto& read = *readRef;
    read.ReadFromFile(buffer, codec);
    // Both insertions go to cells that held nothing when the tree was written. If such a cell used
    // the common empty list directly, the new item would appear in every other node that shares
    // it; the last two checks look for that.
    read.Insert(Item(40, 40, 1, 1));
    read.Insert(Item(17, 1, 1, 1));
    EXPECT_EQ(read.Count(), 3);
    EXPECT_THAT(QuadTreeNode<LoadItem>::emptyContentList(), IsEmpty());
    EXPECT_THAT(QuadTreeNode<LoadItem>::emptyNodeList(), IsEmpty());
}

/// A tree record whose nodes nest `depth` levels below the root, each with one child.
Bytes NestedFile(int depth)
{
    CompactByteBuffer buffer;
    // Level 0 writes the tree's own header, which has a corner and a side but no counts. Levels 1
    // to depth + 1 are nodes without items, each announcing one child except the last. A depth of
    // 2 thus gives a header followed by a root, a child and a grandchild.
    for (int level = 0; level <= depth + 1; ++level)
    {
        buffer.WriteFloat(0);
        buffer.WriteFloat(0);
        buffer.WriteFloat(1);
        if (level > 0)
        {
            buffer.WriteSize(0);
            buffer.WriteSize(level <= depth ? 1 : 0);
        }
    }
    return buffer.bytes();
}

TEST(QuadTree, DamagedFilesRaiseFormatErrors)
{
    const auto codecRef = New<LoadItemCodec<QuadTreeNode<LoadItem>>>();
    auto& codec = *codecRef;
    const auto treeRef = New<QuadTree<LoadItem>>(Engine::Rect(0, 0, 1, 1));
    auto& tree = *treeRef;
    // Nesting of 64 levels below the root is accepted and 65 is refused. The record with 10,000
    // levels must meet the same limit and raise the same error, not run out of stack.
    EXPECT_NO_THROW(tree.ReadFromFile(NestedFile(64), codec));
    EXPECT_THROW(tree.ReadFromFile(NestedFile(65), codec), FormatError);
    EXPECT_THROW(tree.ReadFromFile(NestedFile(10'000), codec), FormatError);

    CompactByteBuffer items;
    // The first three numbers are the tree's header and the next three are the root node.
    for (const float value : {0.0f, 0.0f, 8.0f, 0.0f, 0.0f, 8.0f})
    {
        items.WriteFloat(value);
    }
    // Announces a million items with no bytes behind them. The mismatch must surface as a format
    // error, as must the four announced children missing from the next record.
    items.WriteSize(1'000'000);
    EXPECT_THROW(tree.ReadFromFile(items.bytes(), codec), FormatError);

    CompactByteBuffer children;
    for (const float value : {0.0f, 0.0f, 8.0f, 0.0f, 0.0f, 8.0f})
    {
        children.WriteFloat(value);
    }
    children.WriteSize(0);
    children.WriteSize(4);
    EXPECT_THROW(tree.ReadFromFile(children.bytes(), codec), FormatError);

    // Three children, the second cut off in its item: the root keeps the two it began to read.
    CompactByteBuffer cut;
    for (const float value : {0.0f, 0.0f, 8.0f, 0.0f, 0.0f, 8.0f})
    {
        cut.WriteFloat(value);
    }
    cut.WriteSize(0);
    cut.WriteSize(3);
    for (const float value : {0.0f, 0.0f, 4.0f})
    {
        cut.WriteFloat(value);
    }
    cut.WriteSize(2);
    for (std::uint32_t id = 1; id <= 2; ++id)
    {
        cut.WriteUint(id);
        cut.WriteFloat(1.0f);
        cut.WriteFloat(1.0f);
        cut.WriteFloat(1.0f);
    }
    cut.WriteSize(0);
    for (const float value : {4.0f, 0.0f, 4.0f})
    {
        cut.WriteFloat(value);
    }
    cut.WriteSize(1);
    cut.WriteUint(3);
    cut.WriteFloat(5.0f);
    // The data ends after the x of item 3. The failed read still replaces the tree's contents: the
    // first child keeps its two items, the second keeps its rectangle but not the unfinished item,
    // and the third was not begun, which gives a count of 2.
    EXPECT_THROW(tree.ReadFromFile(cut.bytes(), codec), FormatError);
    ASSERT_EQ(tree.root()->nodes().size(), 2U);
    EXPECT_EQ(tree.root()->nodes()[0]->contentList().size(), 2U);
    EXPECT_EQ(tree.root()->nodes()[1]->Rect(), Engine::Rect(4, 0, 4, 4));
    EXPECT_EQ(tree.Count(), 2);
}

TEST(QuadTreeOnce, HandsOutEachItemUntilItsConsumerFreezesIt)
{
    const auto treeRef = New<QuadTreeOnce<LoadItem>>(Engine::Rect(0, 0, 64, 64));
    auto& tree = *treeRef;
    const auto item = Item(1, 1, 2, 2);
    const auto other = Item(40, 40, 2, 2);
    tree.Insert(item);
    tree.Insert(other);

    Items results;
    tree.Query({0, 0, 8, 8}, results);
    // Being returned does not use an item up: the same query gives it again until the consumer
    // freezes it.
    tree.Query({0, 0, 8, 8}, results);
    EXPECT_THAT(results, ElementsAre(item, item));
    EXPECT_EQ(tree.lastQueryRect(), Engine::Rect(0, 0, 8, 8));

    // A query covering a whole child hands over its unfrozen items untested; Contains and Count see frozen ones.
    item->Freeze();
    results.clear();
    // The area spans 31 to 65, strictly around the child that covers 32 to 64, so the second item
    // comes from a whole subtree. The next query reaches the first item, which is frozen and is
    // left out.
    tree.Query({31, 31, 34, 34}, results);
    tree.Query({0, 0, 8, 8}, results);
    EXPECT_THAT(results, ElementsAre(other));
    results.clear();
    tree.root()->Contains({1.5f, 1.5f}, results);
    EXPECT_THAT(results, ElementsAre(item));
    EXPECT_EQ(tree.Count(), 2);

    // Thaws the items as well as the nodes, so the full query afterwards returns both again.
    tree.Reset();
    EXPECT_FALSE(item->isFreezed());
    results.clear();
    tree.Query({0, 0, 64, 64}, results);
    EXPECT_THAT(results, UnorderedElementsAre(item, other));
}

TEST(QuadTreeOnce, ANodeLearnsFromQueriesThatAllBelowItIsFrozenAndIsThenSkipped)
{
    const auto emptyRef = New<QuadTreeNodeOnce<LoadItem>>(Engine::Rect(0, 0, 4, 4));
    Items results;
    // With no items and no children there is nothing left to hand out, so one query is enough for
    // the node to mark itself frozen.
    emptyRef->Query({0, 0, 1, 1}, results);
    EXPECT_TRUE(emptyRef->IsFreezed());

    // 8 × 8 splits into four 4 × 4 leaves.
    const auto treeRef = New<QuadTreeOnce<LoadItem>>(Engine::Rect(0, 0, 8, 8));
    auto& tree = *treeRef;
    const auto item = Item(1, 1, 1, 1);
    tree.Insert(item);
    const auto& leaf = tree.root()->nodes()[0];
    item->Freeze();
    // The area overlaps the first 4 × 4 leaf and no other. Its one item is frozen, and the leaf
    // records that during this query; freezing the item did not inform the node by itself.
    tree.Query({0.5f, 0.5f, 1, 1}, results);
    EXPECT_TRUE(leaf->IsFreezed());

    // The root now skips the leaf, so an item that thaws without a reset is not seen.
    item->Thaw();
    tree.Query({0.5f, 0.5f, 1, 1}, results);
    EXPECT_THAT(results, IsEmpty());

    // A query over all four leaves freezes the empty ones; the next one sees them all frozen.
    tree.Query({2, 2, 4, 4}, results);
    EXPECT_FALSE(tree.root()->IsFreezed());
    tree.Query({2, 2, 4, 4}, results);
    EXPECT_TRUE(tree.root()->IsFreezed());
    EXPECT_THAT(results, IsEmpty());

    // An insertion wakes every node it passes.
    const auto fresh = Item(5, 5, 1, 1);
    // The item goes to the leaf from 4 to 8 in both directions, waking the root and that leaf on
    // its way. Other leaves stay as they were.
    tree.Insert(fresh);
    EXPECT_FALSE(tree.root()->IsFreezed());
    tree.Query({4.5f, 4.5f, 2, 2}, results);
    EXPECT_THAT(results, ElementsAre(fresh));
}

TEST(QuadTreeOnce, ANodeWhoseOverlappingItemsAreFrozenStillAsksItsOthersBeforeFreezing)
{
    // Set explicitly because the layout depends on it: 64 is above 16, so the root splits, while a
    // 4 × 4 leaf has exactly 16 and does not.
    QuadTreeNode<LoadItem>::smallestArea() = 16;
    // 8 × 8 splits into four 4 × 4 leaves; both items go to the first.
    const auto treeRef = New<QuadTreeOnce<LoadItem>>(Engine::Rect(0, 0, 8, 8));
    auto& tree = *treeRef;
    const auto near = Item(0.5f, 0.5f, 1, 1);
    const auto far = Item(2.5f, 2.5f, 1, 1);
    tree.Insert(near);
    tree.Insert(far);
    near->Freeze();

    // Only the frozen item overlaps, but the other is not frozen: the leaf must not learn that all its items are.
    Items results;
    // The area ends at 1.5, so it meets the near item and misses the far one at 2.5. Judging by
    // the overlapping items alone would mark the leaf finished and hide the far item from later
    // queries.
    tree.Query({0, 0, 1.5f, 1.5f}, results);
    EXPECT_THAT(results, IsEmpty());
    // The check reads the bit for the node's own items, apart from the overall frozen state. The
    // child list hands out the base node type, hence the cast.
    EXPECT_EQ(tree.root()->nodes()[0].As<QuadTreeNodeOnce<LoadItem>>()->freezeBits() &
                  QuadTreeNodeOnce<LoadItem>::kDataFreezed,
              0);
    near->Thaw();
    tree.Query({0, 0, 1.5f, 1.5f}, results);
    EXPECT_THAT(results, ElementsAre(near));

    // Once every item is frozen, a query that overlaps none of them still learns it.
    near->Freeze();
    far->Freeze();
    // The area lies inside the first leaf but beyond both items, which end at 1.5 and 3.5.
    // Entering the leaf is enough for it to notice that nothing unfrozen remains.
    tree.Query({3.8f, 0, 0.1f, 0.1f}, results);
    EXPECT_NE(tree.root()->nodes()[0].As<QuadTreeNodeOnce<LoadItem>>()->freezeBits() &
                  QuadTreeNodeOnce<LoadItem>::kDataFreezed,
              0);
}

TEST(QuadTreeOnce, ReadsTheLoadTriggersFile)
{
    const TestSupport::TemporaryFolder folder;
    // The codec is made for the reveal-once node type, so the nodes it reads can remember what is
    // frozen.
    const auto codecRef = New<LoadItemCodec<QuadTreeNodeOnce<LoadItem>>>();
    auto& codec = *codecRef;
    const auto treeRef = New<QuadTreeOnce<LoadItem>>(Engine::Rect(0, 0, 128, 128));
    auto& tree = *treeRef;
    tree.Insert(Item(3, 4, 5, 5, 42));
    const std::string path = folder.PathOf("QuadTreeOnceBuilderData.bytes");
    tree.WriteToFile(path, codec);

    const auto readRef = New<QuadTreeOnce<LoadItem>>(Engine::Rect(0, 0, 1, 1));

    auto& read = *readRef;
    read.ReadFromFile(path, codec);
    Items results;
    read.Query({0, 0, 10, 10}, results);
    ASSERT_THAT(results, testing::SizeIs(1));
    EXPECT_EQ(results[0]->id, 42U);
    results[0]->Freeze();
    // The list is not cleared between the two queries, so a size still at 1 shows that the second
    // one added nothing after the freeze.
    read.Query({0, 0, 10, 10}, results);
    EXPECT_THAT(results, testing::SizeIs(1));
}

} // namespace
} // namespace Palomir::SceneSystem::Quadtree
