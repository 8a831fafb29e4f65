/*
 * Turns the frame's pointer state into messages for the objects under it. Send finds the object
 * hit, reports a change of hover, and then handles release, drag and press in that order. The
 * hovered and pressed objects are remembered between frames, so that exits, drags and releases
 * reach the object concerned even when the pointer has left it.
 */
#include "Engine/Input/PointerMessages.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"

#include <functional>
#include <ranges>
#include <utility>

namespace Engine::Detail
{

namespace
{

void Tell(const Ref<SceneObject>& object, void (IPointerReceiver::*message)())
{
    if (object && object->activeInHierarchy())
    {
        object->Send<IPointerReceiver>(std::mem_fn(message));
    }
}

} // namespace

void PointerMessages::Send()
{
    const Ref<SceneObject> under = FindObjectUnderPointer();
    if (under != m_Hovered)
    {
        // The old object hears of the exit before the new one hears of the entry.
        Tell(std::exchange(m_Hovered, under), &IPointerReceiver::OnPointerExited);
        Tell(under, &IPointerReceiver::OnPointerEntered);
    }
    Tell(under, &IPointerReceiver::OnPointerHovering);
    SendPressMessages(under);
}

Ref<SceneObject> PointerMessages::FindObjectUnderPointer()
{
    const Vector2 pointer = Input::pointerPosition();
    Camera::GetAllCameras(m_Cameras);
    // The last camera in the list is asked first, and the first hit settles the search.
    for (const Ref<Camera>& camera : std::views::reverse(m_Cameras))
    {
        RaycastHit hit;
        if (!camera->targetTexture && camera->pixelRect().Contains(pointer) &&
            Physics::Raycast(camera->ScreenPointToRay(pointer), hit, camera->farClipPlane - camera->nearClipPlane,
                             camera->cullingMask & Physics::k_DefaultRaycastLayers))
        {
            return hit.collider->sceneObject();
        }
    }
    return nullptr;
}

void PointerMessages::SendPressMessages(const Ref<SceneObject>& under)
{
    if (Input::WasReleased(Key::PrimaryButton))
    {
        EndPress(under);
    }
    // Comes before the new press is stored, so an object gets no drag in the frame its press
    // begins.
    Tell(m_Pressed, &IPointerReceiver::OnPointerDragged);
    if (Input::WasPressed(Key::PrimaryButton))
    {
        m_Pressed = under;
        Tell(under, &IPointerReceiver::OnPointerPressed);
        // The key went down and up between two frames, so the press ends at once and still counts
        // as a click.
        if (!Input::IsHeld(Key::PrimaryButton))
        {
            EndPress(under);
        }
    }
}

void PointerMessages::EndPress(const Ref<SceneObject>& under)
{
    const Ref<SceneObject> pressed = std::exchange(m_Pressed, nullptr);
    if (pressed == under)
    {
        Tell(pressed, &IPointerReceiver::OnPointerClicked);
    }
    Tell(pressed, &IPointerReceiver::OnPointerReleased);
}

} // namespace Engine::Detail
