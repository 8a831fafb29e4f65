#pragma once

#include "Engine/Rendering/Camera.h"

#include <vector>

namespace Engine
{

/// The messages about the pointer that the components beside a collider get at the start of a frame.
class IPointerReceiver : public virtual Object
{
public:
    virtual void OnPointerEntered() {}
    /// Every frame while the pointer is over the collider.
    virtual void OnPointerHovering() {}
    virtual void OnPointerExited() {}

    virtual void OnPointerPressed() {}
    /// Every later frame while the press lasts, wherever the pointer is.
    virtual void OnPointerDragged() {}
    /// The press ends over the collider it began on; `OnPointerReleased` follows.
    virtual void OnPointerClicked() {}
    virtual void OnPointerReleased() {}
};

namespace Detail
{

/// Follows the pointer over the colliders. The topmost camera whose ray hits one decides which it is over.
class PointerMessages
{
public:
    void Send();

private:
    Ref<SceneObject> FindObjectUnderPointer();
    void SendPressMessages(const Ref<SceneObject>& under);
    void EndPress(const Ref<SceneObject>& under);

    Ref<SceneObject> m_Hovered;
    Ref<SceneObject> m_Pressed;
    std::vector<Ref<Camera>> m_Cameras; ///< Kept for its storage.
};

} // namespace Detail

} // namespace Engine
