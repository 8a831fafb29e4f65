#pragma once

#include "Engine/Rendering/Mesh.h"
#include "Engine/Scenes/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// Places, reparents and finds transforms. Main thread only.
class TransformUtils
{
public:
    /// The names from the top down to `trans`, joined with `split`. It begins at `root` when that is `trans` or one of
    /// its ancestors. Raises `ArgumentError` when `trans` is empty.
    static std::string GetNodePathTree(const Ref<Transform>& trans, std::string_view split = "/",
                                       const Ref<Transform>& root = nullptr);

    /// To the world's origin without rotation, at a local scale of 1.
    static void SetIdentity(const Ref<Transform>& self);
    static void SetLocalIdentity(const Ref<Transform>& self);

    /// The world position and rotation, and the local scale.
    static void CopyWorldTransformFrom(const Ref<Transform>& self, const Ref<Transform>& source);
    static void CopyPositionAndRotationFrom(const Ref<Transform>& self, const Ref<Transform>& source);

    static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion angle);

    /// Gives `dst` each local value of `src` whose flag is set, and resets the others. Nothing when either is empty.
    static void SetLocalTransform(const Ref<Transform>& dst, const Ref<Transform>& src, bool isOffset, bool isScale,
                                  bool isRotate);

    /// Reparents, keeping each local value whose flag is set and resetting the others. Nothing when `source` is empty.
    static void SetParent(const Ref<Transform>& source, const Ref<Transform>& parent, bool isOffset, bool isScale,
                          bool isRotate);
    /// Reparents to that local pose, keeping the local scale. Nothing when `source` is empty.
    static void SetParent(const Ref<Transform>& source, Vector3 pos, Quaternion rot, const Ref<Transform>& parent);

    /// Puts `source` at the parent's origin; with `isOffsetAngle` it keeps its world rotation. Needs both.
    static void DoAttach(const Ref<Transform>& source, const Ref<Transform>& parent, bool isOffsetAngle);
    /// Leaves `source` where it is in the world, turned as the new parent is. Needs both.
    static void DoDetach(const Ref<Transform>& source, const Ref<Transform>& parent);

    /// The last direct child of that name, or empty.
    static Ref<Transform> FindChildByName(const Ref<Transform>& root, std::string_view childName);
    /// The first of that name, depth first and beginning with `root` itself; or empty.
    static Ref<Transform> FindChildRecursiveByName(const Ref<Transform>& root, std::string_view childName);

    /// The heading in degrees, clockwise from +z (or from a pair's +y).
    static float Axis2Angle(Vector3 vec) { return Axis2Angle(vec.x, vec.z); }
    static float Axis2Angle(Vector2 vec) { return Axis2Angle(vec.x, vec.y); }
    static float Axis2Angle(float x, float z);

    /// At the end of the frame, the last child first.
    static void DestroyAllChildren(const Ref<Transform>& transform);

    /// The mesh's name and the lengths of its lists, one a line after the prefix.
    static std::string ToDebugString(const Ref<Mesh>& mesh, std::string_view prefix);

private:
    // Shared by all path queries for their storage.
    static std::vector<std::string_view>& s_StackNodes();
    static std::string& s_StringBuilder();
};

} // namespace Palomir
