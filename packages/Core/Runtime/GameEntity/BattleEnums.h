#pragma once

namespace Palomir
{

enum class PmrCompareOperation
{
    Equal = 0,
    GreaterThan = 1,
    LessThan = 2,
};

enum class PmrBattleUnitRelation
{
    SameTeam = 0,
    OtherTeam = 1,
};

/// How a list of candidate targets is ordered.
enum class PmrBattleUnitListSortType
{
    None = 0,
    ShortestDistance = 1,
};

/// What makes a unit a likelier target.
enum class PmrBattleUnitSortWeightType
{
    DistanceWeightNear = 0,
    DistanceWeightFar = 1,
    HpWeightLow = 2,
    HpWeightHigh = 3,
    AngerWeightLow = 4,
    AngerWeightHigh = 5,
    DebuffWeight = 6,
    HateWeightLow = 7,
    HateWeightHigh = 8,
};

} // namespace Palomir
