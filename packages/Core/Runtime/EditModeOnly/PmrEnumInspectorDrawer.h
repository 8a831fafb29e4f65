/*
 * Holds constant tables that pair a Chinese label with an enum value, one table for each enum. The
 * order of the rows is the display order, so moving a row changes what users see but not the value
 * it stands for.
 */
#pragma once

#include "Core/Runtime/EasyCollider2D/PmrCollider2DType.h"
#include "Core/Runtime/GameEntity/BattleEnums.h"

#include <string_view>

namespace Palomir
{

/// The labelled choices that an editor offers for the battle enums, in the order it shows them.
class PmrEnumInspectorDrawer
{
public:
    // The label only views its text, which works here because string literals live as long as the
    // program.
    template <class Enum>
    struct Choice
    {
        std::string_view label;
        Enum value;
    };

    static constexpr Choice<PmrCompareOperation> CompareOperationValueDropdown[] = {
        {"等于", PmrCompareOperation::Equal},
        {"大于", PmrCompareOperation::GreaterThan},
        {"小于", PmrCompareOperation::LessThan},
    };

    static constexpr Choice<PmrBattleUnitRelation> BattleRelationDropdown[] = {
        {"同队伍", PmrBattleUnitRelation::SameTeam},
        {"不同队伍", PmrBattleUnitRelation::OtherTeam},
    };

    static constexpr Choice<PmrBattleUnitListSortType> SortTypeDropdown[] = {
        {"无", PmrBattleUnitListSortType::None},
        {"最近优先", PmrBattleUnitListSortType::ShortestDistance},
    };

    static constexpr Choice<EasyCollider2D::PmrCollider2DType> Collider2DTypeDropdown[] = {
        {"圆", EasyCollider2D::PmrCollider2DType::Circle},
        {"矩形", EasyCollider2D::PmrCollider2DType::Rect},
    };

    // Near and far come first, then low before high for health and anger; hate lists high before
    // low, and the debuff row has no opposite.
    static constexpr Choice<PmrBattleUnitSortWeightType> BattleUnitSortTypeDropdown[] = {
        {"距离近", PmrBattleUnitSortWeightType::DistanceWeightNear},
        {"距离远", PmrBattleUnitSortWeightType::DistanceWeightFar},
        {"血量低", PmrBattleUnitSortWeightType::HpWeightLow},
        {"血量高", PmrBattleUnitSortWeightType::HpWeightHigh},
        {"怒气低", PmrBattleUnitSortWeightType::AngerWeightLow},
        {"怒气高", PmrBattleUnitSortWeightType::AngerWeightHigh},
        {"仇恨高", PmrBattleUnitSortWeightType::HateWeightHigh},
        {"仇恨低", PmrBattleUnitSortWeightType::HateWeightLow},
        {"减益", PmrBattleUnitSortWeightType::DebuffWeight},
    };
};

} // namespace Palomir
