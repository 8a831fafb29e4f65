#pragma once

#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeNode.h"

namespace Palomir::SceneSystem::Quadtree
{

/// A region quadtree of rectangular items on the ground plane, answering area and point queries. Items that do not
/// lie inside the tree, upper edges excluded, are dropped. Its file is a sequence of compact values: the tree's x, y
/// and width, then the root's node record; no height is stored, so only square trees come back whole.
template <class T>
class QuadTree : public virtual Object
{
public:
    explicit QuadTree(const Engine::Rect& rect) : QuadTree(rect, New<QuadTreeNode<T>>(rect)) {}

    const Ref<QuadTreeNode<T>>& root() const { return _root; }
    Engine::Rect Rect() const { return _rect; }

    int Count() const { return _root->Count(); }
    void Insert(const Ref<T>& item) { _root->Insert(item); }

    /// Shifts the tree's rectangles; the items stay where they were.
    void Move(Vector2 offset)
    {
        _rect.x += offset.x;
        _rect.y += offset.y;
        _root->Move(offset);
    }

    /// Appends to the caller's list, which is not cleared.
    void Query(const Engine::Rect& area, typename QuadTreeNode<T>::ItemList& results) { _root->Query(area, results); }

    /// The same items in the same order, as pointers to the tree's own references, for a caller that reads them
    /// before its next call on the tree and keeps none: no count is written and no item is read.
    void Query(const Engine::Rect& area, typename QuadTreeNode<T>::BorrowedList& results)
    {
        _root->QueryBorrowed(area, results);
    }

    void OnDrawGizmos() { _root->OnDrawGizmos(0); }

    void WriteToFile(CompactByteBuffer& buffer, IQuadTreeFileBuilder<T>& codec)
    {
        buffer.WriteFloat(_rect.x);
        buffer.WriteFloat(_rect.y);
        buffer.WriteFloat(_rect.width);
        _root->WriteToFile(buffer, codec);
    }

    /// Creates the file's directory when missing and replaces the file whole.
    void WriteToFile(const std::string& filePath, IQuadTreeFileBuilder<T>& codec)
    {
        Directory::CreateForFile(filePath);
        CompactByteBuffer buffer;
        WriteToFile(buffer, codec);
        File::WriteAllBytes(filePath, buffer.bytes());
    }

    /// Reads into the existing root. A file that ends early or holds impossible counts raises FormatError and leaves
    /// the tree partly filled.
    void ReadFromFile(CompactByteBuffer& buffer, IQuadTreeFileBuilder<T>& codec)
    {
        _rect.x = buffer.ReadFloat();
        _rect.y = buffer.ReadFloat();
        _rect.width = buffer.ReadFloat();
        _rect.height = _rect.width;
        _root->ReadFromFile(buffer, codec);
    }

    void ReadFromFile(Bytes bytes, IQuadTreeFileBuilder<T>& codec)
    {
        CompactByteBuffer buffer(std::move(bytes));
        ReadFromFile(buffer, codec);
    }

protected:
    QuadTree(const Engine::Rect& rect, Ref<QuadTreeNode<T>> root) : _root(std::move(root)), _rect(rect) {}

    Ref<QuadTreeNode<T>> _root;
    Engine::Rect _rect;
};

} // namespace Palomir::SceneSystem::Quadtree
