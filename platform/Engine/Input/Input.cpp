/*
 * Buffers injected input and publishes it at the start of a frame. The Inject methods touch only
 * the pending state: keys, pointer and fingers. BeginFrame, hooked to the frame loop, turns
 * fingers into touches, lets the first touch drive the pointer, copies the pending keys and
 * pointer to the shown ones and then sends the pointer messages. The queries read what was
 * published, so their answers hold for the whole frame.
 */
#include "Engine/Input/Input.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Input/PointerMessages.h"

#include <algorithm>
#include <optional>

namespace Engine
{

PMR_REFLECT_ENUM(Key, Backspace, Tab, Return, Escape, Space, Up, Down, Right, Left, PrimaryButton, SecondaryButton);
PMR_REFLECT_ENUM(TouchPhase, Began, Moved, Stationary, Ended);

namespace
{

/// A finger as it was last injected.
struct Finger
{
    int id = 0;
    Vector2 position;
    bool isLifted = false;
};

struct KeysAndPointer
{
    std::vector<Key> held;
    std::vector<Key> pressed;
    std::vector<Key> released;
    std::optional<Vector2> pointer; ///< None until it has been anywhere.
};

struct InputState
{
    InputState();

    KeysAndPointer injected;
    std::vector<Finger> fingers; ///< In step with `touches`, followed by those that have not shown yet.

    KeysAndPointer shown;
    std::vector<Touch> touches;
    Detail::PointerMessages messages;
};

InputState& GetState()
{
    return Immortal<InputState>();
}

void DropEndedTouches(InputState& state)
{
    // Runs backwards so that a removal does not shift the entries still to be visited. Both lists
    // lose the same index, which keeps them in step.
    for (int index = CountOf(state.touches) - 1; index >= 0; --index)
    {
        if (state.touches[index].phase == TouchPhase::Ended)
        {
            RemoveAt(state.touches, index);
            RemoveAt(state.fingers, index);
        }
    }
}

void ShowFingers(InputState& state)
{
    for (std::size_t index = 0; index < state.fingers.size(); ++index)
    {
        const Finger& finger = state.fingers[index];
        // A finger without a touch is new. It shows as Began even if it has already been lifted,
        // and turns to Ended a frame later.
        if (index == state.touches.size())
        {
            state.touches.push_back({finger.id, finger.position});
            continue;
        }
        const Vector2 delta = finger.position - state.touches[index].position;
        const TouchPhase heldPhase = delta == Vector2::zero ? TouchPhase::Stationary : TouchPhase::Moved;
        state.touches[index] = {finger.id, finger.position, delta, finger.isLifted ? TouchPhase::Ended : heldPhase};
    }
}

void BeginFrame()
{
    InputState& state = GetState();
    // Ended touches have had their one frame by now. They must go before the phases are worked
    // out, or they would show as Ended again.
    DropEndedTouches(state);
    ShowFingers(state);
    // Injected before the copy below, so the pointer follows the touch in this same frame. When
    // the first touch ends while another stays down, the button is released now and pressed again
    // next frame by the touch that moves up.
    if (!state.touches.empty())
    {
        Input::InjectPointerMove(state.touches.front().position);
        Input::InjectKey(Key::PrimaryButton, state.touches.front().phase != TouchPhase::Ended);
    }

    state.shown = state.injected;
    // Edges last for one frame, while the held keys and the pointer position carry over.
    state.injected.pressed.clear();
    state.injected.released.clear();
    if (state.shown.pointer)
    {
        // Must follow the copy, since the messages read the shown state through Input.
        state.messages.Send();
    }
}

InputState::InputState()
{
    // Runs when the state is first asked for, so the hook is in place as soon as any input is
    // injected or read.
    FrameLoop::On(FrameStage::Begin) += &BeginFrame;
}

Finger* FindFingerOnScreen(int id)
{
    std::vector<Finger>& fingers = GetState().fingers;
    // Skips lifted fingers, so an id that comes down again before its old touch is dropped starts
    // a new touch.
    const auto found =
        std::ranges::find_if(fingers, [id](const Finger& finger) { return finger.id == id && !finger.isLifted; });
    return found != fingers.end() ? &*found : nullptr;
}

} // namespace

bool Input::IsHeld(Key key)
{
    return Contains(GetState().shown.held, key);
}

bool Input::WasPressed(Key key)
{
    return Contains(GetState().shown.pressed, key);
}

bool Input::WasReleased(Key key)
{
    return Contains(GetState().shown.released, key);
}

Vector2 Input::pointerPosition()
{
    return GetState().shown.pointer.value_or(Vector2::zero);
}

const std::vector<Touch>& Input::touches()
{
    return GetState().touches;
}

void Input::InjectKey(Key key, bool isDown)
{
    KeysAndPointer& injected = GetState().injected;
    // An edge is noted only when the held list changes, so a repeated down for a held key is no
    // second press.
    if (isDown ? AddUnique(injected.held, key) : RemoveFirst(injected.held, key))
    {
        AddUnique(isDown ? injected.pressed : injected.released, key);
    }
}

void Input::InjectPointerMove(Vector2 position)
{
    GetState().injected.pointer = position;
}

void Input::InjectTouch(int fingerId, Vector2 position)
{
    if (Finger* finger = FindFingerOnScreen(fingerId))
    {
        finger->position = position;
        return;
    }
    GetState().fingers.push_back({fingerId, position});
}

void Input::InjectTouchEnd(int fingerId)
{
    if (Finger* finger = FindFingerOnScreen(fingerId))
    {
        finger->isLifted = true;
    }
}

} // namespace Engine
