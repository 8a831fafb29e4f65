#pragma once

#include "AssetPackage/Operations/DownloaderOperation.h"

namespace Palomir
{

/// The game's view of one download of package content; `AssetPackageInterface::CreateDownloader` makes it. Failures
/// arrive through the error callback. Without a `downloader` every member raises `NullReferenceError`.
class AsyncOperationDownloaderProxy final : public virtual Object
{
public:
    explicit AsyncOperationDownloaderProxy(Ref<DownloaderOperation> operation = nullptr)
        : downloader(std::move(operation))
    {
    }

    int TotalDownloadCount() const { return downloader->totalDownloadCount(); }
    std::int64_t TotalDownloadBytes() const { return downloader->totalDownloadBytes(); }
    /// As last reported.
    int CurrentDownloadCount() const { return downloader->currentDownloadCount(); }
    std::int64_t CurrentDownloadBytes() const { return downloader->currentDownloadBytes(); }

    void BeginDownload() const { downloader->BeginDownload(); }
    void CancelDownload() const { downloader->CancelDownload(); }
    void PauseDownload() const { downloader->PauseDownload(); }
    void ResumeDownload() const { downloader->ResumeDownload(); }

    /// Replaces all four callbacks; any may be empty.
    void SetCallbacks(DownloaderOperation::FinishCallback onFinish, DownloaderOperation::UpdateCallback onUpdate,
                      DownloaderOperation::ErrorCallback onError,
                      DownloaderOperation::FileBeginCallback onFileBegin) const;

    Ref<DownloaderOperation> downloader;
};

/// The entry for downloading content as whole archives. Packages come by the bundle, so it has nothing to fetch.
class PAKDownloader
{
public:
    void StartDownload() {}
};

} // namespace Palomir
