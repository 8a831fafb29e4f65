#pragma once

#include "Base/Objects/Ref.h"
#include "Base/Text/Format.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Maths/Vector3.h"

#include <vector>

namespace Palomir
{

/// The octant numbering that the loose octrees share for children, child boxes and growth: bit 0 (1) is the +x half,
/// bit 1 (2) the +z half, bit 2 (4) the -y half.
class Octants
{
public:
    static constexpr int k_Count = 8;

    /// Whether a node with objects of its own (`holdsOwn`) or any node below it holds an object.
    template <class Node>
    static bool AnyBelow(bool holdsOwn, const std::vector<Ref<Node>>& children)
    {
        if (holdsOwn)
        {
            return true;
        }
        for (const Ref<Node>& child : children)
        {
            if (child->HasAnyObjects())
            {
                return true;
            }
        }
        return false;
    }
    /// A node holds this many objects before it splits.
    static constexpr int NUM_OBJECTS_ALLOWED = 8;
    /// An add gives up after this many grows and one more.
    static constexpr int k_GrowAttemptsNamed = 20;

    /// +1 or -1 on each axis.
    static constexpr Vector3 Signs(int octant)
    {
        return {(octant & 1) != 0 ? 1.0f : -1.0f, (octant & 4) != 0 ? -1.0f : 1.0f, (octant & 2) != 0 ? 1.0f : -1.0f};
    }

    /// A point on a centre plane belongs to the -x, +y and -z side.
    static constexpr int BestFitChild(Vector3 center, Vector3 point)
    {
        return (point.x <= center.x ? 0 : 1) + (point.y >= center.y ? 0 : 4) + (point.z <= center.z ? 0 : 2);
    }

    /// The grow direction's signs, where 0 counts as positive.
    static constexpr Vector3 GrowSigns(Vector3 direction)
    {
        return {direction.x >= 0 ? 1.0f : -1.0f, direction.y >= 0 ? 1.0f : -1.0f, direction.z >= 0 ? 1.0f : -1.0f};
    }

    /// The minimum size, checked against the initial size with the warning that both trees give.
    static float CheckMinSize(float initialWorldSize, float minNodeSize)
    {
        if (minNodeSize > initialWorldSize)
        {
            EngineLog::Warning("Minimum node size must be at least as big as the initial world size. Was: " +
                               ToText(minNodeSize) + " Adjusted to: " + ToText(initialWorldSize));
            return initialWorldSize;
        }
        return minNodeSize;
    }

    static void LogGaveUp()
    {
        // It names 20 after the 21st attempt, as it always has.
        EngineLog::Error("Aborted Add operation as it seemed to be going on forever (" + ToText(k_GrowAttemptsNamed) +
                         ") attempts at growing the octree.");
    }

    static void LogChildCreationFailed()
    {
        EngineLog::Error("Child creation failed for an unknown reason. Early exit.");
    }

    static void LogBadChildArray(size_t length)
    {
        EngineLog::Error("Child octree array must be length 8. Was length: " + ToText(length));
    }
};

} // namespace Palomir
