/*
 * Keeps a list of weighted targets and, at each late update, moves its own transform to their
 * centre. Lookups compare transforms in list order, and removal rests on the same search.
 */
#include "CameraRig/TargetGroup.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(TargetGroup::Member)
{
    PMR_FIELD(target);
    PMR_FIELD(weight);
    PMR_FIELD(radius);
}

PMR_REFLECT(TargetGroup, Behaviour)
{
    PMR_FIELD(targets);
}

int TargetGroup::FindMember(const Ref<Transform>& target) const
{
    // Otherwise an empty target could match a member whose own target is empty.
    if (!target)
    {
        return -1;
    }
    for (std::size_t index = 0; index < targets.size(); ++index)
    {
        if (targets[index].target == target)
        {
            return static_cast<int>(index);
        }
    }
    return -1;
}

void TargetGroup::AddMember(const Ref<Transform>& target, float weight, float radius)
{
    targets.push_back({.target = target, .weight = weight, .radius = radius});
}

void TargetGroup::RemoveMember(const Ref<Transform>& target)
{
    const int index = FindMember(target);
    if (index >= 0)
    {
        targets.erase(targets.begin() + index);
    }
}

void TargetGroup::LateUpdate()
{
    Vector3 sum;
    float totalWeight = 0.0f;
    for (const Member& member : targets)
    {
        if (member.target && member.weight > 0.0f)
        {
            sum += member.target->position() * member.weight;
            totalWeight += member.weight;
        }
    }
    // When nothing counted the total is 0, and the division must not run. Weights 1 at (0, 0, 0)
    // and 3 at (8, 4, 0) give (24, 12, 0) / 4 = (6, 3, 0).
    if (totalWeight > 0.0f)
    {
        transform()->setPosition(sum / totalWeight);
    }
}

} // namespace Engine
