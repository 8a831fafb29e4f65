/*
 * Drives a download as a state machine that moves only when `Poll` is called. `Send` starts a
 * request for the current address, and `OnRequestDone` judges it and then finishes, tries the next
 * address or schedules another round.
 */
#include "AssetPackage/Storage/RemoteFetch.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"
#include "Engine/Frame/Time.h"
#include "Engine/Web/DownloadWriter.h"

namespace Engine
{

RemoteFetch::RemoteFetch(Plan plan) : m_Plan(std::move(plan))
{
    Send();
}

RemoteFetch::~RemoteFetch()
{
    m_Request->Dispose();
}

bool RemoteFetch::Poll(bool block)
{
    do
    {
        // A blocking caller does not sit out the retry delay.
        if (m_State == State::WaitingToRetry && (block || Time::preciseRealtime() >= m_RetryTime))
        {
            m_Error.clear();
            Send();
        }
        if (block)
        {
            m_Request->WaitForCompletion();
        }
        if (m_State == State::Requesting && m_Request->isDone())
        {
            OnRequestDone();
        }
    }
    while (block && m_State != State::Done);
    return m_State == State::Done;
}

void RemoteFetch::Send()
{
    // `at` throws `std::out_of_range` when the plan has no address.
    const std::string& url = m_Plan.urls.at(m_UrlIndex);
    m_Request = m_Plan.makeWriter ? WebRequest::Download(url, m_Plan.makeWriter()) : WebRequest::Get(url);
    m_Request->limits = m_Plan.limits;
    m_Request->Send(m_Plan.lane);
    m_State = State::Requesting;
}

std::string RemoteFetch::FindProblem() const
{
    try
    {
        if (m_Request->result() == WebResult::Success && m_Plan.accept)
        {
            m_Plan.accept(m_Request->data());
        }
        return m_Request->error();
    }
    catch (const Error& refusal)
    {
        return refusal.what();
    }
}

void RemoteFetch::OnRequestDone()
{
    const std::string problem = FindProblem();
    if (problem.empty())
    {
        m_Error.clear();
        m_State = State::Done;
        return;
    }

    m_Error += Format("{0}{1}: {2}", m_Error.empty() ? "" : "; ", m_Request->url(), problem);
    if (++m_UrlIndex < m_Plan.urls.size())
    {
        Send();
        return;
    }
    m_UrlIndex = 0;
    m_RetryTime = Time::preciseRealtime() + m_Plan.retryDelay;
    // The count is tested before it is lowered, so `retries` of 2 allows three rounds in all.
    // After the last one the state is `Done` with `m_Error` still filled, which is how failure
    // differs from success.
    m_State = m_Plan.retries-- > 0 ? State::WaitingToRetry : State::Done;
}

} // namespace Engine
