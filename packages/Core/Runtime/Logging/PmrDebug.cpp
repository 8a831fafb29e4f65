/*
 * Builds tagged, time-stamped lines for the engine's log and passes some of them on to an
 * on-screen overlay, while a second overlay holds static texts. Both overlays are made on first
 * request and shared by later calls. Once `PmrDebugBehaviour::quitting` is set they are no longer
 * handed out, so callers test for an empty reference. A line meant for the screen is logged first
 * and therefore does not depend on its overlay.
 */
#include "Core/Runtime/Logging/PmrDebug.h"

#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/Logging/PmrDebugBehaviour.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Scenes/Scene.h"

namespace Palomir
{

namespace
{

constexpr std::string_view k_ErrorType = "[ERROR]";

/// Room for the time, its brackets and the blanks, so that a line is allocated once.
constexpr std::size_t k_LineOverhead = 24;

struct Overlays
{
    Ref<PmrDebugBehaviour> s_PmrDebugBehaviour;
    Ref<PmrDebugStaticTextBehaviour> s_StaticMessageBehaviour;
};

/// Empty once the application quits, when no object may be made any more.
template <class T>
Ref<T> GetOverlay(Ref<T>& stored, const char* objectName)
{
    if (PmrDebugBehaviour::quitting)
    {
        return nullptr;
    }
    if (!stored)
    {
        const auto object = SceneObject::Create(objectName);
        // Keeps the host object through scene changes; otherwise the overlay and the lines it has
        // gathered would go with the scene that was loaded when it was first needed.
        Scenes::KeepAcrossLoads(object);
        stored = object->AddComponent<T>();
    }
    return stored;
}

Ref<PmrDebugBehaviour> debugBehaviour()
{
    return GetOverlay(Immortal<Overlays>().s_PmrDebugBehaviour, "[Runtime]PmrDebug");
}

Ref<PmrDebugStaticTextBehaviour> debugStaticTextBehaviour()
{
    return GetOverlay(Immortal<Overlays>().s_StaticMessageBehaviour, "[Runtime]PmrDebugStaticText");
}

// Appends straight to the caller's line, so the time needs no string of its own.
void AppendTime(std::string& line)
{
    line += '[';
    FormatArgument(Time::realtimeSinceStartup()).AppendTo(line);
    line += "] ";
}

void WriteOnGUI(LogType channel, std::string_view message)
{
    // One string serves both log and screen, so the two copies carry the same time. The tag is the
    // same for warnings; only `channel` sets them apart.
    const std::string line = PmrDebug::LogPrefix("[LOG]", "[OnGUI]", message);
    EngineLog::Write(channel, line);
    if (const auto overlay = debugBehaviour())
    {
        overlay->LogOnGUI(line);
    }
}

} // namespace

void PmrDebug::Log(const std::string& message)
{
    EngineLog::Info(message);
}

void PmrDebug::LogException(const std::exception& exception)
{
    EngineLog::Exception(exception);
}

void PmrDebug::LogWarning(std::string_view message)
{
    EngineLog::Warning(LogPrefix(k_WarningType, "", message));
}

void PmrDebug::TODO(std::string_view message)
{
    EngineLog::Warning(LogPrefix(k_TodoType, "", message));
}

void PmrDebug::LogError(std::string_view message)
{
    EngineLog::Error(LogPrefix(k_ErrorType, "", message));
}

void PmrDebug::LogError(std::string_view message, const Ref<Object>& /*objectContext*/)
{
    LogError(message);
}

// Goes through the formatting path, so the type stands before the time here, while the
// one-argument overload puts it after.
void PmrDebug::LogError(std::string_view format, std::string_view arg)
{
    LogErrorFormat(format, arg);
}

void PmrDebug::LogFatal(std::string_view message)
{
    // At 2.5 seconds the message "disk full" becomes "[2.5] [FATAL] [ERROR] disk full".
    const std::string line = LogPrefix(k_ErrorType, "[FATAL]", message);
    EngineLog::Error(line);
    if (const auto overlay = debugBehaviour())
    {
        overlay->LogFatal(line);
    }
}

void PmrDebug::LogOnGUI(std::string_view message)
{
    WriteOnGUI(LogType::Log, message);
}

void PmrDebug::LogOnGUIWarning(std::string_view message)
{
    WriteOnGUI(LogType::Warning, message);
}

void PmrDebug::AddStaticTextLog(const Ref<PmrGUIStaticTextLayout>& layout)
{
    if (const auto overlay = debugStaticTextBehaviour())
    {
        overlay->Add(layout);
    }
}

void PmrDebug::RemoveStaticTextLog(const Ref<PmrGUIStaticTextLayout>& layout)
{
    if (const auto overlay = debugStaticTextBehaviour())
    {
        overlay->Remove(layout);
    }
}

// Asking for the overlay creates it if need be, so a call made before the first text also hides
// texts added later.
void PmrDebug::CloseDebugDisplay()
{
    if (const auto overlay = debugStaticTextBehaviour())
    {
        overlay->m_DisplayGUI = false;
    }
}

// The blank after the prefix is written even when the prefix is empty, while an empty type takes
// its blank with it. `LogWarning("low")` at 2.5 seconds thus gives "[2.5]  [WARNING] low", with
// two blanks after the time.
std::string PmrDebug::LogPrefix(std::string_view logType, std::string_view logPrefix, std::string_view arg0,
                                std::optional<std::string_view> arg1, std::optional<std::string_view> arg2)
{
    std::string line;
    // Counts only the first argument; a line with `arg1` or `arg2` may have to grow once more.
    line.reserve(k_LineOverhead + logType.size() + logPrefix.size() + arg0.size());
    AppendTime(line);
    line.append(logPrefix).append(" ");
    if (!logType.empty())
    {
        line.append(logType).append(" ");
    }
    line.append(arg0);
    if (arg1)
    {
        line.append(*arg1).append(arg2.value_or(""));
    }
    return line;
}

std::string PmrDebug::LogFormatPrefix(std::string_view logType, std::string_view logPrefix, std::string_view format)
{
    return LogPrefix(logType, logPrefix, format);
}

// Used by the `...Format` methods: "low" as a warning at 2.5 seconds gives "[WARNING] [2.5] low".
std::string PmrDebug::LogFormatPrefix(std::string_view logType, std::string_view format)
{
    std::string line;
    line.reserve(k_LineOverhead + logType.size() + format.size());
    line.append(logType).append(" ");
    AppendTime(line);
    line.append(format);
    return line;
}

void PmrDebug::WriteWarning(std::string_view logType, std::string_view text)
{
    EngineLog::Warning(LogFormatPrefix(logType, text));
}

void PmrDebug::WriteError(std::string_view text)
{
    EngineLog::Error(LogFormatPrefix(k_ErrorType, text));
}

} // namespace Palomir
