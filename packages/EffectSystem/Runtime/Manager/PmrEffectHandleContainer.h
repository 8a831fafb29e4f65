#pragma once

#include "EffectSystem/Runtime/Manager/IEffectManager.h"

#include <vector>

namespace Palomir::EffectSystem
{

/// The handles of one game object's effects, by group, so that it can stop them together. Handles of effects that
/// ended on their own are found one at a time: each add looks at one entry, cycling through the list.
class PmrEffectHandleContainer : public IEffectHandleContainer
{
public:
    std::vector<EffectHandleEntry>& GetEffectHandles() override { return m_EffectHandles; }
    /// Runs one clean-up step on a list that is not empty, then appends.
    void AddEffectHandle(std::uint8_t group, int handle) override;
    /// Removes the first entry of the handle.
    void RemoveEffectHandle(int handle) override;
    /// Stops and removes the group's entries, last to first.
    void StopEffectHandles(std::uint8_t group);
    /// Stops every entry in list order, then empties the list.
    void StopEffectHandles() override;

    Ref<IPmrEffectManager> effectManager;

private:
    void CleanupStep();

    std::vector<EffectHandleEntry> m_EffectHandles;
    int m_CleanupDeadEffectHandleIndex = 0;
};

} // namespace Palomir::EffectSystem
