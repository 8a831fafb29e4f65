#pragma once

#include "GUI/Runtime/Widgets/PmrWidgetBase.h"

namespace Sample
{

/// The village's mail window. It loads through the widget loader, shows the unread letters through its red dot and the
/// letters kept through its data-binding graph, and tells the terminal what both say.
class MailWindow
{
public:
    static constexpr const char* k_TemplatePath = "Assets/UI/Mail.template";

    /// Installs the framework's data services and starts loading the window.
    static void Open();
    /// Whether the window has told what it says, or has failed to open.
    static bool isRead() { return s_IsRead; }

private:
    static void OnLoaded(const Engine::Ref<Palomir::PmrWidgetBase>& window);
    /// Writes what the window's labels say.
    static void Report(const Engine::Ref<Palomir::PmrWidgetBase>& window);

    static inline bool s_IsRead = false;
};

} // namespace Sample
