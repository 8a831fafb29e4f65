/*
 * Holds the scroll position as two fractions and raises one event when a setter changes them. The
 * setters for one axis pass the other's present value along to the common one.
 */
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
    PMR_FIELD(onValueChanged);
}

void ScrollRect::setNormalizedPosition(Vector2 position)
{
    // Setting an equal position raises nothing, so a listener may write the same position back
    // without starting a loop.
    if (position == normalizedPosition())
    {
        return;
    }
    // Stored before the event, so that listeners read the new position.
    horizontalNormalizedPosition = position.x;
    verticalNormalizedPosition = position.y;
    onValueChanged(position);
}

void ScrollRect::setHorizontalNormalizedPosition(float position)
{
    setNormalizedPosition({position, verticalNormalizedPosition});
}

void ScrollRect::setVerticalNormalizedPosition(float position)
{
    setNormalizedPosition({horizontalNormalizedPosition, position});
}

Ref<RectTransform> ScrollRect::viewRect() const
{
    return viewport ? viewport : RectTransform::Of(*this);
}

} // namespace Engine
