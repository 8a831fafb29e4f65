#pragma once

#include "Core/Runtime/Octree/Octants.h"
#include "Engine/Maths/Bounds.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Palomir
{

/// The removal and merging that the bounds and the point trees share, written once over the way each keeps its nodes.
/// A tree's node access gives, for a node handle `H` (a node pointer, or a node's place in a tree's array):
/// `HasChildren(H)`, `Child(H, octant)`, `BestFitChild(H, point)`, `Holds(H, place)` (the node's box takes the place),
/// `RecordCount(H)`, `Record(H, index)` (a record with an `Obj`, in insertion order), `EraseRecord(H, index)`,
/// `AppendRecord(H, record)` and `DropChildren(H)`. A place is what a node stores with an object: a box or a point.
/// A handle stays good across every call here, as merging only ever lets go of nodes below the one merged.
class OctreeNodes
{
public:
    /// The centre that decides a place's octant.
    static Vector3 CenterOf(const Engine::Bounds& box) { return box.center; }
    static Vector3 CenterOf(Vector3 point) { return point; }

    /// Appends a record. Past eight records a list grows by a quarter, not by half again, since the lists of the
    /// smallest nodes, which cannot split, are the bulk of a tree's memory and are not added to in a steady frame.
    template <class Record>
    static void Append(std::vector<Record>& records, const Record& record)
    {
        constexpr std::size_t k_SmallList = Octants::NUM_OBJECTS_ALLOWED;
        if (records.size() == records.capacity() && records.size() >= k_SmallList)
        {
            records.reserve(records.size() + records.size() / 4);
        }
        records.push_back(record);
    }

    /// Removes the first record of the object, searching this node, then children 0 to 7.
    template <class Access, class Handle, class T>
    static bool Remove(Access& nodes, Handle node, const T& obj)
    {
        bool removed = RemoveOwn(nodes, node, obj);
        for (int octant = 0; !removed && octant < Octants::k_Count && nodes.HasChildren(node); ++octant)
        {
            removed = Remove(nodes, nodes.Child(node, octant), obj);
        }
        MergeIfPossible(nodes, node, removed);
        return removed;
    }

    /// Removes the object along the path of its place: this node's own records, then the best-fit child. When that
    /// child does not hold it, the other children are asked whether they hold the place and the object, since after a
    /// grow an object can sit in the margin of another child.
    template <class Access, class Handle, class T, class Place>
    static bool SubRemove(Access& nodes, Handle node, const T& obj, const Place& place)
    {
        bool removed = RemoveOwn(nodes, node, obj);
        if (!removed && nodes.HasChildren(node))
        {
            const int bestFit = nodes.BestFitChild(node, CenterOf(place));
            removed = SubRemove(nodes, nodes.Child(node, bestFit), obj, place);
            for (int octant = 0; !removed && octant < Octants::k_Count; ++octant)
            {
                if (octant != bestFit)
                {
                    const Handle other = nodes.Child(node, octant);
                    removed = nodes.Holds(other, place) && SubRemove(nodes, other, obj, place);
                }
            }
        }
        MergeIfPossible(nodes, node, removed);
        return removed;
    }

    /// Removes the node's own first record of the object.
    template <class Access, class Handle, class T>
    static bool RemoveOwn(Access& nodes, Handle node, const T& obj)
    {
        const std::size_t count = nodes.RecordCount(node);
        for (std::size_t index = 0; index < count; ++index)
        {
            if (nodes.Record(node, index).Obj == obj)
            {
                nodes.EraseRecord(node, index);
                return true;
            }
        }
        return false;
    }

    template <class Access, class Handle>
    static void MergeIfPossible(Access& nodes, Handle node, bool removed)
    {
        if (removed && nodes.HasChildren(node) && ShouldMerge(nodes, node))
        {
            Merge(nodes, node);
        }
    }

    /// At most eight records in the node and its children, and no grandchildren.
    template <class Access, class Handle>
    static bool ShouldMerge(Access& nodes, Handle node)
    {
        std::size_t total = nodes.RecordCount(node);
        for (int octant = 0; octant < Octants::k_Count; ++octant)
        {
            const Handle child = nodes.Child(node, octant);
            if (nodes.HasChildren(child))
            {
                return false;
            }
            total += nodes.RecordCount(child);
        }
        return total <= static_cast<std::size_t>(Octants::NUM_OBJECTS_ALLOWED);
    }

    /// Takes the children's records, each child's from its last to its first, and lets go of the children.
    template <class Access, class Handle>
    static void Merge(Access& nodes, Handle node)
    {
        for (int octant = 0; octant < Octants::k_Count; ++octant)
        {
            const Handle child = nodes.Child(node, octant);
            for (std::size_t index = nodes.RecordCount(child); index-- > 0;)
            {
                nodes.AppendRecord(node, nodes.Record(child, index));
            }
        }
        nodes.DropChildren(node);
    }
};

} // namespace Palomir
