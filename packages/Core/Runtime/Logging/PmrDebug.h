#pragma once

#include "Base/Objects/Ref.h"
#include "Base/Text/Format.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Palomir
{

/// A text that stays on screen between `PmrDebug::AddStaticTextLog` and `RemoveStaticTextLog`. Its owner may change it
/// at any time.
class PmrGUIStaticTextLayout : public virtual Object
{
public:
    int fontSize = 16; ///< At the reference screen height.
    std::string message;
};

/// The log front end: writes typed, time-stamped lines to the engine's log, and shows some of them on screen. Formats
/// are those of `Format`, and raise `FormatError` as it does. Main thread only.
class PmrDebug
{
public:
    /// The message as it is.
    static void Log(const std::string& message);
    static void LogException(const std::exception& exception);

    static void LogWarning(std::string_view message);
    static void TODO(std::string_view message);
    static void LogError(std::string_view message);
    /// The context is the object that an editor's console would select; it is no part of the line.
    static void LogError(std::string_view message, const Ref<Object>& objectContext);
    static void LogError(std::string_view format, std::string_view arg);

    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args)
    {
        WriteWarning(k_WarningType, Format(format, args...));
    }

    template <class... Args>
    static void TODOFormat(std::string_view format, const Args&... args)
    {
        WriteWarning(k_TodoType, Format(format, args...));
    }

    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args)
    {
        WriteError(Format(format, args...));
    }

    /// An error that is also kept for the on-screen list. It stops nothing.
    static void LogFatal(std::string_view message);

    template <class Arg, class... Args>
    static void LogFatal(std::string_view format, const Arg& arg, const Args&... args)
    {
        LogFatal(Format(format, arg, args...));
    }

    /// Lines that are also shown on screen, while `PmrDebugBehaviour::m_DisplayGUI` is on.
    static void LogOnGUI(std::string_view message);
    static void LogOnGUIWarning(std::string_view message);

    static void AddStaticTextLog(const Ref<PmrGUIStaticTextLayout>& layout);
    static void RemoveStaticTextLog(const Ref<PmrGUIStaticTextLayout>& layout);
    /// Hides the static texts.
    static void CloseDebugDisplay();

    /// "[time] prefix type arg0arg1arg2"; `arg2` counts only after an `arg1`.
    static std::string LogPrefix(std::string_view logType, std::string_view logPrefix, std::string_view arg0,
                                 std::optional<std::string_view> arg1 = {}, std::optional<std::string_view> arg2 = {});
    /// "[time] prefix type format".
    static std::string LogFormatPrefix(std::string_view logType, std::string_view logPrefix, std::string_view format);
    /// "type [time] format".
    static std::string LogFormatPrefix(std::string_view logType, std::string_view format);

private:
    static constexpr std::string_view k_WarningType = "[WARNING]";
    static constexpr std::string_view k_TodoType = "[WARNING][TODO]";

    static void WriteWarning(std::string_view logType, std::string_view text);
    static void WriteError(std::string_view text);
};

} // namespace Palomir
