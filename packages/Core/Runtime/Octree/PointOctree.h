#pragma once

#include "Core/Runtime/Octree/PointOctreeNode.h"

namespace Palomir
{

/// An octree of objects of any type stored at single points, answering which lie near a ray or a position. It grows,
/// splits, merges and shrinks as the bounds octree does, with exact cubes instead of loose ones. Its nodes are plain
/// records in one store (`PointOctreeStore`), and `rootNode` a handle to the root among them. Main thread only.
template <class T>
class PointOctree : public virtual Object
{
public:
    using Node = PointOctreeNode<T>;
    using FlattenOctreeObject = typename Node::FlattenOctreeObject;

    /// A minimum node size above the initial size is logged and taken as the initial size.
    PointOctree(float initialWorldSize, Vector3 initialWorldPos, float minNodeSize)
        : initialSize(initialWorldSize), minSize(Octants::CheckMinSize(initialWorldSize, minNodeSize))
    {
        rootNode = New<Node>(initialSize, minSize, initialWorldPos);
    }

    int Count() const { return m_Count; }
    const Ref<Node>& root() const { return rootNode; }

    /// Grows towards a point outside the tree; after 21 grows it logs the failure and does not store it.
    void Add(const T& obj, Vector3 objPos)
    {
        int grows = 0;
        while (!rootNode->Add(obj, objPos))
        {
            Grow(objPos - rootNode->Center());
            if (++grows > Octants::k_GrowAttemptsNamed)
            {
                Octants::LogGaveUp();
                return;
            }
        }
        ++m_Count;
    }

    bool Remove(const T& obj) { return Removed(rootNode->Remove(obj)); }
    bool Remove(const T& obj, Vector3 objPos) { return Removed(rootNode->Remove(obj, objPos)); }

    std::vector<T> GetNearby(const Ray& ray, float maxDistance) const
    {
        std::vector<T> result;
        rootNode->GetNearby(ray, maxDistance, result);
        return result;
    }

    std::vector<T> GetNearby(Vector3 position, float maxDistance) const
    {
        std::vector<T> result;
        rootNode->GetNearby(position, maxDistance, result);
        return result;
    }

    /// Clear the caller's list first, then fill it; true when anything was found.
    bool GetNearbyNonAlloc(const Ray& ray, float maxDistance, std::vector<T>& nearBy) const
    {
        nearBy.clear();
        rootNode->GetNearby(ray, maxDistance, nearBy);
        return !nearBy.empty();
    }

    bool GetNearbyNonAlloc(Vector3 position, float maxDistance, std::vector<T>& nearBy) const
    {
        nearBy.clear();
        rootNode->GetNearby(position, maxDistance, nearBy);
        return !nearBy.empty();
    }

    std::vector<T> GetAll() const
    {
        std::vector<T> objects;
        objects.reserve(static_cast<size_t>(m_Count));
        rootNode->GetAll(objects);
        return objects;
    }

    void DrawAllBounds() const { rootNode->DrawAllBounds(0.0f); }
    void DrawAllObjects() const { rootNode->DrawAllObjects(); }

    void Flatten(float depth, typename Node::FlattenList& leafNodes, std::vector<T>& trunkNodes) const
    {
        rootNode->Flatten(depth, leafNodes, trunkNodes);
    }

    Ref<Node> rootNode;
    float initialSize;
    float minSize;

private:
    bool Removed(bool removed)
    {
        if (removed)
        {
            --m_Count;
            rootNode = rootNode->ShrinkIfPossible(initialSize);
        }
        return removed;
    }

    /// Grows in the root's store, where the root keeps its place.
    void Grow(Vector3 direction) { rootNode->store().Get()->Grow(rootNode->index(), direction); }

    int m_Count = 0;
};

} // namespace Palomir
