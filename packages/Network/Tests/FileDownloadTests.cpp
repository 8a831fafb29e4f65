/*
 * Checks the downloader, its error report and the CRC manager against a local server and a
 * temporary folder. FileDownload starts the routine and steps frames until isDone, then looks at
 * the error, the file and the log. FileCrc asks the manager for requests directly, to see when
 * they are shared, reused and kept apart.
 */
#include "Base/Text/Format.h"
#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Network/Runtime/Web/EngineWebRequestFileDownloader.h"
#include "Network/Runtime/Web/EngineWebRequestUtils.h"
#include "Network/Runtime/Web/FileCrcThreadManager.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/LoopbackServer.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace TestSupport;

namespace Palomir
{

namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* k_Digits = "123456789";
// The standard CRC-32 check value for the text above, 3421780262 in decimal.
constexpr std::int64_t k_DigitsCrc = 0xCBF43926;

class FileDownload : public testing::Test
{
protected:
    FileDownload() { server.Route("/file", {.body = k_Digits}); }

    Ref<EngineWebRequestFileDownloader> MakeDownloader(std::int64_t crc) const
    {
        const auto downloader = New<EngineWebRequestFileDownloader>(server.Url("/file"), path);
        downloader->crc = crc;
        return downloader;
    }

    /// Answers the error.
    std::string Download(std::int64_t crc) const
    {
        const auto downloader = MakeDownloader(crc);
        // Not started yet, so there is neither a request nor a finished state to report progress
        // from.
        EXPECT_EQ(downloader->downloadProgress(), 0.0f);
        RoutineRunner::StartRoutine(downloader->SendWebRequest());
        EXPECT_TRUE(StepUntil([&] { return downloader->isDone; }));
        EXPECT_EQ(downloader->downloadProgress(), 1.0f);
        EXPECT_FALSE(downloader->currentEngineWebRequest);
        return downloader->error;
    }

    LoopbackServer server;
    TemporaryFolder folder;
    std::string path = folder.PathOf("file.bin");
};

TEST_F(FileDownload, WithoutTheSwitchItEndsUncheckedAFrameAfterTheTransfer)
{
    folder.Write("file.bin", "an older and longer file");
    // 1 is not the CRC of the digits, so an empty error at the end shows that no check took place.
    const auto downloader = MakeDownloader(1);
    RoutineRunner::StartRoutine(downloader->SendWebRequest());

    // The request is dropped as soon as the transfer ends, one frame before isDone is raised.
    ASSERT_TRUE(StepUntil([&] { return !downloader->currentEngineWebRequest; }));
    EXPECT_FALSE(downloader->isDone);
    StepFrame();

    EXPECT_TRUE(downloader->isDone);
    EXPECT_EQ(downloader->error, "");
    // The old text was longer than the nine digits, so remains of it would show if the file were
    // overwritten in place.
    EXPECT_EQ(folder.Read("file.bin"), k_Digits);
}

TEST_F(FileDownload, AMismatchIsReportedAndTheFileStays)
{
    EngineWebRequestFileDownloader::supportCRC = true;
    EXPECT_EQ(Download(k_DigitsCrc), "");
    EXPECT_EQ(Download(0), "");
    // The message gives the expected value first and the computed one second.
    EXPECT_EQ(Download(7), Format("[w] {0} crc error 7 != 3421780262", path));
    EXPECT_EQ(folder.Read("file.bin"), k_Digits);

    // More than two of the checker's 4096-byte buffers, so the sum must carry over from read to
    // read and leave out the unused end of the last.
    server.Route("/file", {.body = std::string(10000, 'x')});
    EXPECT_EQ(Download(223716515), "");
}

TEST_F(FileDownload, AFailedRequestIsReportedUncheckedAndLoggedOnlyOnDemand)
{
    const LogCapture log;
    EngineWebRequestFileDownloader::supportCRC = true;
    server.Route("/file", {.status = 503, .body = "busy"});

    const std::string error = Download(k_DigitsCrc);
    // The report survives because a failed transfer skips the check, and its content is empty
    // although the server sent "busy", since a file download is no text request.
    EXPECT_THAT(error, AllOf(StartsWith("[WREQ] url = " + server.Url("/file") + "\n result = ProtocolError\n error = "),
                             EndsWith("\n content = ")));

    EngineWebRequestUtils::enableLogEngineWebRequestError = true;
    Download(k_DigitsCrc);
    // The capture covers both downloads, so a single entry shows that the first, made with logging
    // off, wrote nothing.
    EXPECT_THAT(log.errors(), ElementsAre(error));
}

TEST_F(FileDownload, AFileThatCannotBeWrittenGivesTheWritersError)
{
    // The parent of this path is a regular file, so nothing can be created below it.
    path = folder.Write("file", "") + "/below";
    EXPECT_THAT(Download(0), AllOf(HasSubstr(folder.path()), testing::Not(HasSubstr("[WREQ]"))));
}

TEST_F(FileDownload, AnOldFileThatCannotBeDeletedEndsItWithAnError)
{
    // An entry that Linux lets a process read but not delete, so the routine ends before any
    // transfer starts.
    path = "/proc/self/status";
    EXPECT_THAT(Download(0), HasSubstr(path));
}

TEST_F(FileDownload, StoppingTheRoutineStopsTheTransfer)
{
    // The reply is held back, so the transfer is still running when the routine is stopped.
    server.Route("/file", {.held = true});
    const auto downloader = MakeDownloader(0);
    const RoutineHandle routine = RoutineRunner::StartRoutine(downloader->SendWebRequest());
    // Already set, because the routine runs up to its first wait when started. The copy keeps the
    // request alive after the downloader drops its own.
    const Ref<WebRequest> request = downloader->currentEngineWebRequest;

    RoutineRunner::StopRoutine(routine);

    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(downloader->currentEngineWebRequest);
}

TEST_F(FileDownload, TheReportOfATextRequestShowsTheBody)
{
    server.Route("/file", {.status = 503, .body = "busy"});
    const auto request = WebRequest::Get(server.Url("/file"))->Send();
    request->WaitForCompletion();

    std::string error;
    // The report shows the address given here, not the one that the request was made with.
    EXPECT_FALSE(EngineWebRequestUtils::IsEngineWebRequestFinishOK(request, "shown", error, true, false));
    EXPECT_THAT(error, AllOf(StartsWith("[WREQ] url = shown\n"), EndsWith(" content = busy")));
}

class FileCrc : public testing::Test
{
protected:
    static std::string AwaitError(const Ref<FileCrcThreadManager::FileCrcRequest>& request)
    {
        EXPECT_TRUE(StepUntil([&] { return request->isDone(); }));
        return request->error();
    }

    TemporaryFolder folder;
    std::string path = folder.Write("digits", k_Digits);
    Ref<FileCrcThreadManager> manager = FileCrcThreadManager::Instance();
};

TEST_F(FileCrc, ARequestIsSharedOnlyForTheSamePathAndValue)
{
    const auto request = manager->GetFileCrcRequest(path, k_DigitsCrc);

    EXPECT_EQ(manager->GetFileCrcRequest(path, k_DigitsCrc), request);
    // The same path with another value is a check of its own, so its failure does not reach the
    // first request.
    EXPECT_THAT(AwaitError(manager->GetFileCrcRequest(path, 7)), HasSubstr("crc error 7"));
    EXPECT_THAT(AwaitError(manager->GetFileCrcRequest(path + "-missing", k_DigitsCrc)),
                AllOf(StartsWith("[w]"), HasSubstr("-missing")));
    EXPECT_EQ(AwaitError(request), "");
}

TEST_F(FileCrc, ARequestStartsAfreshOnceItsLastHolderHasRecycledIt)
{
    folder.Write("digits", "damaged");
    const auto request = manager->GetFileCrcRequest(path, k_DigitsCrc);
    // The result is dropped, but the call still counts as a second holder, so two recycles are
    // needed below.
    manager->GetFileCrcRequest(path, k_DigitsCrc);
    const std::string error = AwaitError(request);
    EXPECT_NE(error, "");

    manager->RecycleFileCrcRequest(request);
    // One holder is left, so the result must still be readable.
    EXPECT_EQ(request->error(), error);
    manager->RecycleFileCrcRequest(request);

    folder.Write("digits", k_Digits);
    // The same object comes back from the pool. A result kept from before would still hold the
    // error for the damaged file.
    EXPECT_EQ(manager->GetFileCrcRequest(path, k_DigitsCrc), request);
    EXPECT_EQ(AwaitError(request), "");
}

TEST_F(FileCrc, AnAbandonedCheckCannotAnswerForTheNextOne)
{
    // Four mebibytes, or 1024 full buffers, give the worker enough to do that it is probably still
    // reading when the request is recycled.
    const auto request = manager->GetFileCrcRequest(folder.Write("large", std::string(4 << 20, 'x')), 7);
    manager->RecycleFileCrcRequest(request);

    EXPECT_EQ(manager->GetFileCrcRequest(path, k_DigitsCrc), request);
    // If the new check shared its state with the abandoned one, that one's mismatch with 7 could
    // appear here.
    EXPECT_EQ(AwaitError(request), "");
}

} // namespace

} // namespace Palomir
