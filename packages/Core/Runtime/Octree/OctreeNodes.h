#pragma once

#include "Core/Runtime/Octree/Octants.h"
#include "Engine/Maths/Bounds.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Palomir
{

/// The removal and merging that the bounds and the point nodes share, and the way both keep their records. A node type
/// befriends this class and gives it `m_Objects` (records with an `Obj`, in insertion order), `m_Children` (none or
/// eight), `BestFitChild(point)`, `SubRemove(obj, place)` and `Remove(obj, place)`, where a place is what the node
/// stores with an object: a box or a point.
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
    template <class Node, class T>
    static bool Remove(Node& node, const T& obj)
    {
        bool removed = RemoveOwn(node, obj);
        for (std::size_t index = 0; !removed && index < node.m_Children.size(); ++index)
        {
            removed = node.m_Children[index]->Remove(obj);
        }
        MergeIfPossible(node, removed);
        return removed;
    }

    /// Removes the object along the path of its place: this node's own records, then the best-fit child. When that
    /// child does not hold it, the other children are asked whether they hold the place and the object, since after a
    /// grow an object can sit in the margin of another child.
    template <class Node, class T, class Place>
    static bool SubRemove(Node& node, const T& obj, const Place& place)
    {
        bool removed = RemoveOwn(node, obj);
        if (!removed && !node.m_Children.empty())
        {
            const int bestFit = node.BestFitChild(CenterOf(place));
            removed = node.m_Children[static_cast<std::size_t>(bestFit)]->SubRemove(obj, place);
            for (int octant = 0; !removed && octant < Octants::k_Count; ++octant)
            {
                if (octant != bestFit)
                {
                    removed = node.m_Children[static_cast<std::size_t>(octant)]->Remove(obj, place);
                }
            }
        }
        MergeIfPossible(node, removed);
        return removed;
    }

    /// Removes the node's own first record of the object.
    template <class Node, class T>
    static bool RemoveOwn(Node& node, const T& obj)
    {
        auto& records = node.m_Objects;
        const auto found = std::ranges::find_if(records, [&obj](const auto& record) { return record.Obj == obj; });
        if (found == records.end())
        {
            return false;
        }
        records.erase(found);
        return true;
    }

    template <class Node>
    static void MergeIfPossible(Node& node, bool removed)
    {
        if (removed && !node.m_Children.empty() && ShouldMerge(node))
        {
            Merge(node);
        }
    }

    /// At most eight records in the node and its children, and no grandchildren.
    template <class Node>
    static bool ShouldMerge(const Node& node)
    {
        std::size_t total = node.m_Objects.size();
        for (const auto& child : node.m_Children)
        {
            if (!child->m_Children.empty())
            {
                return false;
            }
            total += child->m_Objects.size();
        }
        return total <= static_cast<std::size_t>(Octants::NUM_OBJECTS_ALLOWED);
    }

    /// Takes the children's records, each child's from its last to its first, and lets go of the children.
    template <class Node>
    static void Merge(Node& node)
    {
        for (const auto& child : node.m_Children)
        {
            node.m_Objects.insert(node.m_Objects.end(), child->m_Objects.rbegin(), child->m_Objects.rend());
        }
        node.m_Children.clear();
        node.ForgetChildBoxes();
    }
};

} // namespace Palomir
