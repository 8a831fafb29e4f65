#include "Engine/DebugDrawing/ImmediateGui.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/DebugDrawing/FrameRecording.h"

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

} // namespace Engine
