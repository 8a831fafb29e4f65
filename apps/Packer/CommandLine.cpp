/*
 * Turns the packer's arguments into one keygen or build run and its outcome into an exit code.
 * RunCommandLine owns the option structs, and the Add functions bind parser options straight to
 * their fields. The work itself happens in the subcommands' callbacks, which run inside the parse
 * call, so whatever MakeKeyPair or BuildVersion raises comes out of that call too.
 */
#include "Packer/CommandLine.h"

#include "Base/Text/Format.h"
#include "Packer/Commands.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>

namespace Palomir::Packer
{
namespace
{

void AddKeygen(CLI::App& app, KeygenOptions& options, std::ostream& output)
{
    CLI::App& command = *app.add_subcommand("keygen", "Make the key pair that signs a game's packages");
    command.add_option("--private-key", options.privateKeyPath, "The file to make; keep it secret")->required();
    command.add_option("--public-key", options.publicKeyPath, "Also write the public key to this file");
    // The parser calls this only after the options have been filled in and checked. It holds
    // references, so the options and the stream must outlive the parse.
    command.callback([&] {
        MakeKeyPair(options);
        output << Format("Made {0}\n", options.privateKeyPath);
    });
}

void AddBuiltinOptions(CLI::App& command, BuildSettings& settings)
{
    CLI::Option* builtin =
        command.add_option("--builtin", settings.builtinFolder,
                           "Also pack the public key and the content into this streaming-assets folder");
    CLI::Option* tags =
        command.add_option("--builtin-tags", settings.builtinTags, "Pack only the bundles with these tags");
    // The delimiter splits "a,b" into two tags, and the function given to each runs once for
    // either of them. Without this option or the next one, builtinContent keeps its default.
    tags->needs(builtin)->delimiter(',')->each(
        [&](const std::string&) { settings.builtinContent = BuiltinContent::Tagged; });
    CLI::Option* keyOnly = command.add_flag_callback(
        "--builtin-key-only", [&] { settings.builtinContent = BuiltinContent::KeyOnly; }, "Pack only the public key");
    // Tags and key-only would set builtinContent to different values, so giving both is a parse
    // error and the build never starts.
    keyOnly->needs(builtin)->excludes(tags);
}

std::string Summarise(const PackageManifest& manifest)
{
    std::size_t assetCount = 0;
    std::int64_t byteCount = 0;
    for (const BundleInfo& bundle : manifest.bundles())
    {
        assetCount += bundle.assets.size();
        byteCount += bundle.size;
    }
    return Format("Built {0} {1}: {2} assets in {3} bundles, {4} bytes\n", manifest.packageName(), manifest.version(),
                  assetCount, manifest.bundles().size(), byteCount);
}

void AddBuild(CLI::App& app, BuildOptions& options, std::ostream& output)
{
    BuildSettings& settings = options.settings;
    CLI::App& command = *app.add_subcommand("build", "Build and sign one version of a package");
    command.add_option("--private-key", options.privateKeyPath, "The file that keygen made")->required();
    command.add_option("--content", settings.contentFolder, "The folder to pack")
        ->required()
        ->check(CLI::ExistingDirectory);
    command.add_option("--version", settings.version, "The version's name")->required();
    command.add_option("--output", settings.outputFolder, "The folder that the server serves")->required();
    command.add_option("--package", settings.packageName, "The package's name")->capture_default_str();
    AddBuiltinOptions(command, settings);
    // The environment variable counts only when the option is not on the command line; when
    // neither is there, the struct's default stays.
    command.add_option("--seed", options.seed, "The seed that scrambles *.dll.bytes; by default the launcher's")
        ->envname("PALOMIR_PACK_SEED");
    command.add_option("--key-prefix", options.keyPrefix, "What stands before the seed; by default the framework's")
        ->envname("PALOMIR_PACK_KEY_PREFIX");
    // BuildVersion returns once the version is built, so the summary is not printed for a failed
    // build.
    command.callback([&] { output << Summarise(*BuildVersion(options)); });
}

} // namespace

int RunCommandLine(std::vector<std::string> arguments, std::ostream& output, std::ostream& errors)
{
    KeygenOptions keygen;
    BuildOptions build;
    CLI::App app("Turns a content folder into a signed package that any static HTTP server can serve.", "palomir-pack");
    // Without this, an empty command line would parse successfully and do nothing.
    app.require_subcommand(1);
    // The callbacks refer to these locals, which must therefore live until the parse has returned.
    AddKeygen(app, keygen, output);
    AddBuild(app, build, output);

    try
    {
        std::ranges::reverse(arguments); // The parser takes them from the back.
        app.parse(arguments);
        return EXIT_SUCCESS;
    }
    catch (const CLI::ParseError& error)
    {
        // Asking for help also arrives here as a ParseError; exit then prints to output and gives
        // 0. This handler must precede the next one, since ParseError is a std::exception itself.
        return app.exit(error, output, errors);
    }
    catch (const std::exception& error)
    {
        errors << Format("palomir-pack: {0}\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Palomir::Packer
