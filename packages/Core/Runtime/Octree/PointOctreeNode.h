#pragma once

#include "Base/Objects/Ref.h"
#include "Core/Runtime/Octree/OctreeNodes.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Maths/Bounds.h"

#include <array>
#include <memory>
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

    bool Remove(const T& obj) { return OctreeNodes::Remove(*this, obj); }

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
        if (!IsOutOfReach(m_Bounds, position, sqrMaxDistance))
        {
            CollectNearby(position, sqrMaxDistance, result);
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
        KeepChildBounds();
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
            SetValues(m_SideLength / 2.0f, m_MinSize, ChildBounds(bestFit).center);
            return this;
        }
        if (bestFit == -1)
        {
            return this;
        }
        Ref<PointOctreeNode> newRoot = std::move(m_Children[static_cast<size_t>(bestFit)]);
        m_Children.clear();
        ForgetChildBoxes();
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

    /// The cube that the child at an octant would have.
    Bounds ChildBounds(int octant) const
    {
        const float quarter = m_SideLength / 4.0f;
        return Bounds(m_Center + Octants::Signs(octant) * quarter, Vector3::one * (m_SideLength / 2.0f));
    }

private:
    friend class OctreeNodes;

    void SetValues(float baseLengthVal, float minSizeVal, Vector3 centerVal)
    {
        m_SideLength = baseLengthVal;
        m_MinSize = minSizeVal;
        m_Center = centerVal;
        m_Bounds = Bounds(m_Center, actualBoundsSize());
    }

    /// A cube is searched unless its closest point is beyond the distance; a distance that is not a number searches.
    static bool IsOutOfReach(const Bounds& cube, Vector3 position, float sqrMaxDistance)
    {
        return cube.SqrDistance(position) > sqrMaxDistance;
    }

    /// The search by position below a node whose cube is known to be within reach. A child is entered only when the
    /// copy of its cube is, so the children out of reach are never touched.
    void CollectNearby(Vector3 position, float sqrMaxDistance, std::vector<T>& result) const
    {
        for (const OctreeObject& record : m_Objects)
        {
            if ((position - record.Pos).sqrMagnitude() <= sqrMaxDistance)
            {
                result.push_back(record.Obj);
            }
        }
        if (m_Children.empty())
        {
            return;
        }
        const std::array<Bounds, Octants::k_Count>& cubes = *m_ChildBoxes;
        for (size_t index = 0; index < cubes.size(); ++index)
        {
            if (!IsOutOfReach(cubes[index], position, sqrMaxDistance))
            {
                m_Children[index].Get()->CollectNearby(position, sqrMaxDistance, result);
            }
        }
    }

    /// A child's cube changes only while it is the root, which has no parent, so the copies stay true. Only inner
    /// nodes keep them, as most nodes are leaves.
    void KeepChildBounds()
    {
        if (!m_ChildBoxes)
        {
            m_ChildBoxes = std::make_unique<std::array<Bounds, Octants::k_Count>>();
        }
        for (size_t index = 0; index < m_Children.size(); ++index)
        {
            (*m_ChildBoxes)[index] = m_Children[index]->m_Bounds;
        }
    }

    void ForgetChildBoxes() { m_ChildBoxes.reset(); }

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
                OctreeNodes::Append(m_Objects, {obj, objPos});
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
            m_Objects = std::vector<OctreeObject>(); // An inner node seldom takes records again.
        }
        m_Children[static_cast<size_t>(BestFitChild(objPos))]->SubAdd(obj, objPos);
    }

    bool SubRemove(const T& obj, Vector3 objPos) { return OctreeNodes::SubRemove(*this, obj, objPos); }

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
        KeepChildBounds();
    }

    Vector3 m_Center;
    float m_SideLength = 0.0f;
    float m_MinSize = 0.0f;
    Bounds m_Bounds;
    std::vector<OctreeObject> m_Objects;
    std::vector<Ref<PointOctreeNode>> m_Children;
    std::unique_ptr<std::array<Bounds, Octants::k_Count>> m_ChildBoxes; ///< The children's cubes, copied.
};

} // namespace Palomir
