#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Collections/OrderedMap.h"
#include "Base/Text/Regex.h"
#include "Core/Runtime/Singletons/SingletonBehaviour.h"
#include "Engine/Web/WebRequest.h"

#include <array>
#include <optional>
#include <queue>
#include <string>
#include <vector>

namespace Palomir
{

/// A pooled log line that waits to be uploaded.
class WebRequestLoggerEntry : public virtual Object
{
public:
    static Ref<WebRequestLoggerEntry> Create(std::string_view in_baseUri, std::string_view in_logString,
                                             std::string_view in_stackTrace, int timestamp);
    static void Recycle(Ref<WebRequestLoggerEntry> entry);

    std::string baseUri;
    std::string logString;
    std::string stackTrace;
    int timestamp = 0; ///< Seconds of server time.
};

/// Uploads the engine's log lines to an HTTP endpoint, one request per line and one at a time: filtered by message
/// type, limited per distinct text, and paced. `PmrFileLog` makes it; it is idle until `ResetRequest` gives it an
/// address. A line whose attempts all fail is dropped.
class WebRequestLogger : public SharedSingletonBehaviour<WebRequestLogger>
{
public:
    /// What is uploaded of one message type.
    struct LogTypeFilter
    {
        /// Raises `ArgumentError` when it comes to a bad expression.
        bool Accepts(std::string_view logString, std::string_view stackTrace);
        bool KeepsStackTrace(std::string_view stackTrace) const;

        bool enabled = false;
        bool sendStackTrace = false;
        bool skipLuaInterfaceStackTrace = true;  ///< Leaves out a trace that goes through the script bridge.
        std::string enableIfLogStringStartsWith; ///< Lets such lines pass a filter that is not enabled.
        std::string disableIfStackTraceRegex;
        std::optional<Regex> m_DisableIfStackTraceRegex; ///< Compiled on first use.
    };

    /// Begins the uploader's own warnings, which are never uploaded.
    static constexpr std::string_view DEBUG_PREFIX = "$*>";

    static inline bool debugSendLog = false;          ///< Logs each request and its result.
    static inline bool sendLogWithPostRequest = true; ///< Otherwise the line is appended to the address of a GET.
    static inline bool dontCheckWebRequestResult = false;
    static inline bool dontCheckWebRequestBodyTextResult =
        true; ///< Otherwise the reply must be "1" or begin with "true".

    /// Starts listening to the log, or stops for an empty address. Waiting lines still go to the address they were
    /// queued for, unless `clearWaitingList` drops them and forgets how often each text was sent.
    void ResetRequest(std::string inputBaseURL, bool clearWaitingList);

    /// `logTypeFilter` holds filters as JSON, in the order of `LogType`; those it lacks stay. Raises `FormatError` for
    /// a bad one, `ArgumentError` for a bad stack-trace expression and `RangeError` for a sixth. The callback gets the
    /// error text of each failed attempt.
    void Initialize(const std::vector<std::string>& logTypeFilter, int inputWebRequestTimeout,
                    int inputSameLogSendMaxCount, Action<const std::string&> errorCallback);

    /// The waits, in seconds of game time, after a line and after a failed attempt.
    void SetOptions(float sendInterval, float errorWait, int retryCount);

    /// Sets the clock, in seconds, by which lines are stamped.
    void SetServerTime(int serverTime);

    /// Replaces the extra form fields. The texts come in threes: key, a separator that is ignored, value. Raises
    /// `RangeError` for an incomplete group.
    void SetPostFields(const std::vector<std::string>& kvDict);

    /// Queues the line if its filter lets it pass.
    void AppendLog(const std::string& logString, const std::string& stackTrace, LogType type);

    std::string baseUri;
    int webRequestTimeout = 3;   ///< Seconds per attempt.
    int sameLogSendMaxCount = 5; ///< One text is sent at most this many times, plus one.
    Action<const std::string&> onErrorCallback;

protected:
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    /// A line on its way: a POST of `form`, or without one a GET.
    struct Upload
    {
        std::string address;
        std::optional<WebForm> form;
    };

    static void OnLogMessage(const std::string& logString, const std::string& stackTrace, LogType type);
    void SetRegistered(bool isRegistered);
    void StopSending();

    Routine SendQueuedLines();
    void BuildRequestText(const WebRequestLoggerEntry& entry, bool isPost);
    bool CountRequestText();
    WebForm BuildForm(int timestamp);
    Routine SendWithRetries(Upload upload);
    Ref<WebRequest> StartRequest(const Upload& upload) const;
    static void LogResult(const Upload& upload, const WebRequest& request);
    /// The error text, or none for a success.
    static std::optional<std::string> Judge(const WebRequest& request);

    std::queue<Ref<WebRequestLoggerEntry>> m_WebRequestLoggerEntryQueue;
    std::string m_StringBuilder; ///< The request text of the line being sent.
    Wait m_EngineWebRequestInterval = WaitSeconds(0.2f);
    Wait m_EngineWebRequestErrorInterval = WaitSeconds(3.0f);
    int m_RetryCount = 1;
    bool m_HasRegistered = false;
    HashMap<std::uint32_t, int> m_SameLogCount; ///< By the hash of the request text.
    /// By `LogType`: errors, assertions and exceptions are on.
    std::array<LogTypeFilter, 5> m_LogTypeFilter{{{.enabled = true}, {.enabled = true}, {}, {}, {.enabled = true}}};
    RoutineHandle m_ProcessRoutine;
    OrderedMap<std::string, std::string> m_FormFields;
    int m_ServerTime = 0;
    float m_ClientUnscaleTime = 0.0f; ///< When `m_ServerTime` was set.
};

} // namespace Palomir
