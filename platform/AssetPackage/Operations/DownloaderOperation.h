#pragma once

#include "AssetPackage/Operations/PackageOperation.h"

#include <memory>
#include <vector>

namespace Engine
{

struct BundleInfo;
class PackageManifest;
class PackageStore;
class RemoteFetch;
class WebLane;

struct DownloaderFinishData
{
    std::string packageName;
    bool succeed = false;
};

struct DownloadUpdateData
{
    std::string packageName;
    float progress = 0.0f;
    int totalDownloadCount = 0;
    int currentDownloadCount = 0;
    std::int64_t totalDownloadBytes = 0;
    std::int64_t currentDownloadBytes = 0;
};

struct DownloadErrorData
{
    std::string packageName;
    std::string fileName; ///< The bundle's name.
    std::string errorInfo;
};

struct DownloadFileData
{
    std::string packageName;
    std::string fileName; ///< The bundle's name.
    std::int64_t fileSize = 0;
};

/// Brings bundles into the cache ahead of their use. It knows its totals from the start and does nothing until
/// `BeginDownload`. The first file that fails all its tries fails it; what it has finished by then stays cached, so a
/// new downloader goes on from there.
class DownloaderOperation final : public PackageOperation
{
public:
    using FinishCallback = Action<const DownloaderFinishData&>;
    using UpdateCallback = Action<const DownloadUpdateData&>;
    using ErrorCallback = Action<const DownloadErrorData&>;
    using FileBeginCallback = Action<const DownloadFileData&>;

    /// Made by `ResourcePackage`. Of the bundles, which are the current manifest's, it takes the missing ones.
    DownloaderOperation(Ref<PackageStore> store, const std::vector<const BundleInfo*>& bundles, int downloadingMaxNum,
                        int failedTryAgain);
    ~DownloaderOperation() override;

    int totalDownloadCount() const { return static_cast<int>(m_Bundles.size()); }
    std::int64_t totalDownloadBytes() const { return m_TotalBytes; }
    /// As last reported.
    int currentDownloadCount() const { return m_ReportedCount; }
    std::int64_t currentDownloadBytes() const { return m_ReportedBytes; }

    /// Only the first call does anything.
    void BeginDownload();
    /// No further file is begun; those under way are finished.
    void PauseDownload();
    void ResumeDownload();
    /// Drops the files under way, and fails.
    void CancelDownload();

    /// An error in a callback is logged.
    FinishCallback downloadFinishCallback;       ///< Once, however it ends.
    UpdateCallback downloadUpdateCallback;       ///< In each frame in which a count has changed.
    ErrorCallback downloadErrorCallback;         ///< For the file that failed its last try.
    FileBeginCallback downloadFileBeginCallback; ///< Once per file.

protected:
    StepResult Step() override;
    void OnFinished() override;

private:
    struct FileDownload
    {
        const BundleInfo* bundle = nullptr;
        std::unique_ptr<RemoteFetch> fetch;
        bool isAnnounced = false;
    };

    void SetPaused(bool isPaused);
    void QueueFiles();
    /// Answers whether the file has arrived.
    bool Poll(FileDownload& file);
    void ReportProgress(std::int64_t bytes);

    Ref<PackageStore> m_Store;
    Ref<PackageManifest> m_Manifest; ///< Owns the bundles' records.
    std::vector<const BundleInfo*> m_Bundles;
    int m_MaxAtOnce;
    int m_Retries;
    std::shared_ptr<WebLane> m_Lane;
    std::vector<FileDownload> m_Queued;
    bool m_IsPaused = false;
    bool m_IsStepping = false;

    std::size_t m_NextIndex = 0;
    int m_FinishedCount = 0;
    int m_ReportedCount = 0;
    std::int64_t m_TotalBytes = 0;
    std::int64_t m_FinishedBytes = 0;
    std::int64_t m_ReportedBytes = 0;
};

} // namespace Engine
