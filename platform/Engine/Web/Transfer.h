#pragma once

#include "Engine/Web/DownloadWriter.h"
#include "Engine/Web/WebRequest.h"

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>

namespace Engine::Detail
{

/// The part of a web request that the main thread and the network thread share. It holds plain values only.
class Transfer
{
public:
    Transfer(std::string url, std::optional<std::string> form, std::unique_ptr<DownloadWriter> writer);
    ~Transfer();

    // The main thread's side.

    /// Only before it is submitted.
    void setLimits(const WebLimits& limits) { m_Limits = limits; }
    bool hasStarted() const { return m_HasStarted; }
    bool isDone() const { return m_IsDone; }
    std::int64_t receivedBytes() const { return m_ReceivedBytes; }
    float progress() const { return m_Progress; }
    void WaitUntilDone() const { m_IsDone.wait(false); }
    /// Only once it is done.
    WebRequest::Outcome TakeOutcome() { return std::move(m_Outcome); }
    /// Destroys the writer, after any write that is under way.
    void Abort();

    // The network thread's side.

    /// Makes the libcurl handle, which it keeps until `End`.
    void* Begin();
    void* handle() const { return m_Handle; }
    bool isAborted() const { return m_IsAborted; }
    bool isStalled() const;
    /// Works out the outcome from libcurl's result code, and publishes it.
    void End(int code);

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t k_ErrorTextSize = 256;

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* transfer);
    void SetOptions();
    void Receive(ByteSpan bytes);
    std::int64_t GetResponseCode() const;
    void Judge(int code);
    void Fail(WebResult result, std::string error);

    std::string m_Url;
    std::optional<std::string> m_Form;
    WebLimits m_Limits;

    std::mutex m_WriterMutex;
    std::unique_ptr<DownloadWriter> m_Writer;

    void* m_Handle = nullptr;
    bool m_IsLocal = false;
    Clock::time_point m_LastActivity;
    std::array<char, k_ErrorTextSize> m_ErrorText{};
    WebRequest::Outcome m_Outcome;

    std::atomic<std::int64_t> m_ReceivedBytes = 0;
    std::atomic<float> m_Progress = 0.0f;
    std::atomic<bool> m_HasStarted = false;
    std::atomic<bool> m_IsAborted = false;
    std::atomic<bool> m_IsDone = false;
};

} // namespace Engine::Detail
