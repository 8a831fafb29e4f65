/*
 * Checks, by injecting input and stepping frames, that changes stay hidden until the next frame,
 * that edges last for one, and that the first touch moves the pointer and works its primary
 * button.
 */
#include "Engine/Input/Input.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Engine
{

namespace
{

using namespace TestSupport;

TEST(Input, ShowsAKeyFromTheNextFrameAndItsEdgesForOne)
{
    Input::InjectKey(Key::Space, true);
    Input::InjectKey(Key::Escape, true);
    // Down and up before one frame: both edges must show although the key is never seen as held.
    Input::InjectKey(Key::Escape, false);
    EXPECT_FALSE(Input::IsHeld(Key::Space));

    StepFrame();
    EXPECT_TRUE(Input::WasPressed(Key::Space));
    EXPECT_TRUE(Input::WasPressed(Key::Escape) && Input::WasReleased(Key::Escape));
    EXPECT_FALSE(Input::IsHeld(Key::Escape));

    StepFrame();
    EXPECT_TRUE(Input::IsHeld(Key::Space));
    EXPECT_FALSE(Input::WasPressed(Key::Space));
}

TEST(Input, TheFirstTouchGoesThroughItsPhasesAndDrivesThePointer)
{
    const auto stepToPhase = [] {
        StepFrame();
        return Input::touches().at(0).phase;
    };
    Input::InjectTouch(4, {10, 10});
    Input::InjectTouch(5, {90, 90});
    // Lifted before it was ever shown, so it must appear for one frame first and be Ended only in
    // the second.
    Input::InjectTouchEnd(5);
    EXPECT_EQ(stepToPhase(), TouchPhase::Began);
    EXPECT_TRUE(Input::WasPressed(Key::PrimaryButton));
    EXPECT_EQ(stepToPhase(), TouchPhase::Stationary);
    EXPECT_EQ(Input::touches().at(1).phase, TouchPhase::Ended);

    Input::InjectTouch(4, {15, 10});
    EXPECT_EQ(stepToPhase(), TouchPhase::Moved);
    // From x = 10 to x = 15 since the last frame.
    EXPECT_EQ(Input::touches()[0].deltaPosition, Vector2(5, 0));
    EXPECT_EQ(Input::pointerPosition(), Vector2(15, 10));

    Input::InjectTouchEnd(4);
    EXPECT_EQ(stepToPhase(), TouchPhase::Ended);
    EXPECT_TRUE(Input::WasReleased(Key::PrimaryButton));
    StepFrame();
    EXPECT_TRUE(Input::touches().empty());
}

} // namespace

} // namespace Engine
