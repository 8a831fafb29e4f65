/*
 * Drives web requests and a host lookup from end to end against a loopback server and a temporary
 * folder. A test sets up its routes, sends requests, and steps frames until they are done, since a
 * request takes over the network thread's results only at the beginning of a frame. The checks
 * then compare what the request reports with what the server recorded or what lies in the folder.
 */
#include "Base/Errors.h"
#include "Base/Text/Format.h"
#include "Engine/Web/HostLookup.h"
#include "Engine/Web/WebLane.h"
#include "Engine/Web/WebRequest.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LoopbackServer.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace TestSupport;

namespace
{

class Web : public testing::Test
{
protected:
    // Limits and listeners have to be set before this call, because `Send` copies the limits into
    // the transfer.
    static Ref<WebRequest> Complete(const Ref<WebRequest>& request)
    {
        request->Send();
        EXPECT_TRUE(StepUntil([&] { return request->isDone(); }));
        return request;
    }

    TemporaryFolder folder;
    LoopbackServer server;
};

TEST_F(Web, GetFollowsRedirectsAndEscapesTheAddress)
{
    server.Redirect("/old", "/new");
    server.Route("/new", {.body = "hello"});
    const auto request = WebRequest::Get(server.Url("/old?model=A B&ip=未"));
    int completions = 0;
    request->onCompleted += [&](const Ref<WebRequest>&) { ++completions; };

    Complete(request);
    // One more frame, to show that a finished request does not raise its event again.
    StepFrame();

    EXPECT_EQ(Format("{0},{1},{2}", request->result(), request->responseCode(), request->text()), "Success,200,hello");
    // The space becomes %20 and the one character beyond ASCII its three UTF-8 bytes, E6 9C AA,
    // while "?", "=" and "&" stay as they are.
    EXPECT_EQ(server.requests()[0].target, "/old?model=A%20B&ip=%E6%9C%AA");
    EXPECT_EQ(completions, 1);
    EXPECT_THROW(request->Send(), InvalidOperationError);
}

TEST_F(Web, PostSendsAForm)
{
    server.Route("/log", {.body = "1"});
    EXPECT_EQ(Complete(WebRequest::Post(server.Url("/log"), {{"content", "a&b %"}, {"time", "7"}}))->text(), "1");
    EXPECT_EQ(server.requests()[0].method, "POST");
    // Inside a value "&" turns into %26 and "%" into %25, so the only bare "&" is the one between
    // the two fields.
    EXPECT_EQ(server.requests()[0].body, "content=a%26b%20%25&time=7");
}

TEST_F(Web, FailuresAreToldApart)
{
    server.Route("/error", {.status = 503, .body = "busy"});
    server.Route("/cut", {.body = "0123456789", .cutAfter = 4});
    // 100 bytes against the limit of 50 set in the loop: `Transfer::Receive` throws, which ends as
    // `DataProcessingError`.
    server.Route("/long", {.body = std::string(100, 'x')});
    // The target file exists, so only the ban on redirects to other schemes than http and https
    // keeps its content out. The loop checks that the text never is "secret".
    server.Redirect("/escape", "file://" + folder.Write("secret", "secret"));
    const std::pair<std::string, WebResult> cases[] = {
        {server.Url("/error"), WebResult::ProtocolError},      {server.Url("/cut"), WebResult::ConnectionError},
        {server.Url("/long"), WebResult::DataProcessingError}, {server.Url("/escape"), WebResult::ConnectionError},
        {"ftp://127.0.0.1/file", WebResult::ConnectionError},  {"http://127.0.0.1:1/", WebResult::ConnectionError},
        {folder.PathOf("missing"), WebResult::ProtocolError},  {folder.path(), WebResult::ProtocolError},
    };
    for (const auto& [url, expected] : cases)
    {
        const auto request = WebRequest::Get(url);
        request->limits.maxBufferedBytes = 50;
        EXPECT_EQ(Complete(request)->result(), expected) << url;
        EXPECT_NE(request->error(), "") << url;
        EXPECT_NE(request->text(), "secret");
    }
}

// The limit is inclusive: 64 of 64 bytes pass and 65 fail. The dripping routes check the sum over
// several pieces, the others a body that may come in one.
TEST_F(Web, AKeptReplyMayFillItsLimitToTheByteWhetherItComesWholeOrDripping)
{
    constexpr int k_Limit = 64;
    server.Route("/exact", {.body = std::string(k_Limit, 'x')});
    server.Route("/over", {.body = std::string(k_Limit + 1, 'x')});
    server.Route("/exact-drip", {.body = std::string(k_Limit, 'x'), .dripEvery = std::chrono::milliseconds(1)});
    server.Route("/over-drip", {.body = std::string(k_Limit + 1, 'x'), .dripEvery = std::chrono::milliseconds(1)});
    const std::pair<const char*, WebResult> cases[] = {
        {"/exact", WebResult::Success},
        {"/over", WebResult::DataProcessingError},
        {"/exact-drip", WebResult::Success},
        {"/over-drip", WebResult::DataProcessingError},
    };
    for (const auto& [path, expected] : cases)
    {
        const auto request = WebRequest::Get(server.Url(path));
        request->limits.maxBufferedBytes = k_Limit;
        EXPECT_EQ(Complete(request)->result(), expected) << path;
        if (expected == WebResult::Success)
        {
            EXPECT_EQ(request->text().size(), std::size_t{k_Limit}) << path;
        }
    }
}

TEST_F(Web, ASilentServerTimesOut)
{
    server.Route("/held", {.held = true});
    // The first limit is enforced by libcurl, the second by the transfer's own stall check; both
    // have to end in the same words.
    for (const WebLimits limits : {WebLimits{.timeout = 0.1f}, WebLimits{.stallTimeout = 0.1f}})
    {
        const auto request = WebRequest::Get(server.Url("/held"));
        request->limits = limits;
        EXPECT_EQ(Complete(request)->error(), "Request timeout");
    }
}

TEST_F(Web, ADrippingReplyEndsAtItsDeadlineOrBelowItsRate)
{
    server.Route("/drip", {.body = std::string(100, 'x'), .dripEvery = std::chrono::milliseconds(200)});
    // Bytes that arrive every 200 ms keep renewing the stall limit of 1 second, so the whole
    // deadline has to end the first case and the minimum rate the second.
    const WebLimits rate = {.stallTimeout = 1, .minBytesPerSecond = 100, .minRateWindow = 1};
    for (const WebLimits limits : {WebLimits{.timeout = 1, .stallTimeout = 1}, rate})
    {
        const auto request = WebRequest::Get(server.Url("/drip"));
        request->limits = limits;
        EXPECT_EQ(Complete(request)->error(), "Request timeout");
        EXPECT_GT(request->downloadedBytes(), 0);
        // Far below the 100 bytes of the body, so the request was given up early.
        EXPECT_LT(request->downloadedBytes(), 20);
    }
}

TEST_F(Web, ReadsLocalFiles)
{
    // The name holds a literal "%41", which would become "A" if a plain path were decoded. The
    // three leading bytes are a UTF-8 byte order mark, which `text` drops.
    const std::string path = folder.Write("a b#%41.txt", "\xEF\xBB\xBFlocal");
    EXPECT_EQ(Complete(WebRequest::Get(path))->text(), "local");
    EXPECT_EQ(Complete(WebRequest::Get("file://" + path))->text(), "local");
    // No file has this literal name, so it is decoded, once: %20, %23 and %25 give "a b#%41.txt".
    EXPECT_EQ(Complete(WebRequest::Get("file://" + folder.PathOf("a%20b%23%2541.txt")))->text(), "local");
}

TEST_F(Web, DownloadsOnlyAGoodReplyIntoTheFile)
{
    // More than the receive buffer of 128 KiB holds, so the writer gets the body in several
    // pieces.
    const std::string body(1'000'000, 'x');
    server.Route("/file", {.body = body});
    server.Route("/error", {.status = 500, .body = "page"});

    const auto request = Complete(WebRequest::Download(server.Url("/file"), folder.PathOf("sub/file")));
    EXPECT_TRUE(folder.Read("sub/file") == body);
    EXPECT_EQ(request->downloadedBytes(), body.size());
    // Can be compared exactly, because `Refresh` sets 1 on success instead of relying on the
    // division.
    EXPECT_EQ(request->downloadProgress(), 1.0f);

    EXPECT_EQ(Complete(WebRequest::Download(server.Url("/error"), folder.PathOf("error")))->responseCode(), 500);
    EXPECT_FALSE(folder.Contains("error"));
    // On Linux this device opens normally but answers each write with "no space left".
    EXPECT_NE(Complete(WebRequest::Download(server.Url("/file"), "/dev/full"))->writerError(), "");
}

TEST_F(Web, AnAbortMakesRoomInTheLane)
{
    server.Route("/held", {.held = true});
    server.Route("/next", {.body = "next"});
    const auto lane = std::make_shared<WebLane>(1);
    const auto held = WebRequest::Get(server.Url("/held"))->Send(lane);
    const auto next = WebRequest::Get(server.Url("/next"))->Send(lane);
    // The held request must have reached the server, and thus fill the lane, before the other one
    // is judged.
    ASSERT_TRUE(StepUntil([&] { return server.CountRequests("/held") == 1; }));
    // `hasStarted` changes only in a refresh; without this frame a wrongly started request could
    // go unnoticed.
    StepFrame();
    EXPECT_FALSE(next->hasStarted());

    held->Abort();
    // Needs no frame: `Abort` sets the outcome itself.
    EXPECT_EQ(held->result(), WebResult::ConnectionError);
    next->WaitForCompletion();
    EXPECT_EQ(next->text(), "next");
}

TEST(HostLookup, ResolvesTheLoopbackName)
{
    const auto lookup = New<HostLookup>("localhost");
    ASSERT_TRUE(StepUntil([&] { return lookup->isDone(); }));
    EXPECT_THAT(lookup->ipv4Addresses(), testing::Contains("127.0.0.1"));
}

} // namespace
