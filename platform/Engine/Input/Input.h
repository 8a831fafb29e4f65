#pragma once

#include "Engine/Maths/Vector2.h"

#include <vector>

namespace Engine
{

/// Keys and the pointer's buttons. A key that types a character has its lower-case code: `Key('w')`.
enum class Key
{
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27, ///< Also the device's back button.
    Space = 32,
    Up = 273,
    Down = 274,
    Right = 275,
    Left = 276,
    PrimaryButton = 323,
    SecondaryButton = 324,
};

enum class TouchPhase
{
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3, ///< Its last frame in the list.
};

/// A finger on the screen.
struct Touch
{
    int fingerId = 0;
    Vector2 position;      ///< A screen point.
    Vector2 deltaPosition; ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;
};

/// The state of the keys, the pointer and the touches. The host or a test injects changes at any time; they show from
/// the start of the next frame, so all of a frame sees the same input. The first touch also moves the pointer and holds
/// its primary button.
class Input
{
public:
    static bool IsHeld(Key key);
    /// In this frame. Both hold for a key that went down and up between two frames.
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);

    /// A screen point.
    static Vector2 pointerPosition();

    /// In the order they began.
    static const std::vector<Touch>& touches();

    static void InjectKey(Key key, bool isDown);
    static void InjectPointerMove(Vector2 position);
    /// Puts a finger down, or moves it.
    static void InjectTouch(int fingerId, Vector2 position);
    /// Lifts a finger, at the earliest in the frame after it began.
    static void InjectTouchEnd(int fingerId);
};

} // namespace Engine
