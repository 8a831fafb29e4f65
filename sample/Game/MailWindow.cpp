/*
 * Opens the mail window from its template, ties its labels to data and logs what they say before
 * and after the data changes. Open sets up the data sources and asks for the load; the callback
 * builds the window and passes it to OnLoaded, which binds the graph and the red dot and reports
 * twice. The read flag is raised after the second report, or when the window cannot be built, so a
 * caller waiting on it is released either way.
 */
#include "MailWindow.h"

#include "Engine/Canvas/Text.h"
#include "Engine/Log/EngineLog.h"
#include "GUI/Runtime/DataBinding/PmrDataBindingGraphBehaviour.h"
#include "GUI/Runtime/DataBinding/PmrDataSourceServiceLocator.h"
#include "GUI/Runtime/DataBinding/PmrEngineEventBaseNode.h"
#include "GUI/Runtime/Loading/PmrWidgetLoader.h"
#include "GUI/Runtime/RedDots/PmrRedDot.h"

namespace Sample
{

using namespace Palomir;

namespace
{

constexpr const char* k_UnreadKey = "mail.unread";
constexpr const char* k_LettersKey = "mail.letters";

} // namespace

void MailWindow::Open()
{
    PmrDataSourceServiceLocator::InitializeDefaultDataSources();
    // Published before the load is requested, so the count is there whenever the callback runs.
    PmrDataSourceServiceLocator::SetGlobalData(k_LettersKey, 1204);
    const auto loader = New<PmrWidgetLoaderService>();
    loader->LoadWidget(
        k_TemplatePath,
        [](Ref<PmrWidgetLoadRequest> request) {
            const Ref<PmrWidgetBase> window = request->Instantiate(nullptr, false);
            if (!window)
            {
                EngineLog::Error(Format("Cannot open the mail window '{0}'", k_TemplatePath));
                s_IsRead = true;
                return;
            }
            OnLoaded(window);
        },
        nullptr, 0);
}

void MailWindow::OnLoaded(const Ref<PmrWidgetBase>& window)
{
    // The graph counts the letters kept; its last node writes the count's label.
    const Ref<PmrDataBindingGraphBehaviour> graph = window->GetComponent<PmrDataBindingGraphBehaviour>();
    graph->dataSourceIdRemapping().Set("letters", k_LettersKey);
    graph->Initialize();
    Ref<AnimationGraphNode> node;
    if (graph->GetNodeByID("count", node))
    {
        const Ref<Text> label = window->GetChildComponent<Text>("Count");
        // The handler holds its own reference to the label, so the label lives as long as the
        // handler does.
        node.Cast<EngineEventStringNode>()->onEnterEvent += [label](std::string text) { label->setText(text); };
    }
    // Comes after the label is attached, so that a count sent on by the rebinding reaches it.
    graph->RebindDataSource();

    const Ref<PmrRedDot> unread = window->GetRedDot("Unread");
    unread->ListenRedDotData();
    unread->Refresh();
    Report(window);

    // Nothing is refreshed by hand after these two changes: they have to reach the labels through
    // the listening set up above, before the second report reads them.
    PmrDataSourceServiceLocator::redDotDataService()->Set(k_UnreadKey, 3);
    PmrDataSourceServiceLocator::SetGlobalData(k_LettersKey, 1207);
    Report(window);
    s_IsRead = true;
}

void MailWindow::Report(const Ref<PmrWidgetBase>& window)
{
    const Ref<PmrRedDot> unread = window->GetRedDot("Unread");
    const std::string& count = window->GetChildComponent<Text>("Count")->text;
    if (!unread->isVisibled())
    {
        EngineLog::Info(
            Format("{0}: no red dot, {1} letters kept", window->GetChildComponent<Text>("Title")->text, count));
        return;
    }
    EngineLog::Info(Format("{0}: the red dot says {1} unread, {2} letters kept",
                           window->GetChildComponent<Text>("Title")->text, unread->redDotValueText->text, count));
}

} // namespace Sample
