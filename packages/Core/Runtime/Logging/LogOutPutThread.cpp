/*
 * Builds each log entry in one reused buffer and hands it to the file in a single write. `Init`
 * opens the file, `Log` may follow any number of times and `Close` ends it, with
 * `m_LogWriterClosed` carrying that state between them.
 */
#include "Core/Runtime/Logging/LogOutPutThread.h"

#include "Base/Text/Strings.h"

namespace Palomir
{

namespace
{

void AppendRule(std::string& text)
{
    constexpr std::size_t k_RuleLength = 117;
    text.append(k_RuleLength, '-');
    AppendLine(text);
}

} // namespace

void LogOutPutThread::Init(const std::string& logPath)
{
    // Drops the file of an earlier `Init` and sets the closed flag, which stays set should the
    // open below throw.
    Close();
    try
    {
        m_LogWriter.emplace(logPath, FileMode::Create, FileAccess::Write);
        m_LogWriterClosed = false;
    }
    catch (const std::exception& error)
    {
        EngineLog::Error("LogOutPutThread Init Exception:" + EngineLog::Describe(error));
    }
}

void LogOutPutThread::Log(const LogInfo& log)
{
    if (m_LogWriterClosed)
    {
        return;
    }
    m_Text.clear();
    if (LoggerLevel::GetLoggerLevel(log.m_logType) == LoggerLevel::ERROR)
    {
        AppendRule(m_Text);
        AppendLine(m_Text, log.m_logContent);
        AppendLine(m_Text, log.m_logTrack);
        AppendRule(m_Text);
    }
    else
    {
        AppendLine(m_Text, log.m_logContent);
    }
    m_LogWriter->Write(AsBytes(m_Text));
}

void LogOutPutThread::Close()
{
    m_LogWriter.reset();
    m_LogWriterClosed = true;
}

// Assertions and exceptions share the level of errors, so a threshold of 3 keeps all three;
// unlisted types count as `LOG`.
int LoggerLevel::GetLoggerLevel(LogType type)
{
    switch (type)
    {
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception:
        return ERROR;
    case LogType::Warning:
        return WARNNING;
    default:
        return LOG;
    }
}

} // namespace Palomir
