/*
 * Calls the controls of ImmediateGui and checks both what they return and the commands they
 * record. SetAnswer plays the user: it names a kind of control, the place among the calls of that
 * kind, counted from zero, and the value to answer with. A call adds its command whether or not an
 * answer is set, and clearing the answers leaves the commands in place.
 */
#include "Engine/DebugDrawing/ImmediateGui.h"

#include <gtest/gtest.h>

namespace Engine::Tests
{

namespace
{

using Kind = GuiCommand::Kind;

TEST(ImmediateGui, ValueControlsKeepTheirRangeAndAnswerWhatATestSets)
{
    ImmediateGui::SetAnswer(Kind::LayoutHorizontalScrollbar, 1, 40.0f);
    // The answer -9 lies outside the slider's range of 1 to 5, so the control returns 1: answers
    // are clamped just as passed values are.
    ImmediateGui::SetAnswer(Kind::HorizontalSlider, 0, -9.0f);
    ImmediateGui::Label(Rect(1, 2, 3, 4), "Count: 5");
    EXPECT_FLOAT_EQ(ImmediateGui::HorizontalSlider(Rect(0, 0, 10, 10), 7.0f, 1.0f, 5.0f), 1.0f);
    // A scrollbar's value stops short of the right end by the bar's size: 1000 - 1 = 999.
    EXPECT_FLOAT_EQ(ImmediateGui::LayoutHorizontalScrollbar(2000.0f, 1.0f, -1000.0f, 1000.0f), 999.0f);
    EXPECT_FLOAT_EQ(ImmediateGui::LayoutHorizontalScrollbar(0.0f, 1.0f, -1000.0f, 1000.0f), 40.0f);
    EXPECT_FLOAT_EQ(ImmediateGui::LayoutHorizontalScrollbar(-3.0f, 1.0f, -1000.0f, 1000.0f), -3.0f);
    ImmediateGui::ClearAnswers();
    EXPECT_FLOAT_EQ(ImmediateGui::HorizontalSlider(Rect(), 7.0f, 1.0f, 5.0f), 5.0f);

    const std::vector<GuiCommand>& commands = ImmediateGui::commands();
    ASSERT_EQ(commands.size(), 6U);
    EXPECT_EQ(commands[0].kind, Kind::Label);
    EXPECT_EQ(commands[0].text, "Count: 5");
    EXPECT_EQ(commands[0].rect, Rect(1, 2, 3, 4));
    EXPECT_EQ(commands[1].rect, Rect(0, 0, 10, 10));
    EXPECT_EQ(commands[2].kind, Kind::LayoutHorizontalScrollbar);
    EXPECT_FLOAT_EQ(commands[2].size, 1.0f);
    EXPECT_FLOAT_EQ(commands[2].leftValue, -1000.0f);
    // The command holds the value returned, 40, not the 0 that was passed in.
    EXPECT_FLOAT_EQ(commands[3].value, 40.0f);
    EXPECT_FLOAT_EQ(commands[5].value, 5.0f);
}

TEST(ImmediateGui, TogglesAnswerTheirStateOrWhatATestSetsForTheirPlace)
{
    // Places count from zero, so these two answers reach the second and the third toggle; the
    // first and fourth return the state passed in.
    ImmediateGui::SetAnswer(Kind::Toggle, 1, 0.0f);
    ImmediateGui::SetAnswer(Kind::Toggle, 2, 1.0f);
    ImmediateGui::HorizontalSlider(Rect(), 0.0f, 0.0f, 1.0f); // Another kind does not count among the toggles.
    EXPECT_TRUE(ImmediateGui::Toggle(Rect(0, 232, 300, 32), true, "first"));
    EXPECT_FALSE(ImmediateGui::Toggle(Rect(), true, "second"));
    EXPECT_TRUE(ImmediateGui::Toggle(Rect(), false, "third"));
    EXPECT_FALSE(ImmediateGui::Toggle(Rect(), false, "fourth"));
    ImmediateGui::ClearAnswers();

    const std::vector<GuiCommand>& commands = ImmediateGui::commands();
    ASSERT_EQ(commands.size(), 5U);
    EXPECT_EQ(commands[1].kind, Kind::Toggle);
    EXPECT_EQ(commands[1].text, "first");
    EXPECT_EQ(commands[1].rect, Rect(0, 232, 300, 32));
    EXPECT_FLOAT_EQ(commands[1].value, 1.0f);
    EXPECT_FLOAT_EQ(commands[2].value, 0.0f);
    EXPECT_FLOAT_EQ(commands[3].value, 1.0f);
}

} // namespace

} // namespace Engine::Tests
