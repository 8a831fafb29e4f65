#pragma once

#include "AssetPackage/AssetPackages.h"
#include "AssetPackage/Building/PackageBuilder.h"
#include "TestSupport/TemporaryFolder.h"

namespace TestSupport
{

/// Real packages for a test: a content folder, a key pair, a folder for a server, and the application's streaming
/// and writable folders, at which it points the engine's environment.
///
///     TestContent content;
///     content.Add("Assets/Hello.txt", "hello");
///     const auto package = content.StartOffline();
class TestContent
{
public:
    TestContent();

    /// Writes or replaces a file of the content folder.
    void Add(std::string_view assetPath, std::string_view text);
    /// The same for a white PNG image of 4 by 2 pixels.
    void AddImage(std::string_view assetPath);

    /// Builds the content as it is now into `serverFolder()`.
    Engine::Ref<Engine::PackageManifest> Publish(std::string version);
    /// The same, and packs the key and the chosen bundles with the application.
    Engine::Ref<Engine::PackageManifest> Ship(std::string version,
                                              Engine::BuiltinContent builtin = Engine::BuiltinContent::All);

    /// Makes the package anew, as a new run would, makes it the default one and initialises it. Raises if that fails.
    Engine::Ref<Engine::ResourcePackage> Start(Engine::PackageParameters parameters) const;
    /// Ships everything as version "1" and starts offline. An asynchronous load then takes exactly one frame.
    Engine::Ref<Engine::ResourcePackage> StartOffline();

    /// Host-mode parameters for servers whose files lie directly below these addresses.
    static Engine::PackageParameters Host(std::string mainUrl, std::string fallbackUrl = {});

    const TemporaryFolder& folder() const { return m_Folder; }
    const Engine::SigningKey& key() const { return m_Key; }
    const std::string& serverFolder() const { return settings.outputFolder; }
    std::string cacheFolder() const;

    /// What `Publish` and `Ship` start from; a test may change the package's name or the output folder.
    Engine::BuildSettings settings;

private:
    TemporaryFolder m_Folder;
    Engine::SigningKey m_Key = Engine::SigningKey::Generate();
};

} // namespace TestSupport
