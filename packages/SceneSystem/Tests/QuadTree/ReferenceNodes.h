#pragma once

// The quadtree nodes as engine objects, one object a node, as the trees were before their nodes became records: kept
// here as the model that the trees' answers, order and learned bits are compared with. Reading and writing files are
// left out; the trees' own tests cover them.

#include "SceneSystem/Runtime/QuadTree/QuadTreeNodeOnce.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeStore.h"

namespace Palomir::SceneSystem::Quadtree::Tests
{

/// A node of a region quadtree: a rectangle, the items that no child can hold whole, and none or four children. An item
/// lives in the deepest node whose rectangle holds it, upper edges excluded. The tree owns its nodes and the nodes
/// their items' references; nothing here is shared between trees.
///
/// A node starts on the shared empty item list of its item type, and one made without a rectangle (the form a file's
/// codec makes) on the shared empty child list too; a node takes lists of its own before anything is added, so no
/// insertion ever reaches a shared list. A node's own items, and what its queries keep of them, live apart from the
/// node, so that the many nodes of a deep tree that hold no item stay small.
///
/// A query tests each item's rectangle as it is now, although the item stays in the node its rectangle chose when it
/// was inserted. To keep that fast a node holds a compact copy of its items' rectangles, split into two groups by
/// whether they cross the node's vertical middle, each with the box that bounds it; a query tests only the groups whose
/// box it overlaps, and still appends in list order. The copy is refreshed when any item's rectangle has been set
/// since.
template <class T>
class ReferenceNode : public virtual Object
{
public:
    using ItemList = typename QuadTreeNode<T>::ItemList;
    using NodeList = std::vector<Ref<ReferenceNode>>;

    static constexpr size_t k_ChildCount = QuadTreeNode<T>::k_ChildCount;

    /// The tree's shared empty item list, and one child list of the model's own; they stay empty.
    static ItemList& emptyContentList() { return QuadTreeNode<T>::emptyContentList(); }
    static NodeList& emptyNodeList() { return Immortal<NodeList, ReferenceNode>(); }
    /// A node whose width times height is at most this never splits; 16 unless the game code sets it.
    static int& smallestArea() { return QuadTreeNode<T>::smallestArea(); }

    ReferenceNode() : _contentList(&emptyContentList()), _nodes(&emptyNodeList()) {}

    /// The node starts on the shared empty item list and takes a list of its own with its first item, and the child
    /// list takes its room for the four children when the node splits: most nodes of a deep tree do neither.
    explicit ReferenceNode(const Engine::Rect& rect)
        : _rect(rect), _contentList(&emptyContentList()), _nodes(&m_OwnNodes)
    {
    }

    Engine::Rect Rect() const { return _rect; }
    const ItemList& contentList() const { return *_contentList; }
    /// A slot may be empty only while a tiled-cell merge runs.
    const NodeList& nodes() const { return *_nodes; }

    bool IsEmpty() const { return _nodes->empty() && _contentList->empty(); }

    /// Its own items and, recursively, its children's.
    int Count() const
    {
        int count = static_cast<int>(_contentList->size());
        for (const Ref<ReferenceNode>& node : *_nodes)
        {
            count += node->Count();
        }
        return count;
    }

    /// False here; the reveal-once node answers whether it and all below it are frozen.
    virtual bool IsFreezed() const { return false; }

    /// The children's subtrees first, then its own items, without testing them against anything.
    virtual void SubTreeContents(ItemList& results)
    {
        for (const Ref<ReferenceNode>& node : *_nodes)
        {
            // An empty child adds nothing.
            if (!node->IsEmpty())
            {
                node->SubTreeContents(results);
            }
        }
        results.insert(results.end(), _contentList->begin(), _contentList->end());
    }

    /// Appends the items whose rectangle holds the point, upper edges excluded.
    virtual void Contains(Vector2 point, ItemList& results)
    {
        const ItemList& items = *_contentList;
        if (!items.empty())
        {
            const std::vector<ItemBox>& boxes = ItemBoxes();
            for (size_t index = 0; index < items.size(); ++index)
            {
                if (boxes[index].Contains(point))
                {
                    results.push_back(items[index]);
                }
            }
        }
        for (const Ref<ReferenceNode>& node : *_nodes)
        {
            if (!node->IsEmpty() && node->_rect.Contains(point))
            {
                node->Contains(point, results);
            }
        }
    }

    /// Appends the items that overlap the area (touching is not overlapping). A child that the area covers gives its
    /// whole subtree untested.
    virtual void Query(const Engine::Rect& area, ItemList& results)
    {
        const ItemList& items = *_contentList;
        if (!items.empty())
        {
            ForEachOverlapping(area, 0, [&](size_t index) { results.push_back(items[index]); });
        }
        for (const Ref<ReferenceNode>& node : *_nodes)
        {
            if (node->IsEmpty())
            {
                continue;
            }
            if (RectExtension::Contains(node->_rect, area))
            {
                node->Query(area, results);
            }
            else if (RectExtension::Contains(area, node->_rect))
            {
                node->SubTreeContents(results);
            }
            else if (area.Overlaps(node->_rect))
            {
                node->Query(area, results);
            }
        }
    }

    /// Stores the item in the deepest node that holds it, splitting on the way; an item that this node does not hold is
    /// dropped without a message.
    virtual void Insert(const Ref<T>& item)
    {
        const Engine::Rect itemRect = item->Rectangle();
        if (!RectExtension::Contains(_rect, itemRect))
        {
            return;
        }
        if (_nodes->empty())
        {
            CreateSubNodes();
        }
        for (const Ref<ReferenceNode>& node : *_nodes)
        {
            if (RectExtension::Contains(node->_rect, itemRect))
            {
                node->Insert(item);
                return;
            }
        }
        AddItem(item);
    }

    /// The node class's factory for its children.
    virtual Ref<ReferenceNode> CreateSubNode(const Engine::Rect& rect) { return New<ReferenceNode>(rect); }

    /// Clears the run-time state of its own items.
    virtual void ResetData()
    {
        // By place and over a held reference: the item's own code runs.
        for (size_t index = 0; index < _contentList->size(); ++index)
        {
            const Ref<T> item = (*_contentList)[index];
            item->ResetData();
        }
    }

    /// Editor drawing: its outline, shaded by depth, its items in red, then its children.
    virtual void OnDrawGizmos(int depth)
    {
        Gizmos::color = DepthColor(depth);
        RectExtension::DrawGizmos(_rect, 0.0f);
        Gizmos::color = Color::red;
        for (const Ref<T>& item : *_contentList)
        {
            RectExtension::DrawGizmos(item->Rectangle(), 0.0f);
        }
        for (const Ref<ReferenceNode>& node : *_nodes)
        {
            node->OnDrawGizmos(depth + 1);
        }
    }

    /// Shifts the node rectangles, the children's first; the items keep their rectangles.
    void Move(Vector2 offset)
    {
        for (const Ref<ReferenceNode>& node : *_nodes)
        {
            node->Move(offset);
        }
        _rect.x += offset.x;
        _rect.y += offset.y;
    }

    /// Makes the four children, unless the node is no larger than `smallestArea` or halving it makes nothing smaller.
    void CreateSubNodes()
    {
        if (_rect.width * _rect.height <= static_cast<float>(smallestArea()))
        {
            return;
        }
        const float halfWidth = _rect.width / 2.0f;
        const float halfHeight = _rect.height / 2.0f;
        // An infinite node would make an equal child that takes the item again, for ever.
        if (!(halfWidth < _rect.width) && !(halfHeight < _rect.height))
        {
            return;
        }
        NodeList& nodes = OwnNodes();
        nodes.reserve(nodes.size() + k_ChildCount);
        nodes.push_back(CreateSubNode({_rect.x, _rect.y, halfWidth, halfHeight}));
        nodes.push_back(CreateSubNode({_rect.x, _rect.y + halfHeight, halfWidth, halfHeight}));
        nodes.push_back(CreateSubNode({_rect.x + halfWidth, _rect.y, halfWidth, halfHeight}));
        nodes.push_back(CreateSubNode({_rect.x + halfWidth, _rect.y + halfHeight, halfWidth, halfHeight}));
    }

    /// `ResetData` on this node and every node below it.
    void Reset()
    {
        ResetData();
        for (const Ref<ReferenceNode>& node : *_nodes)
        {
            node->Reset();
        }
    }

    /// Merges cells that carry the same data into their parent's rectangle: a node holding exactly
    /// `mergeChildCount` items of the same data, and nothing below it, keeps only the first, stretched over the node,
    /// and answers true; its parent then takes that item up and drops the node. Merged nodes move up one level a call.
    bool MergeTiledCells(int mergeChildCount)
    {
        ItemList& items = *_contentList;
        if (std::ssize(items) == mergeChildCount && Count() == mergeChildCount && !items.empty())
        {
            for (size_t index = 1; index < items.size(); ++index)
            {
                if (!items.front()->IsSameData(items[index]))
                {
                    return false;
                }
            }
            const Ref<T> first = items.front();
            ClearItems();
            first->setRectangle(_rect);
            AddItem(first);
            return true;
        }
        NodeList& nodes = *_nodes;
        for (Ref<ReferenceNode>& node : nodes)
        {
            if (node->MergeTiledCells(mergeChildCount))
            {
                const Ref<T> merged = node->_contentList->front();
                node = nullptr;
                AddItem(merged);
            }
        }
        std::erase(nodes, nullptr);
        return false;
    }

protected:
    struct SmallestArea
    {
        int value = 16;
    };

    static Color DepthColor(int depth) { return {0.0f, static_cast<float>(16 - depth) / 16.0f, 1.0f, 1.0f}; }

    /// Its own item list, taken over from the shared one where needed.
    ItemList& OwnContent()
    {
        if (!m_Store)
        {
            m_Store = std::make_unique<ItemStore>();
        }
        if (_contentList != &m_Store->items)
        {
            m_Store->items = *_contentList;
            _contentList = &m_Store->items;
        }
        return m_Store->items;
    }

    void AddItem(const Ref<T>& item)
    {
        OwnContent().push_back(item);
        if (m_Store->boxesChanges == IHasRect::rectangleChanges() && m_Store->boxes.size() + 1 == m_Store->items.size())
        {
            AddBox(item->Rectangle());
        }
    }

    void ClearItems()
    {
        OwnContent() = ItemList();
        m_Store->boxes.clear();
        m_Store->groups = {};
    }

    /// Calls `visit` with the index of each own item at or after `from` whose rectangle strictly overlaps the area, in
    /// list order.
    template <class Visit>
    void ForEachOverlapping(const Engine::Rect& area, size_t from, Visit&& visit)
    {
        if (_contentList->empty())
        {
            return;
        }
        const std::vector<ItemBox>& boxes = ItemBoxes();
        const std::array<ItemGroup, 2>& groups = m_Store->groups;
        const ItemBox query = ItemBox::Of(area);
        const bool inCrossing = groups[0].bounds.Overlaps(query);
        const bool inOthers = groups[1].bounds.Overlaps(query);
        if (inCrossing && inOthers)
        {
            for (size_t index = from; index < boxes.size(); ++index)
            {
                if (boxes[index].Overlaps(query))
                {
                    visit(index);
                }
            }
            return;
        }
        if (!inCrossing && !inOthers)
        {
            return;
        }
        // By place, as `visit` may call into the game code.
        const std::vector<std::uint32_t>& group = groups[inCrossing ? 0 : 1].indices;
        const auto start = std::lower_bound(group.begin(), group.end(), from) - group.begin();
        for (size_t place = static_cast<size_t>(start); place < group.size(); ++place)
        {
            const std::uint32_t index = group[place];
            if (boxes[index].Overlaps(query))
            {
                visit(index);
            }
        }
    }

    NodeList& OwnNodes()
    {
        if (_nodes != &m_OwnNodes)
        {
            m_OwnNodes = *_nodes;
            _nodes = &m_OwnNodes;
        }
        return m_OwnNodes;
    }

    Engine::Rect _rect;
    ItemList* _contentList;
    NodeList* _nodes;

private:
    using ItemBox = QuadTreeItemBox;

    /// The items on one side of the split: their places in the list, in order, and the box that bounds them. The box
    /// of an empty group overlaps nothing.
    struct ItemGroup
    {
        ItemBox bounds{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
        std::vector<std::uint32_t> indices;
    };

    /// The own items and the compact copy of their rectangles, split into the two groups.
    struct ItemStore
    {
        // What every query reads first comes first: a query that tests both groups or neither reads two cache lines.
        std::uint64_t boxesChanges = ~0ull; ///< The count of rectangle changes that `boxes` was made at.
        ItemList items;
        std::vector<ItemBox> boxes;      ///< Beside `items`.
        std::array<ItemGroup, 2> groups; ///< Those that cross the vertical middle, then the others.
    };

    /// The compact copy of the own items' rectangles, made again when an item's rectangle was set since it was made.
    /// Only a node that holds items has one.
    const std::vector<ItemBox>& ItemBoxes()
    {
        ItemStore& store = *m_Store;
        if (store.boxesChanges != IHasRect::rectangleChanges() || store.boxes.size() != store.items.size())
        {
            store.boxesChanges = IHasRect::rectangleChanges();
            // Emptied in place, so that items moving every frame cost no allocation.
            store.boxes.clear();
            for (ItemGroup& group : store.groups)
            {
                group.indices.clear();
                group.bounds = ItemGroup().bounds;
            }
            for (const Ref<T>& item : store.items)
            {
                AddBox(item->Rectangle());
            }
        }
        return store.boxes;
    }

    void AddBox(const Engine::Rect& rect)
    {
        ItemStore& store = *m_Store;
        const ItemBox box = ItemBox::Of(rect);
        const float middle = _rect.x + _rect.width / 2.0f;
        ItemGroup& group = store.groups[box.xMin < middle && box.xMax >= middle ? 0 : 1];
        group.indices.push_back(static_cast<std::uint32_t>(store.boxes.size()));
        // std::min and std::max keep the bound when the box holds a NaN; such a box overlaps nothing anyway.
        group.bounds.xMin = std::min(group.bounds.xMin, box.xMin);
        group.bounds.yMin = std::min(group.bounds.yMin, box.yMin);
        group.bounds.xMax = std::max(group.bounds.xMax, box.xMax);
        group.bounds.yMax = std::max(group.bounds.yMax, box.yMax);
        store.boxes.push_back(box);
    }

    NodeList m_OwnNodes;
    std::unique_ptr<ItemStore> m_Store; ///< Made with the first own item.
};

/// A node of the reveal-once quadtree. It learns lazily, from the queries that reach it, when all its own items or all
/// its children are frozen, and from then on is skipped; any insertion through it and any reset forget what it learned.
/// `Contains` and `Count` still see frozen items.
template <class T>
class ReferenceNodeOnce : public ReferenceNode<T>
{
    using Base = ReferenceNode<T>;

public:
    using typename Base::ItemList;

    static constexpr std::uint8_t kDataFreezed = 1;     ///< All own items are frozen.
    static constexpr std::uint8_t kChildrenFreezed = 2; ///< All children are frozen.
    static constexpr std::uint8_t kNodeFreezed = 3;

    ReferenceNodeOnce() = default;
    explicit ReferenceNodeOnce(const Engine::Rect& rect) : Base(rect) {}

    std::uint8_t freezeBits() const { return m_IsFreezed; }

    bool IsFreezed() const override { return m_IsFreezed == kNodeFreezed; }

    /// Every child's unfrozen subtree, then its own unfrozen items untested.
    void SubTreeContents(ItemList& results) override
    {
        for (const auto& node : *this->_nodes)
        {
            node->SubTreeContents(results);
        }
        if ((m_IsFreezed & kDataFreezed) != 0)
        {
            return;
        }
        bool sawUnfrozen = false;
        const ItemList& items = *this->_contentList;
        for (size_t index = 0; index < items.size(); ++index)
        {
            if (!items[index]->isFreezed())
            {
                sawUnfrozen = true;
                results.push_back(items[index]);
            }
        }
        if (!sawUnfrozen)
        {
            m_IsFreezed |= kDataFreezed;
        }
    }

    void Query(const Engine::Rect& area, ItemList& results) override
    {
        if ((m_IsFreezed & kDataFreezed) == 0)
        {
            // The items that overlap the area are asked first, as they are read anyway; only when none of them is
            // unfrozen are the others asked, in list order, until one is, to learn whether all are frozen. That keeps
            // a query from reading an item that it does not return in every node it passes.
            bool sawUnfrozen = false;
            const ItemList& items = *this->_contentList;
            this->ForEachOverlapping(area, 0, [&](size_t index) {
                if (!items[index]->isFreezed())
                {
                    sawUnfrozen = true;
                    results.push_back(items[index]);
                }
            });
            for (size_t index = 0; index < items.size() && !sawUnfrozen; ++index)
            {
                sawUnfrozen = !items[index]->isFreezed();
            }
            if (!sawUnfrozen)
            {
                m_IsFreezed |= kDataFreezed;
            }
        }
        if ((m_IsFreezed & kChildrenFreezed) != 0)
        {
            return;
        }
        size_t frozenCount = 0;
        for (const auto& node : *this->_nodes)
        {
            if (node->IsFreezed())
            {
                ++frozenCount;
            }
            else if (RectExtension::Contains(node->Rect(), area))
            {
                // No other child can overlap the area.
                node->Query(area, results);
                return;
            }
            else if (RectExtension::Contains(area, node->Rect()))
            {
                node->SubTreeContents(results);
            }
            else if (area.Overlaps(node->Rect()))
            {
                node->Query(area, results);
            }
        }
        if (frozenCount == this->_nodes->size())
        {
            m_IsFreezed |= kChildrenFreezed;
        }
    }

    void Insert(const Ref<T>& item) override
    {
        m_IsFreezed = 0;
        Base::Insert(item);
    }

    Ref<Base> CreateSubNode(const Engine::Rect& rect) override { return New<ReferenceNodeOnce>(rect); }

    void ResetData() override
    {
        m_IsFreezed = 0;
        Base::ResetData();
    }

    /// A frozen node is outlined in red without its subtree; own items are yellow, or red once frozen.
    void OnDrawGizmos(int depth) override
    {
        if (IsFreezed())
        {
            Gizmos::color = Color::red;
            RectExtension::DrawGizmos(this->_rect, 0.0f);
            return;
        }
        Gizmos::color = Base::DepthColor(depth);
        RectExtension::DrawGizmos(this->_rect, 0.0f);
        const ItemList& items = *this->_contentList;
        for (size_t index = 0; index < items.size(); ++index)
        {
            Gizmos::color = items[index]->isFreezed() ? Color::red : Color::yellow;
            RectExtension::DrawGizmos(items[index]->Rectangle(), 0.0f);
        }
        for (const auto& node : *this->_nodes)
        {
            node->OnDrawGizmos(depth + 1);
        }
    }

private:
    std::uint8_t m_IsFreezed = 0;
};

} // namespace Palomir::SceneSystem::Quadtree::Tests
