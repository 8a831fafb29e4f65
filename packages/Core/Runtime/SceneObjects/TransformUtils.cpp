/*
 * Works on transforms in three ways: it builds name paths, sets or copies poses while changing
 * parents, and searches or destroys children. The path query runs on two shared buffers, which it
 * leaves ready for the next call. The pose methods mix world and local values, so the order of
 * reparenting and setting matters.
 */
#include "Core/Runtime/SceneObjects/TransformUtils.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"
#include "Engine/Maths/Elementary.h"

#include <cmath>
#include <ranges>

namespace Palomir
{

std::string TransformUtils::GetNodePathTree(const Ref<Transform>& trans, std::string_view split,
                                            const Ref<Transform>& root)
{
    if (!trans)
    {
        throw ArgumentError("The argument 'trans' cannot be null");
    }
    std::vector<std::string_view>& names = s_StackNodes();
    // A node is pushed before it is compared with `root`, so `root` itself is part of the path:
    // for A/B/C and root B the result is B/C. If `root` is empty or no ancestor, the walk goes on
    // to the top.
    for (Ref<Transform> node = trans; node; node = node != root ? node->parent() : nullptr)
    {
        names.push_back(node->name());
    }

    std::string& path = s_StringBuilder();
    path.clear();
    // Names were gathered from the bottom up, so taking them from the back puts the top one first.
    // Draining the list also leaves it empty for the next call, which relies on that.
    while (!names.empty())
    {
        path += names.back();
        names.pop_back();
        // The name is removed before this test, so the last one gets no separator after it.
        path += names.empty() ? std::string_view() : split;
    }
    return path;
}

void TransformUtils::SetIdentity(const Ref<Transform>& self)
{
    self->SetPositionAndRotation(Vector3::zero, Quaternion::identity);
    self->setLocalScale(Vector3::one);
}

void TransformUtils::SetLocalIdentity(const Ref<Transform>& self)
{
    self->setLocalPosition(Vector3::zero);
    self->setLocalRotation(Quaternion::identity);
    self->setLocalScale(Vector3::one);
}

void TransformUtils::CopyWorldTransformFrom(const Ref<Transform>& self, const Ref<Transform>& source)
{
    CopyPositionAndRotationFrom(self, source);
    // Under parents of different scale, the two can still differ in world size.
    self->setLocalScale(source->localScale());
}

void TransformUtils::CopyPositionAndRotationFrom(const Ref<Transform>& self, const Ref<Transform>& source)
{
    self->SetPositionAndRotation(source->position(), source->rotation());
}

Vector3 TransformUtils::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion angle)
{
    // The offset from the pivot is turned, then added back. Point (2,0,0) around pivot (1,0,0) by
    // 180 degrees about y: offset (1,0,0) becomes (-1,0,0), giving (0,0,0).
    return pivot + angle * (point - pivot);
}

void TransformUtils::SetLocalTransform(const Ref<Transform>& dst, const Ref<Transform>& src, bool isOffset,
                                       bool isScale, bool isRotate)
{
    if (dst && src)
    {
        dst->setLocalPosition(isOffset ? src->localPosition() : Vector3::zero);
        dst->setLocalRotation(isRotate ? src->localRotation() : Quaternion::identity);
        dst->setLocalScale(isScale ? src->localScale() : Vector3::one);
    }
}

void TransformUtils::SetParent(const Ref<Transform>& source, const Ref<Transform>& parent, bool isOffset, bool isScale,
                               bool isRotate)
{
    if (!source)
    {
        return;
    }
    // The local values are read as arguments, before the parent changes.
    SetParent(source, isOffset ? source->localPosition() : Vector3::zero,
              isRotate ? source->localRotation() : Quaternion::identity, parent);
    if (!isScale)
    {
        source->setLocalScale(Vector3::one);
    }
}

void TransformUtils::SetParent(const Ref<Transform>& source, Vector3 pos, Quaternion rot, const Ref<Transform>& parent)
{
    if (source)
    {
        // With `false` the local values are kept instead of the world pose, so the scale carries
        // over unchanged and the pose is set below.
        source->SetParent(parent, false);
        source->setLocalPosition(pos);
        source->setLocalRotation(rot);
    }
}

void TransformUtils::DoAttach(const Ref<Transform>& source, const Ref<Transform>& parent, bool isOffsetAngle)
{
    if (!source || !parent)
    {
        return;
    }
    // Here the world pose is kept on reparenting; the position is then reset, and the rotation
    // only if asked.
    source->SetParent(parent);
    source->setLocalPosition(Vector3::zero);
    if (!isOffsetAngle)
    {
        source->setLocalRotation(Quaternion::identity);
    }
}

void TransformUtils::DoDetach(const Ref<Transform>& source, const Ref<Transform>& parent)
{
    if (source && parent)
    {
        source->SetParent(parent);
        // This must come after the reparenting, as it is relative to the new parent.
        source->setLocalRotation(Quaternion::identity);
    }
}

Ref<Transform> TransformUtils::FindChildByName(const Ref<Transform>& root, std::string_view childName)
{
    // Going backwards makes the last of several children with the same name win.
    for (const Ref<Transform>& child : std::views::reverse(root->children()))
    {
        if (child->name() == childName)
        {
            return child;
        }
    }
    return nullptr;
}

Ref<Transform> TransformUtils::FindChildRecursiveByName(const Ref<Transform>& root, std::string_view childName)
{
    // `root` is used without a test, so it must not be empty.
    if (root->name() == childName)
    {
        return root;
    }
    for (const Ref<Transform>& child : root->children())
    {
        if (Ref<Transform> found = FindChildRecursiveByName(child, childName))
        {
            return found;
        }
    }
    return nullptr;
}

float TransformUtils::Axis2Angle(float x, float z)
{
    constexpr float k_DegreesPerRadian = 57.29578f;
    // With x as the first argument, +z gives 0: (0, 1) is 0 degrees, (1, 0) is 90 and (-1, 0) is
    // -90.
    return Elementary::Atan2(x, z) * k_DegreesPerRadian;
}

void TransformUtils::DestroyAllChildren(const Ref<Transform>& transform)
{
    for (const Ref<Transform>& child : std::views::reverse(transform->children()))
    {
        // Destruction waits for the end of the frame, so callers still find the children until
        // then.
        Destroy(child->sceneObject());
    }
}

std::string TransformUtils::ToDebugString(const Ref<Mesh>& mesh, std::string_view prefix)
{
    // The uv labels count from one while the lists count from zero: uv4 is `uvs[3]`.
    return Format("{0}\r\n    mesh={1}\r\n    vertices={2}\r\n    triangles={3}\r\n    uv={4}\r\n    uv4={5}\r\n"
                  "    uv5={6}\r\n    uv6={7}\r\n",
                  prefix, mesh->name(), mesh->vertexCount(), mesh->triangles.size(), mesh->uvs[0].size(),
                  mesh->uvs[3].size(), mesh->uvs[4].size(), mesh->uvs[5].size());
}

std::vector<std::string_view>& TransformUtils::s_StackNodes()
{
    return Immortal<std::vector<std::string_view>, TransformUtils>();
}

std::string& TransformUtils::s_StringBuilder()
{
    return Immortal<std::string, TransformUtils>();
}

} // namespace Palomir
