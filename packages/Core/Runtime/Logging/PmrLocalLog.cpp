#include "Core/Runtime/Logging/PmrLocalLog.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(PmrLocalLog::PrefixMode, None, SQBracketSpace);

PmrLocalLog::PmrLocalLog(std::string prefix, std::string logGroup, PrefixMode prefixMode, bool initEnable)
    : m_InputPrefix(std::move(prefix)), m_InputPrefixMode(prefixMode), m_LogGroup(std::move(logGroup))
{
    setEnabled(initEnable);
}

void PmrLocalLog::setEnabled(bool enabled)
{
    m_Enabled = enabled;
    if (enabled && m_RuntimeLogPrefix.empty())
    {
        if (m_InputPrefixMode == PrefixMode::SQBracketSpace)
        {
            m_InputPrefix = m_LogGroup + " [" + m_InputPrefix + "]";
        }
        m_RuntimeLogPrefix = m_InputPrefix;
    }
}

void PmrLocalLog::Log(std::string_view logType, std::string_view arg0, OptionalText arg1, OptionalText arg2) const
{
    if (m_Enabled)
    {
        EngineLog::Info(PmrDebug::LogPrefix(logType, m_RuntimeLogPrefix, arg0, arg1, arg2));
    }
}

void PmrLocalLog::LogWarning(std::string_view logType, std::string_view arg0, OptionalText arg1,
                             OptionalText arg2) const
{
    if (m_Enabled)
    {
        EngineLog::Warning(PmrDebug::LogPrefix(logType, m_RuntimeLogPrefix, arg0, arg1, arg2));
    }
}

void PmrLocalLog::WriteFormat(LogType channel, std::string_view logType, std::string_view format,
                              std::initializer_list<FormatArgument> args) const
{
    if (m_Enabled)
    {
        EngineLog::Write(channel, PmrDebug::LogFormatPrefix(logType, m_RuntimeLogPrefix, FormatList(format, args)));
    }
}

void PmrLocalLogExtension::LocalLog(const ISupportPmrLocalLog& owner, std::string_view arg0, OptionalText arg1,
                                    OptionalText arg2)
{
    if (owner.enableLocalLog())
    {
        owner.localLog()->Log(k_LogType, arg0, arg1, arg2);
    }
}

void PmrLocalLogExtension::LocalDebug(const ISupportPmrLocalLog& owner, std::string_view arg0, OptionalText arg1,
                                      OptionalText arg2)
{
    if (owner.enableLocalLog())
    {
        owner.localLog()->Log(k_DebugType, arg0, arg1, arg2);
    }
}

void PmrLocalLogExtension::LocalDebug(const ISupportPmrLocalLog& owner, std::string_view format,
                                      std::initializer_list<FormatArgument> args)
{
    if (owner.enableLocalLog())
    {
        owner.localLog()->WriteFormat(LogType::Log, k_DebugType, format, args);
    }
}

} // namespace Palomir
