#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scenes/Behaviour.h"

namespace Engine
{

/// Inner margins of a layout group, in units of layout.
struct RectOffset
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

/// Where a layout group places its children when they do not fill it.
enum class TextAnchor : std::int32_t
{
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// The base of the components that place the children of their object. Their settings are kept as state: the
/// placement itself is not computed here, and the children keep the positions they are given.
class LayoutGroup : public Behaviour
{
    PMR_DESCRIBED;

public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    Ref<RectTransform> rectTransform() const { return RectTransform::Of(*this); }
};

/// Places its children in a row or a column with `spacing` units between them; negative spacing overlaps them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
    PMR_DESCRIBED;

public:
    float spacing = 0.0f;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
    PMR_DESCRIBED;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
    PMR_DESCRIBED;
};

/// Places its children in cells of one size.
class GridLayoutGroup : public LayoutGroup
{
    PMR_DESCRIBED;

public:
    Vector2 cellSize = {100, 100}; ///< Width and height of every cell.
    Vector2 spacing;               ///< Between columns (x) and rows (y).
};

} // namespace Engine
