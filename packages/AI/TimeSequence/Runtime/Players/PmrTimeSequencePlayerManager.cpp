/*
 * Keeps one entry for each started play and tells by play id whether the player is still on it.
 * PlayEx adds the entry and raises a flag, OnUpdate walks the list while the flag is up, and over
 * entries are erased after a loop, not inside it. Clips can call back into the manager meanwhile,
 * so both loops read the list's size again at each step.
 */
#include "AI/TimeSequence/Runtime/Players/PmrTimeSequencePlayerManager.h"

#include <algorithm>
#include <functional>

namespace Palomir
{

Ref<PmrTimeSequencePlayer> PmrTimeSequencePlayerManager::PlayEx(const Ref<PmrTimeSequenceRuntime>& runtime,
                                                                float localTime,
                                                                const Ref<ITimeSequenceTargetContext>& target)
{
    Ref<PmrTimeSequencePlayer> player = PmrTimeSequencePlayer::Get();
    // The entry is made for the play about to start: with the player at id 7 it holds 8, and reads
    // as over until the id gets there.
    m_Players.push_back({.player = player, .play = player->m_PlayId + 1});
    m_IsAnyPlayerRunning = true;
    player->Play(runtime, localTime, target);
    return player;
}

void PmrTimeSequencePlayerManager::Play(const Ref<PmrTimeSequenceRuntime>& runtime, float localTime,
                                        const Ref<ITimeSequenceTargetContext>& target)
{
    PlayEx(runtime, localTime, target);
}

void PmrTimeSequencePlayerManager::OnUpdate(float localTime, float localDeltaTime)
{
    if (!m_IsAnyPlayerRunning)
    {
        return;
    }
    // Holds the manager for the whole pass, in case a clip drops the last other reference to it.
    const Ref self = this;
    bool hasEndedPlays = false;
    // Cleared before the loop, so that a play started by a clip during the pass raises it again.
    m_IsAnyPlayerRunning = false;

    // A clip may shorten the list, by stopping everything.
    for (std::size_t left = m_Players.size(); left > 0; left = std::min(left - 1, m_Players.size()))
    {
        // The player's OnUpdate may grow or shrink the list, so this reference must not be read
        // after that call. If a clip empties a list of 5 at `left` 5, the next `left` is min(4, 0)
        // = 0 and the loop ends.
        const Entry& entry = m_Players[left - 1];
        if (entry.isOver())
        {
            hasEndedPlays = true;
        }
        else
        {
            // Set before the call, so that a clip's error still leaves the next pass enabled.
            m_IsAnyPlayerRunning = true;
            entry.player->OnUpdate(localTime, localDeltaTime);
        }
    }
    if (hasEndedPlays)
    {
        DropEndedPlays();
    }
}

void PmrTimeSequencePlayerManager::StopAndRecycle()
{
    const Ref self = this;
    // The count is fixed here, so plays that are added while others stop are not stopped too.
    const std::size_t count = m_Players.size();
    for (std::size_t index = 0; index < std::min(count, m_Players.size()); ++index)
    {
        if (!m_Players[index].isOver())
        {
            m_Players[index].player->Stop();
        }
    }
    DropEndedPlays();
}

void PmrTimeSequencePlayerManager::DropEndedPlays()
{
    std::erase_if(m_Players, std::mem_fn(&Entry::isOver));
}

} // namespace Palomir
