#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "SceneSystem/Runtime/QuadTree/IHasRect.h"
#include "SceneSystem/Runtime/QuadTree/RectExtention.h"

#include <algorithm>
#include <vector>

namespace Palomir::SceneSystem::Quadtree
{

/// A node of a region quadtree: a rectangle, the items that no child can hold whole, and none or four children. An item
/// lives in the deepest node whose rectangle holds it, upper edges excluded. The tree owns its nodes and the nodes
/// their items' references; nothing here is shared between trees.
///
/// A node made without a rectangle (the form a file's codec makes) starts on the shared empty lists of its item type;
/// reading it from the file gives it lists of its own, so no insertion ever reaches a shared list.
///
/// A node keeps, beside each item, the rectangle the item had when it was stored, and queries test that copy: an item
/// whose rectangle changes afterwards is still found where it was stored, as it is still kept in the node chosen then.
template <class T>
class QuadTreeNode : public virtual Object
{
public:
    using ItemList = std::vector<Ref<T>>;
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

    QuadTreeNode() : _contentList(&emptyContentList()), _nodes(&emptyNodeList()) {}

    explicit QuadTreeNode(const Engine::Rect& rect) : _rect(rect), _contentList(&m_OwnContent), _nodes(&m_OwnNodes)
    {
        m_OwnNodes.reserve(k_ChildCount);
    }

    Engine::Rect Rect() const { return _rect; }
    const ItemList& contentList() const { return *_contentList; }
    /// A slot may be empty only while a tiled-cell merge runs.
    const NodeList& nodes() const { return *_nodes; }

    bool IsEmpty() const { return _nodes->empty() && _contentList->empty(); }

    /// Its own items and, recursively, its children's.
    /// The rectangle that the item at that place of `contentList` had when it was stored.
    const Engine::Rect& itemRect(size_t index) const { return m_ItemRects[index]; }

    int Count() const
    {
        int count = static_cast<int>(_contentList->size());
        for (const Ref<QuadTreeNode>& node : *_nodes)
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
        for (const Ref<QuadTreeNode>& node : *_nodes)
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
        for (size_t index = 0; index < items.size(); ++index)
        {
            if (m_ItemRects[index].Contains(point))
            {
                results.push_back(items[index]);
            }
        }
        for (const Ref<QuadTreeNode>& node : *_nodes)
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
        for (size_t index = 0; index < items.size(); ++index)
        {
            if (area.Overlaps(m_ItemRects[index]))
            {
                results.push_back(items[index]);
            }
        }
        for (const Ref<QuadTreeNode>& node : *_nodes)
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
        for (const Ref<QuadTreeNode>& node : *_nodes)
        {
            if (RectExtension::Contains(node->_rect, itemRect))
            {
                node->Insert(item);
                return;
            }
        }
        AddItem(item, itemRect);
    }

    /// The node class's factory for its children.
    virtual Ref<QuadTreeNode> CreateSubNode(const Engine::Rect& rect) { return New<QuadTreeNode>(rect); }

    /// Clears the run-time state of its own items.
    virtual void ResetData()
    {
        for (const Ref<T>& item : *_contentList)
        {
            item->ResetData();
        }
    }

    /// Editor drawing: its outline, shaded by depth, its items in red, then its children.
    virtual void OnDrawGizmos(int depth)
    {
        Gizmos::color = DepthColor(depth);
        RectExtension::DrawGizmos(_rect, 0.0f);
        Gizmos::color = Color::red;
        for (const Engine::Rect& itemRect : m_ItemRects)
        {
            RectExtension::DrawGizmos(itemRect, 0.0f);
        }
        for (const Ref<QuadTreeNode>& node : *_nodes)
        {
            node->OnDrawGizmos(depth + 1);
        }
    }

    /// Shifts the node rectangles, the children's first; the items keep their rectangles.
    void Move(Vector2 offset)
    {
        for (const Ref<QuadTreeNode>& node : *_nodes)
        {
            node->Move(offset);
        }
        _rect.x += offset.x;
        _rect.y += offset.y;
    }

    /// Makes the four children, unless the node is no larger than `smallestArea`.
    void CreateSubNodes()
    {
        if (_rect.width * _rect.height <= static_cast<float>(smallestArea()))
        {
            return;
        }
        const float halfWidth = _rect.width / 2.0f;
        const float halfHeight = _rect.height / 2.0f;
        NodeList& nodes = OwnNodes();
        nodes.push_back(CreateSubNode({_rect.x, _rect.y, halfWidth, halfHeight}));
        nodes.push_back(CreateSubNode({_rect.x, _rect.y + halfHeight, halfWidth, halfHeight}));
        nodes.push_back(CreateSubNode({_rect.x + halfWidth, _rect.y, halfWidth, halfHeight}));
        nodes.push_back(CreateSubNode({_rect.x + halfWidth, _rect.y + halfHeight, halfWidth, halfHeight}));
    }

    /// `ResetData` on this node and every node below it.
    void Reset()
    {
        ResetData();
        for (const Ref<QuadTreeNode>& node : *_nodes)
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
            AddItem(first, _rect);
            return true;
        }
        NodeList& nodes = *_nodes;
        for (Ref<QuadTreeNode>& node : nodes)
        {
            if (node->MergeTiledCells(mergeChildCount))
            {
                const Ref<T> merged = node->_contentList->front();
                const Engine::Rect mergedRect = node->m_ItemRects.front();
                node = nullptr;
                AddItem(merged, mergedRect);
            }
        }
        std::erase(nodes, nullptr);
        return false;
    }

    /// The node record: x, y, width, the item count and items, the child count and children.
    void WriteToFile(CompactByteBuffer& buffer, IQuadTreeFileBuilder<T>& codec)
    {
        buffer.WriteFloat(_rect.x);
        buffer.WriteFloat(_rect.y);
        buffer.WriteFloat(_rect.width);
        buffer.WriteSize(_contentList->size());
        for (const Ref<T>& item : *_contentList)
        {
            codec.WriteTo(buffer, *this, item);
        }
        buffer.WriteSize(_nodes->size());
        for (const Ref<QuadTreeNode>& node : *_nodes)
        {
            node->WriteToFile(buffer, codec);
        }
    }

    /// Reads a node record; the file stores no height, so the node comes back square. A zero count leaves the list as
    /// it was. Counts that the bytes left cannot hold, and records nested deeper than 64, raise FormatError.
    void ReadFromFile(CompactByteBuffer& buffer, IQuadTreeFileBuilder<T>& codec, int depth = 0)
    {
        if (depth > k_MaxFileDepth)
        {
            buffer.Fail(Format("Quadtree nodes nest deeper than {0}", k_MaxFileDepth));
        }
        _rect.x = buffer.ReadFloat();
        _rect.y = buffer.ReadFloat();
        _rect.width = buffer.ReadFloat();
        _rect.height = _rect.width;
        OwnContent();
        if (const int itemCount = buffer.ReadSize(); itemCount > 0)
        {
            ClearItems();
            m_OwnContent.reserve(static_cast<size_t>(itemCount));
            m_ItemRects.reserve(static_cast<size_t>(itemCount));
            for (int index = 0; index < itemCount; ++index)
            {
                const Ref<T> item = codec.ReadFrom(buffer);
                AddItem(item, item->Rectangle());
            }
        }
        NodeList& nodes = OwnNodes();
        if (const int childCount = buffer.ReadSize(k_MinNodeRecordSize); childCount > 0)
        {
            nodes = NodeList();
            nodes.reserve(static_cast<size_t>(childCount));
            for (int index = 0; index < childCount; ++index)
            {
                const Ref<QuadTreeNode> node = codec.CreateQuadTreeNode();
                nodes.push_back(node);
                node->ReadFromFile(buffer, codec, depth + 1);
            }
        }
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
        if (_contentList != &m_OwnContent)
        {
            m_OwnContent = *_contentList;
            _contentList = &m_OwnContent;
        }
        return m_OwnContent;
    }

    void AddItem(const Ref<T>& item, const Engine::Rect& rect)
    {
        OwnContent().push_back(item);
        m_ItemRects.push_back(rect);
    }

    void ClearItems()
    {
        OwnContent() = ItemList();
        m_ItemRects = std::vector<Engine::Rect>();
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
    ItemList m_OwnContent;
    std::vector<Engine::Rect> m_ItemRects; ///< Beside the items of `_contentList`; the shared list holds none.
    NodeList m_OwnNodes;
};

} // namespace Palomir::SceneSystem::Quadtree
