/*
 * Keeps the user interface's services in one shared record that the static getters and setters
 * read and replace. The UI root and its settings component enter themselves from their Awake,
 * while InitializeDefaults supplies only the widget loader. Until then a getter returns an empty
 * reference, so callers have to check.
 */
#include "GUI/Runtime/Manager/PmrGUILocator.h"

#include "Base/Objects/Lifetime.h"
#include "GUI/Runtime/Loading/PmrWidgetLoader.h"
#include "GUI/Runtime/Manager/PmrGUIManagerBehaviour.h"
#include "GUI/Runtime/Text/GUITextArea.h"

namespace Palomir
{

namespace
{

struct Services
{
    Ref<PmrGUIManagerBehaviour> guiManager;
    Ref<PmrGUIManagerBehaviourSettings> guiSettings;
    Ref<IPmrWidgetLoaderService> widgetLoaderService;
    PmrGUILocator::SetupChatBubbleAction setupChatBubbleAction;
};

Services& s_Services()
{
    return Immortal<Services, PmrGUILocator>();
}

} // namespace

const Ref<PmrGUIManagerBehaviour>& PmrGUILocator::guiManager()
{
    // This refers to the slot itself, so a reference held across a later set shows the new
    // manager; copy the Ref to keep the old one. The other getters work the same way.
    return s_Services().guiManager;
}

void PmrGUILocator::setGuiManager(Ref<PmrGUIManagerBehaviour> manager)
{
    s_Services().guiManager = std::move(manager);
}

const Ref<PmrGUIManagerBehaviourSettings>& PmrGUILocator::guiSettings()
{
    return s_Services().guiSettings;
}

void PmrGUILocator::setGuiSettings(Ref<PmrGUIManagerBehaviourSettings> settings)
{
    s_Services().guiSettings = std::move(settings);
}

const Ref<IPmrWidgetLoaderService>& PmrGUILocator::widgetLoaderService()
{
    return s_Services().widgetLoaderService;
}

void PmrGUILocator::setWidgetLoaderService(Ref<IPmrWidgetLoaderService> service)
{
    s_Services().widgetLoaderService = std::move(service);
}

const PmrGUILocator::SetupChatBubbleAction& PmrGUILocator::setupChatBubbleAction()
{
    return s_Services().setupChatBubbleAction;
}

void PmrGUILocator::setSetupChatBubbleAction(SetupChatBubbleAction action)
{
    s_Services().setupChatBubbleAction = std::move(action);
}

void PmrGUILocator::InitializeDefaults()
{
    // Replaces whatever loader service was set before, so a custom one has to be installed after
    // this call.
    setWidgetLoaderService(New<PmrWidgetLoaderService>());
}

} // namespace Palomir
