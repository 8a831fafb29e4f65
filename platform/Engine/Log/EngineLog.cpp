#include "Engine/Log/EngineLog.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Objects/MainThread.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"

#include <cstdio>

namespace Engine
{

PMR_REFLECT_ENUM(LogType, Error, Assert, Warning, Log, Exception);

namespace
{

bool s_WritesToConsole = true;
bool s_IsTellingListeners = false;

} // namespace

void EngineLog::Write(LogType type, const std::string& message, const std::string& stackTrace)
{
    MainThread::Require("EngineLog");
    // A line that arises while the listeners are being told, such as the failure of the log file's own write, reaches
    // no listener; with the console off, the standard error stream is all that is left to show it.
    if (s_WritesToConsole || s_IsTellingListeners)
    {
        std::fprintf(stderr, "%s%s%s\n", message.c_str(), stackTrace.empty() ? "" : "\n", stackTrace.c_str());
    }
    if (!s_IsTellingListeners)
    {
        s_IsTellingListeners = true;
        RaiseGuarded(onMessage(), message, stackTrace, type);
        s_IsTellingListeners = false;
    }
}

std::string EngineLog::Describe(const std::exception& error)
{
    const auto* ours = dynamic_cast<const Engine::Error*>(&error);
    return Format("{0}: {1}", ours != nullptr ? ours->kind() : "Error", error.what());
}

void EngineLog::CurrentException()
{
    try
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Exception(error);
    }
    catch (...)
    {
        Write(LogType::Exception, "Error: something that is no std::exception was thrown");
    }
}

EngineLog::MessageEvent& EngineLog::onMessage()
{
    MainThread::Require("EngineLog");
    return Immortal<MessageEvent, EngineLog>();
}

bool EngineLog::writesToConsole()
{
    return s_WritesToConsole;
}

void EngineLog::setWritesToConsole(bool writes)
{
    s_WritesToConsole = writes;
}

} // namespace Engine
