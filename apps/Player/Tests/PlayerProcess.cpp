/*
 * Runs the real player as a child process, so that a test can type to it and read what it prints.
 * A pseudo-terminal serves as its keyboard and, for Streams::Screen, as its screen; otherwise its
 * output comes through a pipe. ReadMore gathers the output in m_Output, which WaitFor searches and
 * WaitForExit drains before it collects the exit status.
 */
#include "Player/Tests/PlayerProcess.h"

#include "Base/Errors.h"
#include "TestSupport/BuildProducts.h"

#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace Palomir::Player
{

namespace
{

void Require(bool hasWorked, const char* operation)
{
    if (!hasWorked)
    {
        throw Engine::IOError(std::string(operation) + " failed");
    }
}

pid_t Spawn(std::vector<std::string> arguments, int input, int output)
{
    arguments.insert(arguments.begin(), TestSupport::AppPath("palomir-player"));
    std::vector<char*> argv;
    for (std::string& argument : arguments)
    {
        // These pointers lead into the strings of arguments, which must not change until the spawn
        // is done.
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, output, STDERR_FILENO);
    // Keeps the test's other descriptors, such as the controlling side of the terminal, out of the
    // child.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t id = 0;
    // posix_spawn returns its error number instead of setting errno.
    const int error = posix_spawn(&id, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    Require(error == 0, "posix_spawn");
    return id;
}

} // namespace

PlayerProcess::PlayerProcess(std::vector<std::string> arguments, Streams streams)
{
    int childTerminal = -1;
    int pipeEnds[2] = {};
    Require(openpty(&m_Terminal, &childTerminal, nullptr, nullptr, nullptr) == 0, "openpty");
    Require(pipe(pipeEnds) == 0, "pipe");
    const int nothing = open("/dev/null", O_RDONLY);

    m_Id = Spawn(std::move(arguments), streams == Streams::Unattended ? nothing : childTerminal,
                 streams == Streams::Screen ? childTerminal : pipeEnds[1]);
    // A duplicate, so that the loop below can close both pipe ends and the destructor can close
    // m_OutputFile and m_Terminal separately.
    m_OutputFile = dup(streams == Streams::Screen ? m_Terminal : pipeEnds[0]);
    // The child has its own copies by now. If the writing ends stayed open here, reading would
    // never reach an end after the child exits.
    for (const int file : {childTerminal, pipeEnds[0], pipeEnds[1], nothing})
    {
        close(file);
    }
}

PlayerProcess::~PlayerProcess()
{
    // The id is 0 once WaitForExit has collected the child; the system may then give the old
    // number to another process.
    if (m_Id != 0)
    {
        kill(m_Id, SIGKILL);
        waitpid(m_Id, nullptr, 0);
    }
    close(m_OutputFile);
    close(m_Terminal);
}

bool PlayerProcess::WaitFor(std::string_view text)
{
    while (m_Output.find(text, m_Cursor) == std::string::npos)
    {
        if (!ReadMore())
        {
            return false;
        }
    }
    // The next search starts behind this match, so texts must be awaited in the order in which
    // they are printed. A two-letter match at 4 moves the cursor to 6.
    m_Cursor = m_Output.find(text, m_Cursor) + text.size();
    return true;
}

void PlayerProcess::Type(std::string_view keys) const
{
    // Arrives as keyboard input, except for Streams::Unattended, where the child reads /dev/null.
    // The terminal passes a line on only when its line end is typed.
    Require(write(m_Terminal, keys.data(), keys.size()) == std::ssize(keys), "write");
}

void PlayerProcess::Interrupt() const
{
    kill(m_Id, SIGINT);
}

int PlayerProcess::WaitForExit()
{
    // Reading to the end first keeps the child from blocking on a full pipe or terminal while this
    // waits for it.
    while (ReadMore())
    {
    }
    int status = 0;
    waitpid(std::exchange(m_Id, 0), &status, 0);
    // A child that a signal has ended has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool PlayerProcess::ReadMore()
{
    char buffer[4096];
    // Blocks until there is output. On Linux, a terminal whose other side is closed reports an
    // error rather than an end, so both count as the end.
    const ssize_t count = read(m_OutputFile, buffer, sizeof(buffer));
    if (count > 0)
    {
        m_Output.append(buffer, count);
    }
    return count > 0;
}

} // namespace Palomir::Player
