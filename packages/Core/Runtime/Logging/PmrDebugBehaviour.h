#pragma once

#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/DebugDrawing/ImmediateGui.h"
#include "Engine/Scenes/Behaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Palomir
{

/// The scrolling on-screen list of fatal and "on GUI" lines. `PmrDebug` makes it on first need. The lines are never
/// trimmed.
class PmrDebugBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Kept also while the overlay is off.
    void LogFatal(std::string line);
    /// Dropped while the overlay is off.
    void LogOnGUI(std::string line);

    /// Set for good when the application quits; from then on `PmrDebug` leaves both overlays alone.
    static inline bool quitting = false;

    int errorDefaultFontSize = 12; ///< At the reference screen height.
    int textDefaultFontSize = 12;
    bool m_DisplayGUI = false;
    Vector2 scrollView;

protected:
    void OnGUI() override;
    void OnApplicationQuit() override { quitting = true; }

private:
    std::vector<std::string> m_FatalErrorMessage;
    std::vector<std::string> m_GUIMessage;
    GuiStyle m_ErrorStyle{.alignment = GuiAlignment::UpperLeft, .textColor = Color::red};
    GuiStyle m_TexyStyle{.alignment = GuiAlignment::UpperLeft, .textColor = Color::white};
};

/// Draws the static texts, one below the other. `PmrDebug` makes it on first need.
class PmrDebugStaticTextBehaviour : public Behaviour
{
public:
    /// A layout is listed once, however often it is added.
    void Add(const Ref<PmrGUIStaticTextLayout>& layout);
    void Remove(const Ref<PmrGUIStaticTextLayout>& layout);

    static inline bool quitting = false;

    int textDefaultFontSize = 12;
    bool m_DisplayGUI = true;

protected:
    void OnGUI() override;
    void OnApplicationQuit() override { quitting = true; }

private:
    std::vector<Ref<PmrGUIStaticTextLayout>> m_GUIMessage;
    std::optional<GuiStyle> m_TexyStyle;
};

} // namespace Palomir
