#pragma once

#include "Base/Time/DateTime.h"
#include "Core/Runtime/Logging/LogOutPutThread.h"
#include "Core/Runtime/Singletons/Singleton.h"

#include <string>

namespace Palomir
{

/// Copies the engine's log into a time-stamped file, and keeps the log folder from growing without bound.
class PmrFileLog : public Singleton<PmrFileLog>
{
public:
    /// Sets the level and the switch. The first call also makes the `WebRequestLogger` and, if the switch is on, opens
    /// "<path without extension>_<time>.txt"; if it is off then, the run never has a file. Raises `FileNotFoundError`
    /// when the folder is missing.
    static void Initialize(const std::string& path, int logLevel, bool fileLog);

    /// Opens and closes nothing.
    static void UpdateParams(int logLevel, bool fileLog);

    static void InitializeWebRequestLog();

    /// The time as it stands in a file's name: "2026-01-31_09-05-07".
    static std::string ConvertToFileName(const DateTime& dateTime);

    /// Empty until a file is opened.
    static std::string& LogFilePath();

    bool enableFileLog = false;
    int m_PrintLogLevel = LoggerLevel::LOG; ///< The lowest `LoggerLevel` that is written.

private:
    void OpenFile(const std::string& path);
    void RegisterLogCallBack(EngineLog::MessageEvent::Listener callBack);
    void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type);
    void OnApplicationQuit();

    /// The name of this run's file. It also makes room for it.
    static std::string LogFileWithTimeStamp(const std::string& path);

    std::string m_LogFilename;
    bool m_Inited = false;
    EngineLog::MessageEvent::Listener m_CallBack;
    Ref<LogOutPutThread> m_LogFileThread;
};

} // namespace Palomir
