#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Objects/Ref.h"

#include <string_view>

namespace Palomir
{

class CSGUITextArea;
class IPmrWidgetLoaderService;
class PmrGUIManagerBehaviour;
class PmrGUIManagerBehaviourSettings;

/// The services of the user interface: the UI root, its settings component and the widget loader, and the hook with
/// which the game code dresses chat bubbles. Each starts empty and may be replaced at any time.
class PmrGUILocator
{
public:
    static constexpr std::string_view UIPlaceholderTag = "GUI.Placeholder";

    static const Ref<PmrGUIManagerBehaviour>& guiManager();
    static void setGuiManager(Ref<PmrGUIManagerBehaviour> manager);
    static const Ref<PmrGUIManagerBehaviourSettings>& guiSettings();
    static void setGuiSettings(Ref<PmrGUIManagerBehaviourSettings> settings);
    static const Ref<IPmrWidgetLoaderService>& widgetLoaderService();
    static void setWidgetLoaderService(Ref<IPmrWidgetLoaderService> service);

    /// Called by a chat bubble with itself and its new background id, for the game code to dress it.
    using SetupChatBubbleAction = Action<Ref<CSGUITextArea>, int>;
    static const SetupChatBubbleAction& setupChatBubbleAction();
    static void setSetupChatBubbleAction(SetupChatBubbleAction action);

    static void SetService(Ref<IPmrWidgetLoaderService> service) { setWidgetLoaderService(std::move(service)); }
    static void SetService(Ref<PmrGUIManagerBehaviour> manager) { setGuiManager(std::move(manager)); }
    static void SetService(Ref<PmrGUIManagerBehaviourSettings> settings) { setGuiSettings(std::move(settings)); }

    /// Installs a new widget loader service; the game code calls it at start-up.
    static void InitializeDefaults();
};

} // namespace Palomir
