/*
 * Lists the battle enums' values by name for reflection. An enumerator added to the header has to
 * be added to its list here as well.
 */
#include "Core/Runtime/GameEntity/BattleEnums.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(PmrCompareOperation, Equal, GreaterThan, LessThan);
PMR_REFLECT_ENUM(PmrBattleUnitRelation, SameTeam, OtherTeam);
PMR_REFLECT_ENUM(PmrBattleUnitListSortType, None, ShortestDistance);
PMR_REFLECT_ENUM(PmrBattleUnitSortWeightType, DistanceWeightNear, DistanceWeightFar, HpWeightLow, HpWeightHigh,
                 AngerWeightLow, AngerWeightHigh, DebuffWeight, HateWeightLow, HateWeightHigh);

} // namespace Palomir
