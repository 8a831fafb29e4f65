#pragma once

#include "Engine/Log/EngineLog.h"

#include <string>
#include <string_view>
#include <vector>

namespace TestSupport
{

/// Records the engine's log for as long as it lives, and keeps it off the console.
class LogCapture
{
public:
    struct Line
    {
        Engine::LogType type;
        std::string message;
    };

    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    const std::vector<Line>& lines() const { return m_Lines; }
    std::vector<std::string> messages() const;
    /// The messages of errors, assertions and exceptions.
    std::vector<std::string> errors() const;

    /// How many lines contain the text.
    int Count(std::string_view part) const;
    bool Contains(std::string_view part) const { return Count(part) > 0; }

    void Clear() { m_Lines.clear(); }

private:
    std::vector<Line> m_Lines;
    Engine::EngineLog::MessageEvent::Listener m_Listener;
    bool m_WroteToConsole;
};

} // namespace TestSupport
