/*
 * A new asset starts with a square matrix of zero-valued tags, `MaxTag` in each direction, while
 * `m_BitMask` stays empty.
 */
#include "Core/Runtime/Bits/PmrBitMaskAsset.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(PmrBitMaskAsset, SettingsAsset)
{
    PMR_FIELD(LabledMatrix);
    PMR_FIELD(m_BitMask);
}

PmrBitMaskAsset::PmrBitMaskAsset()
{
    constexpr size_t k_TagCount = ToUnderlying(PmrCommandTag::MaxTag);
    LabledMatrix.assign(k_TagCount, std::vector<PmrCommandTag>(k_TagCount));
}

} // namespace Palomir::AI::BehaviorTree
