/*
 * Moves the callbacks straight onto the wrapped downloader; the proxy stores none itself, which is
 * why setting them can be const.
 */
#include "AssetPackageSupport/Runtime/Operations/AsyncOperationDownloaderProxy.h"

namespace Palomir
{

void AsyncOperationDownloaderProxy::SetCallbacks(DownloaderOperation::FinishCallback onFinish,
                                                 DownloaderOperation::UpdateCallback onUpdate,
                                                 DownloaderOperation::ErrorCallback onError,
                                                 DownloaderOperation::FileBeginCallback onFileBegin) const
{
    // An empty argument overwrites as well, so it clears a callback that was set earlier.
    downloader->downloadFinishCallback = std::move(onFinish);
    downloader->downloadUpdateCallback = std::move(onUpdate);
    downloader->downloadErrorCallback = std::move(onError);
    downloader->downloadFileBeginCallback = std::move(onFileBegin);
}

} // namespace Palomir
