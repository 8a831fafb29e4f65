#pragma once

#include "Engine/Canvas/PointerEvents.h"
#include "Engine/Scenes/Behaviour.h"

namespace Engine
{

/// Turns what pointers do into the events of PointerEvents.h. The host, or a test, tells it of each move, press and
/// release, and the handlers run within that call, each in a guard. Disabled components get no events.
///
/// While it is disabled it ignores all input. Disabling it takes the pointers off their objects and releases the
/// presses in progress, without clicks.
class EventSystem : public Behaviour
{
    PMR_DESCRIBED;

public:
    float dragThreshold = 10.0f; ///< Pixels that a press must move to become a drag.

    /// The enabled event system that was enabled first, or empty.
    static Ref<EventSystem> current();

    void MovePointer(Vector2 screenPoint, int pointerId = 0);
    /// These two first move the pointer to the point.
    void PressPointer(Vector2 screenPoint, int pointerId = 0);
    void ReleasePointer(Vector2 screenPoint, int pointerId = 0);

    /// Whether the pointer was over a graphic when it was last heard of.
    bool IsPointerOverInterface(int pointerId = 0) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class Pointer;

    Ref<Pointer> GetPointer(int pointerId);

    std::vector<Ref<Pointer>> m_Pointers;
};

} // namespace Engine
