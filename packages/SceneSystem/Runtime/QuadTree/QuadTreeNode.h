#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "SceneSystem/Runtime/QuadTree/IHasRect.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeStore.h"
#include "SceneSystem/Runtime/QuadTree/RectExtention.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Palomir::SceneSystem::Quadtree
{

/// A node of a region quadtree: a rectangle, the items that no child can hold whole, and none or four children. An item
/// lives in the deepest node whose rectangle holds it, upper edges excluded. The tree owns its nodes and the nodes
/// their items' references; nothing here is shared between trees.
///
/// The nodes of a tree are plain records in one array (`QuadTreeStore`); a node object is a view of one record, and the
/// first node of a tree, made with a rectangle or by a codec, is the one that makes the array. Queries, insertion and
/// the other walks run over the records; the objects of the children are made only when someone asks for them through
/// `nodes()` (or a codec needs one), and the kind of node a tree's first node is decides the kind of all its nodes.
///
/// A query tests each item's rectangle as it is now, although the item stays in the node its rectangle chose when it
/// was inserted: while any item's rectangle has been set since the tree's packed copy was made, queries read the
/// items' rectangles themselves.
template <class T>
class QuadTreeNode : public virtual Object
{
public:
    using ItemList = std::vector<Ref<T>>;
    using BorrowedList = typename QuadTreeStore<T>::BorrowedList;
    using NodeList = std::vector<Ref<QuadTreeNode>>;
    /// Declared for the game code's factories; nothing here uses them.
    using CreateHasRectDelegate = Func<Ref<T>()>;
    using CreateQuadTreeNodeDelegate = Func<Ref<QuadTreeNode>()>;

    static constexpr size_t k_ChildCount = 4;
    static constexpr int k_MaxFileDepth = 64;
    /// Three floats and two counts of one byte each.
    static constexpr size_t k_MinNodeRecordSize = 3 * sizeof(float) + 2;

    /// One list of each kind per item type, in every library alike; they stay empty.
    static ItemList& emptyContentList() { return Immortal<ItemList, QuadTreeNode>(); }
    static NodeList& emptyNodeList() { return Immortal<NodeList, QuadTreeNode>(); }
    /// A node whose width times height is at most this never splits; 16 unless the game code sets it.
    static int& smallestArea() { return Immortal<SmallestArea, QuadTreeNode>().value; }

    /// The form a file's codec makes: its rectangle comes from the file.
    QuadTreeNode() : QuadTreeNode(Engine::Rect()) {}

    explicit QuadTreeNode(const Engine::Rect& rect) : m_Store(std::make_shared<Store>(rect)) { Register(); }

    ~QuadTreeNode() override { Unregister(); }

    QuadTreeNode(const QuadTreeNode&) = delete;
    QuadTreeNode& operator=(const QuadTreeNode&) = delete;

    Engine::Rect Rect() const { return m_Store->RectOf(m_Index); }

    /// Valid while the node lives; it grows as items are added.
    const ItemList& contentList() const
    {
        const ItemList* items = m_Store->ItemsOf(m_Index);
        return items == nullptr ? emptyContentList() : *items;
    }

    /// The children's objects, made on first asking. A slot may be empty only while a tiled-cell merge runs.
    const NodeList& nodes() const
    {
        // The factory's code may query or change the tree: the records stay for the walk and are read again after
        // each child.
        const std::shared_ptr<Store> store = m_Store;
        const typename Store::RecordWalk walk(*store);
        const std::uint32_t childCount = store->Records()[m_Index].childCount;
        if (m_NodesShape != store->shape || m_Nodes.size() != childCount)
        {
            m_NodesShape = store->shape;
            NodeList nodes;
            nodes.reserve(childCount);
            for (std::uint32_t child = 0; child < store->Records()[m_Index].childCount; ++child)
            {
                nodes.push_back(const_cast<QuadTreeNode*>(this)->NodeOf(store->Records()[m_Index].firstChild + child));
            }
            m_Nodes = std::move(nodes);
        }
        return m_Nodes.empty() ? emptyNodeList() : m_Nodes;
    }

    bool IsEmpty() const { return m_Store->IsEmpty(m_Index); }

    /// Its own items and, recursively, its children's.
    int Count() const { return m_Store->Count(m_Index); }

    /// False here; the reveal-once node answers whether it and all below it are frozen.
    virtual bool IsFreezed() const { return false; }

    /// The children's subtrees first, then its own items, without testing them against anything.
    virtual void SubTreeContents(ItemList& results) { m_Store->SubTreeContents(m_Index, results); }

    /// Appends the items whose rectangle holds the point, upper edges excluded.
    virtual void Contains(Vector2 point, ItemList& results) { m_Store->Contains(m_Index, point, results); }

    /// Appends the items that overlap the area (touching is not overlapping). A child that the area covers gives its
    /// whole subtree untested.
    virtual void Query(const Engine::Rect& area, ItemList& results) { m_Store->Query(m_Index, area, results); }

    /// The items `Query` gives, in the same order, as pointers to the tree's own references to them: no count is
    /// written and no item is read, and an item that the engine has destroyed reads as empty through its reference as
    /// ever. The pointers hold until the next call on the tree, so a caller reads them first and keeps none. A node
    /// whose kind has a query of its own (the reveal-once one) answers through it, into a list the tree lends; an
    /// override of `Query` in a game's node class is not called.
    void QueryBorrowed(const Engine::Rect& area, BorrowedList& results)
    {
        if (!m_Store->once)
        {
            m_Store->Query(m_Index, area, results);
            return;
        }
        // Filled apart, into a list of references that the tree keeps until its next query.
        ItemList found;
        Query(area, found);
        m_Store->lent = std::move(found);
        for (const Ref<T>& item : m_Store->lent)
        {
            results.push_back(&item);
        }
    }

    /// Stores the item in the deepest node that holds it, splitting on the way; an item that this node does not hold is
    /// dropped without a message.
    virtual void Insert(const Ref<T>& item) { m_Store->template Insert<false>(m_Index, item, smallestArea()); }

    /// The node class's factory; the objects of a tree's children are made with it.
    virtual Ref<QuadTreeNode> CreateSubNode(const Engine::Rect& rect) { return New<QuadTreeNode>(rect); }

    /// Clears the run-time state of its own items.
    virtual void ResetData() { m_Store->ResetData(m_Index, false); }

    /// Editor drawing: its outline, shaded by depth, its items in red, then its children.
    virtual void OnDrawGizmos(int depth) { m_Store->DrawGizmos(m_Index, depth); }

    /// Shifts the node rectangles, the children's first; the items keep their rectangles.
    void Move(Vector2 offset) { m_Store->Move(m_Index, offset); }

    /// Makes the four children, unless the node is no larger than `smallestArea` or halving it makes nothing smaller.
    void CreateSubNodes() { m_Store->CreateSubNodes(m_Index, smallestArea()); }

    /// `ResetData` on this node and every node below it.
    void Reset() { m_Store->Reset(m_Index); }

    /// Merges cells that carry the same data into their parent's rectangle: a node holding exactly
    /// `mergeChildCount` items of the same data, and nothing below it, keeps only the first, stretched over the node,
    /// and answers true; its parent then takes that item up and drops the node. Merged nodes move up one level a call.
    bool MergeTiledCells(int mergeChildCount) { return m_Store->MergeTiledCells(m_Index, mergeChildCount); }

    /// The node record: x, y, width, the item count and items, the child count and children.
    void WriteToFile(CompactByteBuffer& buffer, IQuadTreeFileBuilder<T>& codec)
    {
        // The codec's code may query the tree, which then keeps its records for this walk.
        const std::shared_ptr<Store> store = m_Store;
        const typename Store::RecordWalk walk(*store);
        const Engine::Rect rect = Rect();
        buffer.WriteFloat(rect.x);
        buffer.WriteFloat(rect.y);
        buffer.WriteFloat(rect.width);
        // The count written bounds the records, whatever the codec does to the list.
        const size_t itemCount = m_Store->OwnCount(m_Index);
        buffer.WriteSize(itemCount);
        for (size_t index = 0; index < itemCount && index < m_Store->OwnCount(m_Index); ++index)
        {
            const Ref<T> item = contentList()[index];
            codec.WriteTo(buffer, *this, item);
        }
        const std::uint32_t childCount = m_Store->Records()[m_Index].childCount;
        buffer.WriteSize(childCount);
        for (std::uint32_t child = 0; child < childCount && child < m_Store->Records()[m_Index].childCount; ++child)
        {
            NodeOf(m_Store->Records()[m_Index].firstChild + child)->WriteToFile(buffer, codec);
        }
    }

    /// Reads a node record; the file stores no height, so the node comes back square. A zero count leaves the list as
    /// it was. Counts that the bytes left cannot hold, and records nested deeper than 64, raise FormatError. Every
    /// child record is read through a node that the codec makes.
    void ReadFromFile(CompactByteBuffer& buffer, IQuadTreeFileBuilder<T>& codec, int depth = 0)
    {
        if (depth > k_MaxFileDepth)
        {
            buffer.Fail(Format("Quadtree nodes nest deeper than {0}", k_MaxFileDepth));
        }
        const std::shared_ptr<Store> store = m_Store;
        const typename Store::RecordWalk walk(*store);
        Engine::Rect rect;
        rect.x = buffer.ReadFloat();
        rect.y = buffer.ReadFloat();
        rect.width = buffer.ReadFloat();
        rect.height = rect.width;
        m_Store->SetRect(m_Index, rect);
        if (const int itemCount = buffer.ReadSize(); itemCount > 0)
        {
            m_Store->ClearItems(m_Index, static_cast<size_t>(itemCount));
            for (int index = 0; index < itemCount; ++index)
            {
                m_Store->AddItem(m_Index, codec.ReadFrom(buffer));
            }
        }
        if (const int childCount = buffer.ReadSize(k_MinNodeRecordSize); childCount > 0)
        {
            const std::uint32_t first = m_Store->ReplaceChildren(m_Index, static_cast<std::uint32_t>(childCount));
            for (int index = 0; index < childCount; ++index)
            {
                // The list holds the children begun so far, so that a file cut off leaves only what it held.
                m_Store->Records()[m_Index].childCount = static_cast<std::uint32_t>(index + 1);
                const Ref<QuadTreeNode> node = codec.CreateQuadTreeNode();
                node->ViewRecord(m_Store, first + static_cast<std::uint32_t>(index));
                node->ReadFromFile(buffer, codec, depth + 1);
            }
        }
    }

protected:
    using Store = QuadTreeStore<T>;

    struct SmallestArea
    {
        int value = 16;
    };

    Store& store() const { return *m_Store; }
    std::uint32_t index() const { return m_Index; }

private:
    friend class QuadTreeStore<T>;

    /// The object of the record, the one that views it or a new one of this node's kind.
    Ref<QuadTreeNode> NodeOf(std::uint32_t record)
    {
        if (const auto found = m_Store->handles.find(record); found != m_Store->handles.end())
        {
            return Ref<QuadTreeNode>(found->second);
        }
        // The factory's code may query the tree, which then keeps its records, numbered as they are, for this call.
        const std::shared_ptr<Store> store = m_Store;
        const typename Store::RecordWalk walk(*store);
        const Engine::Rect rect = store->Records()[record].rect;
        const Ref<QuadTreeNode> node = CreateSubNode(rect);
        node->ViewRecord(store, record);
        return node;
    }

    /// Leaves its own records and views one of another tree's.
    void ViewRecord(const std::shared_ptr<Store>& store, std::uint32_t record)
    {
        Unregister();
        m_Store = store;
        m_Index = record;
        m_Nodes.clear();
        Register();
    }

    void Register() { m_Store->handles[m_Index] = this; }

    void Unregister()
    {
        if (const auto found = m_Store->handles.find(m_Index); found != m_Store->handles.end() && found->second == this)
        {
            m_Store->handles.erase(found);
        }
    }

    std::shared_ptr<Store> m_Store;
    std::uint32_t m_Index = 0;
    mutable NodeList m_Nodes;
    mutable std::uint64_t m_NodesShape = 0;
};

template <class T>
void QuadTreeStore<T>::Moved(std::uint32_t from, std::uint32_t to)
{
    const auto found = handles.find(from);
    if (found == handles.end())
    {
        return;
    }
    QuadTreeNode<T>* node = found->second;
    handles.erase(found);
    node->m_Index = to;
    handles[to] = node;
}

template <class T>
void QuadTreeStore<T>::Dropped(std::uint32_t index)
{
    const auto found = handles.find(index);
    if (found == handles.end())
    {
        return;
    }
    // It goes on as a tree of its own: its rectangle, what it learned and its own items.
    QuadTreeNode<T>* node = found->second;
    auto own = std::make_shared<QuadTreeStore>(records[index].rect);
    own->once = once;
    own->records[0].freezeBits = records[index].freezeBits;
    if (const ItemList* items = ItemsOf(index))
    {
        for (const Ref<T>& item : *items)
        {
            own->AddItem(0, item);
        }
    }
    node->ViewRecord(own, 0);
}

} // namespace Palomir::SceneSystem::Quadtree
