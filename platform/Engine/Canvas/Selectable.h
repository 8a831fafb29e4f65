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

    /// Whether the user can work it now.
    bool isUsable() const { return interactable && isActiveAndEnabled(); }
    bool isPressed() const { return m_IsPressed && isUsable(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    bool m_IsPressed = false;
};

} // namespace Engine
