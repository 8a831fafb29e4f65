#pragma once

#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Log/EngineLog.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Palomir
{

/// A logger with a prefix and a switch, owned by one system so that its lines can be turned on and off together. The
/// `logType` of each operation is the line's type text, such as "[LOG]". While it is off nothing is even formatted.
class PmrLocalLog : public virtual Object
{
public:
    enum class PrefixMode
    {
        None = 0,           ///< "prefix"
        SQBracketSpace = 1, ///< "group [prefix]"
    };

    using OptionalText = std::optional<std::string_view>;

    PmrLocalLog(std::string prefix, std::string logGroup, PrefixMode prefixMode, bool initEnable);

    bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled);

    /// The texts are joined as `PmrDebug::LogPrefix` joins them.
    void Log(std::string_view logType, std::string_view arg0 = {}, OptionalText arg1 = {},
             OptionalText arg2 = {}) const;
    void LogWarning(std::string_view logType, std::string_view arg0 = {}, OptionalText arg1 = {},
                    OptionalText arg2 = {}) const;

    template <class... Args>
    void LogFormat(std::string_view logType, std::string_view format, const Args&... args) const
    {
        WriteFormat(LogType::Log, logType, format, {FormatArgument(args)...});
    }

    template <class... Args>
    void LogWarningFormat(std::string_view logType, std::string_view format, const Args&... args) const
    {
        WriteFormat(LogType::Warning, logType, format, {FormatArgument(args)...});
    }

    template <class... Args>
    void LogEditorWarningFormat(std::string_view logType, std::string_view format, const Args&... args) const
    {
        LogWarningFormat(logType, format, args...);
    }

private:
    friend class PmrLocalLogExtension;

    void WriteFormat(LogType channel, std::string_view logType, std::string_view format,
                     std::initializer_list<FormatArgument> args) const;

    std::string m_InputPrefix;
    PrefixMode m_InputPrefixMode;
    bool m_Enabled = false;
    std::string m_RuntimeLogPrefix; ///< Built when the log is first enabled.
    std::string m_LogGroup;
};

/// An object that logs through a `PmrLocalLog`, with a switch of its own in front of the log's.
class ISupportPmrLocalLog : public virtual Object
{
public:
    virtual Ref<PmrLocalLog> localLog() const = 0;
    virtual bool enableLocalLog() const = 0;
    virtual void setEnableLocalLog(bool enable) = 0;
};

/// Writes the "[LOG]" and "[DEBUG]" lines of an `ISupportPmrLocalLog`.
class PmrLocalLogExtension
{
public:
    using OptionalText = PmrLocalLog::OptionalText;

    static void LocalLog(const ISupportPmrLocalLog& owner, std::string_view arg0, OptionalText arg1 = {},
                         OptionalText arg2 = {});

    template <class... Args>
    static void LocalLogFormat(const ISupportPmrLocalLog& owner, std::string_view format, const Args&... args)
    {
        if (owner.enableLocalLog())
        {
            owner.localLog()->LogFormat(k_LogType, format, args...);
        }
    }

    static void LocalDebug(const ISupportPmrLocalLog& owner, std::string_view arg0, OptionalText arg1 = {},
                           OptionalText arg2 = {});

    /// Braces tell a format's arguments from texts to join: `LocalDebug(*this, "{0} of {1}", {done, total})`.
    static void LocalDebug(const ISupportPmrLocalLog& owner, std::string_view format,
                           std::initializer_list<FormatArgument> args);

private:
    static constexpr std::string_view k_LogType = "[LOG]";
    static constexpr std::string_view k_DebugType = "[DEBUG]";
};

} // namespace Palomir
