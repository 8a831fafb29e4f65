/*
 * Reads the player's options and passes them to Play, whose result becomes the exit code. Errors
 * in the arguments and exceptions from the run are turned into a message and an exit code here.
 */
#include "Player/Player.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace
{

void AddOptions(CLI::App& app, Palomir::Player::PlayerOptions& options)
{
    app.add_option("--app", options.appFolder, "The application's packed folder, with AppConfig.json")
        ->required()
        ->check(CLI::ExistingDirectory);
    // Not checked for existence, unlike the folder above, because Play makes it when it is
    // missing.
    app.add_option("--data", options.dataFolder, "The writable folder, for downloads, preferences and logs")
        ->required();
    app.add_option("--offline-while", options.offlineFlag, "Report no network for as long as this file exists");
    // The packer reads the same environment variables, so one setting can serve both programs.
    // Without either source the optional stays empty.
    app.add_option("--seed", options.seed, "The seed that the packer was given")->envname("PALOMIR_PACK_SEED");
    app.add_option("--key-prefix", options.keyPrefix, "The key prefix that the packer was given")
        ->envname("PALOMIR_PACK_KEY_PREFIX");
    app.add_flag("-v,--verbose", options.isVerbose, "Also show warnings, which trace the start-up");
    app.footer("Answer a popup with its button's number and Enter; Ctrl-C quits.\n"
               "The exit code is 0 after a clean quit, and 1 when the start-up has failed.");
}

} // namespace

int main(int argc, char** argv)
{
    Palomir::Player::PlayerOptions options;
    CLI::App app("Starts a Palomir game: updates its content, then loads and runs its code.", "palomir-player");
    AddOptions(app, options);
    try
    {
        app.parse(argc, argv);
        return Palomir::Player::Play(options);
    }
    catch (const CLI::ParseError& error)
    {
        // Gives 0 when help was asked for, and a parser error code otherwise.
        return app.exit(error);
    }
    catch (const std::exception& error)
    {
        std::cerr << "palomir-player: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
