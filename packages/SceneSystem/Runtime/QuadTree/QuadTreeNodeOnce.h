#pragma once

#include "SceneSystem/Runtime/QuadTree/QuadTreeNode.h"

namespace Palomir::SceneSystem::Quadtree
{

/// An item that its consumer freezes once a query has handed it over, and that `ResetData` unfreezes.
class IHasRectOnce : public IHasRect
{
public:
    virtual bool isFreezed() const = 0;

protected:
    using IHasRect::IHasRect;
};

/// A node of the reveal-once quadtree. It learns lazily, from the queries that reach it, when all its own items or all
/// its children are frozen, and from then on is skipped; any insertion through it and any reset forget what it learned.
/// `Contains` and `Count` still see frozen items.
template <class T>
class QuadTreeNodeOnce : public QuadTreeNode<T>
{
    using Base = QuadTreeNode<T>;

public:
    using typename Base::ItemList;

    static constexpr std::uint8_t kDataFreezed = 1;     ///< All own items are frozen.
    static constexpr std::uint8_t kChildrenFreezed = 2; ///< All children are frozen.
    static constexpr std::uint8_t kNodeFreezed = 3;

    QuadTreeNodeOnce() = default;
    explicit QuadTreeNodeOnce(const Engine::Rect& rect) : Base(rect) {}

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
            // Indexed again after the call, which runs the item's own code.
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

    Ref<Base> CreateSubNode(const Engine::Rect& rect) override { return New<QuadTreeNodeOnce>(rect); }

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

} // namespace Palomir::SceneSystem::Quadtree
