#include "Engine/Canvas/LayoutGroup.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(RectOffset)
{
    PMR_FIELD(left);
    PMR_FIELD(right);
    PMR_FIELD(top);
    PMR_FIELD(bottom);
}

PMR_REFLECT_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                 LowerCenter, LowerRight);

PMR_REFLECT(LayoutGroup, Behaviour)
{
    PMR_FIELD(padding);
    PMR_FIELD(childAlignment);
}

PMR_REFLECT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
{
    PMR_FIELD(spacing);
    PMR_FIELD(childControlWidth);
    PMR_FIELD(childControlHeight);
    PMR_FIELD(childForceExpandWidth);
    PMR_FIELD(childForceExpandHeight);
}

PMR_REFLECT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
{
}

PMR_REFLECT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
{
}

PMR_REFLECT(GridLayoutGroup, LayoutGroup)
{
    PMR_FIELD(cellSize);
    PMR_FIELD(spacing);
}

} // namespace Engine
