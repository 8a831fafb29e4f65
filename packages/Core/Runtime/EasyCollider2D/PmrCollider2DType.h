#pragma once

#include <cstdint>

namespace Palomir::EasyCollider2D
{
/// What a skill hits.
enum class PmrCollider2DType : std::uint8_t
{
    AITarget = 1,
    Circle = 2,
    Rect = 3,
    Self = 4,
    SingleTarget = 5,
    Fan = 6,
    AllFriend = 7,
    SelfGroup = 8,
};

/// Where the centre of a hit area comes from.
enum class PmrCollider2DCenterType : std::uint8_t
{
    Self = 1,
    Target = 2,
    Position = 3,
    Master = 4,
    ReleaseSkillSelfPosition = 5,
    ReleaseTargetPosition = 6,
    TrajectoryBlastPosition = 7,
};

/// Where the direction of a hit area comes from.
enum class PmrCollider2DDirectionType : std::uint8_t
{
    WorldSpace = 0,
    Target = 1,
    SelfForward = 2,
    ReleaseSkillSelfDir = 3,
};
} // namespace Palomir::EasyCollider2D
