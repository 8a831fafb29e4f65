/*
 * Tracks whether a control is held down, and asks the canvas groups around it whether it may be
 * used. A press counts only if the control is usable when it begins.
 */
#include "Engine/Canvas/Selectable.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/CanvasGroup.h"

namespace Engine
{

PMR_REFLECT(Selectable, Behaviour, IPointerDownHandler, IPointerUpHandler)
{
    PMR_FIELD(interactable);
}

bool Selectable::AreGroupsInteractable() const
{
    for (Ref<Transform> node = transform(); node; node = Ref<Transform>(node->parent()))
    {
        bool isLastGroup = false;
        const std::vector<Ref<Component>>& components = node->sceneObject()->components();
        for (std::size_t i = 0; i < components.size(); ++i)
        {
            const Ref<CanvasGroup> group = components[i].As<CanvasGroup>();
            if (!group || !group->enabled())
            {
                continue;
            }
            if (!group->interactable)
            {
                return false;
            }
            // Only noted here, because another group on the same object may still forbid
            // interaction. The walk stops once all of them have been asked.
            isLastGroup = isLastGroup || group->ignoreParentGroups;
        }
        if (isLastGroup)
        {
            return true;
        }
    }
    return true;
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
    // Without this, a control disabled in the middle of a press would show as pressed when enabled
    // again.
    m_IsPressed = false;
}

} // namespace Engine
