#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/BehaviorTreeAction.h"
#include "Framework/Runtime/GameLauncher/PmrApplicationBehaviour.h"
#include "Framework/Runtime/Windows/AppCommonPopupWindow.h"

namespace Palomir
{

/// A step of the start-up. A retry never rebuilds the sequence: the step stays Running behind its popup, whose button
/// starts it again.
class PmrApplicationAction : public AI::BehaviorTree::BehaviorTreeAction
{
public:
    explicit PmrApplicationAction(Ref<PmrApplicationBehaviour> launcher) : application(std::move(launcher)) {}

    bool recyclable() const override { return false; }
    void Recycle() override {}

    /// Logs the error and, if there is a popup, shows it with one button. That hides the popup and then calls
    /// `retryAction`, which may be empty.
    void ErrorHandling(const std::string& error, Action<> retryAction) const;
    void ErrorHandling(const std::string& error, Action<> retryAction, std::string retryBtnText) const;

    /// The error line of a step, or of one of its stages.
    static void LogFailure(const Object& source, std::string_view error);

    Ref<PmrApplicationBehaviour> application;

protected:
    /// Runs the step's work on the launcher; it sets `m_ActionStatus` when it is done. What it raises is a fatal line
    /// and fails the step, which would otherwise wait for ever.
    void StartStepRoutine(Routine work);

    /// Starts the step again.
    void RequestRetry();
    /// `ErrorHandling` with a launcher text, and `RequestRetry` behind the button.
    void OfferRetry(int textId);

    void ShowNotNetworkDialog();
    /// Hides the dialog and retries.
    virtual void NotNetworkConfirmBtnAction(Ref<AppCommonPopupWindow> window);

private:
    Routine RunOrFail(Routine work);
};

/// A step that shows its text in the launcher's window when it starts, and moves the slider when it ends, also by
/// failing. Overrides of `OnStart` call this one first.
class PmrApplicationProgressAction : public PmrApplicationAction
{
public:
    PmrApplicationProgressAction(Ref<PmrApplicationBehaviour> launcher, float value, int textId);

    void OnEnd() override;

    float progressValue; ///< From 0 to 100.
    int progressTextId;  ///< Of `GameLauncherLanguageHelper`.

protected:
    void OnStart() override;
};

} // namespace Palomir
