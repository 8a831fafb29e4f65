#pragma once

#include "Core/Runtime/Animator/PmrSkeletonDirectionAnimationAsset.h"
#include "Core/Runtime/Singletons/SingletonAsset.h"

namespace Palomir
{

/// The settings of the 2D world, preloaded at start-up.
class PmrWorld2DSetting : public SingletonPreloadAsset<PmrWorld2DSetting>
{
public:
    int directionAngleOffset = 45; ///< Degrees added to a yaw before it is turned into a direction.
    int directionIndexShift = 0;
    Ref<PmrSkeletonDirectionAnimationAsset> directionalAnimationSetting;

protected:
    void DOPreload() override {}
    void DOIntializeAfterPreload() override {}
};

} // namespace Palomir
