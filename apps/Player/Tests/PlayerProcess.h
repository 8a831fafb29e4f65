#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace Palomir::Player
{

/// The real palomir-player as a child process, which is killed if it outlives this object. Both of its output streams
/// go to one pipe, or to the terminal.
class PlayerProcess
{
public:
    enum class Streams
    {
        Unattended, ///< No input.
        Keyboard,   ///< The input is a terminal.
        Screen,     ///< So is the output.
    };

    PlayerProcess(std::vector<std::string> arguments, Streams streams);
    PlayerProcess(const PlayerProcess&) = delete;
    PlayerProcess& operator=(const PlayerProcess&) = delete;
    ~PlayerProcess();

    /// Reads until the text appears after the last one that was found; false when the output ends without it.
    [[nodiscard]] bool WaitFor(std::string_view text);
    void Type(std::string_view keys) const;
    void Interrupt() const;
    /// The exit code, or -1 after a signal.
    int WaitForExit();

    const std::string& output() const { return m_Output; }

private:
    bool ReadMore();

    pid_t m_Id = 0;
    int m_Terminal = -1;
    int m_OutputFile = -1;
    std::string m_Output;
    std::size_t m_Cursor = 0;
};

} // namespace Palomir::Player
