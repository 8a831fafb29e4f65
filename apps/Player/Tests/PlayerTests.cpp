/*
 * Runs the real player as a child process against a local test site and judges it by its output
 * and exit code. The fixture deploys a working site; a test then breaks one part of it, starts the
 * player and waits for texts in the order in which they must appear, since each search begins
 * after the last match. Where a test goes on to recover, it repairs the site before it answers the
 * popup. The frame clock is tested on its own at the end.
 */
#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Framework/Runtime/Windows/GameLauncherLanguageHelper.h"
#include "LauncherSupport/GameSite.h"
#include "Player/FrameClock.h"
#include "Player/Tests/PlayerProcess.h"

#include <gmock/gmock.h>

namespace Palomir::Player
{

namespace
{

using TestSupport::GameSite;
using Texts = GameLauncherLanguageHelper;
using enum PlayerProcess::Streams;

constexpr const char* k_Started = "updater exited";

struct RealPlayer : testing::Test
{
    RealPlayer()
    {
        // Makes the player exit by itself once it has started, which the wait in
        // `ExpectCleanStart` depends on.
        site.config["test.quits"] = "true";
        site.config["initSdkInUpdate"] = "true";
        site.Deploy();
    }

    void TearDown() override
    {
        if (HasFailure() && player)
        {
            std::cerr << player->output();
        }
    }

    void Start(PlayerProcess::Streams streams, std::vector<std::string> arguments = {})
    {
        // `emplace` destroys the player of an earlier start first, so a test may start several in
        // turn.
        arguments.insert(arguments.end(), {"--app", site.appFolder(), "--data", site.folder().PathOf("Data")});
        player.emplace(std::move(arguments), streams);
    }

    // Waiting for the first choice as well means that the popup has got as far as its answers
    // before a test types one.
    void ExpectPopup(int textId) { EXPECT_TRUE(player->WaitFor(Texts::Get(textId) + "\n  1) ")); }

    void ExpectCleanStart()
    {
        EXPECT_TRUE(player->WaitFor(k_Started));
        EXPECT_EQ(player->WaitForExit(), 0);
    }

    void RetryAndExpectCleanStart()
    {
        player->Type("1\n");
        ExpectCleanStart();
    }

    void ExpectRefusal(std::string_view message, std::vector<std::string> arguments = {})
    {
        Start(Unattended, std::move(arguments));
        EXPECT_EQ(player->WaitForExit(), 1);
        // The order matters: the message has to follow the prefix, not merely occur somewhere in
        // the output.
        EXPECT_TRUE(player->WaitFor("cannot start: ") && player->WaitFor(message));
        EXPECT_THAT(player->output(), testing::Not(testing::HasSubstr(GameSite::k_CodeRanLine)));
    }

    // Declared before `player`, so it is destroyed after it: the child never outlives the site it
    // talks to.
    GameSite site{File::ReadAllBytes(PMR_TEST_UPDATER)};
    std::optional<PlayerProcess> player;
};

TEST_F(RealPlayer, StartsWithPlainLinesAndThenFromItsCache)
{
    // The first run downloads the updater and the second must do without, so the server sees one
    // request for two starts.
    for (int run = 0; run < 2; ++run)
    {
        Start(Unattended);
        ExpectCleanStart();
        EXPECT_THAT(player->output(), testing::AllOf(testing::HasSubstr("[ 65%] " + Texts::Get(10009) + "\n"),
                                                     testing::Not(testing::HasSubstr("\033"))));
    }
    EXPECT_EQ(site.server.CountRequests(site.updaterBundlePath()), 1u);
}

TEST_F(RealPlayer, DrawsABarOnATerminalAndQuitsCleanlyOnCtrlC)
{
    // Without this the player would exit by itself, and the exit code would say nothing about the
    // interrupt.
    site.config.erase("test.quits");
    site.Deploy();
    Start(Screen);
    ASSERT_TRUE(player->WaitFor("#####] 100%") && player->WaitFor(k_Started));

    player->Interrupt();
    EXPECT_EQ(player->WaitForExit(), 0);
}

TEST_F(RealPlayer, RecoversFromNoNetwork)
{
    const std::string flag = site.folder().Write("offline", "");
    Start(Keyboard, {"--offline-while", flag});
    ExpectPopup(Texts::k_NoNetwork);
    // An answer that is not on the list must bring the popup up again; the second wait cannot
    // match the first popup, which was already passed.
    player->Type("what?\n");
    ExpectPopup(Texts::k_NoNetwork);

    // The player counts as offline while this file exists, so deleting it brings the network back
    // before the retry.
    File::Delete(flag);
    RetryAndExpectCleanStart();
}

TEST_F(RealPlayer, QuitsCleanlyWhenTheUserGivesUp)
{
    Start(Keyboard, {"--offline-while", site.folder().Write("offline", "")});
    ASSERT_TRUE(player->WaitFor("2) " + Texts::Get(Texts::k_Quit)));

    player->Type("2\n");
    EXPECT_EQ(player->WaitForExit(), 0);
}

TEST_F(RealPlayer, RecoversFromAFailingAndThenAMalformedEntryReply)
{
    site.server.Route(GameSite::k_EntryPath, {.status = 500});
    Start(Keyboard);
    ExpectPopup(Texts::k_EntryRequestFailed);

    site.server.Route(GameSite::k_EntryPath, {.body = R"({"cdnVersion":)"});
    player->Type("1\n");
    ExpectPopup(Texts::k_EntryReplyUnreadable);

    // The last retry gets one reply of each kind: a server error, valid JSON of the wrong shape,
    // then the real entry.
    site.server.RouteSequence(GameSite::k_EntryPath, {{.status = 502}, {.body = "[]"}, site.EntryReply()});
    RetryAndExpectCleanStart();
    // The two failed rounds take seven requests each before their popup, and the last succeeds on
    // its third: 17 in all.
    EXPECT_EQ(site.server.CountRequests(GameSite::k_EntryPath), 7u + 7u + 3u);
}

TEST_F(RealPlayer, RecoversFromAMissingManifest)
{
    // The entry now names a version that is not published until `Publish` below.
    site.entry["cdnVersion"] = "2";
    site.Deploy();
    Start(Keyboard);
    ASSERT_TRUE(player->WaitFor("1) " + Texts::Get(Texts::k_Confirm)));

    site.Publish("2");
    RetryAndExpectCleanStart();
}

TEST_F(RealPlayer, NeverRunsCodeThatWasAlteredOnTheServerOrInTheCache)
{
    const std::string altered = site.ReadAlteredUpdaterBundle();
    site.server.Route(site.updaterBundlePath(), {.body = altered});
    ExpectRefusal(Texts::Get(Texts::k_UpdaterNotLoadable));

    site.server.RemoveRoute(site.updaterBundlePath());
    Start(Unattended);
    ExpectCleanStart();

    const std::string cached = "Data/files/AssetCache/DefaultPackage/" + Path::GetFileName(site.updaterBundlePath());
    // Makes sure that the write below replaces the file the player really cached, not one at a
    // path it never reads.
    ASSERT_TRUE(site.folder().Contains(cached));
    site.folder().Write(cached, altered);
    // With the download gone as well, the player cannot replace the altered file and has to
    // refuse.
    site.server.Route(site.updaterBundlePath(), {.status = 404});
    ExpectRefusal(Texts::Get(Texts::k_UpdaterNotLoadable));
}

TEST_F(RealPlayer, NeverRunsCodeThatAnotherKeyHasSigned)
{
    site.settings.version = "1";
    // Builds the package again with a newly generated key, which is not the one the player
    // expects.
    PackageBuilder::Build(site.settings, SigningKey::Generate());

    ExpectRefusal("signature");
}

TEST_F(RealPlayer, UnscramblesWithTheSeedThatItIsGivenAndNeverShowsIt)
{
    // The wrong seed must make the updater unloadable, which proves that the argument is used;
    // verbose output gives it the most chances to be printed.
    ExpectRefusal(Texts::Get(Texts::k_UpdaterNotLoadable), {"--verbose", "--seed", "secret-seed"});
    EXPECT_THAT(player->output(), testing::Not(testing::HasSubstr("secret-seed")));
}

TEST_F(RealPlayer, ANoticeDoesNotEndAnUnattendedStart)
{
    site.config.erase("entryUrl");
    site.config["cdnVersion"] = "1";
    site.config["AssetPackageInitializePackageParameters"] =
        Format("{{'playMode':'HostPlayMode','hostServerIP':'{0}'}}", site.server.Url());
    site.Deploy();

    Start(Unattended);
    EXPECT_TRUE(player->WaitFor("\n" + Texts::Get(Texts::k_NoEntryAddress)));
    ExpectCleanStart();
}

TEST_F(RealPlayer, ExitsWithAnErrorWhenAStepFails)
{
    site.entry["test.resultCode"] = "1";
    site.Deploy();

    Start(Keyboard);
    EXPECT_TRUE(player->WaitFor("cannot start: a step has failed: "));
    EXPECT_TRUE(player->WaitFor("the updater's complaint\n"));
    EXPECT_EQ(player->WaitForExit(), 1);
}

TEST(FrameClock, SleepsOutEachFrame)
{
    FrameClock clock;
    const std::clock_t processorTime = std::clock();
    float seconds = 0;
    for (int frame = 0; frame < 10; ++frame)
    {
        seconds += clock.WaitForNextFrame(50);
    }

    // Ten frames at 50 per second last 0.2 s, less a little for rounding. The processor time must
    // stay under 0.05 s, which a loop that spins instead of sleeping would exceed.
    EXPECT_GE(seconds, 0.199f);
    EXPECT_LT(std::clock() - processorTime, CLOCKS_PER_SEC / 20);
}

} // namespace

} // namespace Palomir::Player
