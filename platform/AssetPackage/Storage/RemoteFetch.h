#pragma once

#include "Engine/Web/WebRequest.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

/// Gets one file from the content servers. A try asks each address in turn, and a failed try is repeated after a
/// delay. Its owner polls it; destroying it aborts the request in flight.
class RemoteFetch
{
public:
    struct Plan
    {
        std::vector<std::string> urls;
        int retries = 0;
        float retryDelay = 0.0f;
        WebLimits limits;
        std::shared_ptr<WebLane> lane;
        /// Makes the writer for each request; without it the body is kept in memory.
        Func<std::unique_ptr<DownloadWriter>()> makeWriter;
        /// Takes the body, or refuses it by raising, which counts as a failure of that address.
        Action<const Bytes&> accept;
    };

    /// Sends the first request.
    explicit RemoteFetch(Plan plan);
    RemoteFetch(const RemoteFetch&) = delete;
    RemoteFetch& operator=(const RemoteFetch&) = delete;
    ~RemoteFetch();

    /// Goes on as far as it can, or with `block` to the end, and answers whether it is done.
    bool Poll(bool block);

    /// What went wrong at each address in the last try; empty after a success.
    const std::string& error() const { return m_Error; }
    bool hasStarted() const { return m_Request->hasStarted(); }
    std::int64_t downloadedBytes() const { return m_Request->downloadedBytes(); }
    float progress() const { return m_Request->downloadProgress(); }

private:
    enum class State
    {
        Requesting,
        WaitingToRetry,
        Done,
    };

    void Send();
    /// Empty when the finished request gave an acceptable file.
    std::string FindProblem() const;
    void OnRequestDone();

    Plan m_Plan;
    State m_State = State::Requesting;
    std::size_t m_UrlIndex = 0;
    double m_RetryTime = 0.0;
    Ref<WebRequest> m_Request;
    std::string m_Error;
};

} // namespace Engine
