/*
 * Stores a bone name and answers whether a skeleton is set and the name is not empty. The name is
 * not looked up in the skeleton, and it is kept even when the answer is false.
 */
#include "Skeletal/BoneFollower.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(BoneFollower, Behaviour)
{
    PMR_FIELD(skeletonRenderer);
    PMR_FIELD(boneName);
}

PMR_REFLECT(BoneFollowerGraphic, Behaviour)
{
    PMR_FIELD(skeletonGraphic);
    PMR_FIELD(boneName);
}

bool BoneFollower::SetBone(std::string name)
{
    boneName = std::move(name);
    return skeletonRenderer && !boneName.empty();
}

bool BoneFollowerGraphic::SetBone(std::string name)
{
    boneName = std::move(name);
    return skeletonGraphic && !boneName.empty();
}

} // namespace Engine
