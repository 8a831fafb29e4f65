#pragma once

#include "Engine/Web/HostLookup.h"

#include <string>

namespace Palomir
{

/// The names of the launch log points. The launcher sends the first five, and the game's updater the others.
class LogPointDefine
{
public:
    static constexpr const char* AppStart = "AppStart";
    static constexpr const char* UnzipResource = "UnzipResource";
    static constexpr const char* EnterLoading = "EnterLoading";
    static constexpr const char* SDKInitComplete = "SDKInitComplete";
    static constexpr const char* CheckVersion = "CheckVersion";
    static constexpr const char* UpdateStart = "UpdateStart";
    static constexpr const char* UpdateProgress20 = "UpdateProgress20";
    static constexpr const char* UpdateProgress40 = "UpdateProgress40";
    static constexpr const char* UpdateProgress60 = "UpdateProgress60";
    static constexpr const char* UpdateProgress80 = "UpdateProgress80";
    static constexpr const char* UpdateProgress100 = "UpdateProgress100";
    static constexpr const char* UpdateComplete = "UpdateComplete";
};

/// Records how far the client gets through its start: each point is one GET to "logPointURL", which nobody waits for
/// and whose failure is ignored. It needs the global configuration. The game may install a subclass.
class LogPointer : public virtual Object
{
public:
    /// Stands before the address in the log.
    static constexpr const char* LogStr = "打点地址：";

    /// A `DefaultLogPointer` until it is changed.
    static Ref<LogPointer> Instance();
    static void ChangeInstance(Ref<LogPointer> newInstance);

    virtual void Log(const std::string& point);
    /// The query, with its values percent-encoded.
    virtual std::string GetLogString(const std::string& point);
    /// The device's first IPv4 address. It waits only a moment for the system; a slower answer serves the next call.
    virtual std::string GetIPAddress();

    /// Sends the point of every fifth that `progress`, from 0 to 100, has risen past since the last call.
    void LogUpdateProgress(float progress);

private:
    static Ref<LogPointer>& instance();

    float lastUpdateProgress = 0.0f;
    Ref<HostLookup> m_Lookup; ///< Empty unless an answer is overdue.
    std::vector<std::string> m_Addresses;
};

/// The sender that is used unless the game installs its own.
class DefaultLogPointer : public LogPointer
{
};

} // namespace Palomir
