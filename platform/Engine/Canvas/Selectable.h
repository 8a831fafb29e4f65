#pragma once

#include "Engine/Canvas/PointerEvents.h"
#include "Engine/Scenes/Behaviour.h"

namespace Engine
{

/// The base of the canvas's controls. It takes presses, even while it is not interactable, so that they do not fall
/// through to its ancestors. A graphic on its object or below gives it an area.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler
{
    PMR_DESCRIBED;

public:
    bool interactable = true;

    /// Whether the user can work it now: it is interactable, live, and no enabled canvas group above it (up to one that
    /// ignores its parents' groups) forbids interaction.
    bool isUsable() const { return interactable && isActiveAndEnabled() && AreGroupsInteractable(); }
    bool isPressed() const { return m_IsPressed && isUsable(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    bool AreGroupsInteractable() const;

    bool m_IsPressed = false;
};

} // namespace Engine
