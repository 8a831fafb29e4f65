/*
 * Turns the name of a point into one GET request and hands it to a routine. Log checks the
 * platform and the configuration, GetLogString builds the query, and GetIPAddress supplies the
 * address in it. LogUpdateProgress calls Log for the thresholds that were just crossed. The
 * pending lookup, the addresses and the last progress belong to the sender, so ChangeInstance does
 * not carry them over to the new one.
 */
#include "Framework/Runtime/LogPoint/LogPointer.h"

#include "Base/Text/Strings.h"
#include "Core/Runtime/Configuration/PmrAppConfig.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Engine/Application/Application.h"
#include "Engine/Web/WebRequest.h"
#include "Framework/Runtime/Windows/NetworkHelper.h"

namespace Palomir
{

namespace
{

constexpr float k_MaxLookupWait = 0.02f; ///< Seconds.

// Ascending, so that a jump over several thresholds sends their points in order.
constexpr std::pair<float, const char*> k_ProgressPoints[] = {
    {20.0f, LogPointDefine::UpdateProgress20},   {40.0f, LogPointDefine::UpdateProgress40},
    {60.0f, LogPointDefine::UpdateProgress60},   {80.0f, LogPointDefine::UpdateProgress80},
    {100.0f, LogPointDefine::UpdateProgress100},
};

// Takes the URL by value: the coroutine must own it, because Log returns while the request may
// still be running.
Routine Send(std::string url)
{
    const Ref<WebRequest> request = WebRequest::Get(std::move(url));
    co_await request->Send();
    if (request->result() == WebResult::Success)
    {
        PmrDebug::LogWarning("打点结果：" + request->text());
    }
}

} // namespace

Ref<LogPointer>& LogPointer::instance()
{
    return Immortal<Ref<LogPointer>, LogPointer>();
}

Ref<LogPointer> LogPointer::Instance()
{
    // Also true after ChangeInstance was given an empty reference, which thus brings the default
    // sender back.
    if (!instance())
    {
        instance() = New<DefaultLogPointer>();
    }
    return instance();
}

void LogPointer::ChangeInstance(Ref<LogPointer> newInstance)
{
    instance() = std::move(newInstance);
}

void LogPointer::Log(const std::string& point)
{
    if (Application::platform() == RuntimePlatform::WindowsEditor)
    {
        return;
    }
    if (!PmrAppConfig::global()->GetBool("isLogPoint", true))
    {
        PmrDebug::LogWarning("isLogPoint=false 跳过打点");
        return;
    }
    const std::string endpoint = PmrAppConfig::global()->GetString("logPointURL");
    if (endpoint.empty())
    {
        PmrDebug::LogError("没有配置logURL 跳过打点");
        return;
    }
    if (!NetworkHelper::IsHttpAddress(endpoint))
    {
        PmrDebug::LogError("logPointURL is not an http or https address: " + endpoint);
        return;
    }
    const std::string url = endpoint + "?" + GetLogString(point);
    PmrDebug::LogWarning(LogStr + url);
    RoutineRunner::StartRoutine(Send(url));
}

std::string LogPointer::GetLogString(const std::string& point)
{
    const PmrAppConfig& config = *PmrAppConfig::global();
    const Environment& device = Application::environment();
    // The point itself travels as "kingdom", and argument 5, the device model, fills both "model"
    // and "phonefac".
    return Format("counter=load&pfid={0}&sid=&account=&kingdom={1}&isnew=0&ip={2}&channel={3}"
                  "&imei={4}&model={5}&systemnum={6}&phonefac={5}",
                  PercentEncode(config.GetString("pfid")), PercentEncode(point), PercentEncode(GetIPAddress()),
                  PercentEncode(config.GetString("chid")), PercentEncode(device.deviceUniqueIdentifier),
                  PercentEncode(device.deviceModel), PercentEncode(device.operatingSystem));
}

std::string LogPointer::GetIPAddress()
{
    // An overdue lookup is kept and asked again, not restarted. Until it is done, the addresses of
    // the previous lookup are used.
    if (!m_Lookup)
    {
        m_Lookup = New<HostLookup>(HostLookup::GetLocalHostName());
        m_Lookup->WaitFor(k_MaxLookupWait);
    }
    if (m_Lookup->isDone())
    {
        // Emptying m_Lookup makes the next call start a new lookup, so a changed address is picked
        // up.
        m_Addresses = std::exchange(m_Lookup, nullptr)->ipv4Addresses();
    }
    return m_Addresses.empty() ? "未找到IPv4地址" : m_Addresses.front();
}

void LogPointer::LogUpdateProgress(float progress)
{
    for (const auto& [threshold, point] : k_ProgressPoints)
    {
        // From 35 to 65 this sends 40 and 60, but not 20, which 35 had already reached.
        if (progress >= threshold && lastUpdateProgress < threshold)
        {
            Log(point);
        }
    }
    // Stored even when progress falls, so a restart counts again: after 65, 10 and then 45 send 20
    // and 40 once more.
    lastUpdateProgress = progress;
}

} // namespace Palomir
