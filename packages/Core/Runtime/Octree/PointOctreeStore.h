#pragma once

#include "Base/Objects/Ref.h"
#include "Core/Runtime/Octree/OctreeNodes.h"
#include "Engine/Maths/Bounds.h"
#include "Engine/Maths/Ray.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace Palomir
{

/// The nodes of one point octree as plain records in one array, and their points in blocks of a second array. The
/// node handles (`PointOctreeNode`) are views of it, so a tree of 100,000 points costs two arrays rather than an
/// object for every node. Children are eight consecutive records; a node's points are one block of slots, whose size
/// is a power of two, taken from and given back to a free list of its size. Node 0 is the root, and stays the root:
/// a grow moves the old root into the new root's children, and a shrink copies the kept child into it.
///
/// Every place is an index, so nothing here holds a reference into either array across a call that can add to it.
/// Records of nodes and slots that are given back are reset, so a view of a node that is gone reads as an empty leaf.
/// `T` must be default-constructible and copyable, as free slots hold a default `T`. Main thread only.
template <class T>
class PointOctreeStore : public virtual Object
{
public:
    using Index = std::uint32_t;
    static constexpr Index k_None = ~Index{0};
    static constexpr Index k_Root = 0;

    /// An object at a point.
    struct OctreeObject
    {
        T Obj;
        Vector3 Pos;
    };

    /// One node: its cube, its children and its block of points.
    struct NodeRecord
    {
        Vector3 center;
        float side = 0.0f;
        Index children = k_None; ///< The first of eight consecutive nodes, or none.
        Index first = 0;         ///< The first slot of the node's points.
        Index count = 0;         ///< Points held.
        Index capacity = 0;      ///< Slots in the block: 0 or a power of two.
    };

    PointOctreeStore(float sideLength, float minSizeVal, Vector3 center) : m_MinSize(minSizeVal)
    {
        m_Nodes.push_back({center, sideLength});
    }

    float minSize() const { return m_MinSize; }
    /// Records of nodes, those given back included.
    std::size_t NodeCount() const { return m_Nodes.size(); }
    const NodeRecord& node(Index index) const { return m_Nodes[index]; }
    bool HasChildren(Index index) const { return m_Nodes[index].children != k_None; }
    Index Child(Index index, int octant) const { return m_Nodes[index].children + static_cast<Index>(octant); }
    Bounds Cube(Index index) const { return Bounds(m_Nodes[index].center, Vector3::one * m_Nodes[index].side); }
    int BestFitChild(Index index, Vector3 point) const { return Octants::BestFitChild(m_Nodes[index].center, point); }
    bool Holds(Index index, Vector3 point) const { return Cube(index).Contains(point); }

    std::size_t RecordCount(Index index) const { return m_Nodes[index].count; }
    const OctreeObject& Record(Index index, std::size_t record) const
    {
        return m_Records[m_Nodes[index].first + record];
    }
    std::span<const OctreeObject> Records(Index index) const
    {
        const NodeRecord& record = m_Nodes[index];
        return {m_Records.data() + record.first, record.count};
    }

    void SetValues(Index index, float sideLength, Vector3 center)
    {
        m_Nodes[index].side = sideLength;
        m_Nodes[index].center = center;
    }

    /// Takes the object when the node's cube holds its point.
    bool Add(Index index, const T& obj, Vector3 objPos)
    {
        if (!Holds(index, objPos))
        {
            return false;
        }
        SubAdd(index, obj, objPos);
        return true;
    }

    bool Remove(Index index, const T& obj) { return OctreeNodes::Remove(*this, index, obj); }
    bool Remove(Index index, const T& obj, Vector3 objPos)
    {
        return Holds(index, objPos) && OctreeNodes::SubRemove(*this, index, obj, objPos);
    }

    /// A leaf takes the point unless it is full and can split; a node with children passes it down, with no
    /// containment test on the way.
    void SubAdd(Index index, const T& obj, Vector3 objPos)
    {
        if (HasChildren(index))
        {
            SubAdd(Child(index, BestFitChild(index, objPos)), obj, objPos);
            return;
        }
        const NodeRecord& node = m_Nodes[index];
        const float halfLength = node.side / 2.0f;
        // A half side that is 0, or no smaller than the side (an infinite or NaN side), cannot split further,
        // whatever the minimum size.
        if (node.count < static_cast<Index>(Octants::NUM_OBJECTS_ALLOWED) || halfLength < m_MinSize ||
            halfLength == 0.0f || !(halfLength < node.side))
        {
            AppendRecord(index, {obj, objPos});
            return;
        }
        // Copied first, as the object may be one of this store's records, which the split moves and resets.
        const T held = obj;
        Split(index);
        for (std::size_t record = m_Nodes[index].count; record-- > 0;)
        {
            const OctreeObject existing = Record(index, record);
            EraseRecord(index, record);
            SubAdd(Child(index, BestFitChild(index, existing.Pos)), existing.Obj, existing.Pos);
        }
        SubAdd(Child(index, BestFitChild(index, objPos)), held, objPos);
    }

    /// Appends the objects within `maxDistance` of the ray's line, below a node whose cube enlarged by
    /// `maxDistance` the ray meets; within it, points behind the origin count too.
    void GetNearby(Index index, const Ray& ray, float maxDistance, std::vector<T>& result) const
    {
        Bounds enlarged = Cube(index);
        enlarged.extents += Vector3::one * maxDistance;
        if (!enlarged.IntersectRay(ray))
        {
            return;
        }
        const float sqrMaxDistance = maxDistance * maxDistance;
        for (const OctreeObject& record : Records(index))
        {
            if (SqrDistanceToRay(ray, record.Pos) <= sqrMaxDistance)
            {
                result.push_back(record.Obj);
            }
        }
        if (HasChildren(index))
        {
            for (int octant = 0; octant < Octants::k_Count; ++octant)
            {
                GetNearby(Child(index, octant), ray, maxDistance, result);
            }
        }
    }

    /// Appends the objects within `maxDistance` of the position, the boundary included.
    void GetNearby(Index index, Vector3 position, float maxDistance, std::vector<T>& result) const
    {
        const float sqrMaxDistance = maxDistance * maxDistance;
        if (!IsOutOfReach(Cube(index), position, sqrMaxDistance))
        {
            CollectNearby(index, position, sqrMaxDistance, result);
        }
    }

    void GetAll(Index index, std::vector<T>& result) const
    {
        for (const OctreeObject& record : Records(index))
        {
            result.push_back(record.Obj);
        }
        if (HasChildren(index))
        {
            for (int octant = 0; octant < Octants::k_Count; ++octant)
            {
                GetAll(Child(index, octant), result);
            }
        }
    }

    bool HasAnyObjects(Index index) const
    {
        if (m_Nodes[index].count > 0)
        {
            return true;
        }
        if (HasChildren(index))
        {
            for (int octant = 0; octant < Octants::k_Count; ++octant)
            {
                if (HasAnyObjects(Child(index, octant)))
                {
                    return true;
                }
            }
        }
        return false;
    }

    /// The squared length of the cross product of the ray's direction with the point's offset from the origin: the
    /// squared distance to the ray's line, for a direction of length 1.
    static float SqrDistanceToRay(const Ray& ray, Vector3 point)
    {
        return Vector3::Cross(ray.direction, point - ray.origin).sqrMagnitude();
    }

    /// The cube that the child at an octant would have.
    Bounds ChildBounds(Index index, int octant) const
    {
        const NodeRecord& node = m_Nodes[index];
        const float quarter = node.side / 4.0f;
        return Bounds(node.center + Octants::Signs(octant) * quarter, Vector3::one * (node.side / 2.0f));
    }

    /// The node that is to be the root, which is always the node asked: halved in place when its points all fit one
    /// octant, or replaced by its one child that holds anything. Never below twice `minLength`.
    Index ShrinkIfPossible(Index index, float minLength)
    {
        const NodeRecord& node = m_Nodes[index];
        // A side that halving makes no smaller (infinite or NaN) stays, as it could only move away from its objects.
        if (node.side < 2.0f * minLength || !(node.side / 2.0f < node.side) || (node.count == 0 && !HasChildren(index)))
        {
            return index;
        }
        int bestFit = -1;
        for (std::size_t record = 0; record < node.count; ++record)
        {
            const int octant = BestFitChild(index, Record(index, record).Pos);
            if (record > 0 && octant != bestFit)
            {
                return index;
            }
            bestFit = octant;
        }
        if (HasChildren(index))
        {
            bool childHadObjects = false;
            for (int octant = 0; octant < Octants::k_Count; ++octant)
            {
                if (HasAnyObjects(Child(index, octant)))
                {
                    if (childHadObjects || (bestFit >= 0 && octant != bestFit))
                    {
                        return index;
                    }
                    childHadObjects = true;
                    bestFit = octant;
                }
            }
        }
        if (!HasChildren(index))
        {
            SetValues(index, node.side / 2.0f, ChildBounds(index, bestFit).center);
            return index;
        }
        if (bestFit == -1)
        {
            return index;
        }
        const Index kept = Child(index, bestFit);
        const NodeRecord keptNode = m_Nodes[kept];
        m_Nodes[kept] = NodeRecord{}; // its points and children now belong to this node
        FreeRecords(index);
        DropChildren(index);
        m_Nodes[index] = keptNode;
        return index;
    }

    /// A root of twice the side, moved half the old side towards the direction; the old root, when it holds
    /// anything, becomes the child at its own octant.
    void Grow(Index index, Vector3 direction)
    {
        const NodeRecord oldRoot = m_Nodes[index];
        const float half = oldRoot.side / 2.0f;
        const Vector3 newCenter = oldRoot.center + Octants::GrowSigns(direction) * half;
        const NodeRecord newRoot{newCenter, oldRoot.side * 2.0f};
        if (!HasAnyObjects(index))
        {
            FreeRecords(index);
            DropChildren(index);
            m_Nodes[index] = newRoot;
            return;
        }
        const int rootPos = Octants::BestFitChild(newCenter, oldRoot.center);
        const Index children = AllocateNodes();
        for (int octant = 0; octant < Octants::k_Count; ++octant)
        {
            m_Nodes[children + static_cast<Index>(octant)] =
                octant == rootPos ? oldRoot : NodeRecord{newCenter + Octants::Signs(octant) * half, oldRoot.side};
        }
        m_Nodes[index] = newRoot;
        m_Nodes[index].children = children;
    }

    /// Copies a node of any store, with everything below it, into this store's node `target`, an empty leaf.
    void CopySubtree(const PointOctreeStore& from, Index source, Index target)
    {
        // By value and by index, as `from` may be this store, whose arrays can move as the copy grows them.
        const NodeRecord copied = from.m_Nodes[source];
        m_Nodes[target].center = copied.center;
        m_Nodes[target].side = copied.side;
        for (std::size_t record = 0; record < copied.count; ++record)
        {
            AppendRecord(target, from.Record(source, record));
        }
        if (copied.children != k_None)
        {
            const Index children = AllocateNodes();
            m_Nodes[target].children = children;
            for (int octant = 0; octant < Octants::k_Count; ++octant)
            {
                CopySubtree(from, copied.children + static_cast<Index>(octant), children + static_cast<Index>(octant));
            }
        }
    }

    /// Puts copies of eight nodes, with everything below them, in place of a node's children.
    void ReplaceChildren(Index index,
                         const std::array<std::pair<const PointOctreeStore*, Index>, Octants::k_Count>& from)
    {
        // Copied before the old children go, as the new ones may be among them.
        const Index children = AllocateNodes();
        for (int octant = 0; octant < Octants::k_Count; ++octant)
        {
            CopySubtree(*from[static_cast<std::size_t>(octant)].first, from[static_cast<std::size_t>(octant)].second,
                        children + static_cast<Index>(octant));
        }
        DropChildren(index);
        m_Nodes[index].children = children;
    }

    // The node access of the shared removal and merging.

    void EraseRecord(Index index, std::size_t record)
    {
        NodeRecord& node = m_Nodes[index];
        const auto begin = m_Records.begin() + node.first;
        std::move(begin + static_cast<std::ptrdiff_t>(record) + 1, begin + node.count,
                  begin + static_cast<std::ptrdiff_t>(record));
        --node.count;
        m_Records[node.first + node.count] = OctreeObject{};
        if (node.count == 0)
        {
            FreeRecords(index);
        }
    }

    /// Taken by value, as the record may be in this store's array, which can move.
    void AppendRecord(Index index, OctreeObject record)
    {
        if (m_Nodes[index].count == m_Nodes[index].capacity)
        {
            MoveToLargerBlock(index);
        }
        NodeRecord& node = m_Nodes[index];
        m_Records[node.first + node.count] = std::move(record);
        ++node.count;
    }

    /// Lets go of a node's children and everything below them.
    void DropChildren(Index index)
    {
        const Index children = m_Nodes[index].children;
        if (children == k_None)
        {
            return;
        }
        for (int octant = 0; octant < Octants::k_Count; ++octant)
        {
            const Index child = children + static_cast<Index>(octant);
            DropChildren(child);
            FreeRecords(child);
            m_Nodes[child] = NodeRecord{};
        }
        m_FreeNodes.push_back(children);
        m_Nodes[index].children = k_None;
    }

private:
    static constexpr std::size_t k_SizeClasses = 33;
    static constexpr std::size_t k_FirstReserve = 64;

    /// A cube is searched unless its closest point is beyond the distance; a distance that is not a number searches.
    static bool IsOutOfReach(const Bounds& cube, Vector3 position, float sqrMaxDistance)
    {
        return cube.SqrDistance(position) > sqrMaxDistance;
    }

    /// The search by position below a node whose cube is known to be within reach: a child is entered only when its
    /// cube is.
    void CollectNearby(Index index, Vector3 position, float sqrMaxDistance, std::vector<T>& result) const
    {
        const NodeRecord& node = m_Nodes[index];
        const OctreeObject* records = m_Records.data() + node.first;
        for (Index record = 0; record < node.count; ++record)
        {
            if ((position - records[record].Pos).sqrMagnitude() <= sqrMaxDistance)
            {
                result.push_back(records[record].Obj);
            }
        }
        if (node.children == k_None)
        {
            return;
        }
        for (Index child = node.children; child < node.children + Octants::k_Count; ++child)
        {
            if (!IsOutOfReach(Cube(child), position, sqrMaxDistance))
            {
                CollectNearby(child, position, sqrMaxDistance, result);
            }
        }
    }

    void Split(Index index)
    {
        const Index children = AllocateNodes();
        const NodeRecord& node = m_Nodes[index];
        const float quarter = node.side / 4.0f;
        const float half = node.side / 2.0f;
        for (int octant = 0; octant < Octants::k_Count; ++octant)
        {
            m_Nodes[children + static_cast<Index>(octant)] =
                NodeRecord{node.center + Octants::Signs(octant) * quarter, half};
        }
        m_Nodes[index].children = children;
    }

    /// Eight consecutive empty leaves.
    Index AllocateNodes()
    {
        if (!m_FreeNodes.empty())
        {
            const Index children = m_FreeNodes.back();
            m_FreeNodes.pop_back();
            return children;
        }
        const auto children = static_cast<Index>(m_Nodes.size());
        ReserveMore(m_Nodes, Octants::k_Count);
        m_Nodes.resize(m_Nodes.size() + Octants::k_Count);
        return children;
    }

    void MoveToLargerBlock(Index index)
    {
        const NodeRecord old = m_Nodes[index];
        const Index capacity = old.capacity == 0 ? 1 : old.capacity * 2;
        const Index first = AllocateRecords(capacity);
        std::move(m_Records.begin() + old.first, m_Records.begin() + old.first + old.count, m_Records.begin() + first);
        FreeRecords(index);
        m_Nodes[index].first = first;
        m_Nodes[index].capacity = capacity;
        m_Nodes[index].count = old.count;
    }

    Index AllocateRecords(Index capacity)
    {
        std::vector<Index>& free = m_FreeRecords[static_cast<std::size_t>(std::countr_zero(capacity))];
        if (!free.empty())
        {
            const Index first = free.back();
            free.pop_back();
            return first;
        }
        const auto first = static_cast<Index>(m_Records.size());
        ReserveMore(m_Records, capacity);
        m_Records.resize(m_Records.size() + capacity);
        return first;
    }

    /// Gives a node's block back, its slots reset.
    void FreeRecords(Index index)
    {
        NodeRecord& node = m_Nodes[index];
        if (node.capacity == 0)
        {
            node.count = 0;
            return;
        }
        std::fill(m_Records.begin() + node.first, m_Records.begin() + node.first + node.count, OctreeObject{});
        m_FreeRecords[static_cast<std::size_t>(std::countr_zero(node.capacity))].push_back(node.first);
        node.first = 0;
        node.count = 0;
        node.capacity = 0;
    }

    /// Arrays grow by a quarter, not by doubling: a built tree is mostly read, and its memory is the point.
    template <class Item>
    static void ReserveMore(std::vector<Item>& items, std::size_t more)
    {
        if (items.size() + more <= items.capacity())
        {
            return;
        }
        items.reserve(std::max({items.size() + more, items.capacity() + items.capacity() / 4, k_FirstReserve}));
    }

    float m_MinSize;
    std::vector<NodeRecord> m_Nodes;
    std::vector<OctreeObject> m_Records;
    std::vector<Index> m_FreeNodes;                              ///< Blocks of eight nodes given back.
    std::array<std::vector<Index>, k_SizeClasses> m_FreeRecords; ///< Blocks of slots given back, by size.
};

} // namespace Palomir
