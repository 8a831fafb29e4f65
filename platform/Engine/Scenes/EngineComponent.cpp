/*
 * Keeps live engine components in lists where each knows its slot, so that leaving needs no
 * search. `SetLive` acts only on a change, and updates the list before it calls `OnLiveChanged`.
 */
#include "Engine/Scenes/EngineComponent.h"

#include "Base/Reflection/Reflect.h"

#include <utility>

namespace Engine
{

PMR_REFLECT(EngineComponent, Component)
{
    PMR_FIELD(m_Enabled);
    PMR_PROPERTY(enabled, setEnabled);
}

void EngineComponent::setEnabled(bool enabled)
{
    m_Enabled = enabled;
    SyncLifecycle();
}

void EngineComponent::SyncLifecycle()
{
    SetLive(m_Enabled && !m_HasEnded && sceneObject() && sceneObject()->activeInHierarchy());
}

bool EngineComponent::EndLifecycle()
{
    const bool wasLive = m_IsLive;
    // Set before the hook runs, so that enabling the component from there cannot make it live
    // again.
    m_HasEnded = true;
    SetLive(false);
    return wasLive;
}

void EngineComponent::SetLive(bool isLive)
{
    if (std::exchange(m_IsLive, isLive) == isLive)
    {
        return;
    }
    if (isLive)
    {
        liveList().Add(*this);
    }
    else
    {
        liveList().Remove(*this);
    }
    Guard([&] { OnLiveChanged(isLive); });
}

void LiveComponents::Add(EngineComponent& component)
{
    // Done before the slot is chosen, because closing gaps renumbers the list.
    CloseGaps();
    component.m_Slot = m_Components.size();
    m_Components.emplace_back(&component);
}

void LiveComponents::Remove(const EngineComponent& component)
{
    // Leaves a gap instead of shifting, which keeps the other slots and a running walk's index
    // valid.
    m_Components[component.m_Slot] = nullptr;
    ++m_GapCount;
}

void LiveComponents::Walk(FunctionRef<void(EngineComponent&)> visit)
{
    CloseGaps();
    ++m_WalkDepth;
    // The count is fixed at the start, so components added by a visit wait for the next walk.
    for (std::size_t slot = 0, count = m_Components.size(); slot < count; ++slot)
    {
        if (const Ref<EngineComponent> component = m_Components[slot])
        {
            Guard([&] { visit(*component); });
        }
    }
    --m_WalkDepth;
}

// Waits until half the list is gaps, which spreads the cost over the components that left.
void LiveComponents::CloseGaps()
{
    // Of 10 slots, 5 gaps are kept and a sixth lets them close, but not during a walk, whose index
    // would then skip components.
    if (m_WalkDepth > 0 || m_GapCount * 2 <= m_Components.size())
    {
        return;
    }
    std::erase(m_Components, nullptr);
    m_GapCount = 0;
    for (std::size_t slot = 0; slot < m_Components.size(); ++slot)
    {
        m_Components[slot]->m_Slot = slot;
    }
}

} // namespace Engine
