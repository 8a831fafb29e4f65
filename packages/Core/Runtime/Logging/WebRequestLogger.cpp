#include "Core/Runtime/Logging/WebRequestLogger.h"

#include "Base/Collections/Lists.h"
#include "Base/Json/Json.h"
#include "Base/Numbers.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/Pools/ObjectPool.h"
#include "Engine/Frame/Time.h"

#include <cmath>

namespace Palomir
{

PMR_REFLECT(WebRequestLogger::LogTypeFilter)
{
    PMR_FIELD(enabled);
    PMR_FIELD(sendStackTrace);
    PMR_FIELD(skipLuaInterfaceStackTrace);
    PMR_FIELD(enableIfLogStringStartsWith);
    PMR_FIELD(disableIfStackTraceRegex);
}

PMR_REFLECT(WebRequestLogger, Behaviour)
{
    PMR_FIELD(sameLogSendMaxCount);
}

namespace
{

const Ref<ObjectPool<WebRequestLoggerEntry>>& EntryPool()
{
    constexpr int k_PoolSize = 32;
    return StaticObjectPool<WebRequestLoggerEntry, k_PoolSize>();
}

std::string Describe(const WebForm& form)
{
    std::vector<std::string> fields;
    for (const auto& [key, value] : form)
    {
        fields.push_back(Format("{0}={1}", key, value));
    }
    return Join(", ", fields);
}

} // namespace

Ref<WebRequestLoggerEntry> WebRequestLoggerEntry::Create(std::string_view in_baseUri, std::string_view in_logString,
                                                         std::string_view in_stackTrace, int timestamp)
{
    Ref<WebRequestLoggerEntry> entry = ObjectPoolExtensions::Get(EntryPool());
    entry->baseUri = in_baseUri;
    entry->logString = in_logString;
    entry->stackTrace = in_stackTrace;
    entry->timestamp = timestamp;
    return entry;
}

void WebRequestLoggerEntry::Recycle(Ref<WebRequestLoggerEntry> entry)
{
    EntryPool()->Recycle(std::move(entry));
}

bool WebRequestLogger::LogTypeFilter::Accepts(std::string_view logString, std::string_view stackTrace)
{
    if (!enabled && (enableIfLogStringStartsWith.empty() || !logString.starts_with(enableIfLogStringStartsWith)))
    {
        return false;
    }
    if (stackTrace.empty() || disableIfStackTraceRegex.empty())
    {
        return true;
    }
    if (!m_DisableIfStackTraceRegex)
    {
        m_DisableIfStackTraceRegex.emplace(disableIfStackTraceRegex);
    }
    return !m_DisableIfStackTraceRegex->IsMatch(stackTrace);
}

bool WebRequestLogger::LogTypeFilter::KeepsStackTrace(std::string_view stackTrace) const
{
    return sendStackTrace && !(skipLuaInterfaceStackTrace && Contains(stackTrace, "LuaInterface"));
}

void WebRequestLogger::ResetRequest(std::string inputBaseURL, bool clearWaitingList)
{
    baseUri = std::move(inputBaseURL);
    SetRegistered(!baseUri.empty());
    if (clearWaitingList)
    {
        m_SameLogCount.clear();
        m_WebRequestLoggerEntryQueue = {};
        StopSending();
    }
}

void WebRequestLogger::Initialize(const std::vector<std::string>& logTypeFilter, int inputWebRequestTimeout,
                                  int inputSameLogSendMaxCount, Action<const std::string&> errorCallback)
{
    for (int i = 0; i < CountOf(logTypeFilter); ++i)
    {
        LogTypeFilter filter = Json::Read<LogTypeFilter>(logTypeFilter[i]);
        // A bad expression fails here, not at every line that the filter is asked about.
        if (!filter.disableIfStackTraceRegex.empty())
        {
            filter.m_DisableIfStackTraceRegex.emplace(filter.disableIfStackTraceRegex);
        }
        At(m_LogTypeFilter, i) = std::move(filter);
    }
    webRequestTimeout = inputWebRequestTimeout;
    sameLogSendMaxCount = inputSameLogSendMaxCount;
    onErrorCallback = std::move(errorCallback);
}

void WebRequestLogger::SetOptions(float sendInterval, float errorWait, int retryCount)
{
    m_EngineWebRequestInterval = WaitSeconds(sendInterval);
    m_EngineWebRequestErrorInterval = WaitSeconds(errorWait);
    m_RetryCount = retryCount;
}

void WebRequestLogger::SetServerTime(int serverTime)
{
    m_ServerTime = serverTime;
    m_ClientUnscaleTime = Time::unscaledTime();
}

void WebRequestLogger::SetPostFields(const std::vector<std::string>& kvDict)
{
    constexpr int k_GroupSize = 3;
    m_FormFields.clear();
    for (int i = 0; i < CountOf(kvDict); i += k_GroupSize)
    {
        m_FormFields.Set(kvDict[i], At(kvDict, i + k_GroupSize - 1));
    }
}

void WebRequestLogger::AppendLog(const std::string& logString, const std::string& stackTrace, LogType type)
{
    if (baseUri.empty() || (type == LogType::Warning && logString.starts_with(DEBUG_PREFIX)))
    {
        return;
    }
    LogTypeFilter& filter = At(m_LogTypeFilter, ToUnderlying(type));
    if (!filter.Accepts(logString, stackTrace))
    {
        return;
    }
    const std::string_view keptTrace = filter.KeepsStackTrace(stackTrace) ? stackTrace : std::string_view();
    const int timestamp = m_ServerTime + ToInt(std::floor(Time::unscaledTime() - m_ClientUnscaleTime));
    m_WebRequestLoggerEntryQueue.push(WebRequestLoggerEntry::Create(baseUri, logString, keptTrace, timestamp));
    if (!m_ProcessRoutine || m_ProcessRoutine->isDone())
    {
        m_ProcessRoutine = StartRoutine(SendQueuedLines());
    }
}

void WebRequestLogger::OnApplicationQuit()
{
    SetRegistered(false);
    StopSending();
}

void WebRequestLogger::OnDestroy()
{
    SetRegistered(false);
    SharedSingletonBehaviour::OnDestroy();
}

void WebRequestLogger::OnLogMessage(const std::string& logString, const std::string& stackTrace, LogType type)
{
    if (hasInstance())
    {
        Instance()->AppendLog(logString, stackTrace, type);
    }
}

void WebRequestLogger::SetRegistered(bool isRegistered)
{
    if (std::exchange(m_HasRegistered, isRegistered) == isRegistered)
    {
        return;
    }
    if (isRegistered)
    {
        EngineLog::onMessage() += &OnLogMessage;
    }
    else
    {
        EngineLog::onMessage() -= &OnLogMessage;
    }
}

void WebRequestLogger::StopSending()
{
    StopRoutine(std::exchange(m_ProcessRoutine, nullptr));
}

/// Each step has a frame of its own, so that a burst of errors costs little in any one frame.
Routine WebRequestLogger::SendQueuedLines()
{
    co_await NextFrame();
    while (!m_WebRequestLoggerEntryQueue.empty())
    {
        Ref<WebRequestLoggerEntry> entry = std::move(m_WebRequestLoggerEntryQueue.front());
        m_WebRequestLoggerEntryQueue.pop();
        const bool isPost = sendLogWithPostRequest;
        BuildRequestText(*entry, isPost);
        const std::string address = isPost ? entry->baseUri : m_StringBuilder;
        const int timestamp = entry->timestamp;
        WebRequestLoggerEntry::Recycle(std::move(entry));

        co_await NextFrame();
        if (CountRequestText())
        {
            co_await NextFrame();
            co_await SendWithRetries({address, isPost ? std::optional(BuildForm(timestamp)) : std::nullopt});
        }
        co_await NextFrame();
    }
}

void WebRequestLogger::BuildRequestText(const WebRequestLoggerEntry& entry, bool isPost)
{
    m_StringBuilder = isPost ? std::string_view() : entry.baseUri;
    m_StringBuilder += PercentEncode(entry.logString);
    m_StringBuilder += PercentEncode(entry.stackTrace);
}

bool WebRequestLogger::CountRequestText()
{
    int& count = m_SameLogCount[static_cast<std::uint32_t>(std::hash<std::string>()(m_StringBuilder))];
    if (count > sameLogSendMaxCount)
    {
        return false;
    }
    ++count;
    return true;
}

WebForm WebRequestLogger::BuildForm(int timestamp)
{
    m_FormFields.Set("content", m_StringBuilder);
    m_FormFields.Set("timestamp", ToText(timestamp));
    WebForm form;
    for (const auto& field : m_FormFields)
    {
        form.push_back(field);
    }
    return form;
}

Routine WebRequestLogger::SendWithRetries(Upload upload)
{
    for (int attempt = 0; attempt <= m_RetryCount; ++attempt)
    {
        const Ref<WebRequest> request = StartRequest(upload);
        co_await request;
        LogResult(upload, *request);
        const std::optional<std::string> error = Judge(*request);
        request->Dispose();
        if (!error)
        {
            break;
        }
        onErrorCallback.InvokeIfSet(*error);
        co_await m_EngineWebRequestErrorInterval;
    }
    co_await m_EngineWebRequestInterval;
}

Ref<WebRequest> WebRequestLogger::StartRequest(const Upload& upload) const
{
    if (debugSendLog)
    {
        EngineLog::Warning(
            upload.form ? Format("{0}Http.Post.Send> {1}?{2}", DEBUG_PREFIX, upload.address, Describe(*upload.form))
                        : Format("{0}Http.Get.Send>{1}", DEBUG_PREFIX, upload.address));
    }
    const auto request = upload.form ? WebRequest::Post(upload.address, *upload.form) : WebRequest::Get(upload.address);
    request->limits.timeout = static_cast<float>(webRequestTimeout);
    return request->Send();
}

void WebRequestLogger::LogResult(const Upload& upload, const WebRequest& request)
{
    if (debugSendLog)
    {
        const char* format = upload.form ? "{0}Http.Post.Result>{1},{2},{3}" : "{0}Http.Get.Result>{1},{2}";
        EngineLog::Warning(Format(format, DEBUG_PREFIX, request.result(), request.responseCode(), request.text()));
    }
}

std::optional<std::string> WebRequestLogger::Judge(const WebRequest& request)
{
    if (dontCheckWebRequestResult)
    {
        return std::nullopt;
    }
    if (request.result() != WebResult::Success)
    {
        return request.error();
    }
    std::string body = request.text();
    if (dontCheckWebRequestBodyTextResult || body == "1" || body.starts_with("true"))
    {
        return std::nullopt;
    }
    return body;
}

} // namespace Palomir
