#pragma once

#include "Base/Callbacks/Event.h"
#include "Base/IO/Bytes.h"
#include "Base/Objects/Lifetime.h"
#include "Engine/Routines/Wait.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{

class DownloadWriter;
class WebLane;

namespace Detail
{
class Transfer;
}

enum class WebResult
{
    InProgress,
    Success,
    ConnectionError,     ///< No whole reply came: no connection, a bad certificate, a cut, a time-out, an abort.
    ProtocolError,       ///< The reply's status was not 2xx, or the local file is missing (404).
    DataProcessingError, ///< The body could not be stored, or was refused.
};

/// The keys and values of a form, in order.
using WebForm = std::vector<std::pair<std::string, std::string>>;

/// How long and how far a request may go. Times are in seconds of real time; 0 is no limit.
struct WebLimits
{
    static constexpr std::int64_t k_DefaultMaxBufferedBytes = std::int64_t{256} << 20;

    float timeout = 0.0f;                                      ///< For the whole request.
    float stallTimeout = 0.0f;                                 ///< Without a new byte.
    std::int64_t maxBufferedBytes = k_DefaultMaxBufferedBytes; ///< For a body that is kept in memory.
    /// A reply that comes more slowly than this many bytes a second over `minRateWindow` is given up: a byte now and
    /// then would keep the stall limit from ever striking.
    std::int64_t minBytesPerSecond = 0;
    float minRateWindow = 0.0f; ///< Whole seconds, rounded up; 0 is no minimum rate.
};

/// One HTTP request, or the reading of one local file (a path, or a "file://" address):
///
///     const auto request = WebRequest::Get(url);
///     co_await request->Send();
///     if (request->result() == WebResult::Success) { Use(request->text()); }
///
/// The bytes move on the network thread, whatever the frame rate; what the request reports changes only at the
/// beginning of a frame. A sent request goes on when its last reference is dropped: `Dispose` it to stop it.
/// Certificates are verified, and redirects lead only to http and https.
class WebRequest final : public IAwaitable, public IDisposable
{
public:
    static Ref<WebRequest> Get(std::string url);
    /// Posts the fields as "application/x-www-form-urlencoded".
    static Ref<WebRequest> Post(std::string url, const WebForm& fields);
    /// A GET whose body goes into a file or to a writer instead of `data()`.
    static Ref<WebRequest> Download(std::string url, std::string filePath);
    static Ref<WebRequest> Download(std::string url, std::unique_ptr<DownloadWriter> writer);

    /// Use the functions above.
    WebRequest(std::string url, std::shared_ptr<Detail::Transfer> transfer);

    /// Starts the request, or queues it in a lane, and returns it. Raises `InvalidOperationError` the second time.
    Ref<WebRequest> Send(std::shared_ptr<WebLane> lane = nullptr);

    /// Ends an unfinished request with `ConnectionError`, without `onCompleted`. Nothing is written after this call.
    void Abort();
    /// Aborts, and frees the body.
    void Dispose() override;

    /// Blocks the frame until a sent request is done. For synchronous loads only.
    void WaitForCompletion();

    const std::string& url() const { return m_Url; }
    /// False while it waits in its lane.
    bool hasStarted() const { return m_HasStarted; }
    bool isDone() const override { return m_Outcome.result != WebResult::InProgress; }
    WebResult result() const { return m_Outcome.result; }
    /// Empty unless the request failed.
    const std::string& error() const { return m_Outcome.error; }
    /// The same, but empty unless storing the body is what failed.
    std::string writerError() const;
    /// 0 when no reply came.
    std::int64_t responseCode() const { return m_Outcome.responseCode; }

    std::int64_t downloadedBytes() const { return m_DownloadedBytes; }
    /// From 0 to 1; it stays 0 until the end when the server announces no length.
    float downloadProgress() const { return m_Progress; }

    /// The body once done, also that of an error reply.
    const Bytes& data() const { return m_Outcome.body; }
    std::string text() const { return DecodeTextFile(m_Outcome.body); }

    /// Read by `Send`.
    WebLimits limits;

    /// Raised once, in the frame in which the request becomes done.
    Event<Ref<WebRequest>> onCompleted;

    /// How a request ended.
    struct Outcome
    {
        WebResult result = WebResult::InProgress;
        std::string error;
        std::int64_t responseCode = 0;
        Bytes body;
    };

private:
    static void RefreshAll();
    void Refresh();

    std::string m_Url;
    std::shared_ptr<Detail::Transfer> m_Transfer; ///< Null once done.
    Outcome m_Outcome;
    std::int64_t m_DownloadedBytes = 0;
    float m_Progress = 0.0f;
    bool m_IsSent = false;
    bool m_HasStarted = false;
};

} // namespace Engine
