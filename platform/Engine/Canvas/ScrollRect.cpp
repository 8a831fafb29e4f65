#include "Engine/Canvas/ScrollRect.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(ScrollRect, Behaviour)
{
    PMR_FIELD(content);
    PMR_FIELD(viewport);
    PMR_FIELD(horizontal);
    PMR_FIELD(vertical);
    PMR_FIELD(horizontalNormalizedPosition);
    PMR_FIELD(verticalNormalizedPosition);
}

void ScrollRect::setNormalizedPosition(Vector2 position)
{
    horizontalNormalizedPosition = position.x;
    verticalNormalizedPosition = position.y;
}

Ref<RectTransform> ScrollRect::viewRect() const
{
    return viewport ? viewport : RectTransform::Of(*this);
}

} // namespace Engine
