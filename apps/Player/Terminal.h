#pragma once

#include "Engine/Log/EngineLog.h"

#include <cstdio>
#include <optional>

namespace Palomir::Player
{

/// The standard streams as a screen and a keyboard. It takes the engine's log over: plain lines go to the standard
/// output, errors (and warnings, when verbose) to the standard error stream. Nothing here blocks on input.
class Terminal final : public virtual Object
{
public:
    explicit Terminal(bool isVerbose);

    void Print(std::string_view line) const;
    void PrintError(std::string_view line) const;

    /// A bar that stays below all other lines; when the output is no terminal, one line for each change.
    void ShowProgress(int percent, std::string_view text);
    void HideProgress();

    /// The next line of input, if it has arrived.
    std::optional<std::string> ReadLine();
    /// Whether a line may still come: the input is a terminal that has not been closed. A file or a pipe only holds
    /// the answers that it has ready when they are asked for.
    bool isAttended() const { return m_IsAttended; }

private:
    void OnLog(const std::string& message, const std::string& stackTrace, LogType type) const;
    void Write(std::FILE* stream, std::string_view line) const;
    void EraseBar() const;
    void DrawBar() const;

    bool m_IsVerbose;
    bool m_HasScreen;
    bool m_IsAttended;
    std::string m_Progress; ///< As last shown; empty while hidden.
    std::string m_Input;    ///< The part of a line that has been read.
};

} // namespace Palomir::Player
