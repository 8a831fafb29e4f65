#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "Skeletal/SkeletonGraphic.h"
#include "Skeletal/SkeletonRenderer.h"

#include <string>

namespace Engine
{

/// Keeps its object on one bone of a skeleton renderer. Only the binding is kept: which skeleton and which bone.
class BoneFollower : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Binds to the skeleton and bone; answers whether the binding is complete (both given).
    bool SetBone(std::string name);

    Ref<SkeletonRenderer> skeletonRenderer;
    std::string boneName;
};

/// The same for a skeleton drawn on a canvas.
class BoneFollowerGraphic : public Behaviour
{
    PMR_DESCRIBED;

public:
    bool SetBone(std::string name);

    Ref<SkeletonGraphic> skeletonGraphic;
    std::string boneName;
};

} // namespace Engine
