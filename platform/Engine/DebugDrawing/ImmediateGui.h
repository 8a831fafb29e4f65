#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Maths/Rect.h"
#include "Engine/Maths/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

enum class GuiAlignment
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct GuiStyle
{
    GuiAlignment alignment = GuiAlignment::UpperLeft;
    Color textColor = Color::black;
    int fontSize = 0; ///< In pixels; 0 is the font's own size.
};

/// One recorded call of `ImmediateGui`.
struct GuiCommand
{
    enum class Kind
    {
        Box,
        LayoutBox,
        Space,
        BeginGroup,
        EndGroup,
        BeginScrollView,
        EndScrollView,
        BeginVertical,
        EndVertical,
        Label,
        LayoutLabel,
        HorizontalSlider,
        LayoutHorizontalScrollbar,
        Toggle,
    };

    Kind kind = Kind::Box;
    Rect rect; ///< In pixels from the upper left. For a scroll view, the part of its content that shows.
    std::string text;
    GuiStyle style;
    // Of a slider or scroll bar: the value it answered, its range and, for a scroll bar, the thumb's size. Of a toggle:
    // 1 when it answered on, else 0.
    float value = 0.0f;
    float leftValue = 0.0f;
    float rightValue = 0.0f;
    float size = 0.0f;
};

/// Overlays that are described anew in every `OnGUI`. There is no screen, so the calls are recorded.
class ImmediateGui
{
public:
    /// The calls of the current frame, in order.
    static const std::vector<GuiCommand>& commands();

    /// The skin's style for boxes.
    static GuiStyle boxStyle();

    static void Box(const Rect& rect, std::string_view text = {});

    /// Up to `EndGroup`, positions count from the rectangle's corner.
    static void BeginGroup(const Rect& rect);
    static void EndGroup();

    /// The rest take their place from the enclosing layout.
    static void LayoutBox(std::string_view text, const GuiStyle& style);
    static void Space(float pixels);
    static void BeginScrollView(const Vector2& scrollPosition, const Vector2& size);
    static void EndScrollView();
    static void BeginVertical();
    static void EndVertical();

    // Labels and value controls. A control answers its value, kept within its range, unless an answer was set for it.
    static void Label(const Rect& rect, std::string_view text, const GuiStyle& style = {});
    static void LayoutLabel(std::string_view text, const GuiStyle& style = {});
    static float HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue);
    /// The value runs from `leftValue` to `rightValue` less the thumb's size.
    static float LayoutHorizontalScrollbar(float value, float size, float leftValue, float rightValue);
    /// A switch with its caption; it answers its state. An answer other than 0 is on.
    static bool Toggle(const Rect& rect, bool value, std::string_view text);
    /// From now on, the control of that kind at that place among its kind in each frame (0 first) answers the value,
    /// as if the user had moved it there.
    static void SetAnswer(GuiCommand::Kind kind, int ordinal, float value);
    static void ClearAnswers();
};

} // namespace Engine
