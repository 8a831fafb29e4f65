/*
 * Puts the launcher's full-screen window and popup on the terminal and turns typed lines into
 * button clicks. Refresh polls both after a frame: an active popup takes precedence over the
 * progress bar, and a failed start-up ends the application. Slider events redraw the progress
 * within a frame, and log events keep the last error for the final message. The queue's current
 * runner tells how the start-up stands.
 */
#include "Player/LauncherView.h"

#include "Base/Text/Strings.h"
#include "Framework/Runtime/Windows/AppCommonFullScreenWindow.h"

#include <cmath>

namespace Palomir::Player
{

namespace
{

constexpr std::string_view k_ConfirmKey = "1";
constexpr std::string_view k_CancelKey = "2";

std::string DescribeChoice(std::string_view key, const Button& button, const MeshText& label)
{
    // An inactive button adds nothing, so a popup with one button lists one choice. An active
    // confirm button labelled OK adds a line "  1) OK".
    return button.isActiveAndEnabled() ? Format("\n  {0}) {1}", key, label.text()) : std::string();
}

std::string Describe(const AppCommonPopupWindow& popup)
{
    // ShowPopup also compares this text with the last one, to notice a changed popup.
    return popup.m_MessageText->text() + DescribeChoice(k_ConfirmKey, *popup.m_ConfirmBtn, *popup.m_ConfirmBtnText) +
           DescribeChoice(k_CancelKey, *popup.m_CancleBtn, *popup.m_CancleBtnText);
}

} // namespace

LauncherView::LauncherView(Ref<Terminal> terminal, const Ref<ApplicationRuntime>& launcher)
    : m_Terminal(std::move(terminal)),
      m_Queue(launcher->GetComponent<AI::BehaviorTree::PmrActionRunnerQueueBehaviour>())
{
    // The window must exist by now, so the scene has to be loaded before the view is made.
    AppCommonFullScreenWindow::singleton()->progressSlider->onValueChanged += Bind(this, &LauncherView::OnSliderMoved);
    EngineLog::onMessage() += Bind(this, &LauncherView::OnLog);
}

void LauncherView::OnLog(const std::string& message, const std::string& /*stackTrace*/, LogType type)
{
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception)
    {
        m_LastError = message;
    }
}

void LauncherView::Refresh()
{
    const Ref<AppCommonPopupWindow> popup = AppCommonPopupWindow::singleton();
    if (popup && popup->m_Root->activeInHierarchy())
    {
        ShowPopup(*popup);
    }
    else
    {
        // Forgetting the question makes a popup that appears later print again, even with the same
        // text.
        m_Question.clear();
        ShowWindow();
    }

    if (startState() == PmrRunningState::Failure)
    {
        FailStart(m_LastError.empty() ? "a step has failed" : "a step has failed: " + m_LastError);
    }
}

void LauncherView::ShowWindow() const
{
    const Ref<AppCommonFullScreenWindow> window = AppCommonFullScreenWindow::singleton();
    if (!window || !window->root->activeInHierarchy())
    {
        m_Terminal->HideProgress();
        return;
    }
    // Rounds to the nearest percent: 0.756 becomes 76.
    const long percent = std::lround(window->progressSlider->normalizedValue() * 100);
    m_Terminal->ShowProgress(static_cast<int>(percent), window->progressText->text());
}

void LauncherView::ShowPopup(AppCommonPopupWindow& popup)
{
    // A notice asks nothing, so it is printed and confirmed without waiting for input.
    if (popup.isNotice())
    {
        m_Terminal->Print(popup.m_MessageText->text());
        Answer(popup, k_ConfirmKey);
        return;
    }
    // Refresh comes here after each frame while the popup is open; only a new or changed question
    // is printed.
    if (std::string question = Describe(popup); question != m_Question)
    {
        m_Question = std::move(question);
        m_Terminal->HideProgress();
        m_Terminal->Print(m_Question);
    }
    if (const std::optional<std::string> line = m_Terminal->ReadLine())
    {
        // Spaces around the number do not matter: " 1 " confirms.
        Answer(popup, Trim(*line));
    }
    else if (!m_Terminal->isAttended() && startState() == PmrRunningState::Running)
    {
        FailStart(popup.m_MessageText->text());
    }
}

void LauncherView::Answer(AppCommonPopupWindow& popup, std::string_view choice)
{
    m_Question.clear(); // If the popup stays, as it does after any other choice, it is asked again.
    if (choice == k_ConfirmKey || choice == k_CancelKey)
    {
        // A reference of its own keeps the button alive while its click runs, whatever that does
        // to the popup.
        const Ref<Button> button = choice == k_ConfirmKey ? popup.m_ConfirmBtn : popup.m_CancleBtn;
        Guard([&] { button->Click(); });
    }
}

PmrRunningState LauncherView::startState() const
{
    // A missing queue and a queue without a current runner both count as Inactive, which neither
    // fails the start nor ends an unanswered popup.
    return m_Queue && m_Queue->currentRunner() ? m_Queue->currentRunner()->actionStatus() : PmrRunningState::Inactive;
}

void LauncherView::FailStart(std::string_view reason)
{
    m_Terminal->HideProgress();
    m_Terminal->PrintError(Format("palomir-player: cannot start: {0}", reason));
    // Play checks this flag first, so the exit code stays a failure whichever code was requested.
    m_HasStartFailed = true;
    Application::Quit(EXIT_FAILURE);
}

} // namespace Palomir::Player
