/*
 * Checks which log points turn into web requests and what a request carries, using a loopback
 * server and the captured log. Every case goes through the LogPointer instance, which takes its
 * endpoint and switches from the global configuration, so Configure runs before a point is logged.
 */
#include "Core/Runtime/Configuration/PmrAppConfig.h"
#include "Engine/Application/Application.h"
#include "Framework/Runtime/LogPoint/LogPointer.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/LoopbackServer.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;

void Configure(const std::string& text)
{
    PmrAppConfig::setGlobal(PmrAppConfig::Load(text, ':'));
}

TEST(LogPoints, APointIsOneGetWithEncodedValues)
{
    const LogCapture log;
    LoopbackServer server;
    server.Route("/point", {.body = "noted"});
    // Only the first colon of a line separates key from value, so the URL keeps its own.
    Configure("pfid:a&b=c\nchid:shop\nlogPointURL:" + server.Url("/point"));
    Application::environment().deviceModel = "Phone #2";

    LogPointer::Instance()->Log(LogPointDefine::UpdateStart);

    // The answer is logged after the request was served, so waiting for it guarantees that
    // requests() has a first element.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("打点结果：noted"); }));
    EXPECT_THAT(
        server.requests().at(0).target,
        testing::MatchesRegex("/point.counter=load&pfid=a%26b%3Dc&sid=&account=&kingdom=UpdateStart&isnew=0&ip=[^&]+"
                              "&channel=shop&imei=headless&model=Phone%20%232&systemnum=Linux&phonefac=Phone%20%232"));
}

TEST(LogPoints, NothingIsSentWhenSwitchedOffOrWithoutAnHttpEndpointOrInTheEditor)
{
    LogCapture log;
    for (const auto& [config, line] :
         {std::pair{"isLogPoint:false\nlogPointURL:http://localhost", "isLogPoint=false 跳过打点"},
          {"", "没有配置logURL 跳过打点"},
          {"logPointURL:file:///etc/passwd", "not an http"}})
    {
        Configure(config);
        LogPointer::Instance()->Log("Point");
        EXPECT_THAT(log.messages(), testing::ElementsAre(testing::HasSubstr(line)));
        log.Clear();
    }
    // The file URL of the last round is still configured and would log a line, so silence shows
    // that the editor is ruled out first.
    Application::environment().platform = RuntimePlatform::WindowsEditor;
    LogPointer::Instance()->Log("Point");
    EXPECT_THAT(log.messages(), testing::IsEmpty());
}

TEST(LogPoints, ProgressSendsEachThresholdThatItRisesPast)
{
    struct Recorder : LogPointer
    {
        void Log(const std::string& point) override
        {
            sent += point.substr(std::string_view("UpdateProgress").size()) + " ";
        }
        std::string sent;
    };
    const auto recorder = New<Recorder>();
    LogPointer::ChangeInstance(recorder);

    for (const float progress : {19.9f, 20.0f, 20.0f, 100.0f, 70.0f, 85.0f})
    {
        LogPointer::Instance()->LogUpdateProgress(progress);
    }

    // 19.9 to 20 passes 20, and the repeated 20 sends nothing. The jump to 100 sends 40, 60, 80
    // and 100. Falling to 70 is silent but lowers the mark, so 85 sends 80 again.
    EXPECT_EQ(recorder->sent, "20 40 60 80 100 80 ");
}

} // namespace

} // namespace Palomir
