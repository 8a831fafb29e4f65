/*
 * Advances the tweens of the normal update type once a frame and then frees those that were
 * killed. A handle leads to a slot and the slot to the tween; freeing gives the slot a new
 * generation, so old handles stop matching before the slot is used again. Callbacks may add tweens
 * in the middle of a loop, so the loops that call out go by index over the count taken at the
 * start, and entries are removed only in FreeKilled.
 */
#include "Tween/Internal/TweenRegistry.h"

#include "Base/Objects/Lifetime.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Frame/Time.h"

namespace Engine
{
TweenRegistry& TweenRegistry::Instance()
{
    return Immortal<TweenRegistry>();
}

TweenRegistry::TweenRegistry()
{
    FrameLoop::On(FrameStage::AfterUpdate) += [] { Instance().Update(); };
}

Tween TweenRegistry::Add(std::unique_ptr<TweenCore> tween)
{
    Tween handle;
    if (m_FreeSlots.empty())
    {
        handle.m_Slot = static_cast<std::uint32_t>(m_Slots.size());
        m_Slots.emplace_back();
    }
    else
    {
        handle.m_Slot = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    }
    m_Slots[handle.m_Slot].tween = tween.get();
    handle.m_Generation = m_Slots[handle.m_Slot].generation;
    m_Entries.push_back({std::move(tween), handle});
    return handle;
}

TweenCore* TweenRegistry::Find(Tween handle) const
{
    if (handle == Tween())
    {
        return nullptr;
    }
    const Slot& slot = m_Slots[handle.m_Slot];
    // A freed slot holds a null tween, and testing the generation first keeps that null from being
    // followed.
    return slot.generation == handle.m_Generation && slot.tween->isAlive() ? slot.tween : nullptr;
}

void TweenRegistry::Advance(UpdateType type, float deltaTime, float unscaledDeltaTime)
{
    bool hasKilled = false;
    for (std::size_t i = 0, count = m_Entries.size(); i < count; ++i)
    {
        TweenCore& tween = *m_Entries[i].tween;
        if (!tween.isAlive())
        {
            tween.Kill();
        }
        else if (tween.options.updateType == type)
        {
            tween.Advance(deltaTime, unscaledDeltaTime);
        }
        // Checked for each entry whatever its update type, so tweens killed outside this loop are
        // found too.
        hasKilled |= tween.isKilled();
    }
    m_HasKilled |= hasKilled;
}

int TweenRegistry::CountOnTarget(const Ref<Object>& target, FunctionRef<bool(Tween, const TweenCore&)> visit) const
{
    // A visit may change what the caller's reference points at.
    const Weak<Object> wanted = target;
    int matches = 0;
    for (std::size_t i = 0, count = m_Entries.size(); i < count && wanted; ++i)
    {
        const TweenCore& tween = *m_Entries[i].tween;
        if (tween.options.target == wanted && tween.isAlive() && visit(m_Entries[i].handle, tween))
        {
            ++matches;
        }
    }
    return matches;
}

void TweenRegistry::Update()
{
    Advance(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
    if (std::exchange(m_HasKilled, false))
    {
        FreeKilled();
    }
}

void TweenRegistry::FreeKilled()
{
    for (Entry& entry : m_Entries)
    {
        if (entry.tween->isKilled())
        {
            // When the counter wraps, 4294967295 is followed by 1, and 0 is skipped.
            m_Slots[entry.handle.m_Slot] = {nullptr, std::max(entry.handle.m_Generation + 1, 1u)};
            m_FreeSlots.push_back(entry.handle.m_Slot);
            m_Killed.push_back(std::move(entry.tween));
        }
    }
    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.tween; });

    // Only now that the lists are whole: letting go of a callback can run a destructor that uses tweens.
    m_Killed.clear();
}
} // namespace Engine
