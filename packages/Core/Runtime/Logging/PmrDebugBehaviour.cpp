/*
 * Draws the two log overlays with the immediate-mode GUI and describes their fields for
 * reflection. Sizes are worked out from the current screen at each draw, so both overlays follow a
 * change of resolution or orientation. Fatal and "on GUI" lines share one scrolling panel, whereas
 * static texts are read from their layouts at each draw, so an owner's edit shows the next time.
 */
#include "Core/Runtime/Logging/PmrDebugBehaviour.h"

#include "Base/Collections/Lists.h"
#include "Base/Numbers.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"

namespace Palomir
{

PMR_REFLECT(PmrDebugBehaviour, Behaviour)
{
    PMR_FIELD(errorDefaultFontSize);
    PMR_FIELD(textDefaultFontSize);
    PMR_FIELD(m_DisplayGUI);
    PMR_RUNTIME_FIELD(m_FatalErrorMessage);
    PMR_RUNTIME_FIELD(m_GUIMessage);
}

PMR_REFLECT(PmrDebugStaticTextBehaviour, Behaviour)
{
    PMR_FIELD(textDefaultFontSize);
    PMR_FIELD(m_DisplayGUI);
}

namespace
{

constexpr float k_PortraitReferenceHeight = 1440.0f;
constexpr float k_LandscapeReferenceHeight = 720.0f;
constexpr int k_PortraitInset = 36;
constexpr float k_Margin = 8.0f;

// A square screen counts as landscape.
bool IsPortrait()
{
    return Application::environment().screenWidth < Application::environment().screenHeight;
}

// Scales by height alone: size 12 becomes 18 on a landscape screen 1080 high (1080 / 720 = 1.5)
// and 24 on a portrait screen 2880 high (2880 / 1440 = 2).
int ScaleToScreen(int fontSize)
{
    const float reference = IsPortrait() ? k_PortraitReferenceHeight : k_LandscapeReferenceHeight;
    const float scale = static_cast<float>(Application::environment().screenHeight) / reference;
    return ToInt(scale * static_cast<float>(fontSize));
}

// A landscape screen of 1920 by 1080 gives 960 by 540; a portrait one of 1080 by 1920 gives 1044
// by 960.
Vector2 PanelSize()
{
    const Environment& screen = Application::environment();
    const int width = IsPortrait() ? screen.screenWidth - k_PortraitInset : screen.screenWidth / 2;
    const int height = screen.screenHeight / 2;
    return {static_cast<float>(width), static_cast<float>(height)};
}

void DrawLines(const std::vector<std::string>& lines, GuiStyle& style, int fontSize)
{
    style.fontSize = ScaleToScreen(fontSize);
    for (const std::string& line : lines)
    {
        ImmediateGui::LayoutBox(line, style);
    }
}

} // namespace

void PmrDebugBehaviour::LogFatal(std::string line)
{
    m_FatalErrorMessage.push_back(std::move(line));
}

void PmrDebugBehaviour::LogOnGUI(std::string line)
{
    if (m_DisplayGUI)
    {
        m_GUIMessage.push_back(std::move(line));
    }
}

void PmrDebugBehaviour::OnGUI()
{
    if (!m_DisplayGUI)
    {
        return;
    }
    const Vector2 panel = PanelSize();
    // One margin larger each way than the panel, because the group that holds the text starts a
    // margin in from the left.
    ImmediateGui::Box(Rect(0, 0, panel.x + k_Margin, panel.y + k_Margin));
    ImmediateGui::BeginGroup(Rect(k_Margin, 0, panel.x, panel.y));
    ImmediateGui::BeginScrollView(scrollView, panel);
    ImmediateGui::BeginVertical();
    ImmediateGui::Space(k_Margin);
    // Fatal lines are drawn first, so they stand above the others whatever the order of arrival.
    DrawLines(m_FatalErrorMessage, m_ErrorStyle, errorDefaultFontSize);
    DrawLines(m_GUIMessage, m_TexyStyle, textDefaultFontSize);
    ImmediateGui::Space(k_Margin);
    // Groups close in the reverse order of their opening. A new early exit must come before the
    // first `Begin` call, as the one above does, or the pairs no longer match.
    ImmediateGui::EndVertical();
    ImmediateGui::EndScrollView();
    ImmediateGui::EndGroup();
}

// The layout must not be null, because `OnGUI` reads through every entry.
void PmrDebugStaticTextBehaviour::Add(const Ref<PmrGUIStaticTextLayout>& layout)
{
    AddUnique(m_GUIMessage, layout);
}

void PmrDebugStaticTextBehaviour::Remove(const Ref<PmrGUIStaticTextLayout>& layout)
{
    RemoveFirst(m_GUIMessage, layout);
}

void PmrDebugStaticTextBehaviour::OnGUI()
{
    if (!m_DisplayGUI)
    {
        return;
    }
    // Copied from the GUI's box style on the first visible draw, then kept; only the font size
    // changes from text to text.
    if (!m_TexyStyle)
    {
        m_TexyStyle = ImmediateGui::boxStyle();
        m_TexyStyle->alignment = GuiAlignment::UpperLeft;
        m_TexyStyle->textColor = Color::white;
    }
    ImmediateGui::BeginVertical();
    for (const auto& layout : m_GUIMessage)
    {
        m_TexyStyle->fontSize = ScaleToScreen(layout->fontSize);
        ImmediateGui::LayoutBox(layout->message, *m_TexyStyle);
    }
    ImmediateGui::EndVertical();
}

} // namespace Palomir
