#pragma once

#include "Skeletal/SkeletonAnimation.h"

namespace Palomir::ActorSystem
{

/// A body that is drawn as a 2D skeleton.
class IPmrSkeletonAnimationAssetBehaviour : public virtual Object
{
public:
    virtual Ref<SkeletonAnimation> mainSkeletonAnimation() const = 0;
    virtual Ref<SkeletonDataAsset> mainSkeletonDataAsset() const = 0;
};

} // namespace Palomir::ActorSystem
