/*
 * Downloads the bundles that have no local copy, a limited number at once, and reports through
 * callbacks. The constructor picks the files and fixes the total size; after BeginDownload, each
 * step refills the queue, polls the fetches in it and reports the sum. Callbacks run in the middle
 * of a step and may cancel the download, so the step checks again whether it is done before it
 * puts the queue back.
 */
#include "AssetPackage/Operations/DownloaderOperation.h"

#include "AssetPackage/Operations/OperationQueue.h"
#include "AssetPackage/Storage/PackageStore.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Web/WebLane.h"

#include <algorithm>

namespace Engine
{
namespace
{

constexpr int k_MostAtOnce = 64;
/// How many files wait in the lane, so that the network thread never has to wait for a frame to get the next one.
constexpr std::size_t k_QueueLength = 256;

template <class Data>
void Report(const Action<const Data&>& callback, const Data& data)
{
    if (callback)
    {
        Guard([&] { callback(data); });
    }
}

} // namespace

// A limit of 0 becomes 1, and one of 100 becomes 64. The bundles are kept as plain pointers and
// must outlive the downloader.
DownloaderOperation::DownloaderOperation(Ref<PackageStore> store, const std::vector<const BundleInfo*>& bundles,
                                         int downloadingMaxNum, int failedTryAgain)
    : m_Store(std::move(store)),
      m_Manifest(m_Store->manifest()),
      m_MaxAtOnce(std::clamp(downloadingMaxNum, 1, k_MostAtOnce)),
      m_Retries(failedTryAgain),
      m_Lane(std::make_shared<WebLane>(m_MaxAtOnce))
{
    HashSet<std::string> digests; // Raw bundles with equal content share one file.
    for (const BundleInfo* bundle : bundles)
    {
        // Two bundles with the same digest count once, in the number of files and in the bytes. If
        // the store cannot download, the list stays empty.
        if (m_Store->canDownload() && digests.Add(bundle->sha256) && m_Store->FindLocalCopies(*bundle).empty())
        {
            m_Bundles.push_back(bundle);
            m_TotalBytes += bundle->size;
        }
    }
}

DownloaderOperation::~DownloaderOperation() = default;

void DownloaderOperation::BeginDownload()
{
    // Passes only before the first start, so a second call does nothing and a cancelled download
    // cannot be begun again.
    if (status() == OperationStatus::None)
    {
        OperationQueue::Instance().Start(Ref(this), m_Store.Get());
    }
}

void DownloaderOperation::PauseDownload()
{
    SetPaused(true);
}

void DownloaderOperation::ResumeDownload()
{
    SetPaused(false);
}

void DownloaderOperation::CancelDownload()
{
    Fail("The download was cancelled.");
}

void DownloaderOperation::SetPaused(bool isPaused)
{
    m_IsPaused = isPaused;
    m_Lane->setWidth(isPaused ? 0 : m_MaxAtOnce);
}

PackageOperation::StepResult DownloaderOperation::Step()
{
    // A callback may cause another step while the queue is taken out; that step would find it
    // empty and fill it anew.
    if (m_IsStepping)
    {
        return StepResult::Yield;
    }
    QueueFiles();

    // The files are taken out for the walk, since a callback may cancel the download and with it drop the queue.
    std::vector<FileDownload> files = std::exchange(m_Queued, {});
    std::int64_t partialBytes = 0;
    m_IsStepping = true;
    std::erase_if(files, [&](FileDownload& file) {
        // Once a callback has cancelled or a file has failed, the rest are no longer polled.
        const bool hasArrived = !isDone() && Poll(file);
        // A file that has arrived adds nothing here, as Poll has already counted its full size.
        // The others are capped: 120 bytes fetched for a bundle of 100 count as 100.
        partialBytes += hasArrived ? 0 : std::min(file.fetch->downloadedBytes(), file.bundle->size);
        return hasArrived;
    });
    m_IsStepping = false;
    if (isDone())
    {
        return StepResult::Yield;
    }
    m_Queued = std::move(files);

    ReportProgress(m_FinishedBytes + partialBytes);
    if (m_FinishedCount == totalDownloadCount())
    {
        Succeed();
    }
    return isBlocking() && !m_IsPaused ? StepResult::Continue : StepResult::Yield;
}

void DownloaderOperation::QueueFiles()
{
    while (m_NextIndex < m_Bundles.size() && m_Queued.size() < k_QueueLength)
    {
        const BundleInfo* bundle = m_Bundles[m_NextIndex++];
        RemoteFetch::Plan plan = m_Store->PlanDownload(*bundle, m_Retries);
        // All fetches share one lane, so its width limits them together and pausing reaches every
        // one.
        plan.lane = m_Lane;
        m_Queued.push_back({bundle, std::make_unique<RemoteFetch>(std::move(plan))});
    }
}

bool DownloaderOperation::Poll(FileDownload& file)
{
    // Read before polling, so a file that starts during this call is announced at the next one,
    // unless it has ended already. Either way the announcement precedes its error.
    const bool hadStarted = file.fetch->hasStarted();
    const bool hasEnded = file.fetch->Poll(isBlocking() && !m_IsPaused);
    if ((hadStarted || hasEnded) && !std::exchange(file.isAnnounced, true))
    {
        Report(downloadFileBeginCallback, {m_Store->packageName(), file.bundle->name, file.bundle->size});
    }
    if (!hasEnded)
    {
        return false;
    }

    if (const std::string& problem = file.fetch->error(); !problem.empty())
    {
        // Reported before Fail, because finishing clears the callbacks. One failed file ends the
        // whole download.
        Report(downloadErrorCallback, {m_Store->packageName(), file.bundle->name, problem});
        Fail(Format("Could not download '{0}': {1}", file.bundle->name, problem));
        return false;
    }
    ++m_FinishedCount;
    m_FinishedBytes += file.bundle->size;
    return true;
}

void DownloaderOperation::ReportProgress(std::int64_t bytes)
{
    // The count is compared as well: a file of 100 bytes that was already reported in full as
    // partial leaves the sum unchanged when it arrives.
    if (bytes == m_ReportedBytes && m_FinishedCount == m_ReportedCount)
    {
        return;
    }
    m_ReportedBytes = bytes;
    m_ReportedCount = m_FinishedCount;
    setProgress(m_TotalBytes > 0 ? static_cast<float>(bytes) / static_cast<float>(m_TotalBytes) : 1.0f);
    Report(downloadUpdateCallback,
           {m_Store->packageName(), progress(), totalDownloadCount(), m_ReportedCount, m_TotalBytes, bytes});
}

void DownloaderOperation::OnFinished()
{
    m_Queued.clear();
    Report(downloadFinishCallback, {m_Store->packageName(), hasSucceeded()});

    // They often hold the downloader's owner.
    downloadFinishCallback = nullptr;
    downloadUpdateCallback = nullptr;
    downloadErrorCallback = nullptr;
    downloadFileBeginCallback = nullptr;
}

} // namespace Engine
