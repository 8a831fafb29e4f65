#include "Engine/Canvas/CanvasGroup.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(CanvasGroup, Behaviour)
{
    PMR_FIELD(alpha);
    PMR_FIELD(interactable);
    PMR_FIELD(blocksRaycasts);
    PMR_FIELD(ignoreParentGroups);
}

PMR_REFLECT(LayoutElement, Behaviour)
{
    PMR_FIELD(ignoreLayout);
    PMR_FIELD(minWidth);
    PMR_FIELD(minHeight);
    PMR_FIELD(preferredWidth);
    PMR_FIELD(preferredHeight);
    PMR_FIELD(flexibleWidth);
    PMR_FIELD(flexibleHeight);
    PMR_FIELD(layoutPriority);
}

} // namespace Engine
