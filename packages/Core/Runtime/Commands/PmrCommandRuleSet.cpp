/*
 * Stores the installed rule set in one static slot and answers interrupt questions from a table of
 * masks indexed by tag. The table is built on the first question and reused after that.
 */
#include "Core/Runtime/Commands/PmrCommandRuleSet.h"

#include "Base/Flags.h"
#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/Bits/BitFlag.h"

namespace Palomir
{

const Ref<IPmrCommandRuleSet>& PmrCommandInterfaceProvider::ruleSet()
{
    return Immortal<Ref<IPmrCommandRuleSet>, PmrCommandInterfaceProvider>();
}

void PmrCommandInterfaceProvider::setRuleSet(Ref<IPmrCommandRuleSet> rules)
{
    // The same pair of type arguments names the slot that `ruleSet` reads, so the two must stay
    // alike.
    Immortal<Ref<IPmrCommandRuleSet>, PmrCommandInterfaceProvider>() = std::move(rules);
}

bool PmrCommandBaseInterruptMap::CanTagInterrupt(int from, int to)
{
    // An override must leave `m_InterruptMap` set, because the next line dereferences it.
    InitInterrupt();
    return m_InterruptMap->MatchBit(from, to);
}

bool PmrCommandBaseInterruptMap::CanTagInterrupt(PmrCommandTag from, PmrCommandTag to)
{
    return CanTagInterrupt(ToUnderlying(from), ToUnderlying(to));
}

void PmrCommandBaseInterruptMap::InitInterrupt()
{
    if (m_InterruptMap)
    {
        return;
    }
    using enum PmrCommandTag;
    constexpr int k_EveryTag = -1;
    const auto maskOf = [](auto... tags) { return (BitFlag::MaskOf(ToUnderlying(tags)) | ...); };

    m_InterruptMap = New<PmrBitMask>();
    PmrBitMask& masks = *m_InterruptMap;
    for (const PmrCommandTag tag : {Spawn, Despawn, Any, Move})
    {
        masks[ToUnderlying(tag)] = k_EveryTag;
    }
    // A mask lists what is refused: during Skill, Dead is in the mask and may not interrupt, while
    // Move is absent and may.
    masks[ToUnderlying(Skill)] = maskOf(Skill, Freeze, Thaw, Dead);
    masks[ToUnderlying(Freeze)] = maskOf(Skill, Thaw, Dead);
    masks[ToUnderlying(Dead)] = maskOf(Skill, Resurrection);
}

} // namespace Palomir
