/*
 * Runs short texts through the built-in groups and compares what comes out, from dates and
 * database values to reflected properties and text components. The fixture fills the global
 * formatter before each test body, and its `Parse` helper names the group that answers a text's
 * `|...|` tokens. Much of the state is process-wide: the current time, the global database, the
 * default style name and the playing flag. Tests that depend on time step frames or seconds by
 * hand, so the order of steps and expectations matters.
 */
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Engine/Frame/Time.h"
#include "Engine/Scenes/SceneObject.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/Frames.h"
#include "TextSystem/Runtime/FMT/FMTContextComponent.h"
#include "TextSystem/Runtime/FMT/FMTDatabase.h"
#include "TextSystem/Runtime/FMT/FMTObjectPatternParser.h"
#include "TextSystem/Runtime/FMT/FMTParserRegister.h"
#include "TextSystem/Tests/TextStage.h"

#include <gtest/gtest.h>

namespace Palomir::Samples
{

/// A type whose static properties a text can show.
class DebugSample
{
    // The properties are read through static functions, so a text can show them without any
    // instance of the type.
    PMR_DESCRIBED;

public:
    static int level() { return s_Level; }
    static std::vector<int> items() { return {1, 2}; }

    // Writable from outside, so that a test can change it after registration and see whether the
    // printed text follows.
    static inline int s_Level = 3;
};

PMR_REFLECT(DebugSample)
{
    // The registered name is also the token's name: `|level|` in this type's group gives
    // "Palomir.Samples.DebugSample.level=3".
    PMR_PROPERTY(level);
    PMR_PROPERTY(items);
}

} // namespace Palomir::Samples

namespace Palomir
{
namespace
{

class BuiltInGroups : public testing::Test
{
protected:
    // Settings come first, because registering the default groups without them raises KeyError, as
    // the last test shows. `parser` has its initialiser run before this body, so it already holds
    // the global formatter when the groups are added.
    BuiltInGroups()
    {
        BuildBuiltInSettings();
        FMTParserRegister::RegisterDefaultParsers();
    }

    // Passes no user context, so what a group answers here comes from its arguments and from
    // global state.
    std::string Parse(std::string_view text, std::string_view group) { return parser->Parse(text, group, nullptr); }

    Ref<FMTParser> parser = New<FMTParser>(GlobalFMT::Instance());
};

TEST_F(BuiltInGroups, WriteDatesInTheirStylesFormat)
{
    // Fixes the current time, as `date` counts its argument in seconds from now: 60 turns 07:08:09
    // into 07:09:09. Without an argument, or with one that is not a number, it gives now itself.
    // `shortdate` counts from the start of 2023 instead, so 86400 seconds give 2 January, and a
    // count beyond the calendar stops at its first or last second.
    DateTime::SetNow(DateTime(2024, 5, 6, 7, 8, 9));
    EXPECT_EQ(Parse("|shortdate(86400)|", "S"), "2023-01-02T00:00:00");
    EXPECT_EQ(Parse("|shortdate(-0.5)|", "S"), "2022-12-31T23:59:59");
    EXPECT_EQ(Parse("|date|", "S"), "2024-05-06T07:08:09");
    EXPECT_EQ(Parse("|date()|", "S"), "2024-05-06T07:08:09");
    EXPECT_EQ(Parse("|date(60)|", "S"), "2024-05-06T07:09:09");
    EXPECT_EQ(Parse("|date(soon)|", "S"), "2024-05-06T07:08:09");
    EXPECT_EQ(Parse("|shortdate(1e300)|", "S"), "9999-12-31T23:59:59");
    EXPECT_EQ(Parse("|shortdate(-1e300)|", "S"), "0001-01-01T00:00:00");
    // Gives up the fixed time, which is static and would otherwise reach the tests that run after
    // this one.
    DateTime::SetNow(std::nullopt);
}

TEST_F(BuiltInGroups, ReadTheGlobalDatabaseAcrossFrames)
{
    // Counts the calls of the integer callback and is also its answer, so the number in a text
    // tells which fetch it came from.
    int fetches = 0;
    GlobalFMTDatabase::Instance()->database->RegisterCallbacks(
        [](std::string_view key) { return "<" + std::string(key) + ">"; },
        [&fetches](std::string_view) { return ++fetches; },
        [](std::string_view) { return std::int64_t{9007199254740993}; }, [](std::string_view) { return 0.25f; },
        [](std::string_view) { return 0.1; });
    // With a keep count of 2, a value fetched in frame F still answers in F+2 and is fetched anew
    // in F+3. Hence 001 after two steps and 002 after the third.
    GlobalFMTDatabase::Instance()->database->DefineDataValue("hp", 2);

    // Both tokens fall in the same frame, so the second reads the stored value and the counter
    // stays at 1.
    EXPECT_EQ(Parse("hp |int(hp)|, |int(hp)|", "D"), "hp 001, 001");
    TestSupport::StepFrames(2);
    EXPECT_EQ(Parse("|int(hp)|", "D"), "001");
    TestSupport::StepFrame();
    EXPECT_EQ(Parse("|int(hp)|", "D"), "002");
    // `str` without an argument asks the callback for the empty key, which gives "<>".
    EXPECT_EQ(Parse("|long(big)| |str(name)| |float(f)| |double(d)| |str|", "D"),
              "9007199254740993 <name> 0.25 0.1 <>");
}

TEST_F(BuiltInGroups, ReadAFreshDatabaseEntryWithoutAllocating)
{
    GlobalFMTDatabase::Instance()->database->RegisterCallbacks(
        nullptr, [](std::string_view) { return 7; }, nullptr, nullptr, nullptr);
    // The high keep count leaves the entry fresh for the measured parse. The key has 17
    // characters, more than many standard libraries store inside a string, so a lookup that copied
    // it would tend to show up as an allocation.
    GlobalFMTDatabase::Instance()->database->DefineDataValue("player.stat.level", 100);
    constexpr std::string_view k_Text = "|int(player.stat.level)|";
    // This first parse fetches the value and lets buffers grow, so the measured one below meets a
    // warm parser.
    EXPECT_EQ(Parse(k_Text, "D"), "007");

    std::string result;
    const TestSupport::AllocationCounter allocations;
    result = parser->Parse(k_Text, "D", nullptr);
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(result, "007");
}

TEST_F(BuiltInGroups, EchoTheSelfHooks)
{
    EXPECT_EQ(Parse("|playAnim(1)|", "self"),
              "<color=red>EchoParserFunc : <Style Group=\"self\",Style=\"playAnim\"> Args=(\"1\",)</color>");
    EXPECT_EQ(Parse("|setText|", "self"),
              "<color=red>EchoParserFunc : <Style Group=\"self\",Style=\"setText\"> Args=()</color>");
    const Ref<FMTOutput> output = New<FMTOutput>();
    // Called on the group directly, because here a bar separates the arguments, while in a text it
    // would end the token. The name stands before "=", and each argument is echoed with a comma
    // after it.
    GlobalFMT::Instance()->GetParser("self")->Parse("self", "playSound=a|b", *GlobalFMT::Instance()->parserContext(),
                                                    *output);
    EXPECT_EQ(output->ToString(),
              "<color=red>EchoParserFunc : <Style Group=\"self\",Style=\"playSound\"> Args=(\"a\",\"b\",)</color>");
}

TEST_F(BuiltInGroups, RegisterATypesStaticPropertiesOnDemand)
{
    // The group carries the type's full name, with dots between the namespaces.
    const std::string group = "Palomir.Samples.DebugSample";
    const std::string line = "<color=yellow>[DEBUG]Debug.RegisterReflectProperties(\"" + group + "\")</color>";
    PmrGameFrame::isPlaying = true;
    EXPECT_EQ(Parse("|RegisterReflectProperties(" + group + ")|", "Debug"), line);
    EXPECT_EQ(Parse("|level| and |items|", group), group + ".level=3 and " + group + ".items={1,2}");
    // Changed after registration: the 4 printed below shows that the getter is called at parse
    // time and no value was stored.
    Samples::DebugSample::s_Level = 4;
    const std::string printed = Parse("|printSelf|", group);
    EXPECT_TRUE(printed.starts_with(group + ".level=4\n" + group + ".items=")) << printed;
    EXPECT_TRUE(printed.ends_with("\n")) << printed;

    // While playing, a type is registered once: a group put in its place stays.
    GlobalFMT::Instance()->RegisterReplaceFunc(group, New<FMTObjectPatternParser>(group));
    // The group put in place above is empty, so `|level|` comes back as written. That is how the
    // test sees that the call, though it prints its line, registered nothing.
    EXPECT_EQ(Parse("|RegisterReflectProperties(" + group + ")|", "Debug"), line);
    EXPECT_EQ(Parse("|level|", group), "|level|");
    // Outside play the same call registers the type again and replaces the empty group, so `level`
    // is answered once more.
    PmrGameFrame::isPlaying = false;
    EXPECT_EQ(Parse("|RegisterReflectProperties(" + group + ")|", "Debug"), line);
    EXPECT_EQ(Parse("|level|", group), group + ".level=4");

    // A name that matches no type raises nothing and prints the same line.
    EXPECT_EQ(Parse("|RegisterReflectProperties(No.Such.Type)|", "Debug"),
              "<color=yellow>[DEBUG]Debug.RegisterReflectProperties(\"No.Such.Type\")</color>");
}

TEST_F(BuiltInGroups, SetATextComponentNowOrLater)
{
    const Ref<FMTContextTextComponentWrap> wrap = New<FMTContextTextComponentWrap>();
    wrap->targetText = SceneObject::Create()->AddComponent<MeshText>();
    wrap->setCurrentFMT(parser);
    // No default style name is set yet, so the token has no group to answer it and stays as text.
    wrap->SetText("|b(1)|");
    EXPECT_EQ(wrap->targetText->text(), "|b(1)|");
    GlobalFMT::Instance()->setDefaultSytleName("Text");
    wrap->SetText("|b(1)|");
    EXPECT_EQ(wrap->targetText->text(), "[1]");
    // Due after 0.5 seconds: the first step of 0.3 leaves the old text, the second reaches 0.6 and
    // writes the new one.
    wrap->SetText(0.5f, "|b(2)|");
    TestSupport::StepSeconds(0.3f);
    EXPECT_EQ(wrap->targetText->text(), "[1]");
    TestSupport::StepSeconds(0.3f);
    EXPECT_EQ(wrap->targetText->text(), "[2]");
    wrap->SetTextFromConfig(0, 1, 2);
    EXPECT_EQ(wrap->targetText->text(), "[2]");
}

TEST_F(BuiltInGroups, ALaterTextOutlivesItsWrapButNotItsComponentsObject)
{
    GlobalFMT::Instance()->setDefaultSytleName("Text");
    const auto wrapOn = [&](const Ref<MeshText>& target) {
        const Ref<FMTContextTextComponentWrap> wrap = New<FMTContextTextComponentWrap>();
        wrap->targetText = target;
        wrap->setCurrentFMT(parser);
        wrap->SetText(0.25f, "|b(late)|");
        return wrap;
    };
    const Ref<MeshText> dropped = SceneObject::Create()->AddComponent<MeshText>();
    const Ref<MeshText> hidden = SceneObject::Create()->AddComponent<MeshText>();
    // The caller lets go of the first wrap at once; the delayed text must not go with it.
    wrapOn(dropped);
    // This wrap is held on purpose, so that the deactivation is the one thing that can stop its
    // text.
    const Ref<FMTContextTextComponentWrap> kept = wrapOn(hidden);
    TestSupport::StepSeconds(0.1f);
    // Switching the object off drops the pending text for good. Switching it on again does not
    // resume it, though the clock then runs to 0.5, well past the delay of 0.25.
    hidden->sceneObject()->SetActive(false);
    hidden->sceneObject()->SetActive(true);
    TestSupport::StepSeconds(0.4f);
    EXPECT_EQ(dropped->text(), "[late]");
    EXPECT_EQ(hidden->text(), "") << "deactivated during the delay";
}

TEST_F(BuiltInGroups, EachLaterTextIsWrittenOnceAtItsTimeAndNeverOnADestroyedComponent)
{
    GlobalFMT::Instance()->setDefaultSytleName("Text");
    const Ref<FMTContextTextComponentWrap> wrap = New<FMTContextTextComponentWrap>();
    wrap->targetText = SceneObject::Create()->AddComponent<MeshText>();
    wrap->setCurrentFMT(parser);
    // The text due later is asked for first, so the results show that due time, not call order,
    // decides when each is written.
    wrap->SetText(0.5f, "|b(2)|");
    wrap->SetText(0.25f, "|b(1)|");
    TestSupport::StepSeconds(0.3f);
    EXPECT_EQ(wrap->targetText->text(), "[1]");
    TestSupport::StepSeconds(0.3f);
    EXPECT_EQ(wrap->targetText->text(), "[2]");
    wrap->targetText->setText("mine");
    TestSupport::StepSeconds(1.0f);
    EXPECT_EQ(wrap->targetText->text(), "mine") << "a routine that wrote its text is over";

    // Destroyed during the delay, with the caller's wrap dropped: nothing is written and nothing is left behind.
    Ref<MeshText> gone = SceneObject::Create()->AddComponent<MeshText>();
    {
        const Ref<FMTContextTextComponentWrap> dropped = New<FMTContextTextComponentWrap>();
        dropped->targetText = gone;
        dropped->setCurrentFMT(parser);
        dropped->SetText(0.25f, "|b(late)|");
    }
    TestSupport::StepSeconds(0.1f);
    // Destroyed at 0.1 seconds, before the text is due at 0.25. The reference is still held, yet
    // it tests as false afterwards.
    Destroy(gone->sceneObject());
    TestSupport::StepSeconds(0.5f);
    EXPECT_FALSE(gone);
}

// Uses a suite of its own without the fixture, so the built-in settings are not built for it.
TEST(BuiltInGroupsWithoutSettings, StopAtTheFirstMissingGroup)
{
    EXPECT_THROW(FMTParserRegister::RegisterDefaultParsers(), KeyError);
}

} // namespace
} // namespace Palomir
