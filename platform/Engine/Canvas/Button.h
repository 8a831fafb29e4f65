#pragma once

#include "Engine/Canvas/Selectable.h"
#include "Engine/Objects/EngineEvent.h"

namespace Engine
{

/// A control that raises `onClick` when it is pressed and released.
class Button : public Selectable, public IPointerClickHandler
{
    PMR_DESCRIBED;

public:
    EngineEvent<> onClick;

    /// Clicks it without a pointer; nothing happens unless it is usable.
    void Click();

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Engine
