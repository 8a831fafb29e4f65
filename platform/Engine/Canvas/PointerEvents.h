#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Maths/Vector2.h"

namespace Engine
{

class SceneObject;

/// The state of one finger or mouse pointer, as the `EventSystem` hands it to the handlers below.
struct PointerEvent
{
    int pointerId = 0;
    Vector2 position;      ///< Screen pixels, from the bottom left.
    Vector2 delta;         ///< Since the pointer's last event.
    Vector2 pressPosition; ///< Where the present or last press began.
    bool dragging = false; ///< The press has moved far enough, and some drag handler has taken it.

    Ref<SceneObject> hoveredObject; ///< The front-most graphic's object under the pointer.
    Ref<SceneObject> pressedObject; ///< Was told of the press, and will be told of the release.
    Ref<SceneObject> draggedObject; ///< Gets the drag events of this press.
};

/// Goes to the object under the pointer and to all its ancestors.
class IPointerEnterHandler : public virtual Object
{
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler : public virtual Object
{
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// Goes to the nearest object, from the one under the pointer upwards, that handles presses or else clicks.
class IPointerDownHandler : public virtual Object
{
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the pressed object, wherever the pointer is by then.
class IPointerUpHandler : public virtual Object
{
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Follows a release over the object that was pressed.
class IPointerClickHandler : public virtual Object
{
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Goes to the nearest object, from the one pressed upwards, that handles drags. If that is not the pressed object, the
/// press is released when the drag begins, and gives no click.
class IDragHandler : public virtual Object
{
public:
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) {}
};

} // namespace Engine
