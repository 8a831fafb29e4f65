#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Maths/Rect.h"
#include "FileSystem/Runtime/BinaryData/CompactByteBuffer.h"

#include <cstdint>

namespace Palomir::SceneSystem::Quadtree
{

/// An item of a quadtree: a rectangle of the ground plane, where the rectangle's x runs along world X and its y along
/// world Z.
///
/// The item keeps its rectangle here rather than behind a virtual call, so that the trees can keep a compact copy of
/// the rectangles they hold: every change through `setRectangle` advances one count of changes, and a tree makes its
/// copy again when it sees that count move. A query therefore always tests the rectangle the item has now, while the
/// item stays in the node that its rectangle chose when it was inserted.
class IHasRect : public virtual Object
{
public:
    /// The item's extent in the plane.
    const Engine::Rect& Rectangle() const { return m_Rectangle; }
    void setRectangle(const Engine::Rect& rectangle);
    /// Clears the item's run-time state.
    virtual void ResetData() = 0;
    /// Whether the other item carries the same data; merging tiled cells asks it.
    virtual bool IsSameData(const Ref<IHasRect>& other) const = 0;

    /// How many times any item's rectangle has been set since the start; the trees compare it with the count they
    /// copied their rectangles at.
    /// Read by every node a query visits, so kept inline.
    static std::uint64_t rectangleChanges() { return s_RectangleChanges; }

protected:
    explicit IHasRect(const Engine::Rect& rectangle = {}) : m_Rectangle(rectangle) {}

private:
    static std::uint64_t s_RectangleChanges;

    Engine::Rect m_Rectangle;
};

template <class T>
class QuadTreeNode;

/// The item codec that reading and writing a quadtree file are given. A file carries no mark of its item record, so the
/// codec that reads a file must be the kind that wrote it.
template <class T>
class IQuadTreeFileBuilder : public virtual Object
{
public:
    /// A new, empty node of the tree's node class; the reader asks for one for every child node.
    virtual Ref<QuadTreeNode<T>> CreateQuadTreeNode() = 0;
    /// Reads one item record.
    virtual Ref<T> ReadFrom(CompactByteBuffer& buffer) = 0;
    /// Writes one item record; the node is the one that holds the item.
    virtual void WriteTo(CompactByteBuffer& buffer, QuadTreeNode<T>& node, const Ref<T>& item) = 0;
};

} // namespace Palomir::SceneSystem::Quadtree
