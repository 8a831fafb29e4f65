#pragma once

#include "Base/Callbacks/Event.h"

#include <exception>
#include <string>

namespace Engine
{

enum class LogType
{
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

/// The engine's log: every line goes to the console and to the listeners of `onMessage`. Main thread only: the
/// sanitizer builds end the process when another thread writes to it.
class EngineLog
{
public:
    /// Receives the message, its stack trace (empty unless the writer gave one) and its type.
    using MessageEvent = Event<const std::string&, const std::string&, LogType>;

    static void Info(const std::string& message) { Write(LogType::Log, message); }
    static void Warning(const std::string& message) { Write(LogType::Warning, message); }
    static void Error(const std::string& message) { Write(LogType::Error, message); }
    static void Assert(const std::string& message) { Write(LogType::Assert, message); }
    static void Exception(const std::exception& error) { Write(LogType::Exception, Describe(error)); }

    static void Write(LogType type, const std::string& message, const std::string& stackTrace = {});

    /// The error's kind and message: "KeyError: ...".
    static std::string Describe(const std::exception& error);

    /// Logs the error being handled, whatever its class. Only inside a `catch`.
    static void CurrentException();

    /// A line that a listener writes while it is being told goes to the standard error stream only, even with the
    /// console off, since no listener will hear it.
    static MessageEvent& onMessage();

    /// Whether lines also go to the standard error stream; on by default.
    static bool writesToConsole();
    static void setWritesToConsole(bool writes);
};

/// Runs the callable; an error is logged as an exception and the caller goes on. Answers whether it finished.
template <class F>
bool Guard(F&& function)
{
    try
    {
        function();
        return true;
    }
    catch (...)
    {
        EngineLog::CurrentException();
        return false;
    }
}

/// Raises the event with each listener in a guard of its own.
template <class... Parameters, class... Args>
void RaiseGuarded(const Event<Parameters...>& event, const Args&... args)
{
    for (const auto& listener : event.listeners())
    {
        Guard([&] { listener(args...); });
    }
}

} // namespace Engine
