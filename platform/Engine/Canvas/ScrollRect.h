#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Objects/EngineEvent.h"
#include "Engine/Scenes/Behaviour.h"

namespace Engine
{

/// A scroll view: a content rectangle seen through a viewport. Kept as state: the normalised positions are what the
/// game code and the widgets set and read, 0 at the left and bottom, 1 at the right and top.
class ScrollRect : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport; ///< Empty for the scroll view's own rectangle.
    bool horizontal = true;
    bool vertical = true;
    /// Written directly, as content does, they raise nothing; the setters below raise `onValueChanged`.
    float horizontalNormalizedPosition = 0.0f;
    float verticalNormalizedPosition = 1.0f;
    /// Raised with both positions when a setter changes either.
    EngineEvent<Vector2> onValueChanged;

    /// Both positions at once, x horizontal and y vertical.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition, verticalNormalizedPosition}; }
    void setNormalizedPosition(Vector2 position);
    void setHorizontalNormalizedPosition(float position);
    void setVerticalNormalizedPosition(float position);

    /// The rectangle the content is seen through: the viewport, or else this object's own.
    Ref<RectTransform> viewRect() const;
};

} // namespace Engine
