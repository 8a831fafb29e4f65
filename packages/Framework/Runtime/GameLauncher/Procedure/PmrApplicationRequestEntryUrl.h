#pragma once

#include "Engine/Web/WebRequest.h"
#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationAction.h"

namespace Palomir
{

/// Asks the entry service for run-time configuration, and writes its reply over the application's. A failed request is
/// repeated a few times at once, and then behind a popup. With no address configured it says so and goes on.
class PmrApplicationRequestEntryUrl final : public PmrApplicationProgressAction
{
public:
    PmrApplicationRequestEntryUrl(Ref<PmrApplicationBehaviour> launcher, float value, int textId, int maxRetryCount);

protected:
    void OnStart() override;
    PmrRunningState OnUpdate() override { return m_ActionStatus; }

private:
    Routine RequestEntry();
    void OnReply(const std::string& url, const std::string& text);
    void OnNoReply(const std::string& url, const WebRequest& request);
    /// Counts a failed attempt; `textId` is the message for when the retries have run out.
    void OnRequestError(int textId);

    int m_MaxRetryCount;
    int m_RetryCount = 0; ///< Failed attempts since the last popup.
};

} // namespace Palomir
