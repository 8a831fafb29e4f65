/*
 * Runs WebRequestLogger against a local HTTP server and judges it by the requests that arrive.
 * Lines logged through EngineLog wait in the logger and go out one after another while frames are
 * stepped. The tests cover which lines are chosen, how their text is encoded, how often a line is
 * tried or repeated, and what the error callback may do.
 */
#include "Base/Errors.h"
#include "Core/Runtime/Logging/WebRequestLogger.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/LoopbackServer.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

using testing::ElementsAre;

class LogUpload : public testing::Test
{
protected:
    LogUpload()
    {
        server.Route("/log", {.body = "1"});
        server.Route("/last", {.body = "1"});
        logger->ResetRequest(server.Url("/log"), false);
    }

    /// One field of each request so far. Lines go in order, so all have gone once a last one has arrived.
    std::vector<std::string> Uploaded(std::string LoopbackServer::Request::* field)
    {
        // Lines that already wait are kept, because the second argument is false, and they still
        // go to the address that was set when they were logged.
        logger->ResetRequest(server.Url("/last"), false);
        EngineLog::Error("last");
        // The total exceeds the count for /log as soon as one request has reached /last.
        EXPECT_TRUE(StepUntil([&] { return server.requests().size() > server.CountRequests("/log"); }));
        std::vector<std::string> values;
        for (const auto& request : server.requests())
        {
            if (request.path == "/log")
            {
                values.push_back(request.*field);
            }
        }
        return values;
    }

    LogCapture log;
    LoopbackServer server;
    Ref<WebRequestLogger> logger = SceneObject::Create()->AddComponent<WebRequestLogger>();
};

TEST_F(LogUpload, PostsErrorsWithTheServerTimeAndTheExtraFields)
{
    // Fields come in threes: key, equals sign, value. An incomplete group throws, as the last
    // check shows.
    logger->SetPostFields({"user", "=", "7"});
    logger->SetServerTime(1000);
    // The server time runs on with the frames: 1000 + 2.7 is sent as 1002, without the fraction.
    StepFrame(2.7f);
    EngineLog::Warning("not sent");
    EngineLog::Write(LogType::Error, "a b", "trace");
    // The content is escaped twice: the space becomes %20, and its percent sign then becomes %25.
    // The warning and the stack trace are not sent.
    EXPECT_THAT(Uploaded(&LoopbackServer::Request::body), ElementsAre("user=7&content=a%2520b&timestamp=1002"));
    EXPECT_THROW(logger->SetPostFields({"key", "="}), RangeError);
}

TEST_F(LogUpload, FiltersChooseLinesAndStackTraces)
{
    WebRequestLogger::sendLogWithPostRequest = false;
    WebRequestLogger::debugSendLog = true;
    // Without posting, the text is appended to the address, so the address has to end in an open
    // parameter.
    logger->baseUri += "?m=";
    // One entry per log type, in the order error, assert, warning, information. An entry that
    // enables nothing, like the second, keeps its type from being sent.
    logger->Initialize({R"({"enabled": true, "sendStackTrace": true, "disableIfStackTraceRegex": "No+ise"})", "{}",
                        R"({"enabled": true})", R"({"enableIfLogStringStartsWith": "[NET]"})"},
                       30, 5, nullptr);
    EngineLog::Write(LogType::Error, "a", "&trace");
    // Sent without its trace, although traces are switched on for errors.
    EngineLog::Write(LogType::Error, "b", "at LuaInterface.Call");
    // The trace matches No+ise, so the whole line is held back.
    EngineLog::Write(LogType::Error, "c", "at Nooise");
    EngineLog::Assert("d");
    // The uploader's own lines start with this mark. They are skipped even though warnings are
    // enabled, otherwise each report of a result could cause another upload.
    EngineLog::Warning("$*>own");
    EngineLog::Info("[NET]e");
    EngineLog::Info("f");
    EXPECT_THAT(Uploaded(&LoopbackServer::Request::target),
                ElementsAre("/log?m=a%26trace", "/log?m=b", "/log?m=%5BNET%5De"));
    EXPECT_EQ(log.Count("$*>Http.Get.Result>Success,200"), 3);
    EXPECT_THROW(logger->Initialize({"{"}, 3, 5, nullptr), FormatError);
    EXPECT_THROW(logger->Initialize({R"({"enabled": true, "disableIfStackTraceRegex": "("})"}, 3, 5, nullptr),
                 ArgumentError);
}

TEST_F(LogUpload, OneTextIsSentSixTimesAndClearingDropsWhatWaits)
{
    EngineLog::Error("dropped");
    // Passing true empties the queue, so the line logged just before is never sent.
    logger->ResetRequest(server.Url("/log"), true);
    for (int i = 0; i < 10; ++i)
    {
        EngineLog::Error("same");
    }
    EXPECT_EQ(Uploaded(&LoopbackServer::Request::body).size(), 6u);
}

TEST_F(LogUpload, ARefusedLineIsReportedAndTriedOnceMore)
{
    // Makes the uploader read the answer's text, so that a reply of 0 counts as a refusal even
    // with a good status.
    WebRequestLogger::dontCheckWebRequestBodyTextResult = false;
    // The first line uses up the first two answers, a refusal and a server error, and is then
    // given up. The second line is accepted by the third answer, which makes three requests and
    // two errors.
    server.RouteSequence("/log", {{.body = "0"}, {.status = 500}, {.body = "true, ok"}});
    std::vector<std::string> errors;
    logger->onErrorCallback = [&](const std::string& error) { errors.push_back(error); };
    EngineLog::Error("lost");
    EngineLog::Error("accepted");
    EXPECT_EQ(Uploaded(&LoopbackServer::Request::body).size(), 3u);
    EXPECT_THAT(errors, ElementsAre("0", testing::HasSubstr("500")));
}

TEST_F(LogUpload, TheErrorCallbackMayRedirectTheUploaderOrFail)
{
    server.Route("/log", {.status = 500});
    int failures = 0;
    logger->onErrorCallback = [&](const std::string&) {
        if (++failures == 1)
        {
            // A callback that throws must not stop the uploader: the first line loses its second
            // try and the next line follows.
            throw Error("boom");
        }
        // Clears the queue from inside the callback, which drops both the second try of this line
        // and the third line.
        logger->ResetRequest("", true);
    };
    EngineLog::Error("first");
    EngineLog::Error("second");
    EngineLog::Error("dropped");
    ASSERT_TRUE(StepUntil([&] { return failures == 2; }));
    EXPECT_THAT(Uploaded(&LoopbackServer::Request::body),
                ElementsAre(testing::HasSubstr("first"), testing::HasSubstr("second")));
}

} // namespace
} // namespace Palomir
