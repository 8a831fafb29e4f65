/*
 * Reads whole data files synchronously, either through an archive from a named group or as raw
 * files of the default package.
 */
#include "AssetPackageSupport/Runtime/Archives/AssetPackageDataFileLoader.h"

#include "AssetPackage/AssetPackages.h"
#include "AssetPackageSupport/Runtime/Archives/AssetPackageFileArchiveManager.h"
#include "Base/Errors.h"
#include "Base/ScopeExit.h"
#include "Core/Runtime/Disposal/DisposeQueues.h"

namespace Palomir
{

Bytes AssetPackageDataFileLoader::ReadAllBytes(const std::string& assetPath)
{
    return OpenArchive(assetPath)->bytes();
}

std::string AssetPackageDataFileLoader::ReadAllText(const std::string& assetPath)
{
    return OpenArchive(assetPath)->text();
}

Ref<IPmrFileArchive> AssetPackageDataFileLoader::OpenArchive(const std::string& assetPath) const
{
    Ref<IPmrFileArchive> archive = AssetPackageFileArchiveManager::GetFileArchive(m_ArchiveName, assetPath);
    // Disposal is queued rather than immediate, because the callers read the archive after this
    // returns. Disposing of it here would leave them nothing to read.
    PmrDelayDisposeQueue::AddDisposable(archive);
    return archive;
}

Bytes AssetPackageDataRawFileLoader::ReadAllBytes(const std::string& assetPath)
{
    const Ref<RawFileHandle> handle = AssetPackages::defaultPackage()->LoadRawFileSync(assetPath);
    // Runs on the failure path too, and on success only after the returned bytes have been made.
    const ScopeExit release([&] { handle->Release(); });
    if (!handle->hasSucceeded())
    {
        throw FileNotFoundError(assetPath);
    }
    return handle->GetRawFileData();
}

std::string AssetPackageDataRawFileLoader::ReadAllText(const std::string& assetPath)
{
    return DecodeTextFile(ReadAllBytes(assetPath));
}

} // namespace Palomir
