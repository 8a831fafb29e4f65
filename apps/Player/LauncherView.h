#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/PmrActionRunnerQueueBehaviour.h"
#include "Engine/Log/EngineLog.h"
#include "Framework/Runtime/GameLauncher/ApplicationRuntime.h"
#include "Framework/Runtime/Windows/AppCommonPopupWindow.h"
#include "Player/Terminal.h"

namespace Palomir::Player
{

/// Shows the launcher's window and popup on the terminal, and presses the button that the user chooses. It quits the
/// application when the start-up has failed, or waits behind a popup that nobody is there to answer.
class LauncherView final : public virtual Object
{
public:
    LauncherView(Ref<Terminal> terminal, const Ref<ApplicationRuntime>& launcher);

    /// Call it after every frame.
    void Refresh();

    bool hasStartFailed() const { return m_HasStartFailed; }

private:
    /// Several steps can end in one frame, and each is shown.
    void OnSliderMoved(float /*value*/) const { ShowWindow(); }
    void ShowWindow() const;
    void ShowPopup(AppCommonPopupWindow& popup);
    void Answer(AppCommonPopupWindow& popup, std::string_view choice);
    /// Inactive once the start-up has succeeded.
    PmrRunningState startState() const;
    void FailStart(std::string_view reason);
    /// Keeps the last error, which is the failing step's when the start-up fails.
    void OnLog(const std::string& message, const std::string& stackTrace, LogType type);

    Ref<Terminal> m_Terminal;
    Ref<AI::BehaviorTree::PmrActionRunnerQueueBehaviour> m_Queue;
    std::string m_Question; ///< The popup as it was printed; empty while there is none.
    std::string m_LastError;
    bool m_HasStartFailed = false;
};

} // namespace Palomir::Player
