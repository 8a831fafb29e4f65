#pragma once

#include "Base/Reflection/Described.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeNode.h"

namespace Palomir::SceneSystem::Quadtree
{

/// An item that its consumer freezes once a query has handed it over, and that `ResetData` unfreezes.
///
/// The item keeps whether it is frozen here, as it keeps its rectangle, and sets it through `setIsFreezed` in its own
/// code: every change of the value advances one count of changes, so that a tree can keep a copy of its items' flags
/// and know when that copy is out of date. Asking an item whether it is frozen runs none of its code.
class IHasRectOnce : public IHasRect
{
    PMR_DESCRIBED;

public:
    /// Whether its consumer has frozen it.
    bool isFreezed() const { return m_IsFreezed; }

    /// How many times any item's frozen flag has changed since the start; the trees compare it with the count they
    /// copied their items' flags at.
    static std::uint64_t freezeChanges() { return s_FreezeChanges; }

protected:
    using IHasRect::IHasRect;

    void setIsFreezed(bool freezed)
    {
        if (m_IsFreezed != freezed)
        {
            m_IsFreezed = freezed;
            ++s_FreezeChanges;
        }
    }

private:
    static std::uint64_t s_FreezeChanges;

    bool m_IsFreezed = false;
};

/// A node of the reveal-once quadtree. It learns lazily, from the queries that reach it, when all its own items or all
/// its children are frozen, and from then on is skipped; any insertion through it and any reset forget what it learned.
/// `Contains` and `Count` still see frozen items.
///
/// A tree whose first node is of this kind is all of this kind: its walks run over its records (see
/// `QuadTreeStore::QueryOnce`), and the objects of its children are made by `CreateSubNode` below.
template <class T>
class QuadTreeNodeOnce : public QuadTreeNode<T>
{
    using Base = QuadTreeNode<T>;
    using Store = QuadTreeStore<T>;

public:
    using typename Base::ItemList;

    static constexpr std::uint8_t kDataFreezed = Store::k_DataFreezed;         ///< All own items are frozen.
    static constexpr std::uint8_t kChildrenFreezed = Store::k_ChildrenFreezed; ///< All children are frozen.
    static constexpr std::uint8_t kNodeFreezed = Store::k_NodeFreezed;

    QuadTreeNodeOnce() { this->store().once = true; }
    explicit QuadTreeNodeOnce(const Engine::Rect& rect) : Base(rect) { this->store().once = true; }

    std::uint8_t freezeBits() const { return this->store().records[this->index()].freezeBits; }

    bool IsFreezed() const override { return freezeBits() == kNodeFreezed; }

    /// Every child's unfrozen subtree, then its own unfrozen items untested.
    void SubTreeContents(ItemList& results) override { this->store().SubTreeContentsOnce(this->index(), results); }

    void Query(const Engine::Rect& area, ItemList& results) override
    {
        this->store().QueryOnce(this->index(), area, results);
    }

    void Insert(const Ref<T>& item) override
    {
        this->store().template Insert<true>(this->index(), item, Base::smallestArea());
    }

    Ref<Base> CreateSubNode(const Engine::Rect& rect) override { return New<QuadTreeNodeOnce>(rect); }

    void ResetData() override { this->store().ResetData(this->index(), true); }

    /// A frozen node is outlined in red without its subtree; own items are yellow, or red once frozen.
    void OnDrawGizmos(int depth) override { this->store().DrawGizmosOnce(this->index(), depth); }
};

} // namespace Palomir::SceneSystem::Quadtree
