#include "Engine/Canvas/Selectable.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(Selectable, Behaviour, IPointerDownHandler, IPointerUpHandler)
{
    PMR_FIELD(interactable);
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    m_IsPressed = isUsable();
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    m_IsPressed = false;
}

void Selectable::OnDisable()
{
    m_IsPressed = false;
}

} // namespace Engine
