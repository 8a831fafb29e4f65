#pragma once

#include <optional>
#include <string>

namespace Palomir::Player
{

/// What the command line says.
struct PlayerOptions
{
    std::string appFolder;           ///< The read-only files packed with the application.
    std::string dataFolder;          ///< Writable; made when missing.
    std::string offlineFlag;         ///< The device is offline while this file exists. Empty for always online.
    std::optional<std::string> seed; ///< These two are as given to the packer; none for the defaults.
    std::optional<std::string> keyPrefix;
    bool isVerbose = false;
};

/// Hosts the engine and the launcher scene in real time until the application quits, and gives the exit code. Once in
/// a process. Raises `IOError` when the data folder cannot be made.
int Play(const PlayerOptions& options);

} // namespace Palomir::Player
