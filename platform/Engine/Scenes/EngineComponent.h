#pragma once

#include "Base/Callbacks/FunctionRef.h"
#include "Engine/Scenes/SceneObject.h"

#include <vector>

namespace Engine
{

class LiveComponents;

/// The base of the components that the engine's facilities drive themselves: cameras, renderers, colliders, animators.
/// One can be switched off like a `Behaviour`, but it has no hooks for game code and a search for behaviours does not
/// find it.
class EngineComponent : public Component
{
    PMR_DESCRIBED;

public:
    bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled);

    /// True while it is enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const { return m_IsLive; }

protected:
    /// The facility's list, in which the component stands while it is active and enabled.
    virtual LiveComponents& liveList() const = 0;

    /// Called when `isActiveAndEnabled` has changed.
    virtual void OnLiveChanged(bool isLive) {}

    void SyncLifecycle() override;

private:
    friend class LiveComponents;

    bool EndLifecycle() final;
    void SetLive(bool isLive);

    bool m_Enabled = true;
    bool m_IsLive = false;
    bool m_HasEnded = false;
    std::size_t m_Slot = 0;
};

/// The active and enabled components of one kind, in the order they became so. Joining and leaving take constant time
/// and may happen during a walk; a component that joins is first seen by the next walk.
class LiveComponents
{
public:
    /// `T` is the class that all the list's components share.
    template <class T, class Visit>
    void ForEach(const Visit& visit)
    {
        Walk([&](EngineComponent& component) { visit(static_cast<T&>(component)); });
    }

private:
    friend class EngineComponent;

    void Add(EngineComponent& component);
    void Remove(const EngineComponent& component);
    void Walk(FunctionRef<void(EngineComponent&)> visit);
    void CloseGaps();

    std::vector<Ref<EngineComponent>> m_Components; ///< Empty where one has left.
    std::size_t m_GapCount = 0;
    int m_WalkDepth = 0;
};

} // namespace Engine
