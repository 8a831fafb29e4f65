#pragma once

#include "AI/TimeSequence/Runtime/Players/PmrTimeSequencePlayer.h"

#include <vector>

namespace Palomir
{

/// Starts sequences on pooled players and ticks them all from one clock, the newest first. It ticks a player only for
/// the play that it started. A clip's error ends the pass; the players that were left out catch up in the next.
/// A pass after one that ticked nothing costs nothing until the next play starts.
class PmrTimeSequencePlayerManager : public virtual Object
{
public:
    /// `localTime` is the present time of the clock that ticks the manager. The player's own `localTime` is not set.
    Ref<PmrTimeSequencePlayer> PlayEx(const Ref<PmrTimeSequenceRuntime>& runtime, float localTime,
                                      const Ref<ITimeSequenceTargetContext>& target);
    void Play(const Ref<PmrTimeSequenceRuntime>& runtime, float localTime,
              const Ref<ITimeSequenceTargetContext>& target);

    void OnUpdate(float localTime, float localDeltaTime);

    /// Interrupts all its plays, the oldest first.
    void StopAndRecycle();

private:
    /// One play. Once that is over, the player may already be playing for someone else.
    struct Entry
    {
        Ref<PmrTimeSequencePlayer> player;
        PmrTimeSequencePlayer::PlayId play = 0;

        bool isOver() const { return player->m_PlayId != play || !player->isPlaying(); }
    };

    void DropEndedPlays();

    std::vector<Entry> m_Players;
    bool m_IsAnyPlayerRunning = false; ///< The last pass ticked a player, or one was started since.
};

} // namespace Palomir
