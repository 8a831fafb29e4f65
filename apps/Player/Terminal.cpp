/*
 * Shares the standard streams between log lines, messages and a progress bar on the bottom line.
 * Write, which the printing methods go through, erases the bar, writes its line and draws the bar
 * again from m_Progress. Input is gathered byte by byte in m_Input until a line is complete. When
 * the output is no terminal, erasing and drawing do nothing.
 */
#include "Player/Terminal.h"

#include "Base/Text/Format.h"

#include <poll.h>
#include <unistd.h>

namespace Palomir::Player
{

namespace
{

constexpr int k_BarWidth = 25;
// Returns to the first column and erases to the end of the line.
constexpr const char* k_EraseLine = "\r\033[K";

bool IsInputReady()
{
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    // A timeout of 0 makes this return at once. A closed input counts as ready as well, so that
    // ReadLine gets to see its end.
    return poll(&input, 1, 0) > 0;
}

std::string FormatBar(int percent)
{
    // Rounds down: 50 percent gives 50 * 25 / 100 = 12 filled and 13 empty places. The percentage
    // must lie between 0 and 100, or one of the lengths turns negative.
    const int filled = percent * k_BarWidth / 100;
    return std::string(filled, '#') + std::string(k_BarWidth - filled, '-');
}

} // namespace

Terminal::Terminal(bool isVerbose)
    : m_IsVerbose(isVerbose), m_HasScreen(isatty(STDOUT_FILENO) != 0), m_IsAttended(isatty(STDIN_FILENO) != 0)
{
    // Otherwise the engine would write each message to the console as well.
    EngineLog::setWritesToConsole(false);
    EngineLog::onMessage() += Bind(this, &Terminal::OnLog);
}

void Terminal::Print(std::string_view line) const
{
    Write(stdout, line);
}

void Terminal::PrintError(std::string_view line) const
{
    Write(stderr, line);
}

void Terminal::ShowProgress(int percent, std::string_view text)
{
    std::string progress = m_HasScreen ? Format("[{0}] {1,3}% {2}", FormatBar(percent), percent, text)
                                       : Format("[{0,3}%] {1}", percent, text);
    // Callers may repeat the same progress each frame; only a change is shown.
    if (progress == m_Progress)
    {
        return;
    }
    m_Progress = std::move(progress);
    if (m_HasScreen)
    {
        EraseBar();
        DrawBar();
    }
    else
    {
        Print(m_Progress);
    }
}

void Terminal::HideProgress()
{
    // Must come before the clearing, because EraseBar does nothing once m_Progress is empty.
    EraseBar();
    m_Progress.clear();
}

std::optional<std::string> Terminal::ReadLine()
{
    while (IsInputReady())
    {
        char next = 0;
        // Reads a single byte so that input after the line end stays in the descriptor, where the
        // next poll can see it.
        if (read(STDIN_FILENO, &next, 1) != 1)
        {
            // At the end of input or on an error, an unfinished last line is still handed out
            // once; after that there is nothing.
            m_IsAttended = false;
            return m_Input.empty() ? std::nullopt : std::optional(std::exchange(m_Input, {}));
        }
        if (next == '\n')
        {
            return std::exchange(m_Input, {});
        }
        m_Input += next;
    }
    return std::nullopt;
}

void Terminal::OnLog(const std::string& message, const std::string& /*stackTrace*/, LogType type) const
{
    if (type == LogType::Log)
    {
        Print(message);
    }
    else if (type != LogType::Warning || m_IsVerbose)
    {
        PrintError(message);
    }
}

void Terminal::Write(std::FILE* stream, std::string_view line) const
{
    // The bar has no line end, so without this the line would be appended to it. The flush inside
    // also matters when the line goes to the other stream.
    EraseBar();
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
    DrawBar();
}

void Terminal::EraseBar() const
{
    if (m_HasScreen && !m_Progress.empty())
    {
        std::fputs(k_EraseLine, stdout);
        std::fflush(stdout);
    }
}

void Terminal::DrawBar() const
{
    if (m_HasScreen)
    {
        std::fputs(m_Progress.c_str(), stdout);
        std::fflush(stdout);
    }
}

} // namespace Palomir::Player
