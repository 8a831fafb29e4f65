/*
 * Keeps the enabled behaviours in lists by pass and execution order, and calls their hooks from
 * there. An enabled behaviour waits in a queue until it is admitted, which gives it its `Start`
 * and a slot in each pass. Each behaviour remembers its slot numbers, so leaving needs no search
 * and only empties the slot. Lists grow before a walk and are compacted after it, so the walk's
 * iterators stay valid whatever the hooks do.
 */
#include "Engine/Frame/BehaviourPasses.h"

#include "Base/Objects/Lifetime.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Scenes/Behaviour.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace Engine::Detail
{

struct BehaviourPasses::List
{
    /// Raw for speed, and safe: a behaviour is disabled, and so leaves, before it is destroyed.
    std::vector<Behaviour*> slots;
    bool hasEmptySlots = false;

    static std::map<int, List>& ByOrder(FramePass pass)
    {
        // The map is sorted, so lower execution orders run first, and adding an order does not
        // disturb references to the other lists.
        return Immortal<std::array<std::map<int, List>, k_FramePassCount>>()[ToUnderlying(pass)];
    }
};

namespace
{

struct Queues
{
    std::vector<Ref<Behaviour>> waiting;
    std::vector<Ref<Behaviour>> admitting;
};

} // namespace

void BehaviourPasses::Enqueue(Behaviour& behaviour)
{
    // Enabled, disabled and enabled again before admission, a behaviour is still queued just once.
    if (!std::exchange(behaviour.m_IsQueued, true))
    {
        Immortal<Queues>().waiting.emplace_back(&behaviour);
    }
}

void BehaviourPasses::Leave(Behaviour& behaviour, FramePass pass)
{
    int& slot = behaviour.m_Slots[ToUnderlying(pass)];
    if (slot >= 0)
    {
        List& list = ListOf(pass, behaviour.m_ExecutionOrder);
        // Erasing would shift the later slots under a running walk and make their stored numbers
        // wrong. The list is found through the execution order, which must be the one the
        // behaviour joined with.
        list.slots[std::exchange(slot, Behaviour::k_NotListed)] = nullptr;
        list.hasEmptySlots = true;
    }
}

void BehaviourPasses::AdmitEnabled()
{
    const auto orderOf = [](const Ref<Behaviour>& behaviour) { return behaviour ? behaviour->m_ExecutionOrder : 0; };

    auto& [waiting, admitting] = Immortal<Queues>();
    // A Start may enable more behaviours, which also start before the pass.
    while (!waiting.empty())
    {
        // Swapping leaves `waiting` free for what a `Start` enables, while the loop below walks a
        // list that does not grow.
        std::swap(waiting, admitting);
        if (!std::ranges::is_sorted(admitting, {}, orderOf))
        {
            // Stable, so equal orders start in the order they were enabled: 10, -5, 10 becomes -5
            // and then the two 10s as they came.
            std::ranges::stable_sort(admitting, {}, orderOf);
        }
        for (const Ref<Behaviour>& behaviour : admitting)
        {
            if (behaviour)
            {
                Admit(*behaviour);
            }
        }
        admitting.clear();
    }
}

void BehaviourPasses::Admit(Behaviour& behaviour)
{
    // A behaviour disabled while it waited is not marked as started, so it gets its `Start` when
    // it is next enabled and admitted.
    if (behaviour.m_IsLive && !std::exchange(behaviour.m_HasStarted, true))
    {
        Guard([&] { behaviour.Start(); });
    }
    // Cleared only after `Start`, so toggling itself there does not queue the behaviour again. If
    // it ends up disabled, it joins nothing and can be queued anew later.
    behaviour.m_IsQueued = false;
    if (!behaviour.m_IsLive)
    {
        return;
    }
    for (std::size_t pass = 0; pass < k_FramePassCount; ++pass)
    {
        if (behaviour.m_Slots[pass] == Behaviour::k_NotListed)
        {
            List& list = ListOf(static_cast<FramePass>(pass), behaviour.m_ExecutionOrder);
            behaviour.m_Slots[pass] = static_cast<int>(list.slots.size());
            list.slots.push_back(&behaviour);
        }
    }
}

BehaviourPasses::List& BehaviourPasses::ListOf(FramePass pass, int executionOrder)
{
    return List::ByOrder(pass)[executionOrder];
}

void BehaviourPasses::Compact(List& list, FramePass pass)
{
    std::erase(list.slots, nullptr);
    for (std::size_t slot = 0; slot < list.slots.size(); ++slot)
    {
        // Closing gaps moves behaviours, so their numbers are rewritten: of A, empty, C, the last
        // goes from slot 2 to 1.
        list.slots[slot]->m_Slots[ToUnderlying(pass)] = static_cast<int>(slot);
    }
    list.hasEmptySlots = false;
}

template <void (Behaviour::*Hook)()>
void BehaviourPasses::Call(FramePass pass)
{
    for (auto& [order, list] : List::ByOrder(pass))
    {
        for (Behaviour* const behaviour : list.slots)
        {
            // Looked at anew on each turn, so a behaviour that an earlier hook disabled is no
            // longer called in this walk.
            if (behaviour != nullptr)
            {
                Guard([&] { (behaviour->*Hook)(); });
            }
        }
    }
}

void BehaviourPasses::Run(FramePass pass)
{
    AdmitEnabled();
    switch (pass)
    {
    case FramePass::FixedUpdate:
        Call<&Behaviour::FixedUpdate>(pass);
        break;
    case FramePass::Update:
        Call<&Behaviour::Update>(pass);
        break;
    case FramePass::LateUpdate:
        Call<&Behaviour::LateUpdate>(pass);
        break;
    case FramePass::GUI:
        Call<&Behaviour::OnGUI>(pass);
        break;
    }

    // Every list, not only this pass's: with the game paused the fixed pass never runs, but is still joined and left.
    for (std::size_t other = 0; other < k_FramePassCount; ++other)
    {
        for (auto& [order, list] : List::ByOrder(static_cast<FramePass>(other)))
        {
            if (list.hasEmptySlots)
            {
                Compact(list, static_cast<FramePass>(other));
            }
        }
    }
}

} // namespace Engine::Detail
