/*
 * Drives the loopback server with a real httplib client and compares status and body as one
 * string. Each test gets its own server and client. Tests of waiting replies send the request from
 * a second thread, and go on only once the server has recorded it.
 */
#include "TestSupport/LoopbackServer.h"
#include "TestSupport/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

namespace TestSupport
{
namespace
{

using namespace std::chrono_literals;

class Loopback : public testing::Test
{
protected:
    /// "<status> <body>", or "failed".
    std::string Get(const std::string& path, const httplib::Headers& headers = {})
    {
        const httplib::Result result = m_Client.Get(path, headers);
        return result ? std::to_string(result->status) + ' ' + result->body : "failed";
    }

    // Returns once the request is on record, so the caller knows that the server has it. The path
    // must carry no query, because CountRequests compares the bare path and the loop would never
    // end.
    std::future<std::string> GetOnAnotherThread(const std::string& path)
    {
        auto answer = std::async(std::launch::async, [this, path] { return Get(path); });
        while (m_Server->CountRequests(path) == 0)
        {
            std::this_thread::yield();
        }
        return answer;
    }

    // Optional, so that a test can destroy the server early. It must stay above the client, whose
    // initialiser asks it for the URL.
    std::optional<LoopbackServer> m_Server{std::in_place};
    httplib::Client m_Client{m_Server->Url()};
};

TEST_F(Loopback, ServesAFolderUnlessARouteHidesTheFile)
{
    const TemporaryFolder folder;
    folder.Write("site/deep/file", "0123456789");
    folder.Write("secret", "outside");
    m_Server->ServeFolder(folder.PathOf("site"));

    EXPECT_EQ(Get("/deep/file?version=2"), "200 0123456789");
    EXPECT_EQ(Get("/deep"), "404 ");
    // Looked up as "secret" inside the site folder, where there is no such file.
    EXPECT_EQ(Get("/../secret"), "404 ");

    m_Server->RouteSequence("/deep/file", {{.status = 503}, {.body = "scripted"}});
    EXPECT_EQ(Get("/deep/file"), "503 ");
    EXPECT_EQ(Get("/deep/file"), "200 scripted");
    // The script has two replies, so the third request gets the last one again.
    EXPECT_EQ(Get("/deep/file"), "200 scripted");

    m_Server->RemoveRoute("/deep/file");
    EXPECT_EQ(Get("/deep/file"), "200 0123456789");
}

TEST_F(Loopback, HonoursRangesUnlessToldNotTo)
{
    m_Server->Route("/digits", {.body = "0123456789"});
    m_Server->Route("/whole", {.body = "0123456789", .honoursRange = false});

    EXPECT_EQ(Get("/digits", {{"Range", "bytes=7-"}}), "206 789");
    EXPECT_EQ(Get("/digits", {{"Range", "bytes=1-2"}}), "206 12");
    EXPECT_EQ(Get("/digits", {{"Range", "bytes=-2"}}), "206 89");
    // The last index is 9, so a range from 10 holds nothing.
    EXPECT_EQ(Get("/digits", {{"Range", "bytes=10-"}}), "416 ");
    EXPECT_EQ(Get("/whole", {{"Range", "bytes=7-"}}), "200 0123456789");
}

TEST_F(Loopback, CutsTheConnectionInTheMiddleOfTheBody)
{
    m_Server->Route("/cut", {.body = "0123456789", .cutAfter = 4});
    std::string received;

    // The result is a failure although four bytes arrived, and the receiver keeps what came before
    // the cut.
    EXPECT_FALSE(m_Client.Get("/cut", [&](const char* data, size_t size) {
        received.append(data, size);
        return true;
    }));
    EXPECT_EQ(received, "0123");
}

TEST_F(Loopback, RedirectsAndRecordsEachRequest)
{
    m_Server->Redirect("/old", "/echo");
    m_Server->RouteHandler("/echo", [](const auto& request) { return LoopbackServer::Reply{.body = request.method}; });
    m_Client.set_follow_location(true);

    EXPECT_EQ(Get("/old"), "200 GET");
    m_Client.Post("/echo?a=1", {{"Token", "7"}}, "payload", "text/plain");

    const auto requests = m_Server->requests();
    // The followed redirect counts as two requests, "/old" and "/echo", which makes the POST the
    // third, at index 2.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].target, "/echo?a=1");
    EXPECT_EQ(requests[2].headers.at("Token"), "7");
    EXPECT_EQ(requests[2].body, "payload");
}

TEST_F(Loopback, HeldReplyWaitsForRelease)
{
    m_Server->Route("/held", {.body = "late", .held = true});
    auto answer = GetOnAnotherThread("/held");

    // A timeout here shows that the reply is still held back.
    EXPECT_EQ(answer.wait_for(30ms), std::future_status::timeout);
    m_Server->Release();
    EXPECT_EQ(answer.get(), "200 late");
}

TEST_F(Loopback, StopsWithoutWaitingOutADelay)
{
    m_Server->Route("/slow", {.delay = 30s});
    const auto answer = GetOnAnotherThread("/slow");
    EXPECT_EQ(answer.wait_for(30ms), std::future_status::timeout);

    const auto start = std::chrono::steady_clock::now();
    m_Server.reset();
    // The limit lies well below the delay of 30 s, so waiting that out would fail, while a slow
    // machine still has time to stop the server.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

} // namespace
} // namespace TestSupport
