/*
 * Looks up animations by name: FindAnimation answers null on a miss, and GetAnimation builds on it
 * and throws instead.
 */
#include "Skeletal/SkeletonDataAsset.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT(SkeletonAtlasAsset, Asset)
{
    PMR_FIELD(materials);
}

PMR_REFLECT(SkeletonClip)
{
    PMR_FIELD(name);
    PMR_FIELD(duration);
}

PMR_REFLECT(SkeletonDataAsset, Asset)
{
    PMR_FIELD(atlasAssets);
    PMR_FIELD(animations);
    PMR_FIELD(skins);
}

const SkeletonClip* SkeletonDataAsset::FindAnimation(std::string_view name) const
{
    // The search is linear, and the first of several equal names wins. The result points into the
    // animations vector, so it must not be kept across changes to that vector.
    const auto found = std::ranges::find(animations, name, &SkeletonClip::name);
    return found != animations.end() ? &*found : nullptr;
}

const SkeletonClip& SkeletonDataAsset::GetAnimation(std::string_view name) const
{
    const SkeletonClip* animation = FindAnimation(name);
    if (animation == nullptr)
    {
        // The parameter hides the method name(), hence the explicit this.
        throw ArgumentError(Format("The skeleton '{0}' has no animation '{1}'", this->name(), name));
    }
    return *animation;
}

} // namespace Engine
