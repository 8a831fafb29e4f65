/*
 * Runs PmrRawImageLoader against a local HTTP server to check showing, retrying, giving up and
 * aborting. The fixture activates the loader in its constructor, but the request goes out only
 * once frames are stepped, so each test can still set up its routes and the loader's fields first.
 * Failures are counted through the captured log, and the request in flight is read from a private
 * field.
 */
#include "GUI/Runtime/Images/PmrRawImageLoader.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/Images.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/LoopbackServer.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

struct RawImageLoading : testing::Test
{
    // The object is activated last, when the address and the callback are set and the RawImage has
    // been added by the member initialiser.
    RawImageLoading()
    {
        SetField(loader, "m_PathType", PathType::absoluteURL);
        SetField(loader, "m_SubPath", server.Url("/picture"));
        loader->loadCompleteCallBack = [this] { ++completions; };
        loader->sceneObject()->SetActive(true);
    }

    // Completions are not reset, so this waits for the first finished load of a test; after that
    // it is true at once.
    bool StepUntilLoaded() const
    {
        return StepUntil([&] { return completions > 0; });
    }

    LogCapture log;
    LoopbackServer server;
    Ref<PmrRawImageLoader> loader = AddAsleep<PmrRawImageLoader>();
    Ref<RawImage> image = loader->AddComponent<RawImage>();
    int completions = 0;
};

TEST_F(RawImageLoading, ShowsThePictureAtItsSizeAndFadesItIn)
{
    server.Route("/picture", {.body = MakeRedPng(6, 4)});
    loader->isSetNativeSize = true;
    loader->fadeTime = 0.5f;
    loader->fadeColor = Color::green;
    EXPECT_FALSE(image->enabled());

    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(6, 4));
    EXPECT_LT(image->color.a, 0.2f);
    StepSeconds(0.6f);
    EXPECT_EQ(image->color, Color::green);
}

TEST_F(RawImageLoading, RecoversFromAnErrorReplyAndFromADamagedPicture)
{
    server.RouteSequence("/picture", {{.status = 503}, {.body = "no picture"}, {.body = MakeRedJpeg(8, 8)}});
    ASSERT_TRUE(StepUntilLoaded());
    // Two failures, the 503 and the body that is no picture; the third reply ends the sequence
    // with a JPEG.
    EXPECT_EQ(log.Count("加载失败: "), 2);
}

TEST_F(RawImageLoading, WaitsBetweenAttemptsAndThenGivesUp)
{
    // No route is set, so every attempt fails. Attempt 1 is the first load and the others are
    // retries, hence 1 + k_MaxRetries rounds.
    for (int attempt = 1; attempt <= 1 + PmrRawImageLoader::k_MaxRetries; ++attempt)
    {
        ASSERT_TRUE(StepUntil([&] { return log.Count("加载失败: ") == attempt; }));
        EXPECT_EQ(server.CountRequests("/picture"), attempt);
        // Halfway through the delay no new request may exist yet.
        StepSeconds(PmrRawImageLoader::k_RetryDelaySeconds / 2);
        EXPECT_FALSE(GetField<Ref<WebRequest>>(loader, "m_EngineWebRequest"));
    }
    StepSeconds(5);
    EXPECT_FALSE(GetField<Ref<WebRequest>>(loader, "m_EngineWebRequest"));
    EXPECT_EQ(log.Count("加载失败: "), 1 + PmrRawImageLoader::k_MaxRetries);
    EXPECT_FALSE(image->enabled());
}

TEST_F(RawImageLoading, ANewLoadAndDestructionAbortTheRequestInFlight)
{
    // The held reply keeps the first request in flight until it is replaced.
    server.Route("/picture", {.body = MakeRedPng(1, 1), .held = true});
    server.Route("/other", {.body = MakeRedPng(2, 2)});
    StepFrame();
    const auto replaced = GetField<Ref<WebRequest>>(loader, "m_EngineWebRequest");
    loader->LoadRawImage(server.Url("/other"));
    EXPECT_TRUE(replaced->isDone());
    ASSERT_TRUE(StepUntilLoaded());
    // Width 2 is the picture from /other; the replaced request would have given 1.
    EXPECT_EQ(image->texture->width(), 2);

    loader->LoadRawImage();
    const auto orphaned = GetField<Ref<WebRequest>>(loader, "m_EngineWebRequest");
    DestroyImmediate(loader);
    EXPECT_TRUE(orphaned->isDone());
    StepFrame();
    EXPECT_TRUE(log.errors().empty());
}

} // namespace
} // namespace Palomir
