#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationRequestEntryUrl.h"

#include "Base/Text/Strings.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Framework/Runtime/GameLauncher/EntryURLHelper.h"
#include "Framework/Runtime/Windows/GameLauncherLanguageHelper.h"
#include "Framework/Runtime/Windows/NetworkHelper.h"

namespace Palomir
{

namespace
{

using Texts = GameLauncherLanguageHelper;

/// A service that accepts the connection and then says nothing must not hold the start for ever.
constexpr float k_StallTimeout = 30.0f;
/// Nor may one that sends a byte now and then ("entryRequestTimeout", seconds for the whole request).
constexpr float k_DefaultTimeout = 60.0f;
/// The reply is a small table of texts ("entryReplyMaxBytes"); a longer one is refused before it fills the memory.
constexpr int k_DefaultMaxReplyBytes = 64 * 1024;

} // namespace

PmrApplicationRequestEntryUrl::PmrApplicationRequestEntryUrl(Ref<PmrApplicationBehaviour> launcher, float value,
                                                             int textId, int maxRetryCount)
    : PmrApplicationProgressAction(std::move(launcher), value, textId), m_MaxRetryCount(maxRetryCount)
{
}

void PmrApplicationRequestEntryUrl::OnStart()
{
    PmrApplicationProgressAction::OnStart();
    if (application->context()->updateStateData->disableUpdate)
    {
        m_ActionStatus = PmrRunningState::Success;
        return;
    }
    m_MaxRetryCount = PmrAppConfig::global()->GetInt("entryWWWRetryCount", m_MaxRetryCount);
    if (PmrAppConfig::global()->GetString("entryUrl").empty())
    {
        const std::string error = Texts::Get(Texts::k_NoEntryAddress);
        PmrDebug::LogFatal(error);
        ErrorHandling(error, nullptr, Texts::Get(Texts::k_Confirm));
        m_ActionStatus = PmrRunningState::Success;
        return;
    }
    StartStepRoutine(RequestEntry());
}

Routine PmrApplicationRequestEntryUrl::RequestEntry()
{
    const std::string url(Trim(EntryURLHelper::GetEntryURL()));
    PmrDebug::LogWarning("入口地址:" + url);
    if (!NetworkHelper::IsHttpAddress(url))
    {
        PmrDebug::LogFatal("{0}.not an http or https address,url:{1}", Texts::Get(Texts::k_EntryRequestFailed), url);
        OfferRetry(Texts::k_EntryRequestFailed);
        co_return;
    }

    const Ref<WebRequest> request = WebRequest::Get(url);
    request->limits.stallTimeout = k_StallTimeout;
    request->limits.timeout = PmrAppConfig::global()->GetFloat("entryRequestTimeout", k_DefaultTimeout);
    request->limits.maxBufferedBytes = PmrAppConfig::global()->GetInt("entryReplyMaxBytes", k_DefaultMaxReplyBytes);
    co_await request->Send();
    if (request->result() == WebResult::Success)
    {
        OnReply(url, request->text());
    }
    else
    {
        OnNoReply(url, *request);
    }
}

void PmrApplicationRequestEntryUrl::OnReply(const std::string& url, const std::string& text)
{
    if (const auto members = EntryURLHelper::ParseReply(text))
    {
        PmrAppConfig::global()->SetDict(*members);
        m_ActionStatus = PmrRunningState::Success;
        return;
    }
    PmrDebug::LogFatal("{0},url:{1},jsonContent:{2}", Texts::Get(Texts::k_EntryReplyUnreadable), url, text);
    OnRequestError(Texts::k_EntryReplyUnreadable);
}

void PmrApplicationRequestEntryUrl::OnNoReply(const std::string& url, const WebRequest& request)
{
    if (!NetworkHelper::HasNetwork())
    {
        ShowNotNetworkDialog();
        return;
    }
    PmrDebug::LogFatal("{0}.result:{1},responseCode:{2},url:{3}", Texts::Get(Texts::k_EntryRequestFailed),
                       request.result(), request.responseCode(), url);
    OnRequestError(Texts::k_EntryRequestFailed);
}

void PmrApplicationRequestEntryUrl::OnRequestError(int textId)
{
    if (++m_RetryCount <= m_MaxRetryCount)
    {
        RequestRetry();
        return;
    }
    m_RetryCount = 0;
    OfferRetry(textId);
}

} // namespace Palomir
