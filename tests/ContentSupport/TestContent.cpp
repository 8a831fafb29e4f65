/*
 * Builds real asset packages in a temporary folder and starts them for tests. The constructor lays
 * out the folders and redirects the application's environment to them. Files then go into the
 * content folder, `Publish` or `Ship` builds a version from what is there, and `Start` initialises
 * a package from it. The shared `settings` tie these steps together, since the package name and
 * folders are read from them at each call.
 */
#include "ContentSupport/TestContent.h"

#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Engine/Application/Application.h"

using namespace Engine;

namespace TestSupport
{
namespace
{

class FixedHosts final : public IRemoteServices
{
public:
    FixedHosts(std::string main, std::string fallback) : m_Main(std::move(main)), m_Fallback(std::move(fallback)) {}

    std::string GetRemoteMainURL(const std::string& fileName) const override { return m_Main + "/" + fileName; }

    std::string GetRemoteFallbackURL(const std::string& fileName) const override
    {
        // Without a fallback the URL stays empty; joining anyway would give "/" and the file name.
        return m_Fallback.empty() ? std::string() : m_Fallback + "/" + fileName;
    }

private:
    std::string m_Main;
    std::string m_Fallback;
};

} // namespace

TestContent::TestContent()
{
    settings.contentFolder = m_Folder.PathOf("Content");
    settings.outputFolder = m_Folder.PathOf("Server");
    Directory::Create(settings.contentFolder);

    // This is a reference to the application's own environment, so the assignments below apply to
    // all code that reads it, not just to this object.
    Environment& environment = Application::environment();
    environment.streamingAssetsPath = m_Folder.PathOf("Streaming");
    environment.persistentDataPath = m_Folder.PathOf("Persistent");
    environment.temporaryCachePath = m_Folder.PathOf("Temporary");
}

void TestContent::Add(std::string_view assetPath, std::string_view text)
{
    m_Folder.Write(Path::Combine("Content", assetPath), text);
}

void TestContent::AddImage(std::string_view assetPath)
{
    static constexpr std::uint8_t k_Png[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x08, 0x00, 0x00, 0x00, 0x00, 0x5A, 0xC3, 0x22, 0xBF, 0x00, 0x00, 0x00,
        0x0E, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0xF8, 0x0F, 0x04, 0x0C, 0x20, 0x02, 0x00, 0x27, 0xE2, 0x07,
        0xF9, 0xCC, 0xF3, 0x2A, 0x4C, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    Add(assetPath, AsText(k_Png));
}

Ref<PackageManifest> TestContent::Publish(std::string version)
{
    // The version stays in `settings` after the build, whereas `Ship` changes only a copy and
    // leaves `settings` as the test set them.
    settings.version = std::move(version);
    return PackageBuilder::Build(settings, m_Key);
}

Ref<PackageManifest> TestContent::Ship(std::string version, BuiltinContent builtin)
{
    BuildSettings shipping = settings;
    shipping.version = std::move(version);
    // Read from the environment at the time of the call, so the files land where the application
    // currently looks for its streaming assets.
    shipping.builtinFolder = Application::environment().streamingAssetsPath;
    shipping.builtinContent = builtin;
    return PackageBuilder::Build(shipping, m_Key);
}

Ref<ResourcePackage> TestContent::Start(PackageParameters parameters) const
{
    // Clears out the package of an earlier start, so that a second call begins with new state
    // under the same name.
    AssetPackages::RemovePackage(settings.packageName);
    Ref<ResourcePackage> package = AssetPackages::CreatePackage(settings.packageName);
    AssetPackages::SetDefaultPackage(package);

    const auto initialization = package->InitializeAsync(std::move(parameters));
    // Blocks until initialisation ends; only then can success be told from failure, and a failure
    // carries the operation's error text into the exception.
    initialization->WaitForCompletion();
    if (!initialization->hasSucceeded())
    {
        throw InvalidOperationError(initialization->error());
    }
    return package;
}

Ref<ResourcePackage> TestContent::StartOffline()
{
    // Relies on the default of packing all bundles with the application, as offline mode has no
    // server to fetch from.
    Ship("1");
    return Start({.playMode = AssetPackagePlayMode::OfflinePlayMode});
}

PackageParameters TestContent::Host(std::string mainUrl, std::string fallbackUrl)
{
    return {.playMode = AssetPackagePlayMode::HostPlayMode,
            .remoteServices = New<FixedHosts>(std::move(mainUrl), std::move(fallbackUrl))};
}

std::string TestContent::cacheFolder() const
{
    return Path::Combine(Application::environment().persistentDataPath, "AssetCache", settings.packageName);
}

} // namespace TestSupport
