#pragma once

#include "SceneSystem/Runtime/QuadTree/QuadTree.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeNodeOnce.h"

namespace Palomir::SceneSystem::Quadtree
{

/// A quadtree whose queries hand out each item only until its consumer freezes it; nodes that hold nothing but frozen
/// items stop being visited, so queries get cheaper as the map is explored. `Reset` unfreezes everything. Its file is
/// the region quadtree's.
template <class T>
class QuadTreeOnce : public QuadTree<T>
{
public:
    explicit QuadTreeOnce(const Engine::Rect& rect) : QuadTree<T>(rect, New<QuadTreeNodeOnce<T>>(rect)) {}

    /// Appends to the caller's list and remembers the area for drawing.
    void Query(const Engine::Rect& area, typename QuadTreeNode<T>::ItemList& results)
    {
        _LastQueryRect = area;
        this->_root->Query(area, results);
    }

    /// Every item unfrozen and every node visited again.
    void Reset() { this->_root->Reset(); }

    const Engine::Rect& lastQueryRect() const { return _LastQueryRect; }

    /// The last query in yellow, then the nodes.
    void OnDrawGizmos()
    {
        Gizmos::color = Color::yellow;
        RectExtension::DrawGizmos(_LastQueryRect, 0.0f);
        QuadTree<T>::OnDrawGizmos();
    }

    using QuadTree<T>::ReadFromFile;

    /// Reads the whole file, then as from its bytes.
    void ReadFromFile(const std::string& filePath, IQuadTreeFileBuilder<T>& codec)
    {
        ReadFromFile(File::ReadAllBytes(filePath), codec);
    }

private:
    Engine::Rect _LastQueryRect;
};

} // namespace Palomir::SceneSystem::Quadtree
