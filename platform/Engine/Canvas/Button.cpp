/*
 * Raises onClick for a pointer click or a direct call alike, through one check that the button is
 * usable.
 */
#include "Engine/Canvas/Button.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(Button, Selectable, IPointerClickHandler)
{
    PMR_FIELD(onClick);
    PMR_METHOD(Click);
}

void Button::Click()
{
    if (isUsable())
    {
        onClick();
    }
}

void Button::OnPointerClick(const PointerEvent&)
{
    Click();
}

} // namespace Engine
