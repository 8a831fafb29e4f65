#pragma once

#include "Core/Runtime/Octree/BoundsOctreeNode.h"
#include "Engine/Rendering/Camera.h"

namespace Palomir
{

/// A loose octree of objects of any type, each stored with an axis-aligned box. It answers which objects meet a box, a
/// ray segment or a view frustum, and can be flattened into leaf records. It grows towards objects that fall outside it
/// and shrinks after removals, never below its initial size. Main thread only; queries do not change it.
template <class T>
class BoundsOctree : public virtual Object
{
public:
    using Node = BoundsOctreeNode<T>;
    using FlattenOctreeObject = typename Node::FlattenOctreeObject;

    /// A minimum node size above the initial size is logged and taken as the initial size; the looseness is clamped
    /// to [1, 2].
    BoundsOctree(float initialWorldSize, Vector3 initialWorldPos, float minNodeSize, float loosenessVal)
        : looseness(std::clamp(loosenessVal, 1.0f, 2.0f)),
          initialSize(initialWorldSize),
          minSize(Octants::CheckMinSize(initialWorldSize, minNodeSize))
    {
        rootNode = New<Node>(initialSize, minSize, looseness, initialWorldPos);
    }

    int Count() const { return m_Count; }
    const Ref<Node>& root() const { return rootNode; }

    /// Grows towards an object outside the tree; after 21 grows it logs the failure and does not store it.
    void Add(const T& obj, const Engine::Bounds& objBounds)
    {
        int grows = 0;
        while (!rootNode->Add(obj, objBounds))
        {
            Grow(objBounds.center - rootNode->Center());
            if (++grows > Octants::k_GrowAttemptsNamed)
            {
                Octants::LogGaveUp();
                return;
            }
        }
        ++m_Count;
    }

    bool Remove(const T& obj) { return Removed(rootNode->Remove(obj)); }

    /// Follows the box's path; false for a box outside the root even when the object is stored.
    bool Remove(const T& obj, const Engine::Bounds& objBounds) { return Removed(rootNode->Remove(obj, objBounds)); }

    bool IsColliding(const Engine::Bounds& checkBounds) const { return rootNode->IsColliding(checkBounds); }
    bool IsColliding(const Ray& checkRay, float maxDistance) const
    {
        return rootNode->IsColliding(checkRay, maxDistance);
    }

    /// Appends; the list is not cleared.
    void GetColliding(std::vector<T>& collidingWith, const Engine::Bounds& checkBounds) const
    {
        rootNode->GetColliding(checkBounds, collidingWith);
    }

    void GetColliding(std::vector<T>& collidingWith, const Ray& checkRay, float maxDistance) const
    {
        rootNode->GetColliding(checkRay, maxDistance, collidingWith);
    }

    std::vector<T> GetWithinFrustum(const Camera& camera) const
    {
        std::vector<T> result;
        GetWithinFrustum(camera.frustumPlanes(), result);
        return result;
    }

    /// Appends to the given list.
    void GetWithinFrustum(std::span<const Plane> planes, std::vector<T>& result) const
    {
        rootNode->GetWithinFrustum(planes, result);
    }

    Engine::Bounds GetMaxBounds() const { return rootNode->GetBounds(); }

    void DrawAllBounds() const { rootNode->DrawAllBounds(0.0f); }
    void DrawAllObjects() const { rootNode->DrawAllObjects(); }

    void Flatten(float depth, typename Node::FlattenList& leafNodes, std::vector<T>& trunkNodes) const
    {
        rootNode->Flatten(depth, leafNodes, trunkNodes);
    }

    Ref<Node> rootNode;
    float looseness;
    float initialSize;
    float minSize;

private:
    bool Removed(bool removed)
    {
        if (removed)
        {
            --m_Count;
            Shrink();
        }
        return removed;
    }

    /// A root of twice the side, moved half the old side towards the direction; the old root, when it holds anything,
    /// becomes the child at its own octant.
    void Grow(Vector3 direction)
    {
        const float half = rootNode->BaseLength() / 2.0f;
        const float newLength = rootNode->BaseLength() * 2.0f;
        const Vector3 newCenter = rootNode->Center() + Octants::GrowSigns(direction) * half;
        const Ref<Node> oldRoot = rootNode;
        rootNode = New<Node>(newLength, minSize, looseness, newCenter);
        if (!oldRoot->HasAnyObjects())
        {
            return;
        }
        const int rootPos = rootNode->BestFitChild(oldRoot->Center());
        std::vector<Ref<Node>> children(Octants::k_Count);
        for (int octant = 0; octant < Octants::k_Count; ++octant)
        {
            children[static_cast<size_t>(octant)] =
                octant == rootPos
                    ? oldRoot
                    : New<Node>(oldRoot->BaseLength(), minSize, looseness, newCenter + Octants::Signs(octant) * half);
        }
        rootNode->SetChildren(std::move(children));
    }

    void Shrink() { rootNode = rootNode->ShrinkIfPossible(initialSize); }

    int m_Count = 0;
};

} // namespace Palomir
