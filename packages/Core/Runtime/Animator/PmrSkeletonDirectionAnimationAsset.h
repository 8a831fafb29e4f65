#pragma once

#include "Base/Collections/HashMap.h"
#include "Engine/Objects/Asset.h"
#include "Engine/Scenes/Transform.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Palomir
{

/// How an animation is played when facing one direction.
struct PmrSkeletonDirectionAnimationConfig
{
    int dir = 0;
    bool filp = false;                    ///< Mirror the skeleton.
    bool filpEffect = false;              ///< Mirror its effects.
    std::string directionalAnimationName; ///< In a template, {0} stands for the animation's name.
};

/// How an animation is played, whatever the direction.
struct PmrSkeletonAnimationConfig
{
    std::string name;
    bool loop = false;
    int trackIndex = 0;
};

/// Maps a facing angle to one of four or eight directions, and a skeletal animation to its variant for each. What it
/// hands out lasts as long as the asset.
class PmrSkeletonDirectionAnimationAsset : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    using DirectionConfigs = std::vector<PmrSkeletonDirectionAnimationConfig>;

    /// The degrees that one direction covers.
    float degreeFactor() const;

    /// The animation's settings, or the defaults. Raises `DuplicateKeyError` when the asset lists any name twice.
    const PmrSkeletonAnimationConfig& GetConfig(std::string_view animationName);

    /// The template's entries, filled in for the animation.
    const DirectionConfigs& GetDirectionConfig(std::string_view animationName);
    /// The first of them for that direction, or null.
    const PmrSkeletonDirectionAnimationConfig* GetDirectionConfig(std::string_view animationName, int dir);

    /// The direction `roundAngle` turned back by `shift` places. Raises `RangeError` unless both are directions.
    int GetShiftedAngle(int shift, int roundAngle) const;

    /// The direction of the root's yaw plus the offset, from 0 to one less than the direction count.
    int GetWorldDirection(const Ref<Transform>& rotationRoot, float angleOffset) const;

    /// The same; it also turns the root to face exactly that way.
    int GetAngle(const Ref<Transform>& rotationRoot, float angleOffset) const;

private:
    Quaternion RotationOf(int direction) const;

    DirectionConfigs m_DirectionAnimationConfigTemplate;
    int m_DirectionCount = 4;
    std::vector<PmrSkeletonAnimationConfig> m_2DAnimationConfig;

    std::map<std::string, DirectionConfigs, std::less<>> m_DirectionAnimationConfigCache;
    std::optional<HashMap<std::string, PmrSkeletonAnimationConfig>> m_AnimationConfig; ///< Built on first use.
    PmrSkeletonAnimationConfig m_DefaultConfig;
};

} // namespace Palomir
