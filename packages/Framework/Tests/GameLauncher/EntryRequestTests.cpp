#include "Framework/Runtime/GameLauncher/EntryURLHelper.h"
#include "Framework/Tests/GameLauncher/LauncherFixture.h"

namespace Palomir
{

using enum PmrRunningState;

TEST(EntryReply, IsAnObjectOfTextsAndNothingElse)
{
    EXPECT_THAT(EntryURLHelper::ParseReply("{}"), testing::Optional(testing::IsEmpty()));
    for (const char* text :
         {"", "null", "[]", R"("text")", R"({"a":1})", R"({"a":null})", R"({"a":{}})", R"({"a":"b")"})
    {
        EXPECT_FALSE(EntryURLHelper::ParseReply(text)) << text;
    }
}

TEST_F(Launcher, MergesTheEntryReplyOverTheConfiguration)
{
    site.config.insert({{"channelid", "7"}, {"motto", "packed"}});
    site.entry.insert({{" motto ", " sent "}, {" ", "nameless"}});
    site.Deploy();

    EXPECT_EQ(Run(), Success);

    EXPECT_THAT(site.server.requests(), testing::Contains(testing::Field(&TestSupport::LoopbackServer::Request::target,
                                                                         "/entry?os=1&channelid=7")));
    EXPECT_EQ(PmrAppConfig::global()->GetString("motto"), "sent");
    EXPECT_THAT(PmrAppConfig::global()->ToString(), testing::Not(testing::HasSubstr("nameless")));
}

TEST_F(Launcher, AsksTheEntryServiceSevenTimesForEachPopup)
{
    site.server.Route(Site::k_EntryPath, {.status = 503});
    EXPECT_EQ(RunToPopup(), Texts::Get(Texts::k_EntryRequestFailed));
    EXPECT_EQ(log.Count(".result:ProtocolError,responseCode:503,url:"), 7);

    site.server.Route(Site::k_EntryPath, {.body = "<html>"});
    popup->m_ConfirmBtn->Click();
    EXPECT_EQ(RunToPopup(), Texts::Get(Texts::k_EntryReplyUnreadable));
    EXPECT_EQ(site.server.CountRequests(Site::k_EntryPath), 14u);

    site.Deploy();
    EXPECT_EQ(ConfirmAndRun(), Success);
}

TEST_F(Launcher, AnEntryReplyThatDripsOrRunsLongIsRetried)
{
    site.config["entryRequestTimeout"] = "1";
    site.Deploy();
    const std::string longReply = Format(R"({{"a":"{0}"}})", std::string(64 * 1024, 'x'));
    site.server.RouteSequence(Site::k_EntryPath, {{.body = "{          }", .dripEvery = std::chrono::milliseconds(400)},
                                                  {.body = longReply},
                                                  site.EntryReply()});

    EXPECT_EQ(Run(), Success);

    EXPECT_EQ(log.Count(".result:ConnectionError,"), 1);
    EXPECT_EQ(log.Count(".result:DataProcessingError,"), 1);
    EXPECT_EQ(site.server.CountRequests(Site::k_EntryPath), 3u);
}

TEST_F(Launcher, AnEntryRequestWithoutNetworkIsNotCounted)
{
    site.config["entryWWWRetryCount"] = "1";
    site.Deploy();
    site.server.RouteSequence(Site::k_EntryPath, {{.status = 500}, {.status = 500}, site.EntryReply()});
    GoOfflineAt(50);
    EXPECT_EQ(RunToPopup(), Texts::Get(Texts::k_NoNetwork));

    SetOnline(true);
    EXPECT_EQ(ConfirmAndRun(), Success);
}

TEST_F(Launcher, RefusesAnEntryAddressThatIsALocalFile)
{
    site.config["entryUrl"] = site.folder().PathOf("entry");
    site.folder().Write("entry?os=1&channelid=1", site.EntryReply().body);
    site.Deploy();

    EXPECT_EQ(RunToPopup(), Texts::Get(Texts::k_EntryRequestFailed));
    // The retry is refused within the click, and the popup that it shows again must stay.
    EXPECT_EQ(ConfirmAndRun(), Running);
    EXPECT_TRUE(popup->m_Root->activeSelf());
    EXPECT_EQ(log.Count("ErrorHandling:Palomir.PmrApplicationRequestEntryUrl,"), 2);
    EXPECT_EQ(site.server.CountRequests(Site::k_EntryPath), 0u);
}

TEST_F(Launcher, GoesOnBehindANoticeWithoutAnEntryAddress)
{
    site.Ship("2");
    site.config = {{"AssetPackageInitializePackageParameters", "{'playMode':'OfflinePlayMode'}"}};
    site.Deploy();

    EXPECT_EQ(Run(), Success);

    EXPECT_EQ(launcher->context()->updateStateData->packageVersion, "2");
    EXPECT_EQ(popup->m_MessageText->text(), Texts::Get(Texts::k_NoEntryAddress));
    popup->m_ConfirmBtn->Click();
    EXPECT_FALSE(popup->m_Root->activeSelf());
}

TEST_F(Launcher, AsksNoServerWhenUpdatesAreDisabled)
{
    site.Ship("2");
    site.config["AssetPackageInitializePackageParameters"] = "{'playMode':'OfflinePlayMode'}";
    site.config.insert({{"disableUpdate", "true"}, {"isLogPoint", "false"}});
    site.Deploy();

    EXPECT_EQ(Run(), Success);

    EXPECT_THAT(site.server.requests(), testing::IsEmpty());
    EXPECT_EQ(launcher->context()->updateStateData->packageVersion, "");
}

} // namespace Palomir
