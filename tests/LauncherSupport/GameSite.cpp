/*
 * Sets up the application folder and the loopback server that a launcher test runs against. The
 * constructor builds version "1", finds the updater's bundle and fills `config` and `entry` with
 * defaults. A test may alter both maps before `Deploy` writes the one to disk and serves the
 * other; later changes need another `Deploy`.
 */
#include "LauncherSupport/GameSite.h"

#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Base/Json/Json.h"
#include "Core/Runtime/Crypto/CryptoUtils.h"
#include "Core/Runtime/Reflection/PmrAssemblyGlobals.h"
#include "TestSupport/Images.h"

#include <nlohmann/json.hpp>

namespace TestSupport
{

using namespace Engine;
using namespace Palomir;

GameSite::GameSite(Bytes updater)
{
    // Has to precede `Ship`, which builds into this folder. Serving its parent "Server" is what
    // puts "/Android/" into the request paths.
    settings.outputFolder = folder().PathOf("Server/Android");
    SetUpdater(std::move(updater));
    // Only the key is packed with the application, so the bundles have to come from the server.
    Ship("1", BuiltinContent::KeyOnly);
    folder().Write("Streaming/LauncherBackground.png", MakeRedPng(1, 1));

    // The updater is the only content added so far, so its bundle is the one found.
    for (const std::string& file : Directory::GetFiles(serverFolder()))
    {
        if (file.ends_with(".bundle"))
        {
            m_UpdaterBundlePath = "/Android/" + Path::GetFileName(file);
        }
    }
    server.ServeFolder(folder().PathOf("Server"));
    server.Route(k_LogPointPath, {.body = "noted"});

    config = {{"entryUrl", server.Url(k_EntryPath)}, {"logPointURL", server.Url(k_LogPointPath)}};
    const JsonTree parameters{{"playMode", "HostPlayMode"},
                              {"hostServerIP", server.Url()},
                              {"fallbackHostServerIP", server.Url("/fallback")}};
    // The map holds only strings, so the parameters are JSON text inside a JSON string.
    entry = {{"cdnVersion", "1"}, {"AssetPackageInitializePackageParameters", parameters.dump()}};
}

void GameSite::Deploy()
{
    std::string text;
    for (const auto& [key, value] : config)
    {
        text += Format("{0}:{1}\n", key, value);
    }
    folder().Write("Streaming/AppConfig.json", text);
    server.Route(k_EntryPath, EntryReply());
}

LoopbackServer::Reply GameSite::EntryReply() const
{
    return {.body = JsonTree(entry).dump()};
}

void GameSite::SetUpdater(Bytes code)
{
    // XOR with the same seed undoes itself, so decoding plain code scrambles it.
    CryptoUtils::XORDecode(code, CryptoUtils::k_DefaultCodeSeed);
    Add(Format(PmrAssemblyGlobals::s_UpdaterDllAssetPathFormat, PmrAssemblyGlobals::UpdaterAssemblyName), AsText(code));
}

std::string GameSite::ReadAlteredUpdaterBundle() const
{
    constexpr std::size_t k_EmptyImportSettingsSize = 4;
    std::string bundle = folder().Read("Server" + m_UpdaterBundlePath);
    // In a bundle of 100 bytes this is index 95, just before the 4 trailing bytes.
    bundle[bundle.size() - k_EmptyImportSettingsSize - 1] ^= 1;
    return bundle;
}

} // namespace TestSupport
