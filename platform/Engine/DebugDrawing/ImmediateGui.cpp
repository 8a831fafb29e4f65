/*
 * Records a frame's overlay calls as a list of commands instead of drawing them. Plain calls
 * append one command each, while sliders, scroll bars and toggles first look for an answer set
 * from outside and append the value they return. A control is identified by its kind and its place
 * among that kind in the recording so far, so the lookup has to come before the append. Answers
 * are kept in a list of their own and last across frames until they are cleared.
 */
#include "Engine/DebugDrawing/ImmediateGui.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/DebugDrawing/FrameRecording.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT_ENUM(GuiAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                 LowerCenter, LowerRight);

namespace
{

using Kind = GuiCommand::Kind;

void Record(Kind kind, const Rect& rect = {}, std::string_view text = {}, const GuiStyle& style = {})
{
    FrameRecording<GuiCommand>().push_back({kind, rect, std::string(text), style});
}

struct Answer
{
    Kind kind;
    int ordinal;
    float value;
};

std::vector<Answer>& Answers()
{
    return Immortal<std::vector<Answer>, ImmediateGui>();
}

/// What a test set for the next control of that kind in this frame, or else the value.
float Answered(Kind kind, float value)
{
    const std::vector<GuiCommand>& commands = FrameRecording<GuiCommand>();
    // The control itself is not recorded yet, so the count of its kind is its own ordinal: after
    // two sliders, the third finds 2.
    const auto ordinal =
        static_cast<int>(std::ranges::count_if(commands, [&](const GuiCommand& each) { return each.kind == kind; }));
    for (const Answer& answer : Answers())
    {
        if (answer.kind == kind && answer.ordinal == ordinal)
        {
            // The search goes on after a match, so of several answers for one control the one set
            // last wins.
            value = answer.value;
        }
    }
    return value;
}

/// Records a value control, and answers what a test set for it or else the value.
float RecordValue(Kind kind, const Rect& rect, float value, float leftValue, float rightValue, float size)
{
    std::vector<GuiCommand>& commands = FrameRecording<GuiCommand>();
    value = Answered(kind, value);
    // The ends may come in either order: a slider from 10 to 0 keeps its value within 0 to 10.
    const float low = std::min(leftValue, rightValue);
    // The thumb's size comes off the upper end: from 0 to 100 with size 30, the value stays within
    // 0 to 70. With size 150 the end would be -50, so `low` takes its place, because `std::clamp`
    // needs a lower bound that is not above the upper one.
    const float high = std::max(low, std::max(leftValue, rightValue) - size);
    value = std::clamp(value, low, high);
    commands.push_back({kind, rect, {}, {}, value, leftValue, rightValue, size});
    return value;
}

} // namespace

const std::vector<GuiCommand>& ImmediateGui::commands()
{
    return FrameRecording<GuiCommand>();
}

GuiStyle ImmediateGui::boxStyle()
{
    constexpr float k_Grey = 0.8f;
    return {.alignment = GuiAlignment::UpperCenter, .textColor = Color(k_Grey, k_Grey, k_Grey, 1)};
}

void ImmediateGui::Box(const Rect& rect, std::string_view text)
{
    Record(Kind::Box, rect, text, boxStyle());
}

void ImmediateGui::BeginGroup(const Rect& rect)
{
    Record(Kind::BeginGroup, rect);
}

void ImmediateGui::EndGroup()
{
    Record(Kind::EndGroup);
}

void ImmediateGui::LayoutBox(std::string_view text, const GuiStyle& style)
{
    Record(Kind::LayoutBox, {}, text, style);
}

void ImmediateGui::Space(float pixels)
{
    // Width and height both carry the distance.
    Record(Kind::Space, Rect(0, 0, pixels, pixels));
}

void ImmediateGui::BeginScrollView(const Vector2& scrollPosition, const Vector2& size)
{
    Record(Kind::BeginScrollView, Rect(scrollPosition.x, scrollPosition.y, size.x, size.y));
}

void ImmediateGui::EndScrollView()
{
    Record(Kind::EndScrollView);
}

void ImmediateGui::BeginVertical()
{
    Record(Kind::BeginVertical);
}

void ImmediateGui::EndVertical()
{
    Record(Kind::EndVertical);
}

void ImmediateGui::Label(const Rect& rect, std::string_view text, const GuiStyle& style)
{
    Record(Kind::Label, rect, text, style);
}

void ImmediateGui::LayoutLabel(std::string_view text, const GuiStyle& style)
{
    Record(Kind::LayoutLabel, {}, text, style);
}

float ImmediateGui::HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue)
{
    return RecordValue(Kind::HorizontalSlider, rect, value, leftValue, rightValue, 0.0f);
}

float ImmediateGui::LayoutHorizontalScrollbar(float value, float size, float leftValue, float rightValue)
{
    return RecordValue(Kind::LayoutHorizontalScrollbar, {}, value, leftValue, rightValue, size);
}

bool ImmediateGui::Toggle(const Rect& rect, bool value, std::string_view text)
{
    // The answer is reduced to on or off before it is recorded, so 0.5 returns true and is
    // recorded as 1.
    const bool answer = Answered(Kind::Toggle, value ? 1.0f : 0.0f) != 0.0f;
    FrameRecording<GuiCommand>().push_back({Kind::Toggle, rect, std::string(text), {}, answer ? 1.0f : 0.0f});
    return answer;
}

void ImmediateGui::SetAnswer(GuiCommand::Kind kind, int ordinal, float value)
{
    // Kinds that do not go through `Answered`, such as `Label`, ignore an answer set for them.
    Answers().push_back({kind, ordinal, value});
}

void ImmediateGui::ClearAnswers()
{
    Answers().clear();
}

} // namespace Engine
