#pragma once

#include "Base/Objects/Ref.h"
#include "Core/Runtime/Octree/Octants.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Maths/Bounds.h"

#include <array>
#include <vector>

namespace Palomir
{

/// A node of a point octree: an exact cube, the points of a leaf in insertion order, or eight children. Points live
/// only in leaves.
template <class T>
class PointOctreeNode : public virtual Object
{
public:
    /// An object at a point.
    struct OctreeObject
    {
        T Obj;
        Vector3 Pos;
    };

    /// A leaf's objects with its cube, as `Flatten` gives them.
    struct FlattenOctreeObject : Object
    {
        Bounds bounds;
        std::vector<T> children;
    };

    using FlattenList = std::vector<Ref<FlattenOctreeObject>>;

    static constexpr const char* k_MarkerIcon = "marker.tif";

    PointOctreeNode(float baseLengthVal, float minSizeVal, Vector3 centerVal)
    {
        SetValues(baseLengthVal, minSizeVal, centerVal);
    }

    Vector3 Center() const { return m_Center; }
    float SideLength() const { return m_SideLength; }
    const Bounds& bounds() const { return m_Bounds; }
    Vector3 actualBoundsSize() const { return Vector3::one * m_SideLength; }
    const std::vector<OctreeObject>& objects() const { return m_Objects; }
    const std::vector<Ref<PointOctreeNode>>& children() const { return m_Children; }
    bool HasChildren() const { return !m_Children.empty(); }

    /// Takes the object when this node's cube holds its point.
    bool Add(const T& obj, Vector3 objPos)
    {
        if (!m_Bounds.Contains(objPos))
        {
            return false;
        }
        SubAdd(obj, objPos);
        return true;
    }

    bool Remove(const T& obj)
    {
        bool removed = RemoveOwn(obj);
        for (size_t index = 0; !removed && index < m_Children.size(); ++index)
        {
            removed = m_Children[index]->Remove(obj);
        }
        MergeIfPossible(removed);
        return removed;
    }

    /// Follows the point's path; when its best-fit child does not hold the object, the other children whose cube holds
    /// the point (on a shared face) are asked too.
    bool Remove(const T& obj, Vector3 objPos) { return m_Bounds.Contains(objPos) && SubRemove(obj, objPos); }

    /// Appends the objects within `maxDistance` of the ray's line. A node is searched when the ray meets its cube
    /// enlarged by `maxDistance`; within it, points behind the origin count too.
    void GetNearby(const Ray& ray, float maxDistance, std::vector<T>& result) const
    {
        Bounds enlarged = m_Bounds;
        enlarged.extents += Vector3::one * maxDistance;
        if (!enlarged.IntersectRay(ray))
        {
            return;
        }
        const float sqrMaxDistance = maxDistance * maxDistance;
        for (const OctreeObject& record : m_Objects)
        {
            if (SqrDistanceToRay(ray, record.Pos) <= sqrMaxDistance)
            {
                result.push_back(record.Obj);
            }
        }
        for (const Ref<PointOctreeNode>& child : m_Children)
        {
            child.Get()->GetNearby(ray, maxDistance, result);
        }
    }

    /// Appends the objects within `maxDistance` of the position, the boundary included.
    void GetNearby(Vector3 position, float maxDistance, std::vector<T>& result) const
    {
        const float sqrMaxDistance = maxDistance * maxDistance;
        if (m_Bounds.SqrDistance(position) > sqrMaxDistance)
        {
            return;
        }
        for (const OctreeObject& record : m_Objects)
        {
            if ((position - record.Pos).sqrMagnitude() <= sqrMaxDistance)
            {
                result.push_back(record.Obj);
            }
        }
        for (const Ref<PointOctreeNode>& child : m_Children)
        {
            child.Get()->GetNearby(position, maxDistance, result);
        }
    }

    void GetAll(std::vector<T>& result) const
    {
        for (const OctreeObject& record : m_Objects)
        {
            result.push_back(record.Obj);
        }
        for (const Ref<PointOctreeNode>& child : m_Children)
        {
            child->GetAll(result);
        }
    }

    /// Takes exactly eight children; any other count is logged and ignored.
    void SetChildren(std::vector<Ref<PointOctreeNode>> childOctrees)
    {
        if (childOctrees.size() != Octants::k_Count)
        {
            Octants::LogBadChildArray(childOctrees.size());
            return;
        }
        m_Children = std::move(childOctrees);
    }

    void DrawAllBounds(float depth = 0.0f) const
    {
        const float tint = depth / 7.0f;
        Gizmos::color = Color(tint, 0.0f, 1.0f - tint, 1.0f);
        Gizmos::DrawWireCube(m_Center, actualBoundsSize());
        for (const Ref<PointOctreeNode>& child : m_Children)
        {
            child->DrawAllBounds(depth + 1.0f);
        }
        Gizmos::color = Color::white;
    }

    /// The marker icon at each point, shaded by node size.
    void DrawAllObjects() const
    {
        const float tint = m_SideLength / 20.0f;
        Gizmos::color = Color(0.0f, 1.0f - tint, tint, 0.25f);
        for (const OctreeObject& record : m_Objects)
        {
            Gizmos::DrawIcon(record.Pos, k_MarkerIcon, true);
        }
        for (const Ref<PointOctreeNode>& child : m_Children)
        {
            child->DrawAllObjects();
        }
        Gizmos::color = Color::white;
    }

    /// As the bounds octree's: this node halved in place, or its one child that holds anything, or itself.
    Ref<PointOctreeNode> ShrinkIfPossible(float minLength)
    {
        // A side that halving makes no smaller (infinite or NaN) stays, as it could only move away from its objects.
        if (m_SideLength < 2.0f * minLength || !(m_SideLength / 2.0f < m_SideLength) ||
            (m_Objects.empty() && m_Children.empty()))
        {
            return this;
        }
        int bestFit = -1;
        for (size_t index = 0; index < m_Objects.size(); ++index)
        {
            const int octant = BestFitChild(m_Objects[index].Pos);
            if (index > 0 && octant != bestFit)
            {
                return this;
            }
            bestFit = octant;
        }
        if (!m_Children.empty())
        {
            bool childHadObjects = false;
            for (int index = 0; index < Octants::k_Count; ++index)
            {
                if (m_Children[static_cast<size_t>(index)]->HasAnyObjects())
                {
                    if (childHadObjects || (bestFit >= 0 && index != bestFit))
                    {
                        return this;
                    }
                    childHadObjects = true;
                    bestFit = index;
                }
            }
        }
        if (m_Children.empty())
        {
            SetValues(m_SideLength / 2.0f, m_MinSize, m_ChildBounds[static_cast<size_t>(bestFit)].center);
            return this;
        }
        if (bestFit == -1)
        {
            return this;
        }
        Ref<PointOctreeNode> newRoot = std::move(m_Children[static_cast<size_t>(bestFit)]);
        m_Children.clear();
        return newRoot;
    }

    int BestFitChild(Vector3 objPos) const { return Octants::BestFitChild(m_Center, objPos); }

    bool HasAnyObjects() const { return Octants::AnyBelow(!m_Objects.empty(), m_Children); }

    void Flatten(float depth, FlattenList& leafNodes, std::vector<T>& trunkNodes) const
    {
        if (!m_Children.empty())
        {
            for (const OctreeObject& record : m_Objects)
            {
                trunkNodes.push_back(record.Obj);
            }
            for (const Ref<PointOctreeNode>& child : m_Children)
            {
                child->Flatten(depth + 1.0f, leafNodes, trunkNodes);
            }
            return;
        }
        const auto leaf = New<FlattenOctreeObject>();
        leaf->bounds = Bounds(m_Center, actualBoundsSize());
        for (const OctreeObject& record : m_Objects)
        {
            leaf->children.push_back(record.Obj);
        }
        leafNodes.push_back(leaf);
    }

    /// The squared length of the cross product of the ray's direction with the point's offset from the origin: the
    /// squared distance to the ray's line, for a direction of length 1.
    static float SqrDistanceToRay(const Ray& ray, Vector3 point)
    {
        return Vector3::Cross(ray.direction, point - ray.origin).sqrMagnitude();
    }

private:
    void SetValues(float baseLengthVal, float minSizeVal, Vector3 centerVal)
    {
        m_SideLength = baseLengthVal;
        m_MinSize = minSizeVal;
        m_Center = centerVal;
        m_Bounds = Bounds(m_Center, actualBoundsSize());
        const float quarter = m_SideLength / 4.0f;
        const Vector3 childSize = Vector3::one * (m_SideLength / 2.0f);
        for (int octant = 0; octant < Octants::k_Count; ++octant)
        {
            m_ChildBounds[static_cast<size_t>(octant)] = Bounds(m_Center + Octants::Signs(octant) * quarter, childSize);
        }
    }

    void SubAdd(const T& obj, Vector3 objPos)
    {
        if (m_Children.empty())
        {
            const float halfLength = m_SideLength / 2.0f;
            // A half side that is 0, or no smaller than the side (an infinite or NaN side), cannot split further,
            // whatever the minimum size.
            if (std::ssize(m_Objects) < Octants::NUM_OBJECTS_ALLOWED || halfLength < m_MinSize || halfLength == 0.0f ||
                !(halfLength < m_SideLength))
            {
                m_Objects.push_back({obj, objPos});
                return;
            }
            Split();
            if (m_Children.empty())
            {
                Octants::LogChildCreationFailed();
                return;
            }
            for (size_t index = m_Objects.size(); index-- > 0;)
            {
                const OctreeObject existing = m_Objects[index];
                m_Children[static_cast<size_t>(BestFitChild(existing.Pos))]->SubAdd(existing.Obj, existing.Pos);
                m_Objects.erase(m_Objects.begin() + static_cast<std::ptrdiff_t>(index));
            }
        }
        m_Children[static_cast<size_t>(BestFitChild(objPos))]->SubAdd(obj, objPos);
    }

    bool SubRemove(const T& obj, Vector3 objPos)
    {
        bool removed = RemoveOwn(obj);
        if (!removed && !m_Children.empty())
        {
            const int bestFit = BestFitChild(objPos);
            removed = m_Children[static_cast<size_t>(bestFit)]->SubRemove(obj, objPos);
            for (int octant = 0; !removed && octant < Octants::k_Count; ++octant)
            {
                if (octant != bestFit)
                {
                    removed = m_Children[static_cast<size_t>(octant)]->Remove(obj, objPos);
                }
            }
        }
        MergeIfPossible(removed);
        return removed;
    }

    bool RemoveOwn(const T& obj)
    {
        const auto found =
            std::ranges::find_if(m_Objects, [&obj](const OctreeObject& record) { return record.Obj == obj; });
        if (found == m_Objects.end())
        {
            return false;
        }
        m_Objects.erase(found);
        return true;
    }

    void MergeIfPossible(bool removed)
    {
        if (removed && !m_Children.empty() && ShouldMerge())
        {
            Merge();
        }
    }

    void Split()
    {
        const float quarter = m_SideLength / 4.0f;
        const float half = m_SideLength / 2.0f;
        std::vector<Ref<PointOctreeNode>> children;
        children.reserve(Octants::k_Count);
        for (int octant = 0; octant < Octants::k_Count; ++octant)
        {
            children.push_back(New<PointOctreeNode>(half, m_MinSize, m_Center + Octants::Signs(octant) * quarter));
        }
        m_Children = std::move(children);
    }

    void Merge()
    {
        for (const Ref<PointOctreeNode>& child : m_Children)
        {
            m_Objects.insert(m_Objects.end(), child->m_Objects.rbegin(), child->m_Objects.rend());
        }
        m_Children.clear();
    }

    bool ShouldMerge() const
    {
        size_t total = m_Objects.size();
        for (const Ref<PointOctreeNode>& child : m_Children)
        {
            if (!child->m_Children.empty())
            {
                return false;
            }
            total += child->m_Objects.size();
        }
        return total <= static_cast<size_t>(Octants::NUM_OBJECTS_ALLOWED);
    }

    Vector3 m_Center;
    float m_SideLength = 0.0f;
    float m_MinSize = 0.0f;
    Bounds m_Bounds;
    std::vector<OctreeObject> m_Objects;
    std::vector<Ref<PointOctreeNode>> m_Children;
    std::array<Bounds, Octants::k_Count> m_ChildBounds;
};

} // namespace Palomir
