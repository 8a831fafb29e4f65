#pragma once

#include "Base/IO/FileStream.h"
#include "Engine/Log/EngineLog.h"

#include <optional>
#include <string>
#include <string_view>

namespace Palomir
{

/// Writes log lines to one file. Despite its name it works on the calling thread: a line has reached the operating
/// system when `Log` returns, so it survives a crash.
class LogOutPutThread : public virtual Object
{
public:
    static constexpr std::string_view LogPath = "Log";
    static constexpr std::string_view expandName = "txt";

    /// A view of one line, for the length of a `Log` call.
    struct LogInfo
    {
        std::string_view m_logContent;
        std::string_view m_logTrack; ///< The stack trace.
        LogType m_logType = LogType::Log;
    };

    /// Creates or empties the file. A failure is logged, and leaves the writer closed.
    void Init(const std::string& logPath);

    /// An error, assertion or exception is written with its stack trace between two rules. Does nothing while closed.
    void Log(const LogInfo& log);

    void Close();

private:
    std::optional<FileStream> m_LogWriter;
    bool m_LogWriterClosed = true;
    std::string m_Text; ///< Reused, so that a line is one write and no allocation.
};

/// The levels by which `PmrFileLog` filters.
struct LoggerLevel
{
    static constexpr int LOG = 1;
    static constexpr int WARNNING = 2;
    static constexpr int ERROR = 3;

    static int GetLoggerLevel(LogType type);
};

} // namespace Palomir
