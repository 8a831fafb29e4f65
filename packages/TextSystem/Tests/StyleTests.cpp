/*
 * Exercises styles and style groups from the text written for one argument up to token expansion
 * through a formatter built from settings. Styles and groups are authored field by field with the
 * stage helpers. Where a test reads runtime texts or group contents, BuildFMT or a language change
 * handler has to run first, since those are derived from the authored fields. Some state outlives
 * a test: the settings test installs its groups in the global formatter, and the language test
 * changes the language table and, while it runs, the working directory.
 */
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "TestSupport/TemporaryFolder.h"
#include "TextSystem/Runtime/FMT/FMTObjectPatternParser.h"
#include "TextSystem/Runtime/Language/PmrLanguage.h"
#include "TextSystem/Tests/TextStage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Palomir
{
namespace
{

// Runs one parse function on its own, without a token or a group around it. The formats travel in
// a style set on the output before the call, because the function receives just the argument, the
// context and the output. A new output and formatter for each call keep the results independent.
std::string Write(const FMTParserFunc& function, std::optional<std::string_view> arg,
                  std::initializer_list<StyleField> formats = {})
{
    const Ref<FMTOutput> output = New<FMTOutput>();
    output->setStyle(MakeStyle("s", formats));
    const Ref<FMT> fmt = New<FMT>();
    function(arg, *fmt->parserContext(), *output);
    return output->ToString();
}

TEST(Styles, WriteArgumentsByTheirParseType)
{
    // D3 pads 12 to three digits. An argument that is not a number, such as 1x, is written
    // unchanged and the format is ignored.
    EXPECT_EQ(Write(&FMTObjectPatternParser::OnParseInt, "12", {{"IntToString", std::string("D3")}}), "012");
    EXPECT_EQ(Write(&FMTObjectPatternParser::OnParseInt, "1x", {{"IntToString", std::string("D3")}}), "1x");
    EXPECT_EQ(Write(&FMTObjectPatternParser::OnParseFloat, "0.5", {{"FloatToString", std::string("P0")}}), "50%");
    EXPECT_EQ(Write(&FMTObjectPatternParser::OnParseFloat, "half"), "half");
    EXPECT_EQ(Write(&FMTObjectPatternParser::OnParseString, "text"), "text");
    // A link joins its first two comma-separated parts with '>'. One part stands alone, and a
    // third is dropped.
    EXPECT_EQ(Write(&FMTObjectPatternParser::OnParseLink, "a,b"), "a>b");
    EXPECT_EQ(Write(&FMTObjectPatternParser::OnParseLink, "a"), "a");
    EXPECT_EQ(Write(&FMTObjectPatternParser::OnParseLink, "a,b,c"), "a>b");
    // Quotes protect the comma inside them and are removed, so the parts are x,y and b.
    EXPECT_EQ(Write(&FMTObjectPatternParser::OnParseLink, "\"x,y\",b"), "x,y>b");
    // A missing argument writes nothing at all, for links and integers alike.
    EXPECT_EQ(Write(&FMTObjectPatternParser::OnParseLink, std::nullopt), "");
    EXPECT_EQ(Write(&FMTObjectPatternParser::OnParseInt, std::nullopt), "");

    // A style that names no parse type has no default function to register, which is reported as
    // false and not as an error.
    EXPECT_FALSE(FMTObjectPatternParser::RegisterDefaultParseFunc(MakeStyle("n")));
    EXPECT_TRUE(FMTObjectPatternParser::RegisterDefaultParseFunc(
        MakeStyle("l", {{"PropertyParseType", PropertyParseType::Link}})));
}

TEST(Styles, BuildTheirRuntimeTextsFromTheirParts)
{
    const Ref<FMTStyle> style = MakeStyle("s", {{"PrefixString", std::string("<a>")},
                                                {"DataColorPrefixString", std::string("<color=red>")},
                                                {"InnerPrefixString", std::string("<i>")},
                                                {"InnerPostfixString", std::string("</i>")},
                                                {"DataColorPostfixString", std::string("</color>")},
                                                {"PostfixString", std::string("</a>")},
                                                {"LangID", std::string("lang.id")},
                                                {"DataColor", Value::From(Color(1, 0, 0, 1))}});
    style->BuildFMT();
    // The runtime prefix runs from the outside in: prefix, colour prefix, language id, inner
    // prefix. The postfix mirrors that order, so the tags close correctly nested.
    EXPECT_EQ(style->runtimePrefixString(), "<a><color=red>lang.id<i>");
    EXPECT_EQ(style->runtimePostfixString(), "</i></color></a>");
    // Clearing removes the colour tags and also resets the colour itself to all zeros; the other
    // parts, including the language id, survive the rebuild.
    style->ClearColorTags();
    style->BuildFMT();
    EXPECT_EQ(style->runtimePrefixString(), "<a>lang.id<i>");
    EXPECT_EQ(style->dataColor(), Color(0, 0, 0, 0));
    EXPECT_FALSE(style->HasPropertyParseType());
    EXPECT_EQ(style->PropertyParseTypeDesc(), "");
    // The description of a link contains a '|', while for a string it only has to be non-empty.
    EXPECT_NE(MakeStyle("l", {{"PropertyParseType", PropertyParseType::Link}})->PropertyParseTypeDesc().find('|'),
              std::string::npos);
    EXPECT_FALSE(MakeStyle("t", {{"PropertyParseType", PropertyParseType::String}})->PropertyParseTypeDesc().empty());
}

TEST(StyleGroups, TakeInTheStylesOfTheirSubGroups)
{
    const Ref<FMTStyle> own = MakeStyle("own");
    const Ref<FMTStyle> taken = MakeStyle("taken");
    const Ref<FMTSytleGroupAsset> sub = MakeGroup("Sub", false, {taken, MakeStyle("other")});
    const Ref<FMTSytleGroupAsset> group = MakeGroup("Main", false, {own}, {sub, MakeGroup("Empty", false, {})});
    group->BuildFMT();
    // One style of its own plus two from Sub make three; the empty sub group adds none.
    EXPECT_EQ(group->allStyleData().size(), 3u);
    EXPECT_EQ(group->GetStyle("taken"), taken);
    // Building points a style taken from a sub group at the group that took it in. The group's own
    // style gets no such back reference.
    EXPECT_EQ(taken->styleGroup(), group);
    EXPECT_EQ(own->styleGroup(), nullptr);
    EXPECT_EQ(group->GetStyle("missing"), nullptr);
    // An id that is already present is refused, even when the very same style is added again.
    EXPECT_THROW(group->AddSytle("own", own), DuplicateKeyError);

    // Without styles of its own the group keeps what it had.
    TestSupport::SetField(group, "m_FMTStyleData", std::vector<Ref<FMTStyle>>());
    group->BuildFMT();
    EXPECT_EQ(group->GetStyle("own"), own);
}

TEST(StyleGroups, StopBuildingAtADuplicateId)
{
    const Ref<FMTSytleGroupAsset> sub = MakeGroup("Sub", false, {MakeStyle("first"), MakeStyle("a")});
    const Ref<FMTSytleGroupAsset> group = MakeGroup("Main", false, {MakeStyle("a"), MakeStyle("b")}, {sub});
    // The group's own a and b go in first, then first from Sub; Sub's a then collides and throws.
    // What was added before stays, which gives the three styles counted below.
    EXPECT_THROW(group->BuildFMT(), DuplicateKeyError);
    EXPECT_EQ(group->allStyleData().size(), 3u);
    EXPECT_NE(group->GetStyle("first"), nullptr);
}

TEST(StyleGroups, ApplyAStyleByItsId)
{
    const Ref<FMTSytleGroupAsset> group =
        MakeGroup("Main", false, {MakeStyle("s", {{"PrefixString", std::string("<")}})});
    group->BuildFMT();
    const Ref<FMT> fmt = New<FMT>();
    const Ref<FMTOutput> output = New<FMTOutput>();
    // A known id writes the style's prefix '<' and then the argument. The unknown id t returns
    // false and leaves the output untouched, so y never appears.
    EXPECT_TRUE(group->Parse("s", "x", &FMTObjectPatternParser::OnParseString, *fmt->parserContext(), *output));
    EXPECT_FALSE(group->Parse("t", "y", &FMTObjectPatternParser::OnParseString, *fmt->parserContext(), *output));
    EXPECT_EQ(output->ToString(), "<x");
}

TEST(TextSettings, RegisterTheirGlobalGroupsInTheGlobalFormatter)
{
    const Ref<FMTSytleGroupAsset> local = MakeGroup("Local", false, {MakeStyle("x")});
    const Ref<PmrTextSettings> settings = BuildBuiltInSettings({local});
    EXPECT_EQ(PmrTextSettings::Instance(), settings);
    EXPECT_TRUE(GlobalFMT::Instance()->HasParser("Text"));
    // A group that is not global stays out of the global formatter, yet the settings still find it
    // by name.
    EXPECT_FALSE(GlobalFMT::Instance()->HasParser("Local"));
    EXPECT_EQ(GlobalFMT::Instance()->GetParser("Text")->styleGroup()->name(), "Text");
    Ref<FMTSytleGroupAsset> found;
    EXPECT_TRUE(settings->TryGetFMTSytleGroupAsset("Local", found));
    EXPECT_EQ(found, local);
    EXPECT_FALSE(settings->TryGetFMTSytleGroupAsset("None", found));
    // Without an id the configured default style is returned; with one, the style of that id in
    // the default group.
    EXPECT_EQ(settings->GetDefaultStyle()->id(), "plain");
    EXPECT_EQ(settings->GetDefaultStyle("b")->runtimePrefixString(), "[");

    const Ref<FMTParser> parser = New<FMTParser>(GlobalFMT::Instance());
    // Here b(1) becomes [1] through the brackets of its style, and plain(2) becomes a bare 2.
    EXPECT_EQ(parser->Parse("a|b(1)|c|plain(2)|", "Text", nullptr), "a[1]c2");

    // Properties made at run time take the style of their settings group, or the default one.
    const Ref<FMTObjectPatternParser> made = New<FMTObjectPatternParser>("made");
    made->RegisterReplaceFunc(std::string_view("Text"), "b", FMTParserFunc(), FMTEvalFunc());
    made->RegisterReplaceFunc(std::string_view("Nowhere"), "c", FMTParserFunc(), FMTEvalFunc());
    EXPECT_EQ(made->GetPropertyParser("b")->style, settings->GetDefaultStyle("b"));
    EXPECT_EQ(made->GetPropertyParser("c")->style, settings->GetDefaultStyle());
    // Asking with GetOrCreatePropertyParser adds the missing entry, so adding new again is a
    // duplicate. GetPropertyParser never creates and throws for an unknown name.
    EXPECT_EQ(made->GetOrCreatePropertyParser("new")->style, settings->GetDefaultStyle());
    EXPECT_THROW(made->AddPropertyParser("new", New<FMTPropertyParser>()), DuplicateKeyError);
    EXPECT_THROW(made->GetPropertyParser("gone"), KeyError);

    // The name before '=' is registered, so the text is accepted; zz is not, which yields false
    // without throwing.
    EXPECT_TRUE(made->Parse("made", "b=5", *GlobalFMT::Instance()->parserContext(), *parser->output()));
    EXPECT_FALSE(made->Parse("made", "zz", *GlobalFMT::Instance()->parserContext(), *parser->output()));
}

TEST(StyleGroups, TellWhetherAPropertyHasAGroup)
{
    const Ref<FMTPropertyParser> property = New<FMTPropertyParser>();
    // A group without styles still counts as a group; only null means there is none.
    property->setStyleGroup(MakeGroup("G", false, {}));
    EXPECT_TRUE(property->hasStyleGroup());
    property->setStyleGroup(nullptr);
    EXPECT_FALSE(property->hasStyleGroup());
}

TEST(Styles, KeepTheirLanguageTextAndIdInStepWithTheTable)
{
    const TestSupport::TemporaryFolder folder;
    const std::filesystem::path before = std::filesystem::current_path();
    // The language file path is relative, so the working directory decides where it is written.
    // Moving into the temporary folder keeps the test away from a real table.
    std::filesystem::current_path(folder.path());
    Directory::CreateForFile(PmrLanguage::c_LangFilePath);
    PmrLanguage::ReadCSV(AsBytes("other,Other text"));

    const Ref<FMTStyle> writer = MakeStyle("w", {{"LangString", std::string("Hello")}, {"LangID", std::string("hi")}});
    writer->WriteLang();
    // The whole table is written, not just this style's row, and hi precedes other although other
    // was loaded first.
    EXPECT_EQ(folder.Read(std::string(PmrLanguage::c_LangFilePath)), "hi,Hello\nother,Other text\n");

    // Reading empty bytes first means the entries looked up below come from the file that was just
    // written.
    PmrLanguage::ReadCSV(AsBytes(""));
    writer->ReloadLang();
    const Ref<FMTStyle> byText = MakeStyle("t", {{"LangString", std::string("Other text")}});
    // The text is looked up to find its id, and the runtime prefix follows without a separate
    // BuildFMT call.
    byText->OnChangeLangString();
    EXPECT_EQ(byText->langID(), "other");
    EXPECT_EQ(byText->runtimePrefixString(), "other");

    const Ref<FMTStyle> byId = MakeStyle("i", {{"LangID", std::string("hi")}});
    byId->OnChangeLangID();
    EXPECT_EQ(byId->langString(), "Hello");
    const Ref<FMTStyle> unknown =
        MakeStyle("u", {{"LangID", std::string("nope")}, {"LangString", std::string("keep")}});
    // When neither the id nor the text is in the table, both fields keep their authored values and
    // are not blanked.
    unknown->OnChangeLangID();
    unknown->OnChangeLangString();
    EXPECT_EQ(unknown->langString(), "keep");
    EXPECT_EQ(unknown->langID(), "nope");
    // The working directory must be left before the folder object goes out of scope, because some
    // platforms cannot remove a directory that is in use.
    std::filesystem::current_path(before);
}

} // namespace
} // namespace Palomir
