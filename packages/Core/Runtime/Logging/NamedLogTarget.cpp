/*
 * Gives every kind of developer line its own format, in which {0} is the target's tag, {1} the key
 * or tag argument and {2} the message. All of them end in one `Write`, which checks the switches
 * before it formats anything.
 */
#include "Core/Runtime/Logging/NamedLogTarget.h"

#include "Base/Reflection/Type.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

void NamedLogTargetUtils::LogInvokeBegin(const INamedLogTarget& target, std::string_view key)
{
    Write(target, "[DEBUG]<DevLog.Invoke.Begin> {0}.{1}() ", key);
}

void NamedLogTargetUtils::LogInvokeEnd(const INamedLogTarget& target, std::string_view key)
{
    Write(target, "[DEBUG]<DevLog.Invoke.End> {0}.{1}()", key);
}

void NamedLogTargetUtils::DevLog(const INamedLogTarget& target, std::string_view tag)
{
    Write(target, "[DEBUG]<DevLog> {0} tag = {1}", tag);
}

void NamedLogTargetUtils::DevLog(const INamedLogTarget& target, std::string_view tag, std::string_view message)
{
    Write(target, "[DEBUG]<DevLog> {0} tag = {1} message = {2}", tag, message);
}

bool NamedLogTargetUtils::IsEnabled(const INamedLogTarget& target)
{
    return forceEnableDebugLog || target.enableDebugLog();
}

void NamedLogTargetUtils::Write(const INamedLogTarget& target, std::string_view format, std::string_view subject,
                                std::string_view message)
{
    if (IsEnabled(target))
    {
        const std::string tag = target.debugLogTag();
        // For a type named "Game.Shop" with an empty tag, `LogInvokeEnd` with the key "Load" gives
        // "[DEBUG]<DevLog.Invoke.End> Game.Shop.Load()".
        EngineLog::Warning(Format(format, tag.empty() ? target.GetType().fullName() : tag, subject, message));
    }
}

} // namespace Palomir
