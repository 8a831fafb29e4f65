#pragma once

#include "Engine/DebugDrawing/Gizmos.h"
#include "SceneSystem/Runtime/QuadTree/IHasRect.h"
#include "SceneSystem/Runtime/QuadTree/RectExtention.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Palomir::SceneSystem::Quadtree
{

/// A rectangle by its corners, as the overlap and point tests read it.
struct QuadTreeItemBox
{
    float xMin = 0.0f;
    float yMin = 0.0f;
    float xMax = 0.0f;
    float yMax = 0.0f;

    static QuadTreeItemBox Of(const Engine::Rect& rect) { return {rect.x, rect.y, rect.xMax(), rect.yMax()}; }

    /// The overlap of `Rect::Overlaps`: touching is not overlapping, and a NaN overlaps nothing.
    bool Overlaps(const QuadTreeItemBox& other) const
    {
        return other.xMax > xMin && other.xMin < xMax && other.yMax > yMin && other.yMin < yMax;
    }

    bool Contains(Vector2 point) const
    {
        return point.x >= xMin && point.x < xMax && point.y >= yMin && point.y < yMax;
    }
};

/// Four floats side by side, for testing four rectangles at once. Each lane is compared as one float alone would be,
/// so NaNs and infinities answer as they do one at a time; a comparison gives a lane of all ones where it holds.
using QuadTreeLanes = float __attribute__((vector_size(16)));
using QuadTreeLaneMask = std::int32_t __attribute__((vector_size(16)));

/// Four records of four floats each (rectangles or boxes), turned so that each lane holds one record: `first` holds
/// the records' first floats, and so on.
struct QuadTreeQuad
{
    QuadTreeLanes first;
    QuadTreeLanes second;
    QuadTreeLanes third;
    QuadTreeLanes fourth;

    /// `T` is four floats and nothing else.
    template <class T>
    static QuadTreeQuad Of(const T& a, const T& b, const T& c, const T& d)
    {
        static_assert(sizeof(T) == sizeof(QuadTreeLanes));
        QuadTreeLanes rows[4];
        std::memcpy(&rows[0], &a, sizeof(T));
        std::memcpy(&rows[1], &b, sizeof(T));
        std::memcpy(&rows[2], &c, sizeof(T));
        std::memcpy(&rows[3], &d, sizeof(T));
        const QuadTreeLanes lowAB = __builtin_shufflevector(rows[0], rows[1], 0, 4, 1, 5);
        const QuadTreeLanes lowCD = __builtin_shufflevector(rows[2], rows[3], 0, 4, 1, 5);
        const QuadTreeLanes highAB = __builtin_shufflevector(rows[0], rows[1], 2, 6, 3, 7);
        const QuadTreeLanes highCD = __builtin_shufflevector(rows[2], rows[3], 2, 6, 3, 7);
        return {__builtin_shufflevector(lowAB, lowCD, 0, 1, 4, 5), __builtin_shufflevector(lowAB, lowCD, 2, 3, 6, 7),
                __builtin_shufflevector(highAB, highCD, 0, 1, 4, 5),
                __builtin_shufflevector(highAB, highCD, 2, 3, 6, 7)};
    }

    /// The lanes where `mask` holds, as bits 0 to 3.
    static std::uint32_t Bits(QuadTreeLaneMask mask)
    {
        return static_cast<std::uint32_t>(__builtin_reduce_or(mask & QuadTreeLaneMask{1, 2, 4, 8}));
    }

    static QuadTreeLanes All(float value) { return QuadTreeLanes{value, value, value, value}; }
};

/// The nodes of one quadtree as plain records in one array, and the items of the nodes that hold any. The node objects
/// that the tree's interface hands out are views of these records (see `QuadTreeNode`); every walk here runs over the
/// records, without a call through a node object.
///
/// The records are what insertion, merging, reading and resets change. A node's children are consecutive records, and
/// a node that holds no item carries nothing but its record; a node's own items live in a bucket of their own, and
/// buckets never move once made, so a list handed out by `contentList()` stays where it is while items are added.
///
/// Queries read a packed copy instead: the nodes in the order a walk meets them, and the items of every subtree one
/// range in the order the subtree's contents are listed, with a compact copy of their rectangles beside them. A node
/// that the area covers is then copied out as one range, and the items a query tests are side by side. The packed copy
/// costs an item 32 bytes and a node 32. A small subtree whose items and nodes lie as insertion leaves them is tested
/// as one range (`MarkWhole`), its hits then given in the walk's order. After any change to the nodes, their items or
/// an item's rectangle, queries walk the records until packing again pays (see `UsePacked`), with the same answers in
/// the same order.
///
/// Once a region tree is packed, the packed copy is the only form it keeps (the region tree leaves its empty subtrees
/// out of it), unless something still needs the records: a node object other than the root's, or an empty subtree
/// that is not one of the four plain children a split makes (a tree that was moved, merged or read with other shapes).
/// Anything that reads or changes the records (`Records()`, insertion, the node interface, resets, merging, files)
/// makes them again from the packed copy first, each node's children side by side in the order a walk meets them, so
/// the nodes, their items and their order are what they were. Area and point queries, whole subtrees, `Count`, `Rect`
/// and `IsEmpty` of the root need no records: while some item's rectangle has been set since packing, queries walk the
/// packed nodes testing the items' rectangles, and only the boxes are made again once the tree settles.
///
/// The walks that call into items (their resets, the codec) may add items and nodes as they go: those walks read a
/// record again after each such call and never hold one across it. Queries call no item code: an item's rectangle and
/// whether it is frozen are plain reads of what the item keeps in its base.
///
/// The reveal-once kind keeps every node in its packed copy, as its queries learn into them, except a childless empty
/// child of a node of four plain children: its learned bits live in its parent's packed node (`layout`, two bits a
/// quarter), and a walk applies the query's rules to it there. Beside the packed items it keeps a copy of their frozen
/// flags, which its walks read instead of the items while no item anywhere has frozen or thawed since it was made.
template <class T>
class QuadTreeNode;

template <class T>
class QuadTreeStore
{
public:
    using ItemList = std::vector<Ref<T>>;
    /// Results borrowed from the tree: pointers to the tree's own references, valid until the next call on the tree.
    using BorrowedList = std::vector<const Ref<T>*>;

    static constexpr std::uint32_t k_None = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::uint8_t k_DataFreezed = 1;
    static constexpr std::uint8_t k_ChildrenFreezed = 2;
    static constexpr std::uint8_t k_NodeFreezed = 3;

    /// One node: 36 bytes.
    struct Record
    {
        Engine::Rect rect;
        std::uint32_t firstChild = 0; ///< The children are the records firstChild to firstChild + childCount - 1.
        std::uint32_t childCount = 0;
        std::uint32_t bucket = k_None; ///< Its own items, or none.
        std::uint32_t packed = 0;      ///< Its place in the packed layout, while that is current.
        std::uint8_t freezeBits = 0;   ///< The reveal-once tree's learned bits.
        std::uint8_t layout = 0;       ///< While packing: its packed node's `layout`.
        /// The reveal-once kind: 1 + its quarter while it is kept in its parent's packed node, whose place `packed` is.
        std::uint8_t inlined = 0;
    };

    /// A node in the packed layout, which queries read: the nodes of a subtree in the order a walk meets them, each
    /// node's children side by side, and the items of a subtree one range in the order its contents are listed (the
    /// children's first, then the node's own), so a covered child is copied out as one range. 32 bytes: a subtree's
    /// items begin where its previous sibling's end, or where its parent's begin for a first child (`SubtreeBegin`);
    /// a node with more than `k_GroupedItems` own items has groups (`GroupsOf`); the reveal-once kind keeps each
    /// node's record in `packedRecords`.
    struct PackedNode
    {
        Engine::Rect rect;
        std::uint32_t firstChild = 0;
        std::uint32_t ownBegin = 0; ///< The node's own items are ownBegin to end - 1.
        std::uint32_t end = 0;
        std::uint16_t childCount = 0; ///< A tree with a node of more children than this holds is not packed.
        std::uint8_t freezeBits = 0;
        /// Only while the records are given up: which of the node's four children (bits 0 to 3 in their order) are
        /// packed, with bit 4 set when it has children at all; the others hold nothing and have the plain quarters.
        /// The reveal-once kind: two bits a quarter, 0 where the child is packed, else the learned bits of a child
        /// kept here (`InlineCode`).
        std::uint8_t layout = 0;

        bool IsEmpty() const { return childCount == 0 && ownBegin == end; }
    };
    static_assert(sizeof(PackedNode) == 32);
    static_assert(sizeof(Record) == 36);

    /// The own items of a node that holds many, in two groups: those whose rectangle crosses the node's vertical
    /// middle, which run along y, and the others, which mostly cross the horizontal middle and run along x. Each group
    /// has the box that bounds it, so that a query tests only the groups whose box it overlaps; within a group the
    /// items are sorted by their lower edge along the group's axis, with the highest upper edge so far beside each, so
    /// that a query finds the run of items that can reach it by two binary searches. The items found are appended in
    /// list order. The box of an empty group overlaps nothing; an item with a NaN overlaps nothing and is in neither.
    struct PackedGroups
    {
        std::array<QuadTreeItemBox, 2> bounds;
        std::array<std::uint32_t, 3> places; ///< Group g is groupPlaces[places[g]] to groupPlaces[places[g + 1] - 1].
        std::uint32_t slot = 0;              ///< The node's place in the packed layout.
    };

    /// An item of a group: its lower edge along the group's axis, the highest upper edge of it and the items before it,
    /// and its place in the packed items.
    struct GroupEntry
    {
        float lower = 0.0f;
        float reach = 0.0f;
        std::uint32_t place = 0;
    };

    /// A node with more own items than this has groups. A query tests up to this many four at a time, which is faster
    /// than searching groups.
    static constexpr std::uint32_t k_GroupedItems = 16;

    /// The own items of a node.
    struct Bucket
    {
        ItemList items;
    };

    explicit QuadTreeStore(const Engine::Rect& rect) { records.push_back({.rect = rect}); }

    std::vector<Record> records;
    std::deque<Bucket> buckets;
    /// Advances whenever some node's children change, so that node objects know to look at their children again.
    std::uint64_t shape = 0;
    /// Whether the nodes are the reveal-once kind; set by the kind of the tree's first node.
    bool once = false;

    /// The records, made again from the packed copy first when they were given up.
    std::vector<Record>& Records()
    {
        EnsureRecords();
        return records;
    }

    /// Makes the records and buckets again from the packed copy when they were given up.
    void EnsureRecords() const
    {
        if (m_Compact) [[unlikely]]
        {
            const_cast<QuadTreeStore*>(this)->Unpack();
        }
    }

    Engine::Rect RectOf(std::uint32_t index) const
    {
        if (m_Compact && index == 0)
        {
            return packedNodes[0].rect;
        }
        EnsureRecords();
        return records[index].rect;
    }

    /// Whether the records are given up and the packed copy is all the tree keeps.
    bool isCompact() const { return m_Compact; }

    /// The rectangle of a split's child `quarter`, in the order children are made.
    static Engine::Rect Quarter(const Engine::Rect& rect, std::uint32_t quarter)
    {
        const float halfWidth = rect.width / 2.0f;
        const float halfHeight = rect.height / 2.0f;
        return {(quarter & 2u) != 0 ? rect.x + halfWidth : rect.x, (quarter & 1u) != 0 ? rect.y + halfHeight : rect.y,
                halfWidth, halfHeight};
    }

    const ItemList* ItemsOf(std::uint32_t index) const
    {
        EnsureRecords();
        const std::uint32_t bucket = records[index].bucket;
        return bucket == k_None ? nullptr : &buckets[bucket].items;
    }

    size_t OwnCount(std::uint32_t index) const
    {
        const ItemList* items = ItemsOf(index);
        return items == nullptr ? 0 : items->size();
    }

    bool IsEmpty(std::uint32_t index) const
    {
        if (m_Compact && index == 0)
        {
            return (packedNodes[0].layout & k_HasChildren) == 0 && packedNodes[0].ownBegin == packedNodes[0].end;
        }
        EnsureRecords();
        return records[index].childCount == 0 && OwnCount(index) == 0;
    }

    int Count(std::uint32_t index) const
    {
        if (m_Compact && index == 0)
        {
            return static_cast<int>(packedNodes[0].end);
        }
        EnsureRecords();
        int count = static_cast<int>(OwnCount(index));
        const Record& node = records[index];
        for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
        {
            count += Count(child);
        }
        return count;
    }

    // ---- Items

    void AddItem(std::uint32_t index, const Ref<T>& item)
    {
        EnsureRecords();
        if (records[index].bucket == k_None)
        {
            records[index].bucket = static_cast<std::uint32_t>(buckets.size());
            buckets.emplace_back();
        }
        MarkChanged();
        buckets[records[index].bucket].items.push_back(item);
    }

    /// Empties the node's own list and lets its room go, or keeps room for `capacity` items.
    void ClearItems(std::uint32_t index, size_t capacity = 0)
    {
        EnsureRecords();
        if (records[index].bucket == k_None && capacity == 0)
        {
            return;
        }
        if (records[index].bucket == k_None)
        {
            records[index].bucket = static_cast<std::uint32_t>(buckets.size());
            buckets.emplace_back();
        }
        MarkChanged();
        Bucket& bucket = buckets[records[index].bucket];
        bucket.items = ItemList();
        bucket.items.reserve(capacity);
    }

    /// Appends the bucket's items whose rectangle strictly overlaps the query, in list order.
    template <class Results>
    static void AppendOverlapping(const Bucket& bucket, const QuadTreeItemBox& query, Results& results)
    {
        for (size_t place = 0; place < bucket.items.size(); ++place)
        {
            if (QuadTreeItemBox::Of(bucket.items[place]->Rectangle()).Overlaps(query))
            {
                Append(bucket, place, results);
            }
        }
    }

    static void Append(const Bucket& bucket, size_t place, ItemList& results)
    {
        results.push_back(bucket.items[place]);
    }
    static void Append(const Bucket& bucket, size_t place, BorrowedList& results)
    {
        results.push_back(&bucket.items[place]);
    }

    static void AppendAll(const Bucket& bucket, ItemList& results)
    {
        results.insert(results.end(), bucket.items.begin(), bucket.items.end());
    }
    static void AppendAll(const Bucket& bucket, BorrowedList& results)
    {
        for (const Ref<T>& item : bucket.items)
        {
            results.push_back(&item);
        }
    }

    // ---- Building

    /// Stores the item in the deepest node below `index` that holds it, splitting on the way; an item that the node
    /// does not hold is dropped. The reveal-once kind forgets what every node it passes has learned.
    template <bool Once>
    void Insert(std::uint32_t index, const Ref<T>& item, int smallestArea)
    {
        EnsureRecords();
        const Engine::Rect itemRect = item->Rectangle();
        std::uint32_t at = index;
        while (true)
        {
            if constexpr (Once)
            {
                ForgetFreezing(at);
            }
            if (!RectExtension::Contains(records[at].rect, itemRect))
            {
                return;
            }
            if (records[at].childCount == 0)
            {
                CreateSubNodes(at, smallestArea);
            }
            const Record& node = records[at];
            std::uint32_t next = k_None;
            for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
            {
                if (RectExtension::Contains(records[child].rect, itemRect))
                {
                    next = child;
                    break;
                }
            }
            if (next == k_None)
            {
                AddItem(at, item);
                return;
            }
            at = next;
        }
    }

    /// Appends the four children, unless the node is no larger than `smallestArea` or halving it makes nothing
    /// smaller.
    void CreateSubNodes(std::uint32_t index, int smallestArea)
    {
        EnsureRecords();
        const Engine::Rect rect = records[index].rect;
        if (rect.width * rect.height <= static_cast<float>(smallestArea))
        {
            return;
        }
        const float halfWidth = rect.width / 2.0f;
        const float halfHeight = rect.height / 2.0f;
        // An infinite node would make an equal child that takes the item again, for ever.
        if (!(halfWidth < rect.width) && !(halfHeight < rect.height))
        {
            return;
        }
        const std::uint32_t first = AppendChildren(index, 4);
        for (std::uint32_t quarter = 0; quarter < 4; ++quarter)
        {
            records[first + quarter].rect = Quarter(rect, quarter);
        }
    }

    /// Gives the node `count` more children at the end of its list and answers the first new one. The children move
    /// to the end of the array together when the node has some already.
    std::uint32_t AppendChildren(std::uint32_t index, std::uint32_t count)
    {
        EnsureRecords();
        const Record node = records[index];
        const auto first = static_cast<std::uint32_t>(records.size());
        if (node.childCount > 0)
        {
            for (std::uint32_t child = 0; child < node.childCount; ++child)
            {
                records.push_back(records[node.firstChild + child]);
                Moved(node.firstChild + child, first + child);
            }
        }
        records.resize(records.size() + count);
        records[index].firstChild = first;
        records[index].childCount = node.childCount + count;
        ++shape;
        MarkChanged();
        return first + node.childCount;
    }

    /// Drops every child of the node from its list (their records stay, unused) and makes room for `count` new ones.
    std::uint32_t ReplaceChildren(std::uint32_t index, std::uint32_t count)
    {
        EnsureRecords();
        const Record node = records[index];
        for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
        {
            Dropped(child);
        }
        records[index].childCount = 0;
        return AppendChildren(index, count);
    }

    void Move(std::uint32_t index, Vector2 offset)
    {
        EnsureRecords();
        const Record& node = records[index];
        for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
        {
            Move(child, offset);
        }
        records[index].rect.x += offset.x;
        records[index].rect.y += offset.y;
        MarkChanged();
    }

    void SetRect(std::uint32_t index, const Engine::Rect& rect)
    {
        EnsureRecords();
        records[index].rect = rect;
        MarkChanged();
    }

    // ---- The region tree's queries

    /// Appends the items that overlap the area (touching is not overlapping). A child that the area covers gives its
    /// whole subtree untested. Nothing here calls into an item. `Results` is a list of references, or of borrowed
    /// pointers to the same items in the same order (see `QuadTree::Query`).
    template <class Results>
    void Query(std::uint32_t index, const Engine::Rect& area, Results& results)
    {
        if (UsePacked())
        {
            // A node left out of the layout holds nothing below it.
            if (const std::uint32_t slot = PackedSlot(index); slot != k_None)
            {
                PackedQuery(slot, SubtreeBegin(slot), area, QuadTreeItemBox::Of(area), results);
            }
            return;
        }
        if (m_Compact && index == 0)
        {
            // Only rectangles changed since packing: the packed nodes hold, their boxes do not.
            PackedQuery<true>(0, 0, area, QuadTreeItemBox::Of(area), results);
            return;
        }
        LiveQuery(index, area, results);
    }

    /// The node's place in the packed layout, which is current, or none when it is left out.
    std::uint32_t PackedSlot(std::uint32_t index) const
    {
        // While the records are given up no node object but the root's views one.
        if (m_Compact && index == 0)
        {
            return 0;
        }
        EnsureRecords();
        // A reveal-once empty leaf kept in its parent's packed node has no place of its own.
        return records[index].inlined != 0 ? k_None : records[index].packed;
    }

    /// The same over the records and buckets, for while the packed layout is out of date.
    template <class Results>
    void LiveQuery(std::uint32_t index, const Engine::Rect& area, Results& results)
    {
        EnsureRecords();
        const Record& node = records[index];
        m_LiveWork += 1 + node.childCount;
        if (node.bucket != k_None)
        {
            m_LiveWork += buckets[node.bucket].items.size();
            AppendOverlapping(buckets[node.bucket], QuadTreeItemBox::Of(area), results);
        }
        for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
        {
            const Record& record = records[child];
            if (record.childCount == 0 && (record.bucket == k_None || buckets[record.bucket].items.empty()))
            {
                continue;
            }
            if (RectExtension::Contains(record.rect, area))
            {
                LiveQuery(child, area, results);
            }
            else if (RectExtension::Contains(area, record.rect))
            {
                LiveSubTreeContents(child, results);
            }
            else if (area.Overlaps(record.rect))
            {
                LiveQuery(child, area, results);
            }
        }
    }

    /// The children's subtrees first, then the own items, untested.
    void SubTreeContents(std::uint32_t index, ItemList& results)
    {
        // The ranges hold whatever rectangles do, so a tree that keeps only its packed copy answers from it.
        if (m_Compact || UsePacked())
        {
            if (const std::uint32_t slot = PackedSlot(index); slot != k_None)
            {
                AppendPacked(SubtreeBegin(slot), packedNodes[slot].end, results);
            }
            return;
        }
        LiveSubTreeContents(index, results);
    }

    template <class Results>
    void LiveSubTreeContents(std::uint32_t index, Results& results)
    {
        EnsureRecords();
        const Record& node = records[index];
        m_LiveWork += 1 + OwnCount(index);
        for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
        {
            LiveSubTreeContents(child, results);
        }
        if (node.bucket != k_None)
        {
            AppendAll(buckets[node.bucket], results);
        }
    }

    /// Appends the items whose rectangle holds the point, upper edges excluded; the same for both kinds.
    void Contains(std::uint32_t index, Vector2 point, ItemList& results)
    {
        if (m_Compact && index == 0)
        {
            PackedContains(0, point, results);
            return;
        }
        EnsureRecords();
        const Record& node = records[index];
        if (node.bucket != k_None)
        {
            for (const Ref<T>& item : buckets[node.bucket].items)
            {
                if (QuadTreeItemBox::Of(item->Rectangle()).Contains(point))
                {
                    results.push_back(item);
                }
            }
        }
        for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
        {
            if (!IsEmpty(child) && records[child].rect.Contains(point))
            {
                Contains(child, point, results);
            }
        }
    }

    /// The same over the packed nodes, for a tree that keeps only its packed copy; the nodes it leaves out hold
    /// nothing.
    void PackedContains(std::uint32_t slot, Vector2 point, ItemList& results)
    {
        const PackedNode& node = packedNodes[slot];
        for (std::uint32_t place = node.ownBegin; place < node.end; ++place)
        {
            if (QuadTreeItemBox::Of(packedItems[place]->Rectangle()).Contains(point))
            {
                results.push_back(packedItems[place]);
            }
        }
        for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
        {
            if (!packedNodes[child].IsEmpty() && packedNodes[child].rect.Contains(point))
            {
                PackedContains(child, point, results);
            }
        }
    }

    // ---- The reveal-once tree's queries

    /// The region tree's query less the frozen items; see `QuadTreeNodeOnce`.
    void QueryOnce(std::uint32_t index, const Engine::Rect& area, ItemList& results)
    {
        if (!UsePacked())
        {
            LiveQueryOnce(index, area, results);
            return;
        }
        const Record& record = records[index];
        if (record.inlined != 0)
        {
            // An empty leaf: it learns both bits at once.
            LearnInline(record.packed, record.inlined - 1u, k_NodeFreezed);
            return;
        }
        const QuadTreeItemBox query = QuadTreeItemBox::Of(area);
        if (FrozenCopyCurrent())
        {
            PackedQueryOnce<true>(record.packed, SubtreeBegin(record.packed), area, query, results);
        }
        else
        {
            PackedQueryOnce<false>(record.packed, SubtreeBegin(record.packed), area, query, results);
        }
    }

    /// Every child's unfrozen subtree, frozen children too, then the own unfrozen items untested.
    void SubTreeContentsOnce(std::uint32_t index, ItemList& results)
    {
        if (!UsePacked())
        {
            LiveSubTreeContentsOnce(index, results);
            return;
        }
        const Record& record = records[index];
        if (record.inlined != 0)
        {
            LearnInline(record.packed, record.inlined - 1u, k_DataFreezed);
            return;
        }
        if (FrozenCopyCurrent())
        {
            PackedSubTreeContentsOnce<true>(record.packed, results);
        }
        else
        {
            PackedSubTreeContentsOnce<false>(record.packed, results);
        }
    }

    /// The queries in a row in which no item froze or thawed after which the copy of the flags is made again.
    static constexpr int k_QuietFreezeQueries = 8;

    /// Whether the copy of the frozen flags holds, making it again where that pays: once no item has frozen or thawed
    /// for some queries in a row, or once the walks have asked about as many items as copying reads. A walk that
    /// freezes what it finds at almost every step so asks the items, and copies at most once in that many asks.
    bool FrozenCopyCurrent()
    {
        const std::uint64_t now = T::freezeChanges();
        if (now == m_FrozenCopiedAt)
        {
            return true;
        }
        m_QuietFreezes = now == m_FreezesSeen ? m_QuietFreezes + 1 : 0;
        m_FreezesSeen = now;
        if (m_QuietFreezes < k_QuietFreezeQueries && m_Asks < 4 * packedItems.size())
        {
            return false;
        }
        frozenBefore.resize(packedItems.size() + 1);
        std::uint32_t frozen = 0;
        for (size_t place = 0; place < packedItems.size(); ++place)
        {
            frozenBefore[place] = frozen;
            frozen += packedItems[place]->isFreezed() ? 1 : 0;
        }
        frozenBefore[packedItems.size()] = frozen;
        m_NoneFrozen = frozen == 0;
        m_FrozenCopiedAt = now;
        m_Asks = 0;
        return true;
    }

    // The same two over the records and buckets, for while the packed layout is out of date.

    void LiveQueryOnce(std::uint32_t index, const Engine::Rect& area, ItemList& results)
    {
        m_LiveWork += 1 + records[index].childCount + OwnCount(index);
        if ((records[index].freezeBits & k_DataFreezed) == 0)
        {
            // The items that overlap the area are asked first, as they are read anyway; only when none of them is
            // unfrozen are the others asked, in list order, until one is, to learn whether all are frozen. That keeps
            // a query from reading an item that it does not return in every node it passes.
            bool sawUnfrozen = false;
            if (const std::uint32_t bucketIndex = records[index].bucket; bucketIndex != k_None)
            {
                Bucket& bucket = buckets[bucketIndex];
                const QuadTreeItemBox query = QuadTreeItemBox::Of(area);
                for (size_t place = 0; place < bucket.items.size(); ++place)
                {
                    if (QuadTreeItemBox::Of(bucket.items[place]->Rectangle()).Overlaps(query) &&
                        !bucket.items[place]->isFreezed())
                    {
                        sawUnfrozen = true;
                        results.push_back(bucket.items[place]);
                    }
                }
                for (size_t place = 0; place < bucket.items.size() && !sawUnfrozen; ++place)
                {
                    sawUnfrozen = !bucket.items[place]->isFreezed();
                }
            }
            if (!sawUnfrozen)
            {
                records[index].freezeBits |= k_DataFreezed;
            }
        }
        if ((records[index].freezeBits & k_ChildrenFreezed) != 0)
        {
            return;
        }
        const std::uint32_t first = records[index].firstChild;
        const std::uint32_t count = records[index].childCount;
        std::uint32_t frozenCount = 0;
        for (std::uint32_t child = first; child < first + count; ++child)
        {
            const Record record = records[child];
            if (record.freezeBits == k_NodeFreezed)
            {
                ++frozenCount;
            }
            else if (RectExtension::Contains(record.rect, area))
            {
                // No other child can overlap the area.
                LiveQueryOnce(child, area, results);
                return;
            }
            else if (RectExtension::Contains(area, record.rect))
            {
                LiveSubTreeContentsOnce(child, results);
            }
            else if (area.Overlaps(record.rect))
            {
                LiveQueryOnce(child, area, results);
            }
        }
        if (frozenCount == records[index].childCount)
        {
            records[index].freezeBits |= k_ChildrenFreezed;
        }
    }

    void LiveSubTreeContentsOnce(std::uint32_t index, ItemList& results)
    {
        m_LiveWork += 1 + OwnCount(index);
        const std::uint32_t first = records[index].firstChild;
        const std::uint32_t count = records[index].childCount;
        for (std::uint32_t child = first; child < first + count; ++child)
        {
            LiveSubTreeContentsOnce(child, results);
        }
        if ((records[index].freezeBits & k_DataFreezed) != 0)
        {
            return;
        }
        bool sawUnfrozen = false;
        if (const std::uint32_t bucketIndex = records[index].bucket; bucketIndex != k_None)
        {
            const Bucket& bucket = buckets[bucketIndex];
            for (size_t place = 0; place < bucket.items.size(); ++place)
            {
                if (!bucket.items[place]->isFreezed())
                {
                    sawUnfrozen = true;
                    results.push_back(bucket.items[place]);
                }
            }
        }
        if (!sawUnfrozen)
        {
            records[index].freezeBits |= k_DataFreezed;
        }
    }

    // ---- The packed layout

    /// Whether queries can read the packed layout, making it again first where that pays.
    ///
    /// A layout out of date (the nodes changed, or some item's rectangle was set since) is made again only once the
    /// tree has stayed as it is for a few queries, or once the queries walking the records since it was last made
    /// have done about as much work as making it costs. A tree that changes a little between every two queries so
    /// walks its records at about the cost of a query over them, and pays for packing at most once in that much work.
    bool UsePacked()
    {
        const bool current = !packedStale && packedBoxesChanges == IHasRect::rectangleChanges();
        // The queries over nodes unchanged since they were packed count whether or not some item's rectangle was set
        // since, as rectangles are set anywhere between any two queries.
        const bool keepsRecords = !packedStale && !m_Compact && !m_Irregular;
        if (keepsRecords)
        {
            ++m_PackedQueries;
        }
        if (current)
        {
            if (keepsRecords && m_PackedQueries >= QueriesBeforeGivingUp())
            {
                GiveUpRecords();
            }
            return current;
        }
        // The reveal-once kind's last borrowed answer may hold items that the tree has let go since.
        lent.clear();
        // Both counts only grow, so their sum moves whenever either does.
        const std::uint64_t version = changes + IHasRect::rectangleChanges();
        m_QuietQueries = version == m_QueriedVersion ? m_QuietQueries + 1 : 0;
        m_QueriedVersion = version;
        // The first query packs: most trees are filled once and then only queried.
        const bool waits = !packedNodes.empty() && m_QuietQueries < k_QuietQueries && m_LiveWork < m_PackCost;
        if (waits || m_UnpackableAt == changes)
        {
            // The copy may hold items that the tree has let go: they go now, and the room stays.
            if (packedStale)
            {
                packedItems.clear();
            }
            return false;
        }
        return m_Compact ? RefreshBoxes() : Pack();
    }

    /// Makes the boxes and groups of a tree that keeps only its packed copy again from its items' rectangles, in the
    /// room they have: the nodes and their items are as they were.
    bool RefreshBoxes()
    {
        for (size_t place = 0; place < packedItems.size(); ++place)
        {
            packedBoxes[place] = QuadTreeItemBox::Of(packedItems[place]->Rectangle());
        }
        packedGroups.clear();
        groupPlaces.clear();
        m_LargestGroup = 0;
        for (std::uint32_t slot = 0; slot < packedNodes.size(); ++slot)
        {
            const PackedNode& node = packedNodes[slot];
            Group(node.rect, node.ownBegin, node.end, slot);
        }
        MarkWhole();
        packedBoxesChanges = IHasRect::rectangleChanges();
        m_LiveWork = 0;
        return true;
    }

    /// Marks the packed layout out of date after a change to the nodes or their items.
    void MarkChanged()
    {
        packedStale = true;
        ++changes;
        m_PackedQueries = 0;
    }

    /// The queries in a row over an unchanged tree after which it is packed.
    static constexpr int k_QuietQueries = 3;
    /// What packing costs a record or item, in records visited or items tested by a walk over the records.
    static constexpr size_t k_PackWork = 16;

    /// Makes the packed layout again, each array sized to what it holds: in room it has already when nothing grew,
    /// so that packing again after items moved allocates nothing.
    bool Pack()
    {
        // A tree that stops growing gives back the room it grew into.
        if (records.capacity() > records.size() + records.size() / 4)
        {
            records.shrink_to_fit();
        }
        for (Bucket& bucket : buckets)
        {
            if (bucket.items.capacity() > bucket.items.size() + bucket.items.size() / 4)
            {
                bucket.items.shrink_to_fit();
            }
        }
        // The records' `packed` hold their subtree's item count until each is packed.
        for (Record& record : records)
        {
            record.packed = k_None;
            record.inlined = 0;
        }
        PackSizes sizes;
        m_Irregular = once;
        CountSubtree(0, sizes);
        if (sizes.tooWide)
        {
            // Its queries walk the records until its nodes change.
            m_UnpackableAt = changes;
            packedItems.clear();
            return false;
        }
        sizes.nodes += IsPacked(records[0].packed) ? 0 : 1;
        Prepare(packedNodes, sizes.nodes);
        Prepare(packedItems, sizes.items);
        Prepare(packedBoxes, sizes.items);
        Prepare(packedGroups, sizes.groups);
        Prepare(groupedBits, (sizes.nodes + 63) / 64);
        Prepare(groupedBefore, (sizes.nodes + 63) / 64);
        Prepare(packedRecords, once ? sizes.nodes : 0);
        packedRecords.resize(once ? sizes.nodes : 0);
        Prepare(packedSettled, once ? sizes.nodes : 0);
        packedSettled.resize(once ? sizes.nodes : 0);
        Prepare(groupPlaces, sizes.groupedItems);
        m_LargestGroup = 0;
        packedNodes.emplace_back();
        PackNode(0, 0);
        SortGroups();
        Prepare(wholeBits, groupedBits.size());
        Prepare(innerBits, groupedBits.size());
        Prepare(topBits, groupedBits.size());
        Prepare(topBefore, groupedBits.size());
        MarkWhole();
        m_Found.reserve(m_LargestGroup);
        // The items moved: their flags are copied again as after a change, packing's read of them counting as asks.
        m_FrozenCopiedAt = ~0ull;
        m_Asks = packedItems.size();
        packedStale = false;
        packedBoxesChanges = IHasRect::rectangleChanges();
        m_LiveWork = 0;
        m_PackCost = k_PackWork * (records.size() + packedItems.size());
        if (m_Unpacks == 0 || m_PackedQueries >= QueriesBeforeGivingUp())
        {
            GiveUpRecords();
        }
        return true;
    }

    /// The queries over nodes unchanged since packing after which the records go, when they could not go as the
    /// tree was packed or had to be made again from the packed copy since: twice as many after each time they were
    /// made again, so that a tree that keeps changing between a few queries keeps its records rather than making them
    /// again after every change.
    std::uint64_t QueriesBeforeGivingUp() const
    {
        return std::uint64_t{k_QuietQueries} << std::min<std::uint32_t>(m_Unpacks, 40);
    }

    /// Lets the records and buckets go once the packed copy can make them again and nothing views them but the root.
    /// Not under a walk of the records that calls into items (resets, merging, the codec, the node factory), whose code
    /// may query the tree. The root's own list stays, as the root hands it out for as long as it lives.
    void GiveUpRecords()
    {
        const bool onlyTheRoot = handles.empty() || (handles.size() == 1 && handles.begin()->first == 0);
        if (m_Irregular || !onlyTheRoot || m_RecordWalks > 0)
        {
            return;
        }
        const std::uint32_t rootBucket = records[0].bucket;
        std::vector<Record>().swap(records);
        if (rootBucket == k_None)
        {
            std::deque<Bucket>().swap(buckets);
        }
        else
        {
            // Taken from both ends, which leaves the root's list where it is.
            buckets.erase(buckets.begin() + rootBucket + 1, buckets.end());
            buckets.erase(buckets.begin(), buckets.begin() + rootBucket);
        }
        m_Compact = true;
    }

    /// Makes the records and buckets again from the packed copy: each node's children side by side, in the order a
    /// walk meets them, with the empty children left out of the copy as the plain quarters of their parent. The
    /// packed copy stays current.
    void Unpack()
    {
        m_Compact = false;
        ++m_Unpacks;
        m_PackedQueries = 0;
        records.assign(1, Record{});
        // The root's own list, when it has one, is the one bucket kept: it still holds those items.
        if (!buckets.empty())
        {
            records[0].bucket = 0;
        }
        UnpackNode(0, 0);
        ++shape;
    }

    void UnpackNode(std::uint32_t slot, std::uint32_t record)
    {
        const PackedNode node = packedNodes[slot];
        records[record].rect = node.rect;
        records[record].freezeBits = node.freezeBits;
        records[record].packed = slot;
        if (node.ownBegin != node.end && records[record].bucket == k_None)
        {
            records[record].bucket = static_cast<std::uint32_t>(buckets.size());
            Bucket& bucket = buckets.emplace_back();
            bucket.items.assign(packedItems.begin() + node.ownBegin, packedItems.begin() + node.end);
        }
        if ((node.layout & k_HasChildren) == 0)
        {
            return;
        }
        const auto first = static_cast<std::uint32_t>(records.size());
        records.resize(records.size() + 4);
        records[record].firstChild = first;
        records[record].childCount = 4;
        std::uint32_t packedChild = node.firstChild;
        for (std::uint32_t quarter = 0; quarter < 4; ++quarter)
        {
            if ((node.layout & (1u << quarter)) != 0)
            {
                UnpackNode(packedChild++, first + quarter);
            }
            else
            {
                records[first + quarter].rect = Quarter(node.rect, quarter);
                records[first + quarter].packed = k_None;
            }
        }
    }

    static constexpr std::uint8_t k_HasChildren = 16;

    static bool SameBits(const Engine::Rect& a, const Engine::Rect& b)
    {
        return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
               std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
               std::bit_cast<std::uint32_t>(a.width) == std::bit_cast<std::uint32_t>(b.width) &&
               std::bit_cast<std::uint32_t>(a.height) == std::bit_cast<std::uint32_t>(b.height);
    }

    /// The node's `layout`, and whether the packed copy can make its children's records again: none, or four whose
    /// left-out ones are the plain quarters of the node holding nothing, with no list of their own.
    std::uint8_t LayoutOf(std::uint32_t record)
    {
        const Record& node = records[record];
        if (node.bucket != k_None && buckets[node.bucket].items.empty())
        {
            m_Irregular = true;
        }
        if (node.childCount == 0)
        {
            return 0;
        }
        if (node.childCount != 4)
        {
            m_Irregular = true;
            return 0;
        }
        auto layout = k_HasChildren;
        for (std::uint32_t quarter = 0; quarter < 4; ++quarter)
        {
            const Record& child = records[node.firstChild + quarter];
            if (IsPacked(child.packed))
            {
                layout |= static_cast<std::uint8_t>(1u << quarter);
            }
            else if (child.childCount != 0 || child.bucket != k_None || child.freezeBits != 0 ||
                     !SameBits(child.rect, Quarter(node.rect, quarter)))
            {
                m_Irregular = true;
            }
        }
        return layout;
    }

    /// The reveal-once node's `layout`: which of its children it keeps itself, with their learned bits. Only the
    /// children of a node of four, each a childless empty node with the plain quarter's rectangle, bit for bit.
    std::uint8_t OnceLayoutOf(std::uint32_t record) const
    {
        const Record& node = records[record];
        if (node.childCount != 4)
        {
            return 0;
        }
        std::uint32_t layout = 0;
        for (std::uint32_t quarter = 0; quarter < 4; ++quarter)
        {
            const Record& child = records[node.firstChild + quarter];
            const bool keeps = child.childCount == 0 && OwnCount(node.firstChild + quarter) == 0 &&
                               child.freezeBits != k_ChildrenFreezed &&
                               SameBits(child.rect, Quarter(node.rect, quarter));
            if (keeps)
            {
                layout |= InlineCode(child.freezeBits) << (2 * quarter);
            }
        }
        return static_cast<std::uint8_t>(layout);
    }

    struct PackSizes
    {
        size_t nodes = 0;
        size_t items = 0;
        size_t groups = 0;
        size_t groupedItems = 0;
        bool tooWide = false; ///< Some node has more children than a packed node can hold.
    };

    /// Empties the list and gives it room for `size`, allocating only when its room is too small or much too large.
    template <class Value>
    static void Prepare(std::vector<Value>& values, size_t size)
    {
        values.clear();
        if (values.capacity() < size || values.capacity() > size + size / 4)
        {
            std::vector<Value> fresh;
            fresh.reserve(size);
            values.swap(fresh);
        }
    }

    /// The region tree leaves out the subtrees that hold no item, which its queries would pass over anyway; the
    /// reveal-once tree keeps them, as its queries learn that they are frozen.
    bool IsPacked(std::uint32_t subtreeItems) const { return once || subtreeItems > 0; }

    std::uint32_t CountSubtree(std::uint32_t index, PackSizes& sizes)
    {
        const auto own = static_cast<std::uint32_t>(OwnCount(index));
        std::uint32_t count = own;
        const std::uint32_t first = records[index].firstChild;
        const std::uint32_t end = first + records[index].childCount;
        std::uint32_t packedChildren = 0;
        for (std::uint32_t child = first; child < end; ++child)
        {
            const std::uint32_t childCount = CountSubtree(child, sizes);
            count += childCount;
            packedChildren += IsPacked(childCount) ? 1 : 0;
        }
        sizes.tooWide = sizes.tooWide || packedChildren > std::numeric_limits<std::uint16_t>::max();
        // While the children's records are at hand.
        if (once)
        {
            records[index].layout = OnceLayoutOf(index);
            sizes.nodes -= static_cast<size_t>(
                std::popcount(static_cast<unsigned>((records[index].layout | (records[index].layout >> 1)) & 0x55u)));
        }
        else
        {
            records[index].layout = m_Irregular ? 0 : LayoutOf(index);
        }
        records[index].packed = count;
        if (IsPacked(count))
        {
            sizes.nodes += 1;
            sizes.items += own;
            if (own > k_GroupedItems)
            {
                sizes.groups += 1;
                sizes.groupedItems += own;
            }
        }
        return count;
    }

    /// Marks a subtree left out of the layout.
    void LeaveOut(std::uint32_t index)
    {
        records[index].packed = k_None;
        const std::uint32_t first = records[index].firstChild;
        const std::uint32_t end = first + records[index].childCount;
        for (std::uint32_t child = first; child < end; ++child)
        {
            LeaveOut(child);
        }
    }

    void PackNode(std::uint32_t record, std::uint32_t slot)
    {
        const Record& node = records[record];
        // The reveal-once kind's children kept in this node.
        const std::uint32_t kept = once ? node.layout : 0u;
        const auto isKept = [&](std::uint32_t child) { return ((kept >> (2 * (child - node.firstChild))) & 3u) != 0; };
        std::uint32_t childCount = 0;
        for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
        {
            childCount += IsPacked(records[child].packed) && !isKept(child) ? 1 : 0;
        }
        const auto firstChild = static_cast<std::uint32_t>(packedNodes.size());
        packedNodes.resize(packedNodes.size() + childCount);
        std::uint32_t childSlot = firstChild;
        for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
        {
            if (isKept(child))
            {
                records[child].packed = slot;
                records[child].inlined = static_cast<std::uint8_t>(1 + child - node.firstChild);
            }
            else if (IsPacked(records[child].packed))
            {
                PackNode(child, childSlot++);
            }
            else
            {
                LeaveOut(child);
            }
        }
        const auto ownBegin = static_cast<std::uint32_t>(packedItems.size());
        if (const ItemList* items = ItemsOf(record))
        {
            const Bucket& bucket = buckets[node.bucket];
            for (size_t place = 0; place < items->size(); ++place)
            {
                packedItems.push_back(bucket.items[place]);
                packedBoxes.push_back(QuadTreeItemBox::Of(bucket.items[place]->Rectangle()));
            }
        }
        packedNodes[slot] = {.rect = node.rect,
                             .firstChild = firstChild,
                             .ownBegin = ownBegin,
                             .end = static_cast<std::uint32_t>(packedItems.size()),
                             .childCount = static_cast<std::uint16_t>(childCount),
                             .freezeBits = node.freezeBits,
                             .layout = once || !m_Irregular ? node.layout : std::uint8_t{0}};
        Group(node.rect, ownBegin, static_cast<std::uint32_t>(packedItems.size()), slot);
        if (once)
        {
            packedRecords[slot] = record;
        }
        records[record].packed = slot;
    }

    /// Makes the groups of the node's items from `ownBegin` to the end, when there are enough of them.
    void Group(const Engine::Rect& rect, std::uint32_t ownBegin, std::uint32_t end, std::uint32_t slot)
    {
        if (end - ownBegin <= k_GroupedItems)
        {
            return;
        }
        m_LargestGroup = std::max<size_t>(m_LargestGroup, end - ownBegin);
        const float infinity = std::numeric_limits<float>::infinity();
        PackedGroups groups{};
        groups.bounds.fill({infinity, infinity, -infinity, -infinity});
        const float middle = rect.x + rect.width / 2.0f;
        groups.places[0] = static_cast<std::uint32_t>(groupPlaces.size());
        for (std::uint32_t group = 0; group < 2; ++group)
        {
            const auto first = static_cast<std::uint32_t>(groupPlaces.size());
            for (std::uint32_t place = ownBegin; place < end; ++place)
            {
                const QuadTreeItemBox& box = packedBoxes[place];
                const bool hasNaN =
                    std::isnan(box.xMin) || std::isnan(box.yMin) || std::isnan(box.xMax) || std::isnan(box.yMax);
                if (hasNaN || (box.xMin < middle && box.xMax >= middle ? 0u : 1u) != group)
                {
                    continue;
                }
                groupPlaces.push_back({group == 0 ? box.yMin : box.xMin, group == 0 ? box.yMax : box.xMax, place});
                QuadTreeItemBox& bounds = groups.bounds[group];
                bounds.xMin = std::min(bounds.xMin, box.xMin);
                bounds.yMin = std::min(bounds.yMin, box.yMin);
                bounds.xMax = std::max(bounds.xMax, box.xMax);
                bounds.yMax = std::max(bounds.yMax, box.yMax);
            }
            const auto entries = groupPlaces.begin() + first;
            std::sort(entries, groupPlaces.end(), [](const GroupEntry& a, const GroupEntry& b) {
                return a.lower < b.lower || (a.lower == b.lower && a.place < b.place);
            });
            float reach = -infinity;
            for (auto entry = entries; entry != groupPlaces.end(); ++entry)
            {
                reach = std::max(reach, entry->reach);
                entry->reach = reach;
            }
            groups.places[group + 1] = static_cast<std::uint32_t>(groupPlaces.size());
        }
        groups.slot = slot;
        packedGroups.push_back(groups);
    }

    /// Puts the groups in the order of their nodes' places, for `GroupsOf`.
    void SortGroups()
    {
        std::sort(packedGroups.begin(), packedGroups.end(),
                  [](const PackedGroups& a, const PackedGroups& b) { return a.slot < b.slot; });
        groupedBits.assign((packedNodes.size() + 63) / 64, 0);
        for (const PackedGroups& groups : packedGroups)
        {
            groupedBits[groups.slot / 64] |= std::uint64_t{1} << (groups.slot % 64);
        }
        groupedBefore.resize(groupedBits.size());
        std::uint32_t before = 0;
        for (size_t word = 0; word < groupedBits.size(); ++word)
        {
            groupedBefore[word] = before;
            before += static_cast<std::uint32_t>(std::popcount(groupedBits[word]));
        }
    }

    /// A node whose subtree holds no more items than this may have them all tested at once (`MarkWhole`).
    static constexpr std::uint32_t k_WholeItems = 32;
    static_assert(k_WholeItems <= 32, "a small subtree's items are one mask of 32 bits in `topMixed`");

    /// Marks the packed nodes whose query tests their whole subtree's items at once, from their boxes. Below such a
    /// node every item has some extent along each axis and lies in its node as insertion puts it there
    /// (`RectExtension::Contains`), and every node lies within its parent; the subtree holds at most `k_WholeItems`.
    /// An item there overlaps the area exactly when the walk would give it: the walk skips only nodes beside the area,
    /// which hold none that overlaps it, and a node that the area covers holds only items that do.
    void MarkWhole()
    {
        const size_t words = (packedNodes.size() + 63) / 64;
        wholeBits.assign(words, 0);
        // Whether a node's subtree is as the nodes below a marked one must be; children come after their parents.
        innerBits.assign(words, 0);
        for (auto slot = static_cast<std::uint32_t>(packedNodes.size()); slot-- > 0;)
        {
            const PackedNode& node = packedNodes[slot];
            bool inner = true;
            bool children = node.childCount > 0;
            for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
            {
                children = children && HasBit(innerBits, child);
                inner = inner && HasBit(innerBits, child) && Within(packedNodes[child].rect, node.rect);
            }
            for (std::uint32_t place = node.ownBegin; place < node.end && inner; ++place)
            {
                const QuadTreeItemBox& box = packedBoxes[place];
                inner = HasExtent(box) && node.rect.Contains(Vector2{box.xMin, box.yMin}) &&
                        node.rect.Contains(Vector2{box.xMax, box.yMax});
            }
            if (inner)
            {
                innerBits[slot / 64] |= std::uint64_t{1} << (slot % 64);
            }
            if (children && MayBeWhole(slot))
            {
                wholeBits[slot / 64] |= std::uint64_t{1} << (slot % 64);
            }
        }
        topBits = wholeBits;
        for (std::uint32_t slot = 0; slot < packedNodes.size(); ++slot)
        {
            const PackedNode& node = packedNodes[slot];
            for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
            {
                if (HasBit(wholeBits, slot))
                {
                    topBits[child / 64] &= ~(std::uint64_t{1} << (child % 64));
                }
            }
        }
        topBefore.resize(words);
        std::uint32_t before = 0;
        for (size_t word = 0; word < words; ++word)
        {
            topBefore[word] = before;
            before += static_cast<std::uint32_t>(std::popcount(topBits[word]));
        }
        // Room for as many marked nodes with unmarked parents as there can be whatever the boxes, which lie apart:
        // at most one above each node that may be marked with none below it that may. The boxes are made again in
        // the room they have.
        std::uint32_t mostTops = 0;
        for (std::uint32_t slot = 0; slot < packedNodes.size(); ++slot)
        {
            const PackedNode& node = packedNodes[slot];
            bool lowest = MayBeWhole(slot);
            for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount && lowest; ++child)
            {
                lowest = !MayBeWhole(child);
            }
            mostTops += lowest ? 1 : 0;
        }
        topMixed.reserve(mostTops);
        topMixed.assign(before, 0);
        for (std::uint32_t slot = 0; slot < packedNodes.size(); ++slot)
        {
            if (HasBit(topBits, slot))
            {
                const PackedNode& node = packedNodes[slot];
                std::uint32_t& mixed = topMixed[TopRank(slot)];
                for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
                {
                    MarkMixed(child, SubtreeBegin(slot), mixed);
                }
            }
        }
    }

    /// Whether the node may be marked for some boxes: it has children and its subtree at most `k_WholeItems` items.
    bool MayBeWhole(std::uint32_t slot) const
    {
        return packedNodes[slot].childCount > 0 && packedNodes[slot].end - SubtreeBegin(slot) <= k_WholeItems;
    }

    void MarkMixed(std::uint32_t slot, std::uint32_t base, std::uint32_t& mixed) const
    {
        const PackedNode& node = packedNodes[slot];
        if (node.childCount == 0)
        {
            return;
        }
        mixed |= static_cast<std::uint32_t>(Span(node.ownBegin - base, node.end - base));
        for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
        {
            MarkMixed(child, base, mixed);
        }
    }

    std::uint32_t TopRank(std::uint32_t slot) const
    {
        const std::uint64_t below = (std::uint64_t{1} << (slot % 64)) - 1;
        return topBefore[slot / 64] + static_cast<std::uint32_t>(std::popcount(topBits[slot / 64] & below));
    }

    static bool HasBit(const std::vector<std::uint64_t>& bits, std::uint32_t slot)
    {
        return ((bits[slot / 64] >> (slot % 64)) & 1u) != 0;
    }

    /// Whether the inner rectangle lies within the outer one, edges included.
    static bool Within(const Engine::Rect& inner, const Engine::Rect& outer)
    {
        return inner.x >= outer.x && inner.xMax() <= outer.xMax() && inner.y >= outer.y && inner.yMax() <= outer.yMax();
    }

    /// The bits `first` to `end - 1` of a mask of 64.
    static std::uint64_t Span(std::uint32_t first, std::uint32_t end)
    {
        return (end - first == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (end - first)) - 1) << first;
    }

    /// The query of a node marked by `MarkWhole`: its subtree's items tested at once, then given in the walk's order.
    template <class Results>
    void AppendWhole(std::uint32_t slot, std::uint32_t subtreeBegin, const Engine::Rect& area,
                     const QuadTreeItemBox& query, Results& results)
    {
        const PackedNode& node = packedNodes[slot];
        std::uint64_t hits = 0;
        for (std::uint32_t place = subtreeBegin; place < node.end; place += 4)
        {
            hits |= std::uint64_t{OverlapBits(place, std::min(4u, node.end - place), query)} << (place - subtreeBegin);
        }
        // A single hit has no order to keep; nor have hits in leaves alone, whose packed order is the walk's.
        if ((hits & (hits - 1)) == 0)
        {
            AppendBits(subtreeBegin, hits, results);
        }
        else if (HasBit(topBits, slot) && (hits & topMixed[TopRank(slot)]) == 0)
        {
            const std::uint64_t own = Span(node.ownBegin - subtreeBegin, node.end - subtreeBegin);
            AppendBits(subtreeBegin, hits & own, results);
            AppendBits(subtreeBegin, hits & ~own, results);
        }
        else
        {
            AppendHits(slot, subtreeBegin, subtreeBegin, hits, area, results);
        }
    }

    /// Gives the hits (bits from place `base`) of the node's subtree in the walk's order: its own, then each child's,
    /// as one range in their packed order for a leaf, a child with one hit or a child that the area covers, else in
    /// the same way. A child with hits is never one the walk skips.
    template <class Results>
    void AppendHits(std::uint32_t slot, std::uint32_t subtreeBegin, std::uint32_t base, std::uint64_t hits,
                    const Engine::Rect& area, Results& results)
    {
        const PackedNode& node = packedNodes[slot];
        AppendBits(base, hits & Span(node.ownBegin - base, node.end - base), results);
        std::uint32_t begin = subtreeBegin;
        for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
        {
            const PackedNode& packed = packedNodes[child];
            const std::uint32_t childBegin = begin;
            begin = packed.end;
            const std::uint64_t childHits = hits & Span(childBegin - base, packed.end - base);
            if (childHits == 0)
            {
                continue;
            }
            if (packed.childCount == 0 || (childHits & (childHits - 1)) == 0 ||
                (!RectExtension::Contains(packed.rect, area) && RectExtension::Contains(area, packed.rect)))
            {
                AppendBits(base, childHits, results);
            }
            else
            {
                AppendHits(child, childBegin, base, childHits, area, results);
            }
        }
    }

    template <class Results>
    [[gnu::always_inline]] void AppendBits(std::uint32_t base, std::uint64_t bits, Results& results) const
    {
        for (; bits != 0; bits &= bits - 1)
        {
            AppendPacked(base + static_cast<std::uint32_t>(std::countr_zero(bits)), results);
        }
    }

    /// The groups of a packed node with more than `k_GroupedItems` own items: as many groups come before its own as
    /// nodes before it have groups.
    const PackedGroups& GroupsOf(const PackedNode& node) const
    {
        const auto slot = static_cast<size_t>(&node - packedNodes.data());
        const std::uint64_t below = (std::uint64_t{1} << (slot % 64)) - 1;
        return packedGroups[groupedBefore[slot / 64] + std::popcount(groupedBits[slot / 64] & below)];
    }

    /// Where the items of the packed node's subtree begin: at its leftmost descendant's own items.
    std::uint32_t SubtreeBegin(std::uint32_t slot) const
    {
        // The root's are the first.
        if (slot == 0)
        {
            return 0;
        }
        while (packedNodes[slot].childCount > 0)
        {
            slot = packedNodes[slot].firstChild;
        }
        return packedNodes[slot].ownBegin;
    }

    /// Whether the box reaches further on each axis than it begins; false when it has a NaN.
    static bool HasExtent(const QuadTreeItemBox& box) { return box.xMin < box.xMax && box.yMin < box.yMax; }

    /// `QuadTreeItemBox::Overlaps` with its four comparisons all made, so that only the answer costs a branch: most
    /// items a query tests fail one comparison or another, and which one is hard to foresee.
    static bool OverlapsWithoutBranches(const QuadTreeItemBox& box, const QuadTreeItemBox& query)
    {
        const int overlaps = static_cast<int>(query.xMax > box.xMin) & static_cast<int>(query.xMin < box.xMax) &
                             static_cast<int>(query.yMax > box.yMin) & static_cast<int>(query.yMin < box.yMax);
        return overlaps != 0;
    }

    /// Which of the four boxes strictly overlap the query (`QuadTreeItemBox::Overlaps`), as bits 0 to 3.
    static std::uint32_t OverlapBits(const QuadTreeItemBox& a, const QuadTreeItemBox& b, const QuadTreeItemBox& c,
                                     const QuadTreeItemBox& d, const QuadTreeItemBox& query)
    {
        const QuadTreeQuad boxes = QuadTreeQuad::Of(a, b, c, d);
        const QuadTreeLaneMask overlaps =
            (QuadTreeQuad::All(query.xMax) > boxes.first) & (QuadTreeQuad::All(query.xMin) < boxes.third) &
            (QuadTreeQuad::All(query.yMax) > boxes.second) & (QuadTreeQuad::All(query.yMin) < boxes.fourth);
        return QuadTreeQuad::Bits(overlaps);
    }

    /// Which of the packed items `first` to `first + count - 1` (`count` 1 to 4) strictly overlap the query, as bits.
    std::uint32_t OverlapBits(std::uint32_t first, std::uint32_t count, const QuadTreeItemBox& query) const
    {
        const QuadTreeItemBox* boxes = packedBoxes.data() + first;
        const std::uint32_t last = count - 1;
        return OverlapBits(boxes[0], boxes[std::min(1u, last)], boxes[std::min(2u, last)], boxes[last], query) &
               ((1u << count) - 1);
    }

    /// Calls `visit` with the place of each own item of the packed node whose rectangle strictly overlaps the query,
    /// in list order. A walk nested under `visit` keeps what it finds above what this one keeps.
    template <class Visit>
    [[gnu::always_inline]] void ForEachOverlapping(const PackedNode& node, const QuadTreeItemBox& query, Visit&& visit)
    {
        // Fewer than four are tested one at a time, which costs less than turning four boxes.
        if (node.end - node.ownBegin < 4)
        {
            for (std::uint32_t place = node.ownBegin; place < node.end; ++place)
            {
                if (OverlapsWithoutBranches(packedBoxes[place], query))
                {
                    visit(place);
                }
            }
            return;
        }
        if (node.end - node.ownBegin <= k_GroupedItems)
        {
            // Every block first, then the hits, which are few: a branch for each hit rather than for each block.
            std::uint32_t hits = 0;
            for (std::uint32_t place = node.ownBegin; place < node.end; place += 4)
            {
                hits |= OverlapBits(place, std::min(4u, node.end - place), query) << (place - node.ownBegin);
            }
            for (; hits != 0; hits &= hits - 1)
            {
                visit(node.ownBegin + static_cast<std::uint32_t>(std::countr_zero(hits)));
            }
            return;
        }
        ForEachOverlappingInGroups(node, query, visit);
    }

    /// `ForEachOverlapping` for a node with groups.
    template <class Visit>
    [[gnu::noinline]] void ForEachOverlappingInGroups(const PackedNode& node, const QuadTreeItemBox& query,
                                                      Visit& visit)
    {
        const PackedGroups& groups = GroupsOf(node);
        const size_t base = m_Found.size();
        for (std::uint32_t group = 0; group < 2; ++group)
        {
            if (!groups.bounds[group].Overlaps(query))
            {
                continue;
            }
            const float lower = group == 0 ? query.yMin : query.xMin;
            const float upper = group == 0 ? query.yMax : query.xMax;
            const auto begin = groupPlaces.begin() + groups.places[group];
            const auto end = groupPlaces.begin() + groups.places[group + 1];
            // Before `from` nothing reaches past the query's lower edge; from `to` on everything starts past its upper.
            const auto from =
                std::partition_point(begin, end, [lower](const GroupEntry& entry) { return !(entry.reach > lower); });
            const auto to =
                std::partition_point(from, end, [upper](const GroupEntry& entry) { return entry.lower < upper; });
            for (auto entry = from; entry != to; ++entry)
            {
                if (OverlapsWithoutBranches(packedBoxes[entry->place], query))
                {
                    m_Found.push_back(entry->place);
                }
            }
        }
        const size_t count = m_Found.size() - base;
        if (count > 1)
        {
            std::sort(m_Found.begin() + static_cast<std::ptrdiff_t>(base), m_Found.end());
        }
        for (size_t found = base; found < base + count; ++found)
        {
            visit(m_Found[found]);
        }
        m_Found.resize(base);
    }

    void AppendPacked(std::uint32_t begin, std::uint32_t end, ItemList& results) const
    {
        results.insert(results.end(), packedItems.begin() + begin, packedItems.begin() + end);
    }
    void AppendPacked(std::uint32_t begin, std::uint32_t end, BorrowedList& results) const
    {
        for (const Ref<T>* item = packedItems.data() + begin; item != packedItems.data() + end; ++item)
        {
            results.push_back(item);
        }
    }
    void AppendPacked(std::uint32_t place, ItemList& results) const { results.push_back(packedItems[place]); }
    void AppendPacked(std::uint32_t place, BorrowedList& results) const { results.push_back(&packedItems[place]); }

    /// `subtreeBegin` is where the node's subtree's items begin. With `TestsRectangles`, the own items' rectangles are
    /// tested themselves rather than their boxes: for a tree that keeps only its packed copy while some rectangle has
    /// been set since the boxes were made.
    template <bool TestsRectangles = false, class Results>
    void PackedQuery(std::uint32_t slot, std::uint32_t subtreeBegin, const Engine::Rect& area,
                     const QuadTreeItemBox& query, Results& results)
    {
        const PackedNode& node = packedNodes[slot];
        if constexpr (TestsRectangles)
        {
            m_LiveWork += 1 + node.childCount + (node.end - node.ownBegin);
            for (std::uint32_t place = node.ownBegin; place < node.end; ++place)
            {
                if (QuadTreeItemBox::Of(packedItems[place]->Rectangle()).Overlaps(query))
                {
                    AppendPacked(place, results);
                }
            }
        }
        else
        {
            if (HasBit(wholeBits, slot))
            {
                AppendWhole(slot, subtreeBegin, area, query, results);
                return;
            }
            ForEachOverlapping(node, query, [&](std::uint32_t place) { AppendPacked(place, results); });
        }
        // Each child's subtree begins where the one before it ends.
        std::uint32_t begin = subtreeBegin;
        for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
        {
            const PackedNode& packed = packedNodes[child];
            const std::uint32_t childBegin = begin;
            begin = packed.end;
            if (packed.IsEmpty())
            {
                continue;
            }
            if (RectExtension::Contains(packed.rect, area))
            {
                PackedQuery<TestsRectangles>(child, childBegin, area, query, results);
            }
            else if (RectExtension::Contains(area, packed.rect))
            {
                AppendPacked(childBegin, packed.end, results);
            }
            else if (area.Overlaps(packed.rect))
            {
                PackedQuery<TestsRectangles>(child, childBegin, area, query, results);
            }
        }
    }

    /// Whether the packed item is frozen: from the copy of the flags while that holds, else from the item.
    template <bool Copied>
    bool PackedFrozen(std::uint32_t place)
    {
        if constexpr (Copied)
        {
            return frozenBefore[place + 1] != frozenBefore[place];
        }
        else
        {
            ++m_Asks;
            return packedItems[place]->isFreezed();
        }
    }

    /// The reveal-once query over the packed layout. No item code runs, so the layout stays as it is under the walk.
    /// `subtreeBegin` is where the node's subtree's items begin.
    template <bool Copied>
    void PackedQueryOnce(std::uint32_t slot, std::uint32_t subtreeBegin, const Engine::Rect& area,
                         const QuadTreeItemBox& query, ItemList& results)
    {
        const PackedNode& node = packedNodes[slot];
        bool ownUnfrozen = false;
        if constexpr (Copied)
        {
            ownUnfrozen = m_NoneFrozen || frozenBefore[node.end] == frozenBefore[node.ownBegin];
        }
        if ((node.freezeBits & k_DataFreezed) == 0 && ownUnfrozen)
        {
            // None of its own items is frozen: the region tree's test, and they show it holds an unfrozen one.
            ForEachOverlapping(node, query, [&](std::uint32_t place) { results.push_back(packedItems[place]); });
            if (node.ownBegin == node.end)
            {
                Learn(slot, k_DataFreezed);
            }
        }
        else if ((node.freezeBits & k_DataFreezed) == 0)
        {
            // As the records' walk: the overlapping items first, the others only while none was unfrozen.
            bool sawUnfrozen = false;
            ForEachOverlapping(node, query, [&](std::uint32_t place) {
                if (!PackedFrozen<Copied>(place))
                {
                    sawUnfrozen = true;
                    results.push_back(packedItems[place]);
                }
            });
            for (std::uint32_t place = node.ownBegin; place < node.end && !sawUnfrozen; ++place)
            {
                sawUnfrozen = !PackedFrozen<Copied>(place);
            }
            if (!sawUnfrozen)
            {
                Learn(slot, k_DataFreezed);
            }
        }
        if ((node.freezeBits & k_ChildrenFreezed) != 0)
        {
            return;
        }
        if (node.layout != 0)
        {
            PackedQueryOnceQuarters<Copied>(slot, subtreeBegin, area, query, results);
            return;
        }
        std::uint32_t frozenCount = 0;
        // Each child's subtree begins where the one before it ends.
        std::uint32_t begin = subtreeBegin;
        for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
        {
            if (PackedQueryOnceChild<Copied>(child, begin, area, query, results, frozenCount))
            {
                return;
            }
        }
        if (frozenCount == node.childCount)
        {
            Learn(slot, k_ChildrenFreezed);
        }
    }

    /// The query's turn at one packed child, whose subtree's items begin at `begin`, which it moves to where they end.
    /// Answers whether the child holds the area, which ends the loop over the children, as no other can overlap it.
    template <bool Copied>
    [[gnu::always_inline]] bool PackedQueryOnceChild(std::uint32_t child, std::uint32_t& begin,
                                                     const Engine::Rect& area, const QuadTreeItemBox& query,
                                                     ItemList& results, std::uint32_t& frozenCount)
    {
        const PackedNode& packed = packedNodes[child];
        const std::uint32_t childBegin = begin;
        begin = packed.end;
        if (packed.freezeBits == k_NodeFreezed)
        {
            ++frozenCount;
        }
        else if (RectExtension::Contains(packed.rect, area))
        {
            PackedQueryOnce<Copied>(child, childBegin, area, query, results);
            return true;
        }
        else if (RectExtension::Contains(area, packed.rect))
        {
            PackedCoveredOnce<Copied>(child, childBegin, results);
        }
        else if (area.Overlaps(packed.rect))
        {
            PackedQueryOnce<Copied>(child, childBegin, area, query, results);
        }
        return false;
    }

    /// Step 3 of the query over the four children of a node that keeps some of them itself: those are empty leaves of
    /// the plain quarters, so querying one learns both bits and collecting one learns `k_DataFreezed`.
    template <bool Copied>
    void PackedQueryOnceQuarters(std::uint32_t slot, std::uint32_t subtreeBegin, const Engine::Rect& area,
                                 const QuadTreeItemBox& query, ItemList& results)
    {
        const PackedNode& node = packedNodes[slot];
        const std::uint8_t layout = node.layout;
        std::uint32_t packedChild = node.firstChild;
        std::uint32_t begin = subtreeBegin;
        std::uint32_t frozenCount = 0;
        for (std::uint32_t quarter = 0; quarter < 4; ++quarter)
        {
            const std::uint32_t code = (layout >> (2 * quarter)) & 3u;
            if (code == 0)
            {
                if (PackedQueryOnceChild<Copied>(packedChild++, begin, area, query, results, frozenCount))
                {
                    return;
                }
                continue;
            }
            if (code == InlineCode(k_NodeFreezed))
            {
                ++frozenCount;
                continue;
            }
            const Engine::Rect rect = Quarter(node.rect, quarter);
            if (RectExtension::Contains(rect, area))
            {
                LearnInline(slot, quarter, k_NodeFreezed);
                return;
            }
            if (RectExtension::Contains(area, rect))
            {
                if ((InlineBits(code) & k_DataFreezed) == 0)
                {
                    LearnInline(slot, quarter, k_DataFreezed);
                }
            }
            else if (area.Overlaps(rect))
            {
                LearnInline(slot, quarter, k_NodeFreezed);
            }
        }
        if (frozenCount == 4)
        {
            Learn(slot, k_ChildrenFreezed);
        }
    }

    /// A child that the area covers: its unfrozen subtree. While the copy of the flags holds, a subtree that has
    /// learned all it can learn from a collection and holds no frozen item gives its items as one range.
    template <bool Copied>
    void PackedCoveredOnce(std::uint32_t slot, std::uint32_t subtreeBegin, ItemList& results)
    {
        if constexpr (Copied)
        {
            const std::uint32_t end = packedNodes[slot].end;
            if (packedSettled[slot] == m_SettledEpoch &&
                (m_NoneFrozen || frozenBefore[end] == frozenBefore[subtreeBegin]))
            {
                AppendPacked(subtreeBegin, end, results);
                return;
            }
        }
        PackedSubTreeContentsOnce<Copied>(slot, results);
    }

    /// Answers whether the subtree is settled: every node in it has learned `k_DataFreezed` exactly when it holds no
    /// item of its own, so that while none of its items is frozen, collecting it again learns nothing and gives its
    /// items in their packed order.
    template <bool Copied>
    bool PackedSubTreeContentsOnce(std::uint32_t slot, ItemList& results)
    {
        const PackedNode& node = packedNodes[slot];
        bool settled = true;
        if (node.layout == 0)
        {
            for (std::uint32_t child = node.firstChild; child < node.firstChild + node.childCount; ++child)
            {
                settled = PackedSubTreeContentsOnce<Copied>(child, results) && settled;
            }
        }
        else
        {
            std::uint32_t packedChild = node.firstChild;
            for (std::uint32_t quarter = 0; quarter < 4; ++quarter)
            {
                const std::uint32_t code = (node.layout >> (2 * quarter)) & 3u;
                if (code == 0)
                {
                    settled = PackedSubTreeContentsOnce<Copied>(packedChild++, results) && settled;
                }
                else if ((InlineBits(code) & k_DataFreezed) == 0)
                {
                    LearnInline(slot, quarter, k_DataFreezed);
                }
            }
        }
        const bool hasOwn = node.ownBegin != node.end;
        if ((node.freezeBits & k_DataFreezed) == 0)
        {
            bool sawUnfrozen = false;
            for (std::uint32_t place = node.ownBegin; place < node.end; ++place)
            {
                if (!PackedFrozen<Copied>(place))
                {
                    sawUnfrozen = true;
                    results.push_back(packedItems[place]);
                }
            }
            if (!sawUnfrozen)
            {
                Learn(slot, k_DataFreezed);
            }
        }
        settled = settled && ((node.freezeBits & k_DataFreezed) == 0) == hasOwn;
        if (settled && !packedStale)
        {
            packedSettled[slot] = m_SettledEpoch;
        }
        return settled;
    }

    /// The code of a child kept in its parent's packed node with these learned bits: 1 for none, 2 for
    /// `k_DataFreezed`, 3 for both. A child that has learned only `k_ChildrenFreezed` is packed as a node.
    static constexpr std::uint32_t InlineCode(std::uint8_t bits) { return bits == k_NodeFreezed ? 3u : bits + 1u; }
    static constexpr std::uint8_t InlineBits(std::uint32_t code)
    {
        return code == 3u ? k_NodeFreezed : static_cast<std::uint8_t>(code - 1u);
    }

    /// Sets a learned bit in the packed node and its record, unless the tree changed under the walk.
    void Learn(std::uint32_t slot, std::uint8_t bit)
    {
        if (packedStale)
        {
            return;
        }
        PackedNode& node = packedNodes[slot];
        if ((bit & k_DataFreezed) != 0 && node.ownBegin != node.end)
        {
            // The node and those above it are no longer settled.
            Unsettle();
        }
        node.freezeBits |= bit;
        records[packedRecords[slot]].freezeBits |= bit;
    }

    /// The same for the child of the packed node kept in it at `quarter`.
    void LearnInline(std::uint32_t slot, std::uint32_t quarter, std::uint8_t bits)
    {
        if (packedStale)
        {
            return;
        }
        Record& record = records[records[packedRecords[slot]].firstChild + quarter];
        record.freezeBits |= bits;
        SetInline(slot, quarter, record.freezeBits);
    }

    void SetInline(std::uint32_t slot, std::uint32_t quarter, std::uint8_t bits)
    {
        std::uint8_t& layout = packedNodes[slot].layout;
        layout = static_cast<std::uint8_t>((layout & ~(3u << (2 * quarter))) | (InlineCode(bits) << (2 * quarter)));
    }

    /// Takes back every subtree's settling.
    void Unsettle()
    {
        if (++m_SettledEpoch == 0)
        {
            std::fill(packedSettled.begin(), packedSettled.end(), 0);
            m_SettledEpoch = 1;
        }
    }

    void ForgetFreezing(std::uint32_t index)
    {
        records[index].freezeBits = 0;
        if (packedStale)
        {
            return;
        }
        Unsettle();
        if (records[index].inlined != 0)
        {
            SetInline(records[index].packed, records[index].inlined - 1u, 0);
        }
        else
        {
            packedNodes[records[index].packed].freezeBits = 0;
        }
    }

    /// Counts the walks of the records that call into items, codecs or the node factory, which keep the records from
    /// being given up under them.
    struct RecordWalk
    {
        explicit RecordWalk(QuadTreeStore& store) : store(store) { ++store.m_RecordWalks; }
        ~RecordWalk() { --store.m_RecordWalks; }
        RecordWalk(const RecordWalk&) = delete;
        RecordWalk& operator=(const RecordWalk&) = delete;

        QuadTreeStore& store;
    };

    std::vector<PackedNode> packedNodes;
    std::vector<Ref<T>> packedItems;
    /// The reveal-once kind's borrowed results, which its own query answers by reference.
    ItemList lent;
    std::vector<QuadTreeItemBox> packedBoxes; ///< Beside `packedItems`.
    std::vector<PackedGroups> packedGroups;
    /// A bit for each packed node that has groups, and the count of such nodes before each word of bits.
    std::vector<std::uint64_t> groupedBits;
    /// A bit for each packed node whose query tests its whole subtree's items at once (`MarkWhole`), and for each
    /// whose subtree may lie below such a node.
    std::vector<std::uint64_t> wholeBits;
    std::vector<std::uint64_t> innerBits;
    /// A bit for each marked node whose parent is not marked, the count of such nodes before each word of bits, and
    /// for each of them, in the order of their places, which of its subtree's items (bits from its first) are the own
    /// items of a node below it that has children.
    std::vector<std::uint64_t> topBits;
    std::vector<std::uint32_t> topBefore;
    std::vector<std::uint32_t> topMixed;
    std::vector<std::uint32_t> groupedBefore;
    /// The reveal-once kind's record of each packed node, by place.
    std::vector<std::uint32_t> packedRecords;
    /// The reveal-once kind's copy of its packed items' frozen flags, as counts, which holds while
    /// `IHasRectOnce::freezeChanges()` is `m_FrozenCopiedAt`; and the items asked since it last held, and the queries
    /// in a row that found no change.
    std::vector<std::uint32_t> frozenBefore; ///< The frozen items before each place, and in all at the end.
    /// The reveal-once kind's settled subtrees (see `PackedSubTreeContentsOnce`): those whose value is the epoch, which
    /// moves whenever a subtree may have stopped being settled.
    std::vector<std::uint32_t> packedSettled;
    std::uint32_t m_SettledEpoch = 1;
    bool m_NoneFrozen = false; ///< Whether the copy of the flags holds no frozen item.
    std::uint64_t m_FrozenCopiedAt = ~0ull;
    std::uint64_t m_FreezesSeen = ~0ull;
    size_t m_Asks = 0;
    int m_QuietFreezes = 0;
    std::vector<GroupEntry> groupPlaces;
    /// The places a grouped node found, in a stack that a walk nested under a visit adds to and takes back.
    std::vector<std::uint32_t> m_Found;
    size_t m_LargestGroup = 0;
    std::uint64_t packedBoxesChanges = ~0ull;
    /// Set by every change to the nodes or their items, until the packed layout is made again.
    bool packedStale = true;
    /// Advances with every change to the nodes or their items.
    std::uint64_t changes = 0;
    /// Since the layout was last made: the work of the walks over the records, and the queries in a row that found
    /// the tree as the one before.
    size_t m_LiveWork = 0;
    size_t m_PackCost = 0; ///< About what packing costs, in the same work.
    std::uint64_t m_QueriedVersion = ~0ull;
    int m_QuietQueries = 0;
    /// How often the records were made again from the packed copy, and the queries over the packed nodes since the
    /// nodes or their items last changed or the records were last made again.
    std::uint32_t m_Unpacks = 0;
    std::uint64_t m_PackedQueries = 0;
    /// Set while packing when the packed copy could not make the records again; always for the reveal-once kind,
    /// whose walks learn into the records.
    bool m_Irregular = false;
    bool m_Compact = false;
    int m_RecordWalks = 0;
    /// The version of the nodes at which packing found a node too wide to pack.
    std::uint64_t m_UnpackableAt = ~0ull;

    // ---- Resets and drawing

    /// Clears the run-time state of the node's own items; the reveal-once kind also forgets what the node learned.
    void ResetData(std::uint32_t index, bool once)
    {
        EnsureRecords();
        const RecordWalk walk(*this);
        if (once)
        {
            ForgetFreezing(index);
        }
        if (const std::uint32_t bucketIndex = records[index].bucket; bucketIndex != k_None)
        {
            // By place and over a held reference: the item's own code runs.
            const Bucket& bucket = buckets[bucketIndex];
            for (size_t place = 0; place < bucket.items.size(); ++place)
            {
                const Ref<T> item = bucket.items[place];
                item->ResetData();
            }
        }
    }

    void Reset(std::uint32_t index)
    {
        EnsureRecords();
        const RecordWalk walk(*this);
        ResetData(index, once);
        for (std::uint32_t child = 0; child < records[index].childCount; ++child)
        {
            Reset(records[index].firstChild + child);
        }
    }

    static Color DepthColor(int depth) { return {0.0f, static_cast<float>(16 - depth) / 16.0f, 1.0f, 1.0f}; }

    /// The region tree's drawing: the outline shaded by depth, the items in red, then the children.
    void DrawGizmos(std::uint32_t index, int depth)
    {
        EnsureRecords();
        Gizmos::color = DepthColor(depth);
        RectExtension::DrawGizmos(records[index].rect, 0.0f);
        Gizmos::color = Color::red;
        if (const ItemList* items = ItemsOf(index))
        {
            for (const Ref<T>& item : *items)
            {
                RectExtension::DrawGizmos(item->Rectangle(), 0.0f);
            }
        }
        for (std::uint32_t child = 0; child < records[index].childCount; ++child)
        {
            DrawGizmos(records[index].firstChild + child, depth + 1);
        }
    }

    /// The reveal-once drawing: a frozen node is outlined in red without its subtree; own items are yellow, or red
    /// once frozen.
    void DrawGizmosOnce(std::uint32_t index, int depth)
    {
        EnsureRecords();
        if (records[index].freezeBits == k_NodeFreezed)
        {
            Gizmos::color = Color::red;
            RectExtension::DrawGizmos(records[index].rect, 0.0f);
            return;
        }
        Gizmos::color = DepthColor(depth);
        RectExtension::DrawGizmos(records[index].rect, 0.0f);
        if (const std::uint32_t bucketIndex = records[index].bucket; bucketIndex != k_None)
        {
            const Bucket& bucket = buckets[bucketIndex];
            for (size_t place = 0; place < bucket.items.size(); ++place)
            {
                Gizmos::color = bucket.items[place]->isFreezed() ? Color::red : Color::yellow;
                RectExtension::DrawGizmos(bucket.items[place]->Rectangle(), 0.0f);
            }
        }
        for (std::uint32_t child = 0; child < records[index].childCount; ++child)
        {
            DrawGizmosOnce(records[index].firstChild + child, depth + 1);
        }
    }

    // ---- Merging tiled cells

    /// Merges cells that carry the same data into their parent's rectangle: a node holding exactly
    /// `mergeChildCount` items of the same data, and nothing below it, keeps only the first, stretched over the node,
    /// and answers true; its parent then takes that item up and drops the node. Merged nodes move up one level a call.
    bool MergeTiledCells(std::uint32_t index, int mergeChildCount)
    {
        EnsureRecords();
        const RecordWalk walk(*this);
        if (const ItemList* own = ItemsOf(index);
            own != nullptr && std::ssize(*own) == mergeChildCount && Count(index) == mergeChildCount && !own->empty())
        {
            const ItemList& items = *own;
            for (size_t place = 1; place < items.size(); ++place)
            {
                if (!items.front()->IsSameData(items[place]))
                {
                    return false;
                }
            }
            const Ref<T> first = items.front();
            ClearItems(index);
            first->setRectangle(records[index].rect);
            AddItem(index, first);
            return true;
        }
        const std::uint32_t firstChild = records[index].firstChild;
        const std::uint32_t count = records[index].childCount;
        std::uint32_t kept = 0;
        for (std::uint32_t child = firstChild; child < firstChild + count; ++child)
        {
            if (MergeTiledCells(child, mergeChildCount))
            {
                const Ref<T> merged = buckets[records[child].bucket].items.front();
                Dropped(child);
                ClearItems(child);
                AddItem(index, merged);
                continue;
            }
            // The kept children close up, in their order.
            if (firstChild + kept != child)
            {
                records[firstChild + kept] = records[child];
                Moved(child, firstChild + kept);
            }
            ++kept;
        }
        if (kept != count)
        {
            records[index].childCount = kept;
            ++shape;
            MarkChanged();
        }
        return false;
    }

    /// The node objects that view records, by record; most records have none.
    std::unordered_map<std::uint32_t, QuadTreeNode<T>*> handles;

private:
    /// A record moved to another place: the node object that views it follows.
    void Moved(std::uint32_t from, std::uint32_t to);
    /// A record left its parent's list: the node object that views it keeps a copy of it for itself.
    void Dropped(std::uint32_t index);
};

} // namespace Palomir::SceneSystem::Quadtree
