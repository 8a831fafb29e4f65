/*
 * Picks a detail level from the share of the camera's view height that the object takes up, then
 * marks the renderers of the levels accordingly. The marks are overwritten at each choice, so they
 * hold for the latest camera only.
 */
#include "Engine/Rendering/LODGroup.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/QualitySettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{

PMR_REFLECT(LOD)
{
    PMR_FIELD(screenRelativeTransitionHeight);
    PMR_FIELD(renderers);
}

PMR_REFLECT(LODGroup, EngineComponent)
{
    PMR_FIELD(lods);
    PMR_FIELD(size);
    PMR_FIELD(localReferencePoint);
}

LiveComponents& LODGroup::liveList() const
{
    return live();
}

LiveComponents& LODGroup::live()
{
    return Immortal<LiveComponents, LODGroup>();
}

int LODGroup::LevelFor(const Camera& camera) const
{
    const Vector3 scale = transform()->lossyScale();
    // The largest axis counts, without its sign, so mirroring does not matter: size 2 under scale
    // (1, -3, 2) gives 6.
    const float worldSize = size * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const Vector3 reference = transform()->TransformPoint(localReferencePoint);
    const float viewHeight = camera.ViewHeightAt(Vector3::Distance(camera.eyePosition(), reference));
    // At the eye itself, the object fills the view.
    const float relativeHeight =
        viewHeight > 0.0f ? worldSize / viewHeight * QualitySettings::lodBias : std::numeric_limits<float>::infinity();
    const int count = static_cast<int>(lods.size());
    // The first height reached wins, so heights should descend. With 0.6, 0.3 and 0.1, a relative
    // height of 0.4 gives level 1, and 0.05 gives -1.
    for (int level = 0; level < count; ++level)
    {
        if (relativeHeight >= lods[static_cast<std::size_t>(level)].screenRelativeTransitionHeight)
        {
            // At least one level exists here, so the clamp's range is valid. With three levels, a
            // limit of 5 becomes 2.
            const int finest = std::clamp(QualitySettings::maximumLODLevel, 0, count - 1);
            return std::max(level, finest);
        }
    }
    return -1;
}

void LODGroup::ChooseFor(const Camera& camera, int turn)
{
    const int chosen = LevelFor(camera);
    const Weak<LODGroup> self(Ref<LODGroup>(this));
    // Every level's renderers are marked first, so that one listed in two levels is drawn with the chosen one.
    for (const LOD& level : lods)
    {
        for (const Ref<Renderer>& renderer : level.renderers)
        {
            if (Renderer* member = renderer.Get())
            {
                // A weak reference, so a renderer does not keep its group alive.
                member->m_LODGroup = self;
                member->m_LODTurn = turn;
                member->m_IsInChosenLOD = false;
            }
        }
    }
    // With -1, every renderer stays marked as not chosen.
    if (chosen >= 0)
    {
        for (const Ref<Renderer>& renderer : lods[static_cast<std::size_t>(chosen)].renderers)
        {
            if (Renderer* member = renderer.Get())
            {
                member->m_IsInChosenLOD = true;
            }
        }
    }
}

} // namespace Engine
