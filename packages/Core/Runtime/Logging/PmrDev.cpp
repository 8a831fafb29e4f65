/*
 * Puts one of two fixed tags and a tab before each message and sends it to the engine's log as
 * info, warning or error. The message is an argument and not the format, so braces in it are plain
 * text.
 */
#include "Core/Runtime/Logging/PmrDev.h"

#include "Engine/Log/EngineLog.h"

namespace Palomir
{

namespace
{

constexpr std::string_view k_DebugFormat = "[DEBUG]\t{0}";
constexpr std::string_view k_DevFormat = "[DEBUG_DEV]\t{0}";

} // namespace

void PmrDev::LogDebug(std::string_view message)
{
    EngineLog::Info(Format(k_DebugFormat, message));
}

void PmrDev::LogWarning(std::string_view message)
{
    EngineLog::Warning(Format(k_DebugFormat, message));
}

void PmrDev::LogDebugError(std::string_view message)
{
    EngineLog::Error(Format(k_DebugFormat, message));
}

void PmrDev::LogDev(std::string_view message)
{
    EngineLog::Info(Format(k_DevFormat, message));
}

void PmrDev::LogError(std::string_view message)
{
    EngineLog::Error(Format(k_DevFormat, message));
}

} // namespace Palomir
