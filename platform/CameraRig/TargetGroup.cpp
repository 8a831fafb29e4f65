#include "CameraRig/TargetGroup.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(TargetGroup::Member)
{
    PMR_FIELD(target);
    PMR_FIELD(weight);
}

PMR_REFLECT(TargetGroup, Behaviour)
{
    PMR_FIELD(targets);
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
    if (totalWeight > 0.0f)
    {
        transform()->setPosition(sum / totalWeight);
    }
}

} // namespace Engine
