#pragma once

#include "Core/Runtime/Bits/PmrBitMask.h"
#include "Core/Runtime/Commands/PmrCommandTag.h"

namespace Palomir
{

/// The game's rules of which kinds of command interrupt which. Only the game's commands ask it.
class IPmrCommandRuleSet : public virtual Object
{
public:
    virtual bool CanTagInterrupt(int from, int to) = 0;
};

/// Holds the installed rule set.
class PmrCommandInterfaceProvider
{
public:
    /// Empty until the game code sets it.
    static const Ref<IPmrCommandRuleSet>& ruleSet();
    static void setRuleSet(Ref<IPmrCommandRuleSet> rules);
};

/// The default rules: a mask of tags for each tag. A subclass builds its own in `InitInterrupt`.
class PmrCommandBaseInterruptMap : public IPmrCommandRuleSet
{
public:
    /// True when `to` is *not* in the mask of `from`. Raises `RangeError` for a `from` outside 0 to 31.
    bool CanTagInterrupt(int from, int to) override;
    bool CanTagInterrupt(PmrCommandTag from, PmrCommandTag to);

    /// Builds the masks, unless they are there.
    virtual void InitInterrupt();

protected:
    Ref<PmrBitMask> m_InterruptMap;
};

} // namespace Palomir
