#pragma once

#include "Base/Callbacks/FunctionRef.h"
#include "Tween/Internal/TweenCore.h"

#include <vector>

namespace Engine
{
/// Owns every tween, resolves handles and runs the frame's update. A handle names a slot and a generation of it, so
/// finding and killing cost the same however many tweens there are.
class TweenRegistry
{
public:
    /// Joins the frame loop. Use Instance.
    TweenRegistry();

    static TweenRegistry& Instance();

    Tween Add(std::unique_ptr<TweenCore> tween);

    /// Null when the tween is gone.
    TweenCore* Find(Tween handle) const;

    /// Advances the tweens of one update type, oldest first. Those that start meanwhile wait for the next call.
    void Advance(UpdateType type, float deltaTime, float unscaledDeltaTime);

    /// Visits the living tweens of a target that exist at the call, and counts those for which `visit` answers true.
    int CountOnTarget(const Ref<Object>& target, FunctionRef<bool(Tween, const TweenCore&)> visit) const;

private:
    struct Slot
    {
        TweenCore* tween = nullptr;
        std::uint32_t generation = 1;
    };

    struct Entry
    {
        std::unique_ptr<TweenCore> tween;
        Tween handle;
    };

    void Update();
    void FreeKilled();

    std::vector<Entry> m_Entries; ///< In order of creation. Killed tweens stay until the end of the next update.
    std::vector<Slot> m_Slots;
    std::vector<std::uint32_t> m_FreeSlots;
    std::vector<std::unique_ptr<TweenCore>> m_Killed; ///< Scratch space of FreeKilled.
    bool m_HasKilled = false;
};
} // namespace Engine
