/*
 * Runs a download as one routine that deletes the old file, transfers the new one, checks it if
 * asked, and raises isDone a frame later. The steps pass failures on through error, and a failure
 * skips the steps that depend on it.
 */
#include "Network/Runtime/Web/EngineWebRequestFileDownloader.h"

#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/ScopeExit.h"
#include "Network/Runtime/Web/EngineWebRequestUtils.h"
#include "Network/Runtime/Web/FileCrcThreadManager.h"

namespace Palomir
{

EngineWebRequestFileDownloader::EngineWebRequestFileDownloader(std::string input_url, std::string input_savePath)
    : url(std::move(input_url)), savePath(std::move(input_savePath))
{
}

Routine EngineWebRequestFileDownloader::SendWebRequest()
{
    if (TryDeleteOldFile())
    {
        co_await Transfer();
    }
    // CheckCrc overwrites error, so running it after a failed transfer would lose the first
    // failure.
    if (supportCRC && crc != 0 && error.empty())
    {
        co_await CheckCrc();
    }
    // Failures wait for this frame too, so isDone is never set within the call that starts the
    // routine.
    co_await NextFrame();
    isDone = true;
}

float EngineWebRequestFileDownloader::downloadProgress() const
{
    if (isDone)
    {
        return 1.0f;
    }
    return currentEngineWebRequest ? currentEngineWebRequest->downloadProgress() : 0.0f;
}

bool EngineWebRequestFileDownloader::TryDeleteOldFile()
{
    try
    {
        if (File::Exists(savePath))
        {
            File::Delete(savePath);
        }
        return true;
    }
    catch (const IOError& failure)
    {
        error = failure.what();
        return false;
    }
}

Routine EngineWebRequestFileDownloader::Transfer()
{
    const Ref<WebRequest> request = WebRequest::Download(url, savePath);
    currentEngineWebRequest = request;
    // Runs on every way out, also when the routine is stopped during the await below.
    const ScopeExit release([&] {
        currentEngineWebRequest = nullptr;
        request->Dispose();
    });
    co_await request->Send();

    EngineWebRequestUtils::IsEngineWebRequestFinishOK(request, url, error, /*isTextRequest=*/false, /*logError=*/true);
    // Must follow the call above, which clears or rewrites error and would otherwise wipe out the
    // writer's message.
    if (!request->writerError().empty())
    {
        error = request->writerError();
    }
}

Routine EngineWebRequestFileDownloader::CheckCrc()
{
    const Ref<FileCrcThreadManager> manager = FileCrcThreadManager::Instance();
    const auto request = manager->GetFileCrcRequest(savePath, crc);
    // Also when the routine is stopped: a request that stayed registered would answer for the next file at this path.
    const ScopeExit recycle([&] { manager->RecycleFileCrcRequest(request); });
    co_await request;
    error = request->error();
}

} // namespace Palomir
