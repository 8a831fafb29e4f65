/*
 * Gives the main thread its view of a transfer that runs on the network thread. `Send` hands the
 * transfer over and keeps a reference to the request in a global list; at the beginning of each
 * frame `RefreshAll` copies the figures of the listed requests and, once a transfer is done, takes
 * its outcome and raises `onCompleted`. A request is done as soon as its outcome is no longer
 * `InProgress`, and from then on `m_Transfer` is null.
 */
#include "Engine/Web/WebRequest.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Strings.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Web/NetworkThread.h"
#include "Engine/Web/Transfer.h"

namespace Engine
{

PMR_REFLECT_ENUM(WebResult, InProgress, Success, ConnectionError, ProtocolError, DataProcessingError);

namespace
{

struct SentRequests
{
    // These references keep a sent request alive when its caller drops it.
    std::vector<Ref<WebRequest>> requests;
    bool isHooked = false;
};

std::string EncodeForm(const WebForm& fields)
{
    std::vector<std::string> pairs;
    pairs.reserve(fields.size());
    for (const auto& [key, value] : fields)
    {
        // Both sides are escaped so that a value cannot split the form: "a" with "1&2" gives
        // "a=1%262".
        pairs.push_back(PercentEncode(key) + "=" + PercentEncode(value));
    }
    return Join("&", pairs);
}

Ref<WebRequest> MakeRequest(std::string url, std::optional<std::string> form, std::unique_ptr<DownloadWriter> writer)
{
    auto transfer = std::make_shared<Detail::Transfer>(url, std::move(form), std::move(writer));
    return New<WebRequest>(std::move(url), std::move(transfer));
}

} // namespace

Ref<WebRequest> WebRequest::Get(std::string url)
{
    return MakeRequest(std::move(url), std::nullopt, nullptr);
}

Ref<WebRequest> WebRequest::Post(std::string url, const WebForm& fields)
{
    return MakeRequest(std::move(url), EncodeForm(fields), nullptr);
}

Ref<WebRequest> WebRequest::Download(std::string url, std::string filePath)
{
    return Download(std::move(url), std::make_unique<FileDownloadWriter>(std::move(filePath)));
}

Ref<WebRequest> WebRequest::Download(std::string url, std::unique_ptr<DownloadWriter> writer)
{
    return MakeRequest(std::move(url), std::nullopt, std::move(writer));
}

WebRequest::WebRequest(std::string url, std::shared_ptr<Detail::Transfer> transfer)
    : m_Url(std::move(url)), m_Transfer(std::move(transfer))
{
}

Ref<WebRequest> WebRequest::Send(std::shared_ptr<WebLane> lane)
{
    // The second condition catches a request aborted before it was sent, which has no transfer
    // left.
    if (m_IsSent || isDone())
    {
        throw InvalidOperationError("A web request can be sent only once.");
    }
    m_IsSent = true;

    auto& sent = Immortal<SentRequests>();
    if (!std::exchange(sent.isHooked, true))
    {
        FrameLoop::On(FrameStage::Begin) += &WebRequest::RefreshAll;
    }
    sent.requests.emplace_back(this);
    // Must precede `Submit`: afterwards the network thread may read the limits, which no lock
    // guards.
    m_Transfer->setLimits(limits);
    Detail::NetworkThread::Instance().Submit(m_Transfer, std::move(lane));
    return this;
}

void WebRequest::Abort()
{
    if (isDone())
    {
        return;
    }
    // The network thread may still hold its own reference, so the transfer outlives this one if
    // needed.
    std::exchange(m_Transfer, nullptr)->Abort();
    m_Outcome = {.result = WebResult::ConnectionError, .error = "Request aborted"};
    if (m_IsSent)
    {
        // Lets the thread notice the abort now, which also frees the place in the lane.
        Detail::NetworkThread::Instance().Wake();
    }
}

void WebRequest::Dispose()
{
    Abort();
    m_Outcome.body = Bytes();
    onCompleted.Clear();
}

void WebRequest::WaitForCompletion()
{
    // A request that was never sent would block forever, so it returns at once.
    if (m_IsSent && !isDone())
    {
        m_Transfer->WaitUntilDone();
        // Raises `onCompleted` here, within this call, instead of in the next frame.
        Refresh();
    }
}

std::string WebRequest::writerError() const
{
    return result() == WebResult::DataProcessingError ? error() : std::string();
}

void WebRequest::RefreshAll()
{
    std::vector<Ref<WebRequest>>& requests = Immortal<SentRequests>().requests;
    // Requests that a listener sends wait for the next frame.
    const std::size_t count = requests.size();
    for (std::size_t index = 0; index < count; ++index)
    {
        // A copy, not a reference into the list: a listener that sends a request may make the
        // vector move its elements.
        const Ref<WebRequest> request = requests[index];
        request->Refresh();
    }
    std::erase_if(requests, [](const Ref<WebRequest>& request) { return request->isDone(); });
}

void WebRequest::Refresh()
{
    if (isDone())
    {
        return;
    }
    const bool hasEnded = m_Transfer->isDone(); // Asked first, so that the figures below are final when it has.
    m_HasStarted = m_Transfer->hasStarted();
    m_DownloadedBytes = m_Transfer->receivedBytes();
    m_Progress = m_Transfer->progress();
    if (!hasEnded)
    {
        return;
    }

    // The outcome is in place before the listeners run, so one that calls `Abort` changes nothing,
    // and one that calls `Dispose` just frees the body.
    m_Outcome = std::exchange(m_Transfer, nullptr)->TakeOutcome();
    if (result() == WebResult::Success)
    {
        m_Progress = 1.0f;
    }
    RaiseGuarded(onCompleted, Ref(this));
    onCompleted.Clear();
}

} // namespace Engine
