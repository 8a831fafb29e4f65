#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Maths/Rect.h"
#include "FileSystem/Runtime/BinaryData/CompactByteBuffer.h"

namespace Palomir::SceneSystem::Quadtree
{

/// An item of a quadtree: a rectangle of the ground plane, where the rectangle's x runs along world X and its y along
/// world Z.
class IHasRect : public virtual Object
{
public:
    /// The item's extent in the plane.
    virtual Engine::Rect Rectangle() const = 0;
    virtual void setRectangle(const Engine::Rect& rectangle) = 0;
    /// Clears the item's run-time state.
    virtual void ResetData() = 0;
    /// Whether the other item carries the same data; merging tiled cells asks it.
    virtual bool IsSameData(const Ref<IHasRect>& other) const = 0;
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
