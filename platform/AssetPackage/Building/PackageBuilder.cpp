/*
 * Packs a content folder into bundle files, a signed manifest and a version file, and can then
 * copy a selection into the application's built-in folder. Build first checks names and folders,
 * takes the plan from BundlePlan, and writes the bundles, which fills in their sizes and digests.
 * Only then is the manifest made from them. The built-in step copies from the output folder, so it
 * has to come after all of this.
 */
#include "AssetPackage/Building/PackageBuilder.h"

#include "AssetPackage/Building/BundlePlan.h"
#include "AssetPackage/Formats/BundleArchive.h"
#include "AssetPackage/Formats/PackageFiles.h"
#include "AssetPackage/Formats/Sha256.h"
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/IO/FileStream.h"
#include "Base/IO/Path.h"
#include "Base/Json/Json.h"
#include "Base/Text/Format.h"

#include <deque>
#include <set>

namespace Engine
{
namespace
{

void CheckFolders(const BuildSettings& settings)
{
    if (settings.outputFolder.empty())
    {
        throw ArgumentError("No output folder is given.");
    }
    for (const std::string& folder : {settings.outputFolder, settings.builtinFolder})
    {
        // The built-in folder may be empty, which means there is none; the output folder has been
        // checked for that above.
        if (!folder.empty() && Path::IsInside(settings.contentFolder, folder))
        {
            throw ArgumentError(Format("'{0}' lies inside the content folder, and would be packed.", folder));
        }
    }
}

Bytes ReadContent(const BuildSettings& settings, const std::string& assetPath)
{
    Bytes content = File::ReadAllBytes(Path::Combine(settings.contentFolder, assetPath));
    // The hook runs before sizes and digests are taken, so those describe the changed bytes.
    // Import settings do not pass through it.
    if (settings.processFile)
    {
        settings.processFile(assetPath, content);
    }
    return content;
}

Bytes ReadImportSettings(const BuildSettings& settings, const std::string& assetPath)
{
    const std::string path = Path::Combine(settings.contentFolder, assetPath + std::string(BundlePlan::k_ImportSuffix));
    // An asset without such a file gets an empty block.
    return File::Exists(path) ? File::ReadAllBytes(path) : Bytes();
}

Bytes MakeArchive(const BuildSettings& settings, const BundleInfo& bundle)
{
    // A deque leaves its elements where they are when it grows at the end, so earlier entries keep
    // viewing valid bytes. It must outlive the call to Write.
    std::deque<Bytes> files; // What the entries view.
    std::vector<BundleEntry> entries;
    for (const std::string& assetPath : bundle.assets)
    {
        entries.push_back({.path = assetPath,
                           .content = files.emplace_back(ReadContent(settings, assetPath)),
                           .importSettings = files.emplace_back(ReadImportSettings(settings, assetPath))});
    }
    return BundleArchive::Write(entries);
}

void WriteBundle(const BuildSettings& settings, BundleInfo& bundle)
{
    // BundlePlan gives a raw bundle exactly one asset, so the first is the whole file.
    const Bytes file = bundle.isRaw ? ReadContent(settings, bundle.assets.front()) : MakeArchive(settings, bundle);
    bundle.size = std::ssize(file);
    bundle.sha256 = Sha256::Of(file);

    AtomicFile output(Path::Combine(settings.outputFolder, bundle.fileName()));
    output.Write(file);
    output.Commit(false);
}

std::set<std::string> SelectBuiltinFiles(const BuildSettings& settings, const PackageManifest& manifest)
{
    if (settings.builtinContent == BuiltinContent::KeyOnly)
    {
        // With no names selected, WriteBuiltinFolder copies nothing but the key and deletes the
        // package files of earlier builds.
        return {};
    }
    std::set<std::string> names = {PackageFiles::GetVersionName(settings.packageName),
                                   PackageFiles::GetManifestName(settings.packageName, settings.version)};
    const bool takesAll = settings.builtinContent == BuiltinContent::All;
    for (const BundleInfo* bundle : takesAll ? manifest.SelectAll() : manifest.SelectByTags(settings.builtinTags))
    {
        names.insert(bundle->fileName());
    }
    return names;
}

bool IsPackageFile(const std::string& path)
{
    const std::string extension = Path::GetExtension(path);
    return extension == PackageFiles::k_BundleExtension || extension == PackageFiles::k_ManifestExtension ||
           extension == PackageFiles::k_VersionExtension;
}

void WriteBuiltinFolder(const BuildSettings& settings, const PackageManifest& manifest, const PublicKey& key)
{
    const std::string folder = Path::Combine(settings.builtinFolder, settings.packageName);
    Directory::Create(folder);
    File::WriteAllText(Path::Combine(folder, PackageFiles::GetKeyName(settings.packageName)), key.ToPem());

    const std::set<std::string> names = SelectBuiltinFiles(settings, manifest);
    for (const std::string& name : names)
    {
        File::Copy(Path::Combine(settings.outputFolder, name), Path::Combine(folder, name));
    }
    // Removes what an earlier build put here and this one does not select, such as the manifest of
    // the previous version. Files with other extensions stay.
    for (const std::string& path : Directory::GetFiles(folder))
    {
        if (IsPackageFile(path) && !names.contains(Path::GetFileName(path)))
        {
            File::Delete(path);
        }
    }
}

/// Lists the files of every package in the folder, not only of the one that was just built.
void WriteBuiltinList(const std::string& builtinFolder)
{
    std::vector<std::string> names;
    for (const std::string& path : Directory::GetFiles(builtinFolder, SearchOption::AllDirectories))
    {
        if (IsPackageFile(path))
        {
            // Only the file name is kept, so the list does not tell in which package's folder a
            // file lies.
            names.push_back(Path::GetFileName(path));
        }
    }
    File::WriteAllText(Path::Combine(builtinFolder, PackageBuilder::k_BuiltinListName),
                       Json::Write(names, {.indented = true}) + "\n");
}

} // namespace

Ref<PackageManifest> PackageBuilder::Build(const BuildSettings& settings, const SigningKey& key)
{
    // Made before anything is written, so that a bad package name or version throws while the
    // folders are still untouched.
    const std::string manifestName = PackageFiles::GetManifestName(settings.packageName, settings.version);
    CheckFolders(settings);
    ManifestData data = {.packageName = settings.packageName,
                         .version = settings.version,
                         .bundles = BundlePlan::Make(settings.contentFolder)};

    Directory::Create(settings.outputFolder);
    for (BundleInfo& bundle : data.bundles)
    {
        WriteBundle(settings, bundle);
    }
    // The bundles have their sizes and digests by now, and data is given away here; what follows
    // reads the manifest and the settings.
    auto manifest = New<PackageManifest>(std::move(data));
    File::WriteAllBytes(Path::Combine(settings.outputFolder, manifestName), manifest->WriteSigned(key));
    File::WriteAllText(Path::Combine(settings.outputFolder, PackageFiles::GetVersionName(settings.packageName)),
                       settings.version);

    if (!settings.builtinFolder.empty())
    {
        WriteBuiltinFolder(settings, *manifest, key.publicKey());
        WriteBuiltinList(settings.builtinFolder);
    }
    return manifest;
}

} // namespace Engine
