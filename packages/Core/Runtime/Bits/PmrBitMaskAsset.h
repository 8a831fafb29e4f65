#pragma once

#include "Core/Runtime/Bits/PmrBitMask.h"
#include "Core/Runtime/Commands/PmrCommandTag.h"
#include "Engine/Objects/Asset.h"

namespace Palomir::AI::BehaviorTree
{

/// A mask table together with the labelled tag matrix through which the authoring tools edit it.
class PmrBitMaskAsset : public SettingsAsset
{
public:
    PmrBitMaskAsset();

    std::vector<std::vector<PmrCommandTag>> LabledMatrix; ///< One row and one column for each tag.
    Ref<PmrBitMask> m_BitMask;                            ///< Empty until the asset's data fills it.
};

} // namespace Palomir::AI::BehaviorTree
