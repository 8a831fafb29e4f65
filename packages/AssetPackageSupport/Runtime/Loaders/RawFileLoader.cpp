/*
 * Copies a finished file's path and content out of its handle, disposes of the handle and passes
 * the copies to one callback.
 */
#include "AssetPackageSupport/Runtime/Loaders/RawFileLoader.h"

namespace Palomir
{

Ref<RawFileHandle> RawFileLoader::StartLoad(ResourcePackage& package, const std::string& assetPath)
{
    return package.LoadRawFileAsync(assetPath);
}

void RawFileLoader::Deliver(const Ref<RawFileHandle>& handle)
{
    const std::string filePath = handle->GetRawFilePath();
    const std::string path = filePath.empty() ? handle->assetPath() : filePath;
    const Bytes bytes = handle->GetRawFileData();
    // Comes before the callback, which may start another load here; disposing afterwards would
    // give up that new load.
    DisposeAndClear(m_LoadingHandle);

    if (onTextLoaded)
    {
        onTextLoaded(path, DecodeTextFile(bytes));
    }
    else
    {
        onBinaryLoaded(path, bytes);
    }
}

void RawFileLoader::ClearCallbacks()
{
    onBinaryLoaded = nullptr;
    onTextLoaded = nullptr;
}

} // namespace Palomir
