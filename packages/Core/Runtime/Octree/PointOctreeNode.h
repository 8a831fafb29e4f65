#pragma once

#include "Base/Errors.h"
#include "Base/Objects/Ref.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Octree/PointOctreeStore.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Maths/Bounds.h"

#include <span>
#include <vector>

namespace Palomir
{

/// A node of a point octree: an exact cube, the points of a leaf in insertion order, or eight children. Points live
/// only in leaves. The node itself is a record in its tree's store; this is a handle to it, made when asked for, that
/// keeps the store alive. A node made on its own is the root of a store of its own. A handle reads its node as it is
/// now: once a merge or a shrink has let go of that node, it reads as an empty leaf or as the node put in its place.
template <class T>
class PointOctreeNode : public virtual Object
{
public:
    using Store = PointOctreeStore<T>;
    using Index = typename Store::Index;
    using OctreeObject = typename Store::OctreeObject;

    /// A leaf's objects with its cube, as `Flatten` gives them.
    struct FlattenOctreeObject : Object
    {
        Bounds bounds;
        std::vector<T> children;
    };

    using FlattenList = std::vector<Ref<FlattenOctreeObject>>;

    static constexpr const char* k_MarkerIcon = "marker.tif";

    PointOctreeNode(float baseLengthVal, float minSizeVal, Vector3 centerVal)
        : m_Store(New<Store>(baseLengthVal, minSizeVal, centerVal)), m_Index(Store::k_Root)
    {
    }

    /// A handle to a node of a store; raises `RangeError` for a place the store does not have.
    PointOctreeNode(Ref<Store> store, Index index) : m_Store(std::move(store)), m_Index(index)
    {
        if (index >= m_Store->NodeCount())
        {
            throw RangeError("No octree node at " + ToText(index) + " of " + ToText(m_Store->NodeCount()));
        }
    }

    Vector3 Center() const { return record().center; }
    float SideLength() const { return record().side; }
    Bounds bounds() const { return m_Store.Get()->Cube(m_Index); }
    Vector3 actualBoundsSize() const { return Vector3::one * SideLength(); }
    /// The node's own records, good until the tree next changes.
    std::span<const OctreeObject> objects() const { return m_Store.Get()->Records(m_Index); }
    /// Handles to the eight children, or none.
    std::vector<Ref<PointOctreeNode>> children() const
    {
        std::vector<Ref<PointOctreeNode>> handles;
        if (HasChildren())
        {
            for (int octant = 0; octant < Octants::k_Count; ++octant)
            {
                handles.push_back(New<PointOctreeNode>(m_Store, m_Store.Get()->Child(m_Index, octant)));
            }
        }
        return handles;
    }
    bool HasChildren() const { return m_Store.Get()->HasChildren(m_Index); }

    /// Takes the object when this node's cube holds its point.
    bool Add(const T& obj, Vector3 objPos) { return m_Store.Get()->Add(m_Index, obj, objPos); }

    bool Remove(const T& obj) { return m_Store.Get()->Remove(m_Index, obj); }

    /// Follows the point's path; when its best-fit child does not hold the object, the other children whose cube holds
    /// the point (on a shared face) are asked too.
    bool Remove(const T& obj, Vector3 objPos) { return m_Store.Get()->Remove(m_Index, obj, objPos); }

    /// Appends the objects within `maxDistance` of the ray's line. A node is searched when the ray meets its cube
    /// enlarged by `maxDistance`; within it, points behind the origin count too.
    void GetNearby(const Ray& ray, float maxDistance, std::vector<T>& result) const
    {
        m_Store.Get()->GetNearby(m_Index, ray, maxDistance, result);
    }

    /// Appends the objects within `maxDistance` of the position, the boundary included.
    void GetNearby(Vector3 position, float maxDistance, std::vector<T>& result) const
    {
        m_Store.Get()->GetNearby(m_Index, position, maxDistance, result);
    }

    void GetAll(std::vector<T>& result) const { m_Store.Get()->GetAll(m_Index, result); }

    /// Takes exactly eight children, copied with everything below them; any other count is logged and ignored.
    void SetChildren(const std::vector<Ref<PointOctreeNode>>& childOctrees)
    {
        if (childOctrees.size() != Octants::k_Count)
        {
            Octants::LogBadChildArray(childOctrees.size());
            return;
        }
        std::array<std::pair<const Store*, Index>, Octants::k_Count> from;
        for (std::size_t octant = 0; octant < from.size(); ++octant)
        {
            from[octant] = {childOctrees[octant]->m_Store.Get(), childOctrees[octant]->m_Index};
        }
        m_Store.Get()->ReplaceChildren(m_Index, from);
    }

    void DrawAllBounds(float depth = 0.0f) const { DrawBounds(m_Index, depth); }

    /// The marker icon at each point, shaded by node size.
    void DrawAllObjects() const { DrawObjects(m_Index); }

    /// As the bounds octree's: this node halved in place, or its one child that holds anything, or itself. The node
    /// kept takes this node's place, so the handle returned is this one.
    Ref<PointOctreeNode> ShrinkIfPossible(float minLength)
    {
        m_Store.Get()->ShrinkIfPossible(m_Index, minLength);
        return this;
    }

    int BestFitChild(Vector3 objPos) const { return m_Store.Get()->BestFitChild(m_Index, objPos); }

    bool HasAnyObjects() const { return m_Store.Get()->HasAnyObjects(m_Index); }

    /// Inner nodes give their objects to `trunkNodes`; every leaf, empty ones too, gives a record of its cube and
    /// objects. `depth` is passed down and has no other effect.
    void Flatten(float depth, FlattenList& leafNodes, std::vector<T>& trunkNodes) const
    {
        Flatten(m_Index, depth, leafNodes, trunkNodes);
    }

    static float SqrDistanceToRay(const Ray& ray, Vector3 point) { return Store::SqrDistanceToRay(ray, point); }

    /// The cube that the child at an octant would have.
    Bounds ChildBounds(int octant) const { return m_Store.Get()->ChildBounds(m_Index, octant); }

    /// The store that holds this node, and the node's place in it.
    const Ref<Store>& store() const { return m_Store; }
    Index index() const { return m_Index; }

private:
    const typename Store::NodeRecord& record() const { return m_Store.Get()->node(m_Index); }

    void DrawBounds(Index index, float depth) const
    {
        const Store& store = *m_Store.Get();
        const float tint = depth / 7.0f;
        Gizmos::color = Color(tint, 0.0f, 1.0f - tint, 1.0f);
        Gizmos::DrawWireCube(store.node(index).center, Vector3::one * store.node(index).side);
        if (store.HasChildren(index))
        {
            for (int octant = 0; octant < Octants::k_Count; ++octant)
            {
                DrawBounds(store.Child(index, octant), depth + 1.0f);
            }
        }
        Gizmos::color = Color::white;
    }

    void DrawObjects(Index index) const
    {
        const Store& store = *m_Store.Get();
        const float tint = store.node(index).side / 20.0f;
        Gizmos::color = Color(0.0f, 1.0f - tint, tint, 0.25f);
        for (const OctreeObject& record : store.Records(index))
        {
            Gizmos::DrawIcon(record.Pos, k_MarkerIcon, true);
        }
        if (store.HasChildren(index))
        {
            for (int octant = 0; octant < Octants::k_Count; ++octant)
            {
                DrawObjects(store.Child(index, octant));
            }
        }
        Gizmos::color = Color::white;
    }

    void Flatten(Index index, float depth, FlattenList& leafNodes, std::vector<T>& trunkNodes) const
    {
        const Store& store = *m_Store.Get();
        if (store.HasChildren(index))
        {
            for (const OctreeObject& record : store.Records(index))
            {
                trunkNodes.push_back(record.Obj);
            }
            for (int octant = 0; octant < Octants::k_Count; ++octant)
            {
                Flatten(store.Child(index, octant), depth + 1.0f, leafNodes, trunkNodes);
            }
            return;
        }
        const auto leaf = New<FlattenOctreeObject>();
        leaf->bounds = store.Cube(index);
        for (const OctreeObject& record : store.Records(index))
        {
            leaf->children.push_back(record.Obj);
        }
        leafNodes.push_back(leaf);
    }

    Ref<Store> m_Store;
    Index m_Index;
};

} // namespace Palomir
