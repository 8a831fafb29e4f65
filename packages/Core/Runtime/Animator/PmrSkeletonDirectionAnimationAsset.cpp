/*
 * Reduces a yaw to one of the asset's directions and finds the animation variant that belongs to
 * it. The settings index is built whole at the first request, the filled-in template once per
 * animation name. Both are then kept, so later changes to the authored lists do not reach them.
 */
#include "Core/Runtime/Animator/PmrSkeletonDirectionAnimationAsset.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Logging/DebugExtension.h"
#include "Engine/Maths/Maths.h"

namespace Palomir
{

PMR_REFLECT(PmrSkeletonDirectionAnimationConfig)
{
    PMR_FIELD(dir);
    PMR_FIELD(filp);
    PMR_FIELD(filpEffect);
    PMR_FIELD(directionalAnimationName);
}

PMR_REFLECT(PmrSkeletonAnimationConfig)
{
    PMR_FIELD(name);
    PMR_FIELD(loop);
    PMR_FIELD(trackIndex);
}

PMR_REFLECT(PmrSkeletonDirectionAnimationAsset, SettingsAsset)
{
    PMR_FIELD(m_DirectionAnimationConfigTemplate);
    PMR_FIELD(m_DirectionCount);
    PMR_FIELD(m_2DAnimationConfig);
}

namespace
{

constexpr float k_FullTurn = 360.0f;

} // namespace

float PmrSkeletonDirectionAnimationAsset::degreeFactor() const
{
    // Four directions cover 90 degrees each, eight cover 45.
    return k_FullTurn / static_cast<float>(m_DirectionCount);
}

const PmrSkeletonAnimationConfig& PmrSkeletonDirectionAnimationAsset::GetConfig(std::string_view animationName)
{
    if (!m_AnimationConfig)
    {
        HashMap<std::string, PmrSkeletonAnimationConfig> byName;
        for (const PmrSkeletonAnimationConfig& config : m_2DAnimationConfig)
        {
            byName.Add(config.name, config);
        }
        // Stored only once complete: when a duplicate name raises, the index stays unset and the
        // next call raises again.
        m_AnimationConfig = std::move(byName);
    }
    const PmrSkeletonAnimationConfig* config = m_AnimationConfig->Find(animationName);
    return config != nullptr ? *config : m_DefaultConfig;
}

auto PmrSkeletonDirectionAnimationAsset::GetDirectionConfig(std::string_view animationName) -> const DirectionConfigs&
{
    if (const auto known = m_DirectionAnimationConfigCache.find(animationName);
        known != m_DirectionAnimationConfigCache.end())
    {
        return known->second;
    }
    // Works on a copy, so the template keeps its placeholders for other names: "{0}_side" becomes
    // "run_side" for "run".
    DirectionConfigs configs = m_DirectionAnimationConfigTemplate;
    for (PmrSkeletonDirectionAnimationConfig& config : configs)
    {
        config.directionalAnimationName = Format(config.directionalAnimationName, animationName);
    }
    // A map does not move its entries as it grows, so references handed out earlier stay valid.
    return m_DirectionAnimationConfigCache.emplace(animationName, std::move(configs)).first->second;
}

const PmrSkeletonDirectionAnimationConfig*
PmrSkeletonDirectionAnimationAsset::GetDirectionConfig(std::string_view animationName, int dir)
{
    const DirectionConfigs& configs = GetDirectionConfig(animationName);
    const auto found = std::ranges::find(configs, dir, &PmrSkeletonDirectionAnimationConfig::dir);
    return found != configs.end() ? &*found : nullptr;
}

int PmrSkeletonDirectionAnimationAsset::GetShiftedAngle(int shift, int roundAngle) const
{
    const size_t count = m_DirectionCount == 4 ? 4 : 8;
    // Adding the count before subtracting keeps the difference from falling below zero: with 4
    // directions, angle 1 and shift 3 give (1 + 4 - 3) % 4 = 2.
    return static_cast<int>((CheckIndex(roundAngle, count) + count - CheckIndex(shift, count)) % count);
}

int PmrSkeletonDirectionAnimationAsset::GetWorldDirection(const Ref<Transform>& rotationRoot, float angleOffset) const
{
    const float angle = rotationRoot->eulerAngles().y + angleOffset;
    // Each direction starts at its own angle instead of being centred on it. With 4 directions a
    // yaw of 80 gives 0, but with an offset of 45 it becomes 125 and gives 1, the nearest.
    const int direction = Maths::FloorToInt(Maths::Repeat(angle, k_FullTurn) / degreeFactor());

    // An angle just short of a full turn can round up to it.
    return direction == m_DirectionCount ? 0 : direction;
}

int PmrSkeletonDirectionAnimationAsset::GetAngle(const Ref<Transform>& rotationRoot, float angleOffset) const
{
    const int direction = GetWorldDirection(rotationRoot, angleOffset);
    DebugExtension::DebugArrow(rotationRoot->position(), RotationOf(direction) * Vector3::forward);
    // Pitch and roll become zero, as only the yaw is set.
    rotationRoot->setRotation(RotationOf(direction));
    return direction;
}

Quaternion PmrSkeletonDirectionAnimationAsset::RotationOf(int direction) const
{
    return Quaternion::Euler(0.0f, degreeFactor() * static_cast<float>(direction), 0.0f);
}

} // namespace Palomir
