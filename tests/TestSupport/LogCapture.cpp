/*
 * Subscribes to the engine's log event on construction and unsubscribes on destruction, keeping
 * messages with their types in order of arrival, and the queries filter that one list.
 */
#include "TestSupport/LogCapture.h"

#include <algorithm>

namespace TestSupport
{

using namespace Engine;

// The listener captures `this`, so the object must stay where it is. The console setting is read
// before it is switched off.
LogCapture::LogCapture()
    : m_Listener(
          [this](const std::string& message, const std::string&, LogType type) { m_Lines.push_back({type, message}); }),
      m_WroteToConsole(EngineLog::writesToConsole())
{
    EngineLog::onMessage() += m_Listener;
    EngineLog::setWritesToConsole(false);
}

LogCapture::~LogCapture()
{
    EngineLog::onMessage() -= m_Listener;
    EngineLog::setWritesToConsole(m_WroteToConsole);
}

std::vector<std::string> LogCapture::messages() const
{
    std::vector<std::string> all;
    for (const Line& line : m_Lines)
    {
        all.push_back(line.message);
    }
    return all;
}

std::vector<std::string> LogCapture::errors() const
{
    std::vector<std::string> all;
    for (const Line& line : m_Lines)
    {
        if (line.type != LogType::Log && line.type != LogType::Warning)
        {
            all.push_back(line.message);
        }
    }
    return all;
}

// A line counts once however often it contains the text, and an empty text matches every line.
int LogCapture::Count(std::string_view part) const
{
    return static_cast<int>(
        std::ranges::count_if(m_Lines, [&](const Line& line) { return line.message.find(part) != std::string::npos; }));
}

} // namespace TestSupport
