/*
 * Polls the child's size on each update and resizes the rectangle found in `Awake`.
 */
#include "Core/Runtime/SceneObjects/ReSizeByChild.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(ReSizeByChild, Behaviour)
{
    PMR_FIELD(Offset);
    PMR_FIELD(Child);
}

void ReSizeByChild::Awake()
{
    Me = GetComponent<RectTransform>();
}

void ReSizeByChild::Update()
{
    // A new `Offset` alone has no effect until the child's size changes.
    if (Child && !Vector2::Approximately(Child->sizeDelta, lastChildSize))
    {
        lastChildSize = Child->sizeDelta;
        Me->sizeDelta = lastChildSize + Offset;
    }
}

} // namespace Palomir
