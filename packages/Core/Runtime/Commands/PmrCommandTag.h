#pragma once

namespace Palomir
{

/// The kind of a command, by which a rule set decides what may interrupt what.
enum class PmrCommandTag
{
    Spawn = 0,
    Despawn = 1,
    Any = 2,
    Move = 3,
    Skill = 4,
    Freeze = 5,
    Thaw = 6,
    Dead = 7,
    Resurrection = 8,
    MaxTag = 9, ///< The number of tags.
};

} // namespace Palomir
