#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Engine
{

/// Settings that a canvas applies to every graphic below this object: kept as state, for the widgets that fade and
/// lock parts of a window.
class CanvasGroup : public Behaviour
{
    PMR_DESCRIBED;

public:
    float alpha = 1.0f;         ///< Multiplies the alpha of the graphics below; 0 to 1.
    bool interactable = true;   ///< Whether the controls below take input.
    bool blocksRaycasts = true; ///< Whether the graphics below can be hit at all.
    bool ignoreParentGroups = false;
};

/// What a layout asks of an object's size. A value below 0 means the element asks nothing there. Changes take effect
/// when the layout around the object is next rebuilt.
class LayoutElement : public Behaviour
{
    PMR_DESCRIBED;

public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f; ///< A share of the space left over, relative to the other elements'.
    float flexibleHeight = -1.0f;
    int layoutPriority = 1; ///< Among the elements of one object, the highest priority that sets a size decides.
};

} // namespace Engine
