#pragma once

#include "Base/Objects/Ref.h"
#include "Core/Runtime/Octree/OctreeNodes.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Maths/Plane.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace Palomir
{

/// A node of a loose bounds octree: a cube of `BaseLength` loosened by `looseness`, its objects with their boxes in
/// insertion order, and none or eight children. Inner nodes hold only the objects that no child's loose box can take.
template <class T>
class BoundsOctreeNode : public virtual Object
{
public:
    /// An object with its box; records compare by both.
    struct OctreeObject
    {
        T Obj;
        Engine::Bounds Bounds;

        bool operator==(const OctreeObject&) const = default;
    };

    /// A leaf's objects with its loose box, as `Flatten` gives them.
    struct FlattenOctreeObject : Object
    {
        Engine::Bounds bounds;
        std::vector<T> children;
    };

    using FlattenList = std::vector<Ref<FlattenOctreeObject>>;

    BoundsOctreeNode(float baseLengthVal, float minSizeVal, float loosenessVal, Vector3 centerVal)
    {
        SetValues(baseLengthVal, minSizeVal, loosenessVal, centerVal);
    }

    Vector3 Center() const { return m_Center; }
    float BaseLength() const { return m_BaseLength; }
    float adjLength() const { return m_AdjLength; }
    const std::vector<OctreeObject>& objects() const { return m_Objects; }
    /// Empty, or exactly eight.
    const std::vector<Ref<BoundsOctreeNode>>& children() const { return m_Children; }
    bool HasChildren() const { return !m_Children.empty(); }

    /// Takes the object when this node's loose box holds its box.
    bool Add(const T& obj, const Engine::Bounds& objBounds)
    {
        if (!Encapsulates(m_Bounds, objBounds))
        {
            return false;
        }
        SubAdd(obj, objBounds);
        return true;
    }

    /// Removes the first record of the object, searching every node.
    bool Remove(const T& obj)
    {
        NodeAccess nodes;
        return OctreeNodes::Remove(nodes, this, obj);
    }

    /// Removes the object along the path of its box: false unless this node's loose box holds the box. When the
    /// best-fit child does not hold the object, the other children whose loose box holds the box are asked too, since
    /// after a grow an object can sit in another child's loose margin.
    bool Remove(const T& obj, const Engine::Bounds& objBounds)
    {
        return Encapsulates(m_Bounds, objBounds) && SubRemove(obj, objBounds);
    }

    bool IsColliding(const Engine::Bounds& checkBounds) const
    {
        if (!m_Bounds.Intersects(checkBounds))
        {
            return false;
        }
        for (const OctreeObject& record : m_Objects)
        {
            if (record.Bounds.Intersects(checkBounds))
            {
                return true;
            }
        }
        for (const Ref<BoundsOctreeNode>& child : m_Children)
        {
            if (child.Get()->IsColliding(checkBounds))
            {
                return true;
            }
        }
        return false;
    }

    bool IsColliding(const Ray& checkRay, float maxDistance) const
    {
        if (!HitsWithin(m_Bounds, checkRay, maxDistance))
        {
            return false;
        }
        for (const OctreeObject& record : m_Objects)
        {
            if (HitsWithin(record.Bounds, checkRay, maxDistance))
            {
                return true;
            }
        }
        for (const Ref<BoundsOctreeNode>& child : m_Children)
        {
            if (child.Get()->IsColliding(checkRay, maxDistance))
            {
                return true;
            }
        }
        return false;
    }

    /// Appends every match: own records in order, then the children depth first.
    void GetColliding(const Engine::Bounds& checkBounds, std::vector<T>& result) const
    {
        if (m_Bounds.Intersects(checkBounds))
        {
            CollectColliding(QueryBox(checkBounds), result);
        }
    }

    void GetColliding(const Ray& checkRay, float maxDistance, std::vector<T>& result) const
    {
        if (!HitsWithin(m_Bounds, checkRay, maxDistance))
        {
            return;
        }
        for (const OctreeObject& record : m_Objects)
        {
            if (HitsWithin(record.Bounds, checkRay, maxDistance))
            {
                result.push_back(record.Obj);
            }
        }
        for (const Ref<BoundsOctreeNode>& child : m_Children)
        {
            child.Get()->GetColliding(checkRay, maxDistance, result);
        }
    }

    void GetWithinFrustum(std::span<const Plane> planes, std::vector<T>& result) const
    {
        if (!TestPlanesAABB(planes, m_Bounds))
        {
            return;
        }
        for (const OctreeObject& record : m_Objects)
        {
            if (TestPlanesAABB(planes, record.Bounds))
            {
                result.push_back(record.Obj);
            }
        }
        for (const Ref<BoundsOctreeNode>& child : m_Children)
        {
            child.Get()->GetWithinFrustum(planes, result);
        }
    }

    /// Takes exactly eight children; any other count is logged and ignored.
    void SetChildren(std::vector<Ref<BoundsOctreeNode>> childOctrees)
    {
        if (childOctrees.size() != Octants::k_Count)
        {
            Octants::LogBadChildArray(childOctrees.size());
            return;
        }
        m_Children = std::move(childOctrees);
        KeepChildBounds();
    }

    /// The loose box.
    const Engine::Bounds& GetBounds() const { return m_Bounds; }

    /// Wire cubes of the loose boxes, coloured by depth.
    void DrawAllBounds(float depth = 0.0f) const
    {
        const float tint = depth / 7.0f;
        Gizmos::color = Color(tint, 0.0f, 1.0f - tint, 1.0f);
        Gizmos::DrawWireCube(m_Center, Vector3::one * m_AdjLength);
        for (const Ref<BoundsOctreeNode>& child : m_Children)
        {
            child->DrawAllBounds(depth + 1.0f);
        }
        Gizmos::color = Color::white;
    }

    /// Solid cubes of the objects' boxes, shaded by node size.
    void DrawAllObjects() const
    {
        const float tint = m_BaseLength / 20.0f;
        Gizmos::color = Color(0.0f, 1.0f - tint, tint, 0.25f);
        for (const OctreeObject& record : m_Objects)
        {
            Gizmos::DrawCube(record.Bounds.center, record.Bounds.size());
        }
        for (const Ref<BoundsOctreeNode>& child : m_Children)
        {
            child->DrawAllObjects();
        }
        Gizmos::color = Color::white;
    }

    /// The node that is to be the root: this one, halved in place when all its objects fit one octant, or its one
    /// child that holds anything. Never below twice `minLength`.
    Ref<BoundsOctreeNode> ShrinkIfPossible(float minLength)
    {
        // A side that halving makes no smaller (infinite or NaN) stays, as it could only move away from its objects.
        if (m_BaseLength < 2.0f * minLength || !(m_BaseLength / 2.0f < m_BaseLength) ||
            (m_Objects.empty() && m_Children.empty()))
        {
            return this;
        }
        int bestFit = -1;
        for (size_t index = 0; index < m_Objects.size(); ++index)
        {
            const OctreeObject& record = m_Objects[index];
            const int octant = BestFitChild(record.Bounds.center);
            if ((index > 0 && octant != bestFit) || !Encapsulates(ChildBounds(octant), record.Bounds))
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
            SetValues(m_BaseLength / 2.0f, m_MinSize, m_Looseness, ChildBounds(bestFit).center);
            return this;
        }
        if (bestFit == -1)
        {
            return this;
        }
        // Taken out before the old root lets go of its children.
        Ref<BoundsOctreeNode> newRoot = std::move(m_Children[static_cast<size_t>(bestFit)]);
        m_Children.clear();
        ForgetChildBoxes();
        return newRoot;
    }

    int BestFitChild(Vector3 objBoundsCenter) const { return Octants::BestFitChild(m_Center, objBoundsCenter); }

    bool HasAnyObjects() const { return Octants::AnyBelow(!m_Objects.empty(), m_Children); }

    /// Inner nodes give their objects to `trunkNodes`; every leaf, empty ones too, gives a record of its loose box and
    /// objects. `depth` is passed down and has no other effect.
    void Flatten(float depth, FlattenList& leafNodes, std::vector<T>& trunkNodes) const
    {
        if (!m_Children.empty())
        {
            for (const OctreeObject& record : m_Objects)
            {
                trunkNodes.push_back(record.Obj);
            }
            for (const Ref<BoundsOctreeNode>& child : m_Children)
            {
                child->Flatten(depth + 1.0f, leafNodes, trunkNodes);
            }
            return;
        }
        const auto leaf = New<FlattenOctreeObject>();
        leaf->bounds = Engine::Bounds(m_Center, Vector3::one * m_AdjLength);
        for (const OctreeObject& record : m_Objects)
        {
            leaf->children.push_back(record.Obj);
        }
        leafNodes.push_back(leaf);
    }

    /// Whether the outer box holds both corners of the inner one.
    static bool Encapsulates(const Engine::Bounds& outer, const Engine::Bounds& inner)
    {
        return outer.Contains(inner.min()) && outer.Contains(inner.max());
    }

    /// The loose box that the child at an octant would have.
    Engine::Bounds ChildBounds(int octant) const
    {
        const float quarter = m_BaseLength / 4.0f;
        const Vector3 childSize = Vector3::one * (m_BaseLength / 2.0f * m_Looseness);
        return Engine::Bounds(m_Center + Octants::Signs(octant) * quarter, childSize);
    }

private:
    /// The shared removal and merging's access to these nodes.
    struct NodeAccess
    {
        using Handle = BoundsOctreeNode*;

        static bool HasChildren(Handle node) { return !node->m_Children.empty(); }
        static Handle Child(Handle node, int octant) { return node->m_Children[static_cast<size_t>(octant)].Get(); }
        static int BestFitChild(Handle node, Vector3 point) { return node->BestFitChild(point); }
        static bool Holds(Handle node, const Engine::Bounds& place) { return Encapsulates(node->m_Bounds, place); }
        static std::size_t RecordCount(Handle node) { return node->m_Objects.size(); }
        static const OctreeObject& Record(Handle node, std::size_t index) { return node->m_Objects[index]; }
        static void EraseRecord(Handle node, std::size_t index)
        {
            node->m_Objects.erase(node->m_Objects.begin() + static_cast<std::ptrdiff_t>(index));
        }
        static void AppendRecord(Handle node, OctreeObject record) { OctreeNodes::Append(node->m_Objects, record); }
        static void DropChildren(Handle node)
        {
            node->m_Children.clear();
            node->ForgetChildBoxes();
        }
    };

    /// A box by its corners.
    struct Corners
    {
        Vector3 min;
        Vector3 max;
    };

    void SetValues(float baseLengthVal, float minSizeVal, float loosenessVal, Vector3 centerVal)
    {
        m_BaseLength = baseLengthVal;
        m_MinSize = minSizeVal;
        m_Looseness = loosenessVal;
        m_Center = centerVal;
        m_AdjLength = m_Looseness * m_BaseLength;
        m_Bounds = Engine::Bounds(m_Center, Vector3::one * m_AdjLength);
    }

    /// `Bounds::Intersects` with the query's corners worked out once.
    static bool Overlaps(Vector3 min, Vector3 max, Vector3 queryMin, Vector3 queryMax)
    {
        return min.x <= queryMax.x && min.y <= queryMax.y && min.z <= queryMax.z && queryMin.x <= max.x &&
               queryMin.y <= max.y && queryMin.z <= max.z;
    }

    /// A box query's corners, worked out once, and the test of a record's box against them: the same sums and
    /// comparisons as `Bounds::Intersects`, made four lanes at a time where the compiler offers vectors.
    struct QueryBox
    {
        explicit QueryBox(const Engine::Bounds& query) : min(query.min()), max(query.max()) {}

        bool Meets(const Engine::Bounds& box) const
        {
#if defined(__clang__)
            // The box is six floats, centre then extents. Lane 3 repeats the z axis, so it never decides alone.
            static_assert(sizeof(Engine::Bounds) == 6 * sizeof(float) && offsetof(Engine::Bounds, extents) == 12);
            const auto* floats = reinterpret_cast<const unsigned char*>(&box);
            Float4 low;
            Float4 high;
            std::memcpy(&low, floats, sizeof low);                       // cx cy cz ex
            std::memcpy(&high, floats + 2 * sizeof(float), sizeof high); // cz ex ey ez
            const Float4 center = __builtin_shufflevector(low, low, 0, 1, 2, 2);
            const Float4 extents = __builtin_shufflevector(high, high, 1, 2, 3, 3);
            return __builtin_reduce_and((center - extents <= max4) & (min4 <= center + extents)) != 0;
#else
            return Overlaps(box.min(), box.max(), min, max);
#endif
        }

        Vector3 min;
        Vector3 max;
#if defined(__clang__)
        using Float4 = float __attribute__((ext_vector_type(4)));
        Float4 min4{min.x, min.y, min.z, min.z};
        Float4 max4{max.x, max.y, max.z, max.z};
#endif
    };

    /// The box query below a node whose loose box is known to meet the query. A child is entered only when the copy of
    /// its loose box meets it, so the children that do not are never touched.
    void CollectColliding(const QueryBox& query, std::vector<T>& result) const
    {
        for (const OctreeObject& record : m_Objects)
        {
            if (query.Meets(record.Bounds))
            {
                result.push_back(record.Obj);
            }
        }
        if (m_Children.empty())
        {
            return;
        }
        // The children to enter are found first and asked for early, as each lies elsewhere on the heap.
        const std::array<Corners, Octants::k_Count>& boxes = *m_ChildBoxes;
        unsigned entered = 0;
        for (size_t index = 0; index < boxes.size(); ++index)
        {
            if (Overlaps(boxes[index].min, boxes[index].max, query.min, query.max))
            {
                entered |= 1u << index;
                __builtin_prefetch(m_Children[index].Get());
            }
        }
        for (size_t index = 0; index < boxes.size(); ++index)
        {
            if ((entered & (1u << index)) != 0)
            {
                m_Children[index].Get()->CollectColliding(query, result);
            }
        }
    }

    /// A child's loose box changes only while it is the root, which has no parent, so the copies stay true. Only inner
    /// nodes keep them, as most nodes are leaves.
    void KeepChildBounds()
    {
        if (!m_ChildBoxes)
        {
            m_ChildBoxes = std::make_unique<std::array<Corners, Octants::k_Count>>();
        }
        for (size_t index = 0; index < m_Children.size(); ++index)
        {
            const Engine::Bounds& box = m_Children[index]->m_Bounds;
            (*m_ChildBoxes)[index] = {box.min(), box.max()};
        }
    }

    void ForgetChildBoxes() { m_ChildBoxes.reset(); }

    static bool HitsWithin(const Engine::Bounds& box, const Ray& ray, float maxDistance)
    {
        float distance = 0.0f;
        return box.IntersectRay(ray, distance) && distance <= maxDistance;
    }

    void SubAdd(const T& obj, const Engine::Bounds& objBounds)
    {
        if (m_Children.empty())
        {
            const float halfLength = m_BaseLength / 2.0f;
            // A half side that is 0, or no smaller than the side (an infinite or NaN side), cannot split further,
            // whatever the minimum size.
            if (std::ssize(m_Objects) < Octants::NUM_OBJECTS_ALLOWED || halfLength < m_MinSize || halfLength == 0.0f ||
                !(halfLength < m_BaseLength))
            {
                OctreeNodes::Append(m_Objects, {obj, objBounds});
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
                BoundsOctreeNode& child = *m_Children[static_cast<size_t>(BestFitChild(existing.Bounds.center))];
                if (Encapsulates(child.m_Bounds, existing.Bounds))
                {
                    child.SubAdd(existing.Obj, existing.Bounds);
                    m_Objects.erase(m_Objects.begin() + static_cast<std::ptrdiff_t>(index));
                }
            }
            if (m_Objects.empty())
            {
                m_Objects = std::vector<OctreeObject>(); // An inner node seldom takes records again.
            }
        }
        BoundsOctreeNode& bestChild = *m_Children[static_cast<size_t>(BestFitChild(objBounds.center))];
        if (Encapsulates(bestChild.m_Bounds, objBounds))
        {
            bestChild.SubAdd(obj, objBounds);
        }
        else
        {
            OctreeNodes::Append(m_Objects, {obj, objBounds});
        }
    }

    bool SubRemove(const T& obj, const Engine::Bounds& objBounds)
    {
        NodeAccess nodes;
        return OctreeNodes::SubRemove(nodes, this, obj, objBounds);
    }

    void Split()
    {
        const float quarter = m_BaseLength / 4.0f;
        const float half = m_BaseLength / 2.0f;
        std::vector<Ref<BoundsOctreeNode>> children;
        children.reserve(Octants::k_Count);
        for (int octant = 0; octant < Octants::k_Count; ++octant)
        {
            children.push_back(
                New<BoundsOctreeNode>(half, m_MinSize, m_Looseness, m_Center + Octants::Signs(octant) * quarter));
        }
        m_Children = std::move(children);
        KeepChildBounds();
    }

    template <class>
    friend class BoundsOctree;

    Vector3 m_Center;
    float m_BaseLength = 0.0f;
    float m_Looseness = 1.0f;
    float m_MinSize = 0.0f;
    float m_AdjLength = 0.0f;
    Engine::Bounds m_Bounds;
    std::vector<OctreeObject> m_Objects;
    std::vector<Ref<BoundsOctreeNode>> m_Children;
    std::unique_ptr<std::array<Corners, Octants::k_Count>> m_ChildBoxes; ///< The children's loose boxes, copied.
};

} // namespace Palomir
