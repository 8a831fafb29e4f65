/*
 * Builds small texts under a test canvas, lays them out and compares the resulting tables of
 * characters, lines, links and vertices with positions worked out by hand. With font size 20 the
 * expected numbers are simple sums of 10 and 20. Other tests need no fixed numbers: they compare
 * two routes to one result, such as left against centred placing, kept measures against a text
 * made afresh, or a measure against the full layout. Setters alone do not refresh the tables, so a
 * test sets its values, calls ForceMeshUpdate and only then reads textInfo. Style sheets not set
 * on a text come from the shared MeshTextSettings, which several tests change.
 */
#include "Base/Errors.h"
#include "Base/Json/Json.h"
#include "Base/Text/Unicode.h"
#include "Engine/Rendering/Mesh.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/CanvasStage.h"
#include "TestSupport/Frames.h"
#include "TextMesh/MeshText.h"
#include "TextMesh/MeshTextSettings.h"
#include "TextMesh/MeshTextStyleSheet.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <ranges>
#include <string>
#include <vector>

namespace Engine
{
namespace
{

using namespace TestSupport;

/// A text of font size 20, so that a Latin letter advances 10, a Chinese character 20, and a line is 20 high.
struct MeshTextLayout : testing::Test, CanvasStage
{
    // The text is laid out before it is returned, so a caller can read its tables at once. A
    // caller that changes a setting afterwards must force another update before reading them
    // again.
    Ref<MeshText> AddText(std::string text, Vector2 size)
    {
        const auto object = SceneObject::Create("Text", canvas->transform());
        object->AddComponent<RectTransform>()->sizeDelta = size;
        const auto mesh = object->AddComponent<MeshText>();
        mesh->setFontSize(20);
        mesh->setText(std::move(text));
        mesh->ForceMeshUpdate();
        return mesh;
    }

    // Only the first characterCount entries are read, since the table may have room for more. Line
    // breaks are characters here as well, so "abc<br>def" comes back with a newline in the middle.
    static std::string Characters(const MeshTextInfo& info)
    {
        std::u32string text;
        for (int i = 0; i < info.characterCount; ++i)
        {
            text += info.characterInfo[i].character;
        }
        return ToUtf8(text);
    }
};

TEST_F(MeshTextLayout, WrapsAfterWhiteSpaceAndPlacesCornersFromTheTopLeft)
{
    // The rectangle runs from (-25, -50) to (25, 50): "ab cd " fills it and "ef" goes on.
    const auto text = AddText("ab cd ef", {50, 100});
    const MeshTextInfo& info = text->textInfo();
    ASSERT_EQ(info.characterCount, 8);
    ASSERT_EQ(info.lineCount, 2);
    // "ab cd " is six characters, indices 0 to 5. The space at index 5 belongs to the first line
    // although it would reach 60 in a line of 50.
    EXPECT_EQ(info.lineInfo[0].firstCharacterIndex, 0);
    EXPECT_EQ(info.lineInfo[0].lastCharacterIndex, 5);
    // Five characters of 10 count; the space that ends the line does not, which is why the line
    // still fits.
    EXPECT_EQ(info.lineInfo[0].width, 50);
    EXPECT_EQ(info.lineInfo[1].firstCharacterIndex, 6);
    EXPECT_EQ(info.lineInfo[1].width, 20);

    const MeshTextCharacterInfo& a = info.characterInfo[0];
    // The first line hangs from the top edge at 50 down to 30, and "a" runs from the left edge at
    // -25 to -15.
    EXPECT_EQ(a.bottomLeft, Vector3(-25, 30, 0));
    EXPECT_EQ(a.topRight, Vector3(-15, 50, 0));
    EXPECT_EQ(a.origin, -25);
    EXPECT_EQ(a.xAdvance, -15);
    const MeshTextCharacterInfo& f = info.characterInfo[7];
    EXPECT_EQ(f.lineNumber, 1);
    // "f" is the second letter of the second line: x is -25 + 10, and the line lies from 30 down
    // to 10.
    EXPECT_EQ(f.bottomLeft, Vector3(-15, 10, 0));
    EXPECT_EQ(f.character, U'f');
    EXPECT_FALSE(info.characterInfo[2].isVisible);
    EXPECT_TRUE(f.isVisible);
}

TEST_F(MeshTextLayout, BreaksInsideAWordWiderThanTheLineAndAroundWideCharacters)
{
    const auto latin = AddText("abcdefgh", {30, 100});
    // A line of 30 takes three letters, so the eight letters split as 3, 3 and 2, starting at 0, 3
    // and 6.
    EXPECT_EQ(latin->textInfo().lineCount, 3);
    EXPECT_EQ(latin->textInfo().lineInfo[1].firstCharacterIndex, 3);
    EXPECT_EQ(latin->textInfo().lineInfo[2].firstCharacterIndex, 6);

    const auto chinese = AddText("你好世界", {50, 100});
    ASSERT_EQ(chinese->textInfo().lineCount, 2);
    // Two wide characters take 40, and a third would reach 60 in a line of 50. No white space is
    // needed for the break between them.
    EXPECT_EQ(chinese->textInfo().lineInfo[0].width, 40);
    EXPECT_EQ(chinese->textInfo().lineInfo[1].firstCharacterIndex, 2);
    // The last character is the second on its line: it runs from -25 + 20 to 15, and the second
    // line's top is 50 - 20.
    EXPECT_EQ(chinese->textInfo().characterInfo[3].topRight, Vector3(15, 30, 0));
}

TEST_F(MeshTextLayout, ALineIsAsWideAsItsLastCharacterThatIsNotWhiteSpaceWhereverItBreaks)
{
    struct Case
    {
        const char* text;
        float width;
        // The index of the first character on each line. Tags take no index, while white space and
        // line breaks do.
        std::vector<int> firstCharacters;
        std::vector<float> widths;
    };
    // In the first case "ab  c" just fills 50 and "d" overflows, so the break goes back behind
    // both spaces to index 4. In the third the gap of 15 adds to two letters, giving 35, while the
    // space and the newline after it add nothing. In the fifth 30 + 20 exceeds 45, so the wide
    // character moves down whole.
    const Case cases[] = {
        {"ab  cd", 50, {0, 4}, {20, 20}},               // after white space, both spaces left out
        {"abcdefg", 50, {0, 5}, {50, 20}},              // inside a word wider than the line
        {"ab<space=15> \ncd  ", 100, {0, 4}, {35, 20}}, // a gap counts, a line break ends a line
        {"a\u4E2D\u6587b", 50, {0, 3}, {50, 10}},       // after a wide character
        {"abc\u4E2D", 45, {0, 3}, {30, 20}},            // before a wide character
        {"   ", 50, {0}, {0}},                          // white space only
    };
    for (const Case& c : cases)
    {
        // The handle is gone after this statement while the table is still read, so the loop
        // relies on the component living on through its object in the scene.
        const MeshTextInfo& info = AddText(c.text, {c.width, 100})->textInfo();
        // Stops the test on a wrong count, because the loop indexes the expected vectors by line.
        ASSERT_EQ(info.lineCount, static_cast<int>(c.widths.size())) << c.text;
        for (int line = 0; line < info.lineCount; ++line)
        {
            EXPECT_EQ(info.lineInfo[line].firstCharacterIndex, c.firstCharacters[line]) << c.text << ", line " << line;
            EXPECT_EQ(info.lineInfo[line].width, c.widths[line]) << c.text << ", line " << line;
        }
    }
}

TEST_F(MeshTextLayout, AlignsEachLineAndTheBlockInTheRectangle)
{
    // The two numbers test the two directions apart: the second line's start shows the horizontal
    // alignment of a short line, the first line's top shows where the whole block sits.
    struct Case
    {
        TextAlignment alignment;
        float secondLineX; // of "ef", 20 wide
        float firstLineTop;
    };
    // The block is two lines, 40 high, in a rectangle 100 high around 0.
    const Case cases[] = {
        {TextAlignment::TopLeft, -25, 50},     {TextAlignment::Top, -10, 50},
        {TextAlignment::TopRight, 5, 50},      {TextAlignment::Left, -25, 20},
        {TextAlignment::Center, -10, 20},      {TextAlignment::Right, 5, 20},
        {TextAlignment::BottomLeft, -25, -10}, {static_cast<TextAlignment>(1028), 5, -10},
    };
    for (const Case& c : cases)
    {
        // The first line is 50 wide and fills the rectangle, so only "ef" can show the horizontal
        // alignment. It has 30 to spare: it starts at -25, at -25 + 15 or at -25 + 30.
        const auto text = AddText("ab cd ef", {50, 100});
        text->setAlignment(c.alignment);
        // AddText has already laid the text out with its default alignment, so the new one only
        // reaches the tables through a second update.
        text->ForceMeshUpdate();
        const MeshTextInfo& info = text->textInfo();
        SCOPED_TRACE(static_cast<int>(c.alignment));
        EXPECT_EQ(info.characterInfo[6].origin, c.secondLineX);
        // The block leaves 60 of the height free, so its top is at 50, at 50 - 30 or at 50 - 60.
        EXPECT_EQ(info.characterInfo[0].topLeft.y, c.firstLineTop);
        // With no line spacing the second line's top lies exactly one font size under the first's,
        // whatever the alignment.
        EXPECT_EQ(info.lineInfo[1].ascender, c.firstLineTop - 20);
    }
}

TEST_F(MeshTextLayout, FromTheTopLeftLinesBreakAndFillAsTheyDoCentredButForWhereTheyStart)
{
    // Left and top alignment places each line as it breaks; centred, the lines are broken first. Both must agree.
    const char* const texts[] = {
        "ab cd ef gh ij",
        "abcdefghijklmnop qr",
        "你好世界 ab你好",
        "one\ntwo  three\n",
        "\n\nab",
        "a<space=25>b cd<voffset=5>ef</voffset> <color=#FF0000>gh</color> <link=x>ij kl</link>",
        "   ",
        "",
    };
    for (const char* const markup : texts)
    {
        // Both texts share the width of 60 and the top edge, so that the horizontal start of a
        // line is the only thing allowed to differ.
        const auto left = AddText(markup, {60, 200});
        left->setAlignment(TextAlignment::TopLeft);
        left->ForceMeshUpdate();
        const auto centred = AddText(markup, {60, 200});
        centred->setAlignment(TextAlignment::Top);
        centred->ForceMeshUpdate();
        const MeshTextInfo& a = left->textInfo();
        const MeshTextInfo& b = centred->textInfo();
        // The loops below index both tables by the counts of the first, so unequal counts must end
        // the test here.
        ASSERT_EQ(a.characterCount, b.characterCount) << markup;
        ASSERT_EQ(a.lineCount, b.lineCount) << markup;
        EXPECT_EQ(a.linkCount, b.linkCount) << markup;
        for (int line = 0; line < a.lineCount; ++line)
        {
            const MeshTextLineInfo& x = a.lineInfo[line];
            const MeshTextLineInfo& y = b.lineInfo[line];
            EXPECT_EQ(x.firstCharacterIndex, y.firstCharacterIndex) << markup << " line " << line;
            EXPECT_EQ(x.lastCharacterIndex, y.lastCharacterIndex) << markup << " line " << line;
            EXPECT_EQ(x.characterCount, y.characterCount) << markup << " line " << line;
            EXPECT_EQ(x.visibleCharacterCount, y.visibleCharacterCount) << markup << " line " << line;
            // The width must agree too, as the shift expected of the centred characters is
            // computed from it.
            EXPECT_EQ(x.width, y.width) << markup << " line " << line;
            EXPECT_EQ(x.ascender, y.ascender) << markup << " line " << line;
            EXPECT_EQ(x.descender, y.descender) << markup << " line " << line;
            EXPECT_EQ(x.baseline, y.baseline) << markup << " line " << line;
            EXPECT_EQ(x.lineHeight, y.lineHeight) << markup << " line " << line;
        }
        for (int i = 0; i < a.characterCount; ++i)
        {
            const MeshTextCharacterInfo& x = a.characterInfo[i];
            const MeshTextCharacterInfo& y = b.characterInfo[i];
            // The line number is used as an index into the line table just below, so its range is
            // checked before that.
            ASSERT_GE(x.lineNumber, 0);
            ASSERT_LT(x.lineNumber, a.lineCount);
            // Whole units, so that the shift of a centred line is exact.
            const float shift = (60 - a.lineInfo[x.lineNumber].width) * 0.5f;
            const std::string what = std::string(markup) + " character " + std::to_string(i);
            EXPECT_EQ(x.character, y.character) << what;
            EXPECT_EQ(x.index, y.index) << what;
            EXPECT_EQ(x.lineNumber, y.lineNumber) << what;
            EXPECT_EQ(x.isVisible, y.isVisible) << what;
            EXPECT_EQ(x.color, y.color) << what;
            // "ab cd" is 50 wide in 60, so its centred characters stand 5 further right. White
            // space at the end of the line is not part of the width, yet it moves by the same
            // shift.
            EXPECT_EQ(x.bottomLeft + Vector3(shift, 0, 0), y.bottomLeft) << what;
            EXPECT_EQ(x.topRight + Vector3(shift, 0, 0), y.topRight) << what;
            // Both alignments are at the top, so heights must match with no shift at all.
            EXPECT_EQ(x.topLeft.y, y.topLeft.y) << what;
            EXPECT_EQ(x.bottomRight.y, y.bottomRight.y) << what;
            EXPECT_EQ(x.origin + shift, y.origin) << what;
            EXPECT_EQ(x.xAdvance + shift, y.xAdvance) << what;
            EXPECT_EQ(x.baseLine, y.baseLine) << what;
        }
    }
}

TEST_F(MeshTextLayout, NoBreakSpacesAndTheWordJoinerHoldTheirNeighboursOnOneLine)
{
    struct Case
    {
        const char* markup;
        float width;
        // What stands on each line, with the white space or newline that ends it, so that no
        // character may be lost or doubled at a break.
        std::vector<std::string> lines;
    };
    // The widths are chosen so that an ordinary space in place of the glue would break elsewhere.
    // "a bb" takes 40 of 60 and would fit, but held to "cc" the piece needs 50 more after "a ", so
    // all of it moves to the next line.
    const Case cases[] = {
        // Held to "bbb", "aaa" makes a word wider than the line, which breaks where it overflows.
        {"aaa\u00a0bbb ccc", 60, {"aaa\u00a0bb", "b ccc"}},
        {"a bb\u00a0cc", 60, {"a ", "bb\u00a0cc"}},
        {"a bb\u2007cc", 60, {"a ", "bb\u2007cc"}},
        {"a bb\u202fcc", 60, {"a ", "bb\u202fcc"}},
        // Nor is there a break beside a wide character that is held.
        {"a 你\u2060好", 50, {"a ", "你\u2060好"}},
        {"a 你\u00a0好", 50, {"a ", "你\u00a0好"}},
        {"a b\u00a0你", 50, {"a ", "b\u00a0你"}},
        // An ordinary space next to a held pair still breaks, and wide characters elsewhere still do.
        {"ab\u00a0c de", 50, {"ab\u00a0c ", "de"}},
        {"你好\u00a0a", 40, {"你", "好\u00a0a"}},
        // A line may still end before a wide character whose break after it is held, and after a space before glue.
        {"ab你\u00a0cd", 50, {"ab", "你\u00a0cd"}},
        {"ab你\u2060c", 40, {"ab", "你\u2060c"}},
        {"a \u00a0bc", 30, {"a ", "\u00a0bc"}},
        // Tags between glue and its neighbours hold nothing apart; glue at either end of a line or of the text holds
        // nothing, and a newline after it still ends the line.
        {"a <color=#FF0000>bb\u00a0</color><link=x>cc</link>", 60, {"a ", "bb\u00a0cc"}},
        {"\u2060abc def\u00a0", 40, {"\u2060abc ", "def\u00a0"}},
        {"ab\u00a0\ncd", 60, {"ab\u00a0\n", "cd"}},
        {"\u00a0\u00a0\u00a0\u00a0", 10, {"\u00a0\u00a0\u00a0\u00a0"}},
    };
    for (const Case& entry : cases)
    {
        const auto object = SceneObject::Create("Text", canvas->transform());
        object->AddComponent<RectTransform>()->sizeDelta = {entry.width, 200};
        const auto text = object->AddComponent<MeshText>();
        text->setFontSize(20);
        text->setText(entry.markup);
        // No update is forced here. The frame runs first and the mesh is asked for afterwards,
        // which tests the canvas's way to a layout instead of the direct one the other tests use.
        StepFrame();
        // Laid out as the canvas lays it out, when it takes the text's mesh.
        text->GetMesh();
        const MeshTextInfo& info = text->textInfo();
        std::vector<std::string> lines;
        for (int line = 0; line < info.lineCount; ++line)
        {
            std::u32string characters;
            // lastCharacterIndex is the last character itself, not one past it, hence the
            // inclusive end.
            for (int i = info.lineInfo[line].firstCharacterIndex; i <= info.lineInfo[line].lastCharacterIndex; ++i)
            {
                characters += info.characterInfo[i].character;
            }
            lines.push_back(ToUtf8(characters));
        }
        EXPECT_EQ(lines, entry.lines) << entry.markup;
    }

    // Eleven characters of 10 on one line give the width, and the two lines it takes at 60 give
    // the height. The width is measured without wrapping, so it can exceed the 60 asked for.
    EXPECT_EQ(MeshText::MeasurePreferredSize("aaa\u00a0bbb ccc", 20, 60), Vector2(110, 40));

    // The spaces keep their width, and are left out of it at the end of a line as other white space is.
    const auto spaced = AddText("ab\u00a0", {200, 100});
    EXPECT_EQ(spaced->textInfo().characterInfo[2].xAdvance - spaced->textInfo().characterInfo[2].origin, 10);
    EXPECT_EQ(spaced->textInfo().lineInfo[0].width, 20);
    EXPECT_EQ(spaced->preferredWidth(), 20);
}

/// A digest of every bit of the tables that a layout writes, and of the preferred sizes.
std::uint64_t LayoutDigest(MeshText& text)
{
    // The hash depends on the order in which values are added, so reordering the calls below
    // changes every pinned digest even when the layout is the same.
    std::uint64_t hash = 14695981039346656037ull;
    // Takes the bytes as they lie in memory. Two floats that compare equal can therefore still
    // differ here, as 0.0 and -0.0 do, and the result depends on the size and byte order of each
    // value's type.
    const auto add = [&hash](const auto& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(value); ++i)
        {
            hash = (hash ^ bytes[i]) * 1099511628211ull;
        }
    };
    // The comma fold adds the values from left to right, which keeps the order of the hash fixed.
    const auto addAll = [&add](const auto&... values) { (add(values), ...); };
    // Coordinates are added one by one, as are the fields of the tables below, so that padding
    // bytes with no defined value never reach the hash.
    const auto addVector = [&addAll](const Vector3& v) { addAll(v.x, v.y, v.z); };
    const MeshTextInfo& info = text.textInfo();
    // The counts go in first and also bound the loops, so entries left over beyond them have no
    // part in the digest.
    addAll(info.characterCount, info.lineCount, info.linkCount);
    for (int i = 0; i < info.characterCount; ++i)
    {
        const MeshTextCharacterInfo& c = info.characterInfo[i];
        addAll(c.character, c.index);
        for (const Vector3& corner : {c.bottomLeft, c.topLeft, c.topRight, c.bottomRight})
        {
            addVector(corner);
        }
        addAll(c.origin, c.xAdvance, c.ascender, c.descender, c.baseLine, c.lineNumber, c.isVisible);
        addAll(c.color.r, c.color.g, c.color.b, c.color.a, c.materialReferenceIndex, c.vertexIndex);
    }
    for (int line = 0; line < info.lineCount; ++line)
    {
        const MeshTextLineInfo& l = info.lineInfo[line];
        addAll(l.firstCharacterIndex, l.lastCharacterIndex, l.characterCount, l.visibleCharacterCount);
        addAll(l.width, l.ascender, l.descender, l.baseline, l.lineHeight);
    }
    for (int link = 0; link < info.linkCount; ++link)
    {
        const MeshTextLinkInfo& l = info.linkInfo[link];
        for (const char c : l.linkId)
        {
            add(c);
        }
        for (const char c : l.linkText)
        {
            add(c);
        }
        addAll(l.linkTextfirstCharacterIndex, l.linkTextLength);
    }
    // Asked after the tables have been read, so measuring cannot change what was hashed from them.
    addAll(text.preferredWidth(), text.preferredHeight());
    return hash;
}

/// A reward text of about 500 characters with four links and colours.
std::string LongRewardText()
{
    std::string text;
    const char* const words[] = {"the", "warden", "of", "the", "north", "gate", "gives", "you"};
    // The length counted is that of the markup in bytes, tags included, so the text shown is
    // shorter than 600. Nothing here is random, because digests of the result are pinned.
    for (int word = 0, link = 0; text.size() < 600; ++word)
    {
        // Words 10, 30, 50 and 70 become links and words 3, 23, 43 and 63 become gold, counting
        // from 0. The others cycle through the eight plain words. Changing any of this changes the
        // pinned digests of the first case.
        if (word % 20 == 10 && link < 4)
        {
            text += "<link=item_" + std::to_string(link++) + ">sword of dawn</link> ";
        }
        else if (word % 20 == 3)
        {
            text += "<color=#FFD700>gold</color> ";
        }
        else
        {
            text += std::string(words[word % 8]) + " ";
        }
    }
    return text;
}

TEST_F(MeshTextLayout, LaysTextsOutToThePinnedBits)
{
    // Pinned from the layouts that the tables had before their walks were reworked for speed (the last, with no-break
    // spaces, from the breaks checked above): a change to any bit of a table shows here.
    struct Case
    {
        std::string markup;
        float width;
        std::uint64_t topLeft;
        std::uint64_t centre;
        std::uint64_t bottomRight;
    };
    // One digest for each of three alignments. A deliberate change of layout, of a hashed field or
    // of the preferred sizes needs all the affected numbers taken anew; a change meant only for
    // speed must leave them as they are.
    const Case cases[] = {
        {LongRewardText(), 300, 15502817694919688698u, 8940108712915590722u, 480900364772843924u},
        {"ab cd ef gh ij", 60, 15060868129559064675u, 268891674273648420u, 5380505438431559277u},
        {"a<space=25>b cd<voffset=5>ef</voffset> <color=#FF0000>gh</color> <link=x>ij kl</link>", 60,
         10529128465419705934u, 17627155064885347274u, 15347703059368916090u},
        {"你好世界 ab你好 one\ntwo  three\n", 70, 3884853073510903561u, 12628127831070311067u, 447577657290894946u},
        {"abcdefghijklmnop <link=r>qr\tz\r\n</link><br>x", 55, 10976654317628203516u, 7048177011803710854u,
         4727591931020531253u},
        {"<link=a>aaa\u00a0bbb</link> ccc d\u2060e 你\u00a0好 f\u202fg", 60, 6005640666026750114u,
         14284287065097760818u, 11474165805709126308u},
    };
    for (const Case& entry : cases)
    {
        // One text is laid out again for each alignment, so the second and third digests also show
        // that nothing of the previous layout remains in the tables.
        const auto text = AddText(entry.markup, {entry.width, 300});
        const std::pair<TextAlignment, std::uint64_t> alignments[] = {{TextAlignment::TopLeft, entry.topLeft},
                                                                      {TextAlignment::Center, entry.centre},
                                                                      {TextAlignment::BottomRight, entry.bottomRight}};
        for (const auto& [alignment, digest] : alignments)
        {
            text->setAlignment(alignment);
            text->ForceMeshUpdate();
            // The failure names the markup and the alignment, as the digest itself does not tell
            // which field differs.
            EXPECT_EQ(LayoutDigest(*text), digest) << entry.markup << " aligned " << static_cast<int>(alignment);
        }
    }
}

TEST_F(MeshTextLayout, ATextMadeShorterLaysOutAsOneThatWasNeverLonger)
{
    // The room of the longer parse stays; only the new text's items may be laid out, on either way of placing.
    for (const TextAlignment alignment : {TextAlignment::TopLeft, TextAlignment::Top})
    {
        const auto reused =
            AddText("<color=#00FF00>a much longer text</color> that wraps over several lines", {60, 200});
        // The long text is laid out in the alignment under test first, so that its items and
        // tables are really filled before the short one replaces them.
        reused->setAlignment(alignment);
        reused->ForceMeshUpdate();
        reused->setText("ab cd");
        reused->ForceMeshUpdate();
        // Made with the short text from the start, this one has no leftovers and serves as the
        // expected result.
        const auto fresh = AddText("ab cd", {60, 200});
        fresh->setAlignment(alignment);
        fresh->ForceMeshUpdate();
        const MeshTextInfo& a = reused->textInfo();
        const MeshTextInfo& b = fresh->textInfo();
        ASSERT_EQ(a.characterCount, b.characterCount);
        ASSERT_EQ(a.lineCount, b.lineCount);
        for (int line = 0; line < a.lineCount; ++line)
        {
            EXPECT_EQ(a.lineInfo[line].characterCount, b.lineInfo[line].characterCount) << line;
            EXPECT_EQ(a.lineInfo[line].width, b.lineInfo[line].width) << line;
        }
        for (int i = 0; i < a.characterCount; ++i)
        {
            EXPECT_EQ(a.characterInfo[i].character, b.characterInfo[i].character) << i;
            // The long text began in green, so an item of its parse that was still in use would
            // show in the colour even where letters and places agree.
            EXPECT_EQ(a.characterInfo[i].color, b.characterInfo[i].color) << i;
            EXPECT_EQ(a.characterInfo[i].bottomLeft, b.characterInfo[i].bottomLeft) << i;
            EXPECT_EQ(a.characterInfo[i].topRight, b.characterInfo[i].topRight) << i;
        }
    }
}

TEST_F(MeshTextLayout, ReadsColourSpaceBreakAndVerticalOffsetTagsAndShowsOthersAsText)
{
    const auto text = AddText("<color=#FF0000>a</color>b<space=15>c<br>d<voffset=5>e</voffset>f", {200, 100});
    const MeshTextInfo& info = text->textInfo();
    // The tags that are read leave no characters, except that <br> becomes one newline.
    EXPECT_EQ(Characters(info), "abc\ndef");
    EXPECT_EQ(info.characterInfo[0].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(info.characterInfo[1].color, Color32(255, 255, 255, 255));
    // The line starts at -100, "a" and "b" take 10 each, and the gap adds 15 before "c" without
    // being a character itself.
    EXPECT_EQ(info.characterInfo[2].origin, -100 + 10 + 10 + 15);
    // Index 3 is the newline. It counts to the line that it ends, not to the one that it starts.
    EXPECT_EQ(info.characterInfo[3].lineNumber, 0);
    EXPECT_EQ(info.lineCount, 2);
    // The second line's top is at 50 - 20, and the offset raises "e" by 5. The closing tag puts
    // "f" back at 30.
    EXPECT_EQ(info.characterInfo[5].topLeft.y, 30 + 5);
    EXPECT_EQ(info.characterInfo[6].topLeft.y, 30);
    // The opening tag is 15 bytes, "a" 1, the closing tag 8, "b" 1 and the gap's tag 10, which add
    // up to 35.
    EXPECT_EQ(info.characterInfo[2].index, 35); // "c" stands at that byte of the markup

    // A gap of "em" is font sizes; a tag that is not read, or a malformed one, is shown.
    EXPECT_EQ(AddText("a<space=1.5em>b", {200, 100})->textInfo().characterInfo[1].origin, -100 + 10 + 30);
    // An unknown tag, a gap that is no number, a colour of two digits and a tag without its
    // closing bracket all stay in the text letter by letter.
    EXPECT_EQ(Characters(AddText("<b>x<space=wide>", {200, 100})->textInfo()), "<b>x<space=wide>");
    EXPECT_EQ(Characters(AddText("a<color=#12>b", {200, 100})->textInfo()), "a<color=#12>b");
    EXPECT_EQ(Characters(AddText("1 < 2 <br", {200, 100})->textInfo()), "1 < 2 <br");

    // A NUL is a character like any other, not a gap.
    const auto withNul = AddText(std::string("a\0b", 3), {200, 100});
    // The length is given to the string because a plain literal would end at the NUL. It takes a
    // place in the table but no width, so "b" starts where "a" ends, at -100 + 10.
    EXPECT_EQ(withNul->textInfo().lineInfo[0].characterCount, 3);
    EXPECT_EQ(withNul->textInfo().characterInfo[2].origin, -90);

    const auto plain = AddText("a<br>b", {200, 100});
    // Without rich text even a well-formed tag is shown. The flag is read when the text is laid
    // out, hence the update before the check.
    plain->setRichText(false);
    plain->ForceMeshUpdate();
    EXPECT_EQ(Characters(plain->textInfo()), "a<br>b");
}

TEST_F(MeshTextLayout, ReadsEveryColourTagAsAnHtmlColourReads)
{
    // Every byte in every channel, in both cases of digit and with and without alpha, and values that are no colour or
    // another form of one.
    std::vector<std::string> values;
    // Over the 256 levels the plain and the reversed level reach every byte value once. So do
    // level * 7 and level * 13, because an odd factor permutes the values modulo 256.
    for (int level = 0; level < 256; ++level)
    {
        // Level 1 gives "#01fe07", with the second channel in lower case and the others in upper
        // case.
        values.push_back(fmt::format("#{:02X}{:02x}{:02X}", level, 255 - level, (level * 7) % 256));
        // Here the fourth channel is the alpha. Level 1 gives "#0d01fe01", with the cases of the
        // digits swapped against the line above.
        values.push_back(fmt::format("#{:02x}{:02X}{:02x}{:02X}", (level * 13) % 256, level, 255 - level, level));
    }
    // Wrong digits, wrong lengths, short forms, a name, a quoted value, and signs or blanks that a
    // lenient number parser might accept as part of the digits.
    for (const char* odd : {"#GG0000", "#FFD70G", "#12345", "#1234567", "#abc", "#ABCD", "red", "'#FFD700'", "#",
                            "#+FFFFF", "# FFFFF", "#-1FFFFF"})
    {
        values.emplace_back(odd);
    }
    for (const std::string& value : values)
    {
        const std::string tag = "<color=" + value + ">";
        // The closing tag is read even when the opening one is not, so a refused colour shows the
        // opening tag and "a" but not "</color>".
        const auto text = AddText(tag + "a</color>", {400, 100});
        const MeshTextInfo& info = text->textInfo();
        // The tag may carry its value in quotes, while the colour parser is given the bare value,
        // so the quotes are taken off only for the comparison.
        const std::string_view unquoted =
            value.front() == '\'' ? std::string_view(value).substr(1, value.size() - 2) : std::string_view(value);
        // The parser decides what to expect, so tag and parser must accept the same forms; the
        // test does not list which of the odd values are colours.
        if (const std::optional<Color> color = Color::TryParseHtml(unquoted))
        {
            ASSERT_EQ(info.characterCount, 1) << value;
            // The parsed colour goes through the same conversion to bytes that the table's type
            // has, so rounding cannot make the two sides differ.
            EXPECT_EQ(info.characterInfo[0].color, Color32(*color)) << value;
        }
        else
        {
            // A colour tag that names no colour is shown as text.
            EXPECT_EQ(Characters(info), tag + "a") << value;
        }
    }
}

TEST_F(MeshTextLayout, FillsTheLinkTableAndFindsTheLinkUnderAPoint)
{
    const auto text = AddText("go <link=item_12>sword</link> now <link=\"shop\">x</link>", {400, 100});
    const MeshTextInfo& info = text->textInfo();
    ASSERT_EQ(info.linkCount, 2);
    // A link's id is what follows the equals sign, without quotes if it has them, as the second
    // link shows.
    EXPECT_EQ(info.linkInfo[0].linkId, "item_12");
    EXPECT_EQ(info.linkInfo[0].linkText, "sword");
    // Indices count shown characters, not bytes of markup: "go " takes 0 to 2 and "sword" 3 to 7.
    // The second link's "x" follows " now " at 13.
    EXPECT_EQ(info.linkInfo[0].linkTextfirstCharacterIndex, 3);
    EXPECT_EQ(info.linkInfo[0].linkTextLength, 5);
    EXPECT_EQ(info.linkInfo[1].linkId, "shop");
    EXPECT_EQ(info.linkInfo[1].linkTextfirstCharacterIndex, 13);
    EXPECT_EQ(info.linkInfo[1].linkTextLength, 1);

    // "sword" spans x from -170 to -120, y from 30 to 50.
    EXPECT_EQ(text->FindLinkAtLocalPoint({-145, 40}), 0);
    // This point lies on the "o" of "go", so a character outside a link finds nothing. The next
    // one has the right x but lies under the line.
    EXPECT_EQ(text->FindLinkAtLocalPoint({-185, 40}), -1);
    EXPECT_EQ(text->FindLinkAtLocalPoint({-145, 10}), -1);
    // "x" is character 13 and spans -200 + 130 to -60, so the point is in its middle and gives the
    // second link's index.
    EXPECT_EQ(text->FindLinkAtLocalPoint({-65, 40}), 1);

    // Without a camera a screen point is a point of the canvas's space.
    const auto area = text->rectTransform();
    // The point is given in the text's own space and must be carried through its transform before
    // it can be used as a screen point.
    const Vector3 onSword = area->TransformPoint({-145, 40, 0});
    EXPECT_EQ(text->FindIntersectingLink({onSword.x, onSword.y}, nullptr), 0);
    const Vector3 offText = area->TransformPoint({-145, -40, 0});
    EXPECT_EQ(text->FindIntersectingLink({offText.x, offText.y}, nullptr), -1);

    // An unclosed link ends with the text; a new link closes the open one.
    const auto open = AddText("<link=a>xy<link=b>z", {400, 100});
    // The first link has no closing tag, yet it keeps "xy" and does not run on into "z".
    ASSERT_EQ(open->textInfo().linkCount, 2);
    EXPECT_EQ(open->textInfo().linkInfo[0].linkText, "xy");
    EXPECT_EQ(open->textInfo().linkInfo[1].linkText, "z");
}

TEST_F(MeshTextLayout, ExpandsStylesByNameFromTheStyleSheetAndBoundsStylesThatNameThemselves)
{
    const auto sheet = CreateAsset<MeshTextStyleSheet>();
    // "title" uses "gold" inside its own definitions: its opening starts gold and shows "[", its
    // closing shows "]" and ends gold. "loop" opens itself again before its "x", so expanding it
    // needs a bound.
    sheet->styles = {{"gold", "<color=#FFD700>", "</color>"},
                     {"title", "<style=gold>[", "]</style>"},
                     {"loop", "<style=loop>x", ""}};
    MeshTextSettings::current()->defaultStyleSheet = sheet;

    const auto text = AddText("<style=title>ab</style>c", {400, 100});
    const MeshTextInfo& info = text->textInfo();
    EXPECT_EQ(Characters(info), "[ab]c");
    // Both brackets and the text between them are gold, because the inner style is closed only
    // after the "]".
    EXPECT_EQ(info.characterInfo[0].color, Color32(255, 215, 0, 255));
    EXPECT_EQ(info.characterInfo[3].color, Color32(255, 215, 0, 255));
    EXPECT_EQ(info.characterInfo[4].color, Color32(255, 255, 255, 255));
    // The bracket comes from a definition and has no byte of its own in the markup; its index is
    // that of the style tag, which stands at 0.
    EXPECT_EQ(info.characterInfo[0].index, 0);

    text->SetTextStyle("gold");
    // A name that is found nowhere is refused and leaves the earlier style in place.
    text->SetTextStyle("missing");
    EXPECT_EQ(text->textStyle(), "gold");
    text->ForceMeshUpdate();
    // The text's own style encloses the whole markup, so "c", which was white outside the tag, is
    // gold as well.
    EXPECT_EQ(text->textInfo().characterInfo[4].color, Color32(255, 215, 0, 255));

    // Each level of the loop shows one "x", so eight characters mean that the expansion stopped
    // after eight levels.
    EXPECT_EQ(AddText("<style=loop>", {400, 100})->textInfo().characterCount, 8);
    // An unknown style is not shown as text, unlike an unknown tag. Its tags vanish and the
    // content stays.
    EXPECT_EQ(Characters(AddText("<style=none>a</style>", {400, 100})->textInfo()), "a");
}

TEST_F(MeshTextLayout, ReadsMarkupOfManyStyleNamesInTimeThatGrowsWithItsLength)
{
    // 20,000 names that no sheet has: noting each against all those noted before took some 17 s under the sanitizers.
    std::string markup;
    // The names all differ, so no lookup can be answered from an earlier one and the cost of
    // noting them shows in full.
    for (int name = 0; name < 20000; ++name)
    {
        markup += fmt::format("<style=s{}>", name);
    }
    const auto text = AddText("", {100, 100});
    // The markup is built and the component made before the clock starts, so only reading the
    // markup is timed.
    const auto start = std::chrono::steady_clock::now();
    text->setText(markup);
    // Asking for the width makes the text read its markup. It is 0 because none of the names gives
    // a character.
    EXPECT_EQ(text->preferredWidth(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // Every name is still looked up again: the last one found in a sheet now gives its definition.
    const auto sheet = CreateAsset<MeshTextStyleSheet>();
    sheet->styles = {{"s19999", "x", ""}};
    text->setStyleSheet(sheet);
    EXPECT_EQ(text->preferredWidth(), 10);
    // The definition is changed in the sheet itself and no setter of the text is called. The next
    // measure must notice it all the same and give two letters, 20.
    sheet->styles[0].openingDefinition = "xy";
    EXPECT_EQ(text->preferredWidth(), 20);
}

TEST_F(MeshTextLayout, PreferredSizesAreTheUnwrappedWidthAndTheWrappedHeight)
{
    const auto text = AddText("ab cd ef", {50, 100});
    // All eight characters count, spaces included, though the rectangle is only 50 wide. The
    // height does follow the rectangle: two lines of 20.
    EXPECT_EQ(text->preferredWidth(), 80);
    EXPECT_EQ(text->preferredHeight(), 40);
    text->setLineSpacing(5);
    // The spacing is added between lines only, so two lines give 20 + 5 + 20, and the single
    // unwrapped line below gives 20 again.
    EXPECT_EQ(text->preferredHeight(), 45);
    text->setEnableWordWrapping(false);
    EXPECT_EQ(text->preferredHeight(), 20);
    // No update follows this change, so the tables still hold the eight characters of the earlier
    // text while the measures already answer for the empty one.
    text->setText("");
    EXPECT_EQ(text->preferredWidth(), 0);
    EXPECT_EQ(text->preferredHeight(), 0);
    // Measuring leaves the last layout's tables alone.
    EXPECT_EQ(text->textInfo().characterCount, 8);
}

/// A text that stays, and everything its layout reads that a test can change, with a text made afresh from the same
/// settings to compare it with. It fills a frame that is itself sized, so that its rectangle also changes with the
/// frame's.
struct KeptLayout : MeshTextLayout
{
    KeptLayout()
    {
        // "gold" has a different meaning in each sheet, and "title" and "wide" are in one sheet
        // each, so switching sheets changes the layout rather than finding the same definitions
        // again.
        sheets[0]->styles = {{"gold", "<color=#FFD700>", "</color>"}, {"title", "<style=gold>[", "]</style>"}};
        sheets[1]->styles = {{"gold", "<link=g>", "</link>"}, {"wide", "<space=2em>", "<space=1em>"}};
        frame->AddComponent<RectTransform>()->sizeDelta = {60, 200};
        // The sheets and the frame are set by their member initialisers before this body runs; the
        // text needs the frame and is therefore made here.
        text = AddTo(frame);
        text->setText("ab <style=gold>cd</style> ef");
    }

    /// A text filling the frame, with the stage's font size.
    static Ref<MeshText> AddTo(const Ref<SceneObject>& parent)
    {
        const auto object = SceneObject::Create("Text", parent->transform());
        const auto rect = object->AddComponent<RectTransform>();
        // Anchors at both corners with a zero sizeDelta make the rectangle equal to the parent's,
        // so resizing the frame resizes the text without touching it.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        const auto added = object->AddComponent<MeshText>();
        added->setFontSize(20);
        return added;
    }

    /// The preferred sizes asked twice, the second time from what was kept, then every bit of the tables.
    struct Result
    {
        std::uint32_t preferredWidth = 0;
        std::uint32_t preferredHeight = 0;
        std::uint64_t digest = 0;

        bool operator==(const Result&) const = default;
    };
    static Result Measure(MeshText& measured)
    {
        // The sizes are asked before the update, so that they come from the measuring code or from
        // what it kept, not from a layout just made.
        const float width = measured.preferredWidth();
        const float height = measured.preferredHeight();
        // Bits are compared instead of floats, so 0.0 and -0.0 count as different and a NaN would
        // equal itself.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(measured.preferredHeight()), std::bit_cast<std::uint32_t>(height));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(measured.preferredWidth()), std::bit_cast<std::uint32_t>(width));
        // Forced with true because some changes disable the text or make its object inactive, and
        // the tables must be filled even then.
        measured.ForceMeshUpdate(true);
        // The measures break the lines without placing them; the layout's own tables give the same sizes.
        const MeshTextInfo& info = measured.textInfo();
        const float size = measured.fontSize();
        // Two lines at size 20 with spacing 5 give 1 * 25 + 20 = 45. No lines at all give 0, not
        // one font size.
        const float laidHeight =
            info.lineCount > 0 ? static_cast<float>(info.lineCount - 1) * (size + measured.lineSpacing()) + size : 0.0f;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(laidHeight), std::bit_cast<std::uint32_t>(height));
        // With wrapping on, the lines may be narrower than the unwrapped width, so the widest line
        // equals the preferred width only when wrapping is off.
        if (!measured.enableWordWrapping())
        {
            float widest = 0.0f;
            for (int line = 0; line < info.lineCount; ++line)
            {
                widest = std::max(widest, info.lineInfo[line].width);
            }
            EXPECT_EQ(std::bit_cast<std::uint32_t>(widest), std::bit_cast<std::uint32_t>(width));
        }
        return {std::bit_cast<std::uint32_t>(width), std::bit_cast<std::uint32_t>(height), LayoutDigest(measured)};
    }

    /// What a new text with the kept one's settings, in the same place, lays out.
    Result Afresh() const
    {
        // It is made in the same frame, so with the anchors and size copied below it gets the same
        // rectangle. A new setting that the layout reads has to be copied here too, or the
        // comparison fails for a change of it.
        const Ref<MeshText> fresh = AddTo(frame);
        const auto from = text->rectTransform();
        const auto to = fresh->rectTransform();
        to->anchorMin = from->anchorMin;
        to->anchorMax = from->anchorMax;
        to->pivot = from->pivot;
        to->sizeDelta = from->sizeDelta;
        to->anchoredPosition = from->anchoredPosition;
        fresh->setFontSize(text->fontSize());
        fresh->setLineSpacing(text->lineSpacing());
        fresh->setAlignment(text->alignment());
        fresh->setEnableWordWrapping(text->enableWordWrapping());
        fresh->setRichText(text->richText());
        fresh->setStyleSheet(text->styleSheet());
        // Through the description, as the name need not be in the sheet.
        Json::Overwrite(fmt::format(R"({{"m_TextStyle": "{}"}})", text->textStyle()), *fresh);
        fresh->color = text->color;
        fresh->setText(text->text());
        const Result result = Measure(*fresh);
        // Destroyed at once, so that the fresh texts do not pile up in the frame over hundreds of
        // comparisons.
        DestroyImmediate(fresh->sceneObject());
        return result;
    }

    /// A choice among `count`, the same on every machine.
    std::size_t Next(std::size_t count) { return generator() % count; }

    // The standard fixes the numbers this engine gives for a seed but not those of its
    // distributions, which is why choices are taken with a plain remainder.
    std::mt19937 generator{27};
    const Ref<MeshTextStyleSheet> sheets[2] = {CreateAsset<MeshTextStyleSheet>(), CreateAsset<MeshTextStyleSheet>()};
    const Ref<SceneObject> frame = SceneObject::Create("Frame", canvas->transform());
    Ref<MeshText> text;
};

/// One change to what the kept text's layout reads.
struct LayoutChange
{
    // Printed when a comparison fails, to tell which change the text did not follow.
    const char* name;
    std::function<void(KeptLayout&)> apply;
};

std::vector<LayoutChange> LayoutChanges()
{
    using Stage = KeptLayout;
    // The order matters to the test that expects every entry to change the result. The own sheet
    // comes first so that "wide" can be found, a size of 0 comes before the change of the
    // settings' default size that then applies, and the own sheet is taken away before the
    // settings' sheets are tried. Toggles stand in pairs, so the second restores what later
    // entries need.
    return {
        {"own style sheet", [](Stage& s) { s.text->setStyleSheet(s.sheets[1]); }},
        {"text style", [](Stage& s) { s.text->SetTextStyle("wide"); }},
        {"text",
         [](Stage& s) { s.text->setText("ab cd <style=gold>ef</style> gh <link=x>ij</link> <style=title>k</style>"); }},
        {"font size", [](Stage& s) { s.text->setFontSize(14); }},
        {"line spacing", [](Stage& s) { s.text->setLineSpacing(5); }},
        {"alignment", [](Stage& s) { s.text->setAlignment(TextAlignment::BottomRight); }},
        {"word wrapping", [](Stage& s) { s.text->setEnableWordWrapping(!s.text->enableWordWrapping()); }},
        {"word wrapping back", [](Stage& s) { s.text->setEnableWordWrapping(!s.text->enableWordWrapping()); }},
        {"rich text", [](Stage& s) { s.text->setRichText(!s.text->richText()); }},
        {"rich text back", [](Stage& s) { s.text->setRichText(!s.text->richText()); }},
        {"colour", [](Stage& s) { s.text->color = s.text->color == Color::red ? Color::white : Color::red; }},
        {"own rectangle", [](Stage& s) { s.text->rectTransform()->sizeDelta.x -= 10.5f; }},
        {"frame's rectangle", [](Stage& s) { s.frame->transform().Cast<RectTransform>()->sizeDelta.x += 35; }},
        {"pivot", [](Stage& s) { s.text->rectTransform()->pivot.x = 0.5f - s.text->rectTransform()->pivot.x; }},
        {"style sheet's style",
         [](Stage& s) {
             for (MeshTextStyle& style : s.sheets[1]->styles)
             {
                 // Every definition in the sheet grows, so the text's own style "wide" opens with
                 // a gap 4 em longer. The text hears of this through no call.
                 style.openingDefinition += "<space=4em>";
             }
         }},
        {"style sheet's list",
         [](Stage& s) { s.sheets[1]->styles.insert(s.sheets[1]->styles.begin(), {"wide", "", ""}); }},
        {"style sheet's list back",
         [](Stage& s) {
             // In random order this may run more often than the insertion before it and so use up
             // the whole list; erasing from an empty vector would be undefined.
             if (!s.sheets[1]->styles.empty())
             {
                 s.sheets[1]->styles.erase(s.sheets[1]->styles.begin());
             }
         }},
        {"document: text",
         [](Stage& s) { Json::Overwrite(R"({"m_Text": "<style=gold>abc</style> de fg hi"})", *s.text); }},
        {"document: font size", [](Stage& s) { Json::Overwrite(R"({"m_FontSize": 0})", *s.text); }},
        {"settings' font size", [](Stage&) { MeshTextSettings::current()->defaultFontSize += 1.5f; }},
        {"own style sheet gone", [](Stage& s) { s.text->setStyleSheet(nullptr); }},
        {"settings' style sheet", [](Stage& s) { MeshTextSettings::current()->defaultStyleSheet = s.sheets[0]; }},
        {"document: text style", [](Stage& s) { Json::Overwrite(R"({"m_TextStyle": "title"})", *s.text); }},
        {"document: line spacing", [](Stage& s) { Json::Overwrite(R"({"m_LineSpacing": -3})", *s.text); }},
        {"document: word wrapping", [](Stage& s) { Json::Overwrite(R"({"m_EnableWordWrapping": false})", *s.text); }},
        {"document: rich text", [](Stage& s) { Json::Overwrite(R"({"m_RichText": false})", *s.text); }},
        {"document: rich text back", [](Stage& s) { Json::Overwrite(R"({"m_RichText": true})", *s.text); }},
        {"document: word wrapping back",
         [](Stage& s) { Json::Overwrite(R"({"m_EnableWordWrapping": true})", *s.text); }},
        {"settings replaced", [](Stage&) { MeshTextSettings::setCurrent(CreateAsset<MeshTextSettings>()); }},
        {"settings' new style sheet",
         [](Stage&) {
             const auto sheet = CreateAsset<MeshTextStyleSheet>();
             // Same names as in the stage's first sheet but other colours, and no bracket in
             // "title". The settings were replaced just before, so the text finds its style again
             // only through this sheet.
             sheet->styles = {{"title", "<color=#0000FF>", "</color>"}, {"gold", "<color=#00FFFF>", "</color>"}};
             MeshTextSettings::current()->defaultStyleSheet = sheet;
         }},
        {"style sheet destroyed",
         [](Stage& s) {
             // Only one of its own: the stage's sheets stay for the changes that edit them.
             const Ref<MeshTextStyleSheet> sheet = MeshTextSettings::current()->defaultStyleSheet;
             // In random order the default may be empty or one of the stage's own sheets, and
             // those must survive for the entries that use them.
             if (sheet && sheet != s.sheets[0] && sheet != s.sheets[1])
             {
                 DestroyImmediate(sheet);
             }
         }},
    };
}

TEST_F(KeptLayout, KeepsItsMeasuresOnlyWhileNothingTheyReadHasChangedAndFollowsEveryChange)
{
    // The same value again, being disabled and enabled and being moved change no result; every other change does.
    const std::vector<LayoutChange> sameResult = {
        {"same text", [](KeptLayout& s) { s.text->setText(std::string(s.text->text())); }},
        {"same font size", [](KeptLayout& s) { s.text->setFontSize(s.text->fontSize()); }},
        {"disabled", [](KeptLayout& s) { s.text->setEnabled(false); }},
        {"enabled", [](KeptLayout& s) { s.text->setEnabled(true); }},
        {"inactive", [](KeptLayout& s) { s.text->sceneObject()->SetActive(false); }},
        {"active", [](KeptLayout& s) { s.text->sceneObject()->SetActive(true); }},
        {"moved", [](KeptLayout& s) { s.text->rectTransform()->anchoredPosition = {3, 4}; }},
        {"same document", [](KeptLayout& s) { Json::Overwrite(R"({"m_LineSpacing": 0})", *s.text); }},
    };
    for (const LayoutChange& change : sameResult)
    {
        // Measured directly before the change, so that the text has something kept that could
        // wrongly be used afterwards, or wrongly be thrown away.
        const Result before = Measure(*text);
        change.apply(*this);
        EXPECT_EQ(Measure(*text), before) << change.name;
        // Equal to the earlier result is not enough, as both could be out of date; the fresh text
        // tells whether they are right.
        EXPECT_EQ(Measure(*text), Afresh()) << change.name;
    }
    // Undoes the "moved" entry, so the list of real changes starts from the place where the stage
    // put the text.
    text->rectTransform()->anchoredPosition = {0, 0};
    for (const LayoutChange& change : LayoutChanges())
    {
        const Result before = Measure(*text);
        change.apply(*this);
        const Result after = Measure(*text);
        // Makes sure that the change has an effect at all. Without it, an entry that changes
        // nothing would pass the comparison below without testing anything.
        EXPECT_NE(after, before) << change.name;
        EXPECT_EQ(after, Afresh()) << change.name;
    }
}

TEST_F(KeptLayout, FollowsRandomChangesAsATextMadeAfreshLaysThemOut)
{
    const char* const texts[] = {
        "ab cd ef",
        "<style=gold>ab</style> <style=title>cd</style> <style=wide>ef</style> gh",
        "你好世界 ab你好 one\ntwo  three\n",
        "a<space=25>b cd<voffset=5>ef</voffset> <color=#FF0000>gh</color> <link=x>ij kl</link>",
        "<link=a>aaa\u00a0bbb</link> ccc d\u2060e 你\u00a0好 f\u202fg",
        "",
    };
    // Besides known names there is one that no sheet has and the empty one, so that a refused or
    // empty name also occurs between other changes.
    const char* const styles[] = {"gold", "title", "wide", "missing", ""};
    // Zero stands in both signs, as the two compare equal but have different bits. The default
    // size is drawn from the first four with 12 added, so it is never zero.
    const float sizes[] = {0, 14, 20, 31.5f, -0.0f};
    std::vector<LayoutChange> changes = LayoutChanges();
    changes.insert(
        changes.end(),
        {
            {"random text", [&](KeptLayout& s) { s.text->setText(texts[s.Next(std::size(texts))]); }},
            {"random font size", [&](KeptLayout& s) { s.text->setFontSize(sizes[s.Next(std::size(sizes))]); }},
            {"random line spacing", [](KeptLayout& s) { s.text->setLineSpacing(static_cast<float>(s.Next(7)) - 3); }},
            {"random alignment",
             [](KeptLayout& s) {
                 const TextAlignment alignments[] = {TextAlignment::TopLeft, TextAlignment::Center,
                                                     TextAlignment::BottomRight, TextAlignment::Top};
                 // The four cover both ways of placing: from the top left, where lines are placed
                 // as they break, and the others, where they are broken first.
                 s.text->setAlignment(alignments[s.Next(4)]);
             }},
            {"random sheet",
             [](KeptLayout& s) {
                 // Two of the three outcomes are the stage's sheets and the third is none, in
                 // which case the settings' default sheet is the one left to look in.
                 const std::size_t choice = s.Next(3);
                 s.text->setStyleSheet(choice < 2 ? s.sheets[choice] : nullptr);
             }},
            {"random default sheet",
             [](KeptLayout& s) {
                 const std::size_t choice = s.Next(3);
                 MeshTextSettings::current()->defaultStyleSheet = choice < 2 ? s.sheets[choice] : nullptr;
             }},
            {"random text style", [&](KeptLayout& s) { s.text->SetTextStyle(styles[s.Next(std::size(styles))]); }},
            {"random default size",
             [&](KeptLayout& s) { MeshTextSettings::current()->defaultFontSize = sizes[s.Next(4)] + 12; }},
            {"random definition",
             [](KeptLayout& s) {
                 MeshTextStyleSheet& sheet = *s.sheets[s.Next(2)];
                 // The list may have been emptied by earlier steps, and Next with a count of 0
                 // would take a remainder by zero.
                 if (!sheet.styles.empty())
                 {
                     const char* const definitions[] = {"", "<space=1em>", "<color=#00FF00>", "[<br>"};
                     sheet.styles[s.Next(sheet.styles.size())].openingDefinition = definitions[s.Next(4)];
                 }
             }},
            {"random width",
             [](KeptLayout& s) {
                 // Gives widths from 30 to 109. The text itself is untouched and must notice the
                 // change through its frame.
                 s.frame->transform().Cast<RectTransform>()->sizeDelta = {static_cast<float>(30 + s.Next(80)), 200};
             }},
            {"random enabled", [](KeptLayout& s) { s.text->setEnabled(s.Next(2) == 0); }},
            {"measured", [](KeptLayout&) {}},
        });
    // Steps build on one another: the sheets, settings and text carry over. The changes draw from
    // the same generator as this loop, so adding an entry or a draw gives a different sequence
    // from there on.
    for (int step = 0; step < 400; ++step)
    {
        const LayoutChange& change = changes[Next(changes.size())];
        change.apply(*this);
        if (Next(3) == 0)
        {
            // Sometimes a mesh update first, as the canvas makes one, which parses before the measures are asked.
            text->ForceMeshUpdate(true);
        }
        // Stops at the first difference, since the steps after it would start from a text already
        // known to be wrong.
        ASSERT_EQ(Measure(*text), Afresh()) << "step " << step << ": " << change.name;
    }
}

/// The widest line of the last layout, taken in line order as the layout takes it.
float WidestLine(const MeshTextInfo& info)
{
    // Starting from 0 gives 0 for a table without lines. As std::max keeps its first argument
    // unless the second is greater, a negative width or a NaN leaves the value as it was.
    float widest = 0.0f;
    for (int line = 0; line < info.lineCount; ++line)
    {
        widest = std::max(widest, info.lineInfo[line].width);
    }
    return widest;
}

TEST_F(MeshTextLayout, MeasuresRandomMarkupAsTheFullLayoutBreaksIt)
{
    // The measures break the lines without placing them: each must give the bits the full layout's tables give, for
    // markup put together from every kind of item, both ways of placing and widths down to none and beyond.
    const auto sheet = CreateAsset<MeshTextStyleSheet>();
    // The closing definitions matter here too: "title" ends with a line break and "wide" with a
    // tab, so that a closing tag can itself break or widen a line.
    sheet->styles = {{"gold", "<color=#FFD700>", "</color>"},
                     {"title", "<style=gold>[", "]</style><br>"},
                     {"wide", "<space=2em>\u00a0", "\t"}};
    MeshTextSettings::current()->defaultStyleSheet = sheet;
    // Pieces of markup between bars: characters and white space, wide, joining and glue characters, then tags.
    std::vector<std::string_view> pieces;
    // The pieces are views into a string literal, which lives for the whole run, so they may be
    // kept without copying. The bar separates them and therefore cannot be a piece itself.
    for (const auto piece : std::views::split(std::string_view("ab|abcdefghij| |  |\t|\n|\r\n|"
                                                               "你好|e\u0301|😀|a\u3000b|\u00a0|\u2060|\u202f|\u2007|"
                                                               "<br>|<space=15>|<space=-30>|<space=2em>|"
                                                               "<space=3e38em>|<space=-3e38em>|<space=x>|"
                                                               "<voffset=5>|</voffset>|<link=a>|</link>|"
                                                               "<color=#FF0000>|</color>|<style=gold>|"
                                                               "<style=title>|<style=wide>|</style>|"
                                                               "<style=none>|<unknown>|<|>"),
                                              '|'))
    {
        pieces.emplace_back(piece.begin(), piece.end());
    }
    const TextAlignment alignments[] = {TextAlignment::TopLeft, TextAlignment::Center, TextAlignment::BottomRight,
                                        TextAlignment::Top, TextAlignment::Left};
    const float fontSizes[] = {0, 20, 14, 0.5f, 7.25f};
    // Beyond ordinary widths there are none, a negative one, a NaN and one far smaller than any
    // letter, where the breaking must still end and agree with the full layout.
    const float widths[] = {300, 55, 20, 10.5f, 0, -40, std::numeric_limits<float>::quiet_NaN(), 1e-30f};
    std::mt19937 generator(1127);
    const auto next = [&](std::size_t count) { return static_cast<std::size_t>(generator() % count); };
    const auto text = AddText("", {100, 100});
    for (int step = 0; step < 1500; ++step)
    {
        std::string markup;
        // Draws 0 to 11 pieces, so empty markup occurs as well. Pieces join freely, which leaves
        // tags unclosed, closed twice or wrongly nested.
        for (std::size_t count = next(12); count-- > 0;)
        {
            markup += pieces[next(pieces.size())];
        }
        const float width = widths[next(std::size(widths))];
        const float fontSize = fontSizes[next(std::size(fontSizes))];
        text->rectTransform()->sizeDelta = {width, 100};
        text->setText(markup);
        text->setFontSize(fontSize);
        text->setLineSpacing(static_cast<float>(next(9)) - 4);
        text->setAlignment(alignments[next(std::size(alignments))]);
        text->setRichText(next(4) != 0);
        text->setEnableWordWrapping(next(3) != 0);
        // About half of the time the markup is first parsed by an update and otherwise by the
        // measures, as each may have to start from nothing.
        if (next(2) == 0)
        {
            text->ForceMeshUpdate(true);
        }
        const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
        // Asked before the update below, so the tables cannot yet hold the answer for the current
        // settings.
        const std::uint32_t preferredWidth = bits(text->preferredWidth());
        const std::uint32_t preferredHeight = bits(text->preferredHeight());
        const std::string context = fmt::format("step {}: \"{}\" in {}", step, markup, width);

        text->ForceMeshUpdate(true);
        const MeshTextInfo& info = text->textInfo();
        const float size = text->fontSize();
        const float lineHeight = size + text->lineSpacing();
        const float laidHeight = info.lineCount > 0 ? static_cast<float>(info.lineCount - 1) * lineHeight + size : 0.0f;
        // Compared as bits, so even the last place of a float must agree between the measuring and
        // the laying out.
        EXPECT_EQ(preferredHeight, bits(laidHeight)) << context;
        const bool wraps = text->enableWordWrapping();
        // The preferred width ignores wrapping, so the layout to compare with must be made without
        // it. "info" refers to the text's own tables and shows the new layout after the update.
        text->setEnableWordWrapping(false);
        text->ForceMeshUpdate(true);
        EXPECT_EQ(preferredWidth, bits(WidestLine(info))) << context;
        text->setEnableWordWrapping(wraps);
        // With wrapping switched off and on again the measures must return to the same bits,
        // whether they were kept or made anew.
        EXPECT_EQ(bits(text->preferredWidth()), preferredWidth) << context;
        EXPECT_EQ(bits(text->preferredHeight()), preferredHeight) << context;

        // What other texts measure with: the default sheet, no line spacing, wrapped at the width given.
        if (text->richText() && text->lineSpacing() == 0 && fontSize > 0)
        {
            // The static measure always wraps at the width it is given, so the component is set to
            // do the same before its lines are counted.
            text->setEnableWordWrapping(true);
            text->ForceMeshUpdate(true);
            const Vector2 measured = MeshText::MeasurePreferredSize(markup, fontSize, width);
            const float wrappedHeight =
                info.lineCount > 0 ? static_cast<float>(info.lineCount - 1) * size + size : 0.0f;
            EXPECT_EQ(bits(measured.y), bits(wrappedHeight)) << context;
            // The width is still the unwrapped one, which was taken above before wrapping was
            // switched.
            EXPECT_EQ(bits(measured.x), preferredWidth) << context;
        }
        // The checks above only note a failure; this ends the test after the first bad markup
        // instead of reporting up to 1500.
        ASSERT_FALSE(HasFailure()) << context;
    }
    // The settings object is shared, so texts made later would otherwise look their styles up in
    // this sheet.
    MeshTextSettings::current()->defaultStyleSheet = nullptr;
}

TEST_F(MeshTextLayout, FillsFourVerticesPerVisibleCharacterInBuffersGrownToAPowerOfTwo)
{
    const auto text = AddText("a b c", {200, 100});
    const MeshTextMeshInfo& mesh = text->textInfo().meshInfo[0];
    // Three visible letters with four vertices each; the two spaces take none. The buffers hold
    // the next power of two, 16, so their size is not the number of vertices in use.
    EXPECT_EQ(mesh.vertexCount, 12);
    EXPECT_EQ(mesh.vertices.size(), 16u);
    EXPECT_EQ(mesh.tangents.size(), 16u);
    // "b" is character 2 and starts at -100 + 20, but its vertices start at 4, as the space before
    // it has none. Vertex 6 is its top-right corner.
    EXPECT_EQ(mesh.vertices[4], Vector3(-80, 30, 0)); // "b", bottom-left first
    EXPECT_EQ(mesh.vertices[6], Vector3(-70, 50, 0));
    EXPECT_EQ(text->textInfo().characterInfo[2].vertexIndex, 4);
    EXPECT_EQ(mesh.uvs0[6], Vector2(1, 1));

    text->enableVertexGradient = true;
    text->colorGradient = {
        .topLeft = Color::red, .topRight = Color::green, .bottomLeft = Color::blue, .bottomRight = Color::white};
    text->ForceMeshUpdate();
    // A quad's vertices run bottom-left, top-left, top-right, bottom-right, which is why the first
    // takes the gradient's blue.
    EXPECT_EQ(mesh.colors32[0], Color32(0, 0, 255, 255));
    EXPECT_EQ(mesh.colors32[1], Color32(255, 0, 0, 255));
    EXPECT_EQ(mesh.colors32[2], Color32(0, 255, 0, 255));
    text->colorMode = ColorMode::HorizontalGradient;
    text->ForceMeshUpdate();
    // A horizontal gradient uses the two top colours, so the bottom-left corner turns red like the
    // one above it and the bottom-right turns green.
    EXPECT_EQ(mesh.colors32[0], Color32(255, 0, 0, 255));
    EXPECT_EQ(mesh.colors32[3], Color32(0, 255, 0, 255));

    // The canvas mesh is the same quads.
    const VertexHelper& canvasMesh = text->GetMesh();
    // Only the 12 vertices in use are taken, not the 16 in the buffer. Three quads of two
    // triangles give 18 indices.
    EXPECT_EQ(canvasMesh.currentVertCount(), 12);
    EXPECT_EQ(canvasMesh.currentIndexCount(), 18);
}

TEST_F(MeshTextLayout, HooksReplaceTheOrdinaryFillAndNormalsAreRewrittenOnlyWhenMarked)
{
    const auto text = AddText("ab", {200, 100});
    int calls = 0;
    // The hook takes the place of the ordinary fill, so it must write the geometry itself. It gets
    // the running vertex index by reference, and the normal goes where that index stands after the
    // geometry is written.
    text->fillCharacterVertexBuffers = [&calls](MeshTextInfo& info, int i, int& index_X4) {
        ++calls;
        MeshText::FillCharacterGeometry(info, i, index_X4);
        info.meshInfo[0].normals[index_X4] = {1, 2, 3};
    };
    text->ForceMeshUpdate();
    EXPECT_EQ(calls, 2);
    const MeshTextMeshInfo& mesh = text->textInfo().meshInfo[0];
    EXPECT_EQ(mesh.normals[4], Vector3(1, 2, 3));
    EXPECT_EQ(mesh.colors32[4], Color32(255, 255, 255, 255));

    text->fillCharacterVertexBuffers = nullptr;
    text->ForceMeshUpdate();
    // The ordinary fill leaves normals alone, so the hook's value survives the update until the
    // normals are marked as dirty.
    EXPECT_EQ(mesh.normals[4], Vector3(1, 2, 3));
    text->SetMeshNormalDirty();
    text->ForceMeshUpdate();
    EXPECT_EQ(mesh.normals[4], Vector3(0, 0, -1));
    EXPECT_EQ(mesh.tangents[4], Vector4(-1, 0, 0, 1));

    // A volumetric text fills eight vertices a glyph through its own hook.
    bool volumetricFlag = false;
    text->isVolumetricText = true;
    text->fillCharacterVertexBuffersVolumetric = [&volumetricFlag](MeshTextInfo& info, int i, int& index_X4,
                                                                   bool isVolumetric) {
        volumetricFlag = isVolumetric;
        // The flag is passed on so that the ordinary fill writes both quads of the glyph; a hook
        // that dropped it would get four vertices.
        MeshText::FillCharacterVertexBuffers(info, i, index_X4, isVolumetric);
    };
    text->ForceMeshUpdate();
    EXPECT_TRUE(volumetricFlag);
    // Two glyphs of eight vertices. Vertex 12 is then the fifth of the second glyph, the first of
    // its second quad, which lies at depth 2.
    EXPECT_EQ(mesh.vertexCount, 16);
    EXPECT_EQ(mesh.vertices[12].z, 2);
}

TEST_F(MeshTextLayout, UpdatesOnlyWhileActiveUnlessToldAndTellsItsDirtyCallbacks)
{
    const auto text = AddText("ab", {200, 100});
    int vertices = 0;
    int layouts = 0;
    text->RegisterDirtyVerticesCallback([&vertices] { ++vertices; });
    text->RegisterDirtyLayoutCallback([&layouts] { ++layouts; });
    // Setting the same text again counts as no change, so neither callback is told.
    text->setText("ab");
    EXPECT_EQ(vertices + layouts, 0);

    text->sceneObject()->SetActive(false);
    text->setText("abc");
    // The callbacks are told even while the object is inactive, once for each kind, although
    // nothing is laid out yet.
    EXPECT_EQ(vertices, 1);
    EXPECT_EQ(layouts, 1);
    text->ForceMeshUpdate();
    // An update without the flag does nothing while the object is inactive, so the tables still
    // show "ab". With true, below, the third character appears.
    EXPECT_EQ(text->textInfo().characterCount, 2);
    text->ForceMeshUpdate(true);
    EXPECT_EQ(text->textInfo().characterCount, 3);

    // A reparse reads a colour set since.
    text->color = Color::red;
    text->ForceMeshUpdate(true, true);
    EXPECT_EQ(text->textInfo().characterInfo[0].color, Color32(255, 0, 0, 255));
}

TEST_F(MeshTextLayout, HandsEachMaterialsBuffersToItsMesh)
{
    const auto text = AddText("a b", {200, 100});
    EXPECT_TRUE(text->hasMesh());
    // A mesh for each material, counted as soon as the text has one, and handed its vertices when asked.
    ASSERT_EQ(text->subMeshCount(), 1);
    // The mesh exists already but stays empty until UpdateGeometry hands it the vertices; laying
    // the text out does not do that.
    EXPECT_EQ(text->subMesh(0)->vertexCount(), 0);
    text->UpdateGeometry(0);
    const Ref<Mesh> mesh = text->subMesh(0);
    EXPECT_EQ(mesh->vertexCount(), 8);
    // Each quad is split along one diagonal into 0, 1, 2 and 2, 3, 0, and the second quad repeats
    // this 4 higher. The space has no quad.
    EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    EXPECT_EQ(mesh->uvs[0].size(), 8u);
    // There is one material, so 1 is the first index past the end; it must throw, as must a
    // negative one.
    EXPECT_THROW(text->UpdateGeometry(1), RangeError);
    EXPECT_THROW(text->subMesh(-1), RangeError);

    // Handed again, the same text reuses every buffer, and the mesh takes the new vertices and their bounds.
    text->setText("c d");
    // The new text goes through one full round before counting starts, so any buffers that have to
    // grow do so here.
    text->ForceMeshUpdate();
    text->UpdateGeometry(0);
    const AllocationCounter allocations;
    text->ForceMeshUpdate();
    text->UpdateGeometry(0);
    // The counter was made after that round, so it covers just one repeated layout and hand-over.
    // An allocation added anywhere on that path fails this check.
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(mesh->vertices(), std::vector<Vector3>(text->textInfo().meshInfo[0].vertices.begin(),
                                                     text->textInfo().meshInfo[0].vertices.begin() + 8));
    // "c" is the first letter of the only line, so its bottom-left corner is the lowest x and y of
    // all vertices.
    EXPECT_EQ(mesh->bounds().min(), text->textInfo().characterInfo[0].bottomLeft);
}

TEST(MeshTextMeasure, MeasuresMarkupWithoutAComponent)
{
    // The width is that of all eight characters on one line, the height that of the two lines they
    // take at 50.
    EXPECT_EQ(MeshText::MeasurePreferredSize("ab cd ef", 20, 50), Vector2(80, 40));
    // At size 14 a letter advances 7, so "ab" is 14 wide, and the break makes two lines of 14.
    EXPECT_EQ(MeshText::MeasurePreferredSize("<color=red>ab</color><br>c", 14, 1000), Vector2(14, 28));
    EXPECT_EQ(MeshText::MeasurePreferredSize("", 20, 50), Vector2(0, 0));
}

TEST(MeshTextHash, IsTheTimes33XorHashOfTheUtf16Units)
{
    EXPECT_EQ(MeshText::GetSimpleHashCode(""), 0);
    EXPECT_EQ(MeshText::GetSimpleHashCode("a"), 97);
    // From "a", 97 * 33 is 3201, and 3201 xor 98 for "b" is 3299.
    EXPECT_EQ(MeshText::GetSimpleHashCode("ab"), 3299);
    EXPECT_EQ(MeshText::GetSimpleHashCode("值"), 20540);
    // The hash is a signed 32-bit value that wraps, so a longer text can give a negative number.
    EXPECT_EQ(MeshText::GetSimpleHashCode("hello world"), -405323680);
    EXPECT_EQ(MeshText::GetSimpleHashCode("😀"), 1769949); // two units
}

TEST_F(MeshTextLayout, TheCanvasMeshTakesOnlyCharactersWhoseVerticesAFillWrote)
{
    const auto text = AddText("ab", {200, 100});
    // A hook that fills the first character only, and into a material the text does not have for the second.
    text->fillCharacterVertexBuffers = [](MeshTextInfo& info, int i, int& index_X4) {
        // The second character is left without vertices of its own and is given a material index
        // beyond the text's only one, so the canvas mesh must skip it rather than look that
        // material up.
        if (i == 0)
        {
            MeshText::FillCharacterVertexBuffers(info, i, index_X4);
        }
        else
        {
            info.characterInfo[i].materialReferenceIndex = 7;
        }
    };
    text->ForceMeshUpdate();
    // Only the quad of "a" remains, although both characters are visible.
    EXPECT_EQ(text->GetMesh().currentVertCount(), 4);
    // Nothing filled at all, in buffers never grown.
    const auto empty = AddText("", {200, 100});
    // The hook is set while the text is empty, so when "xyz" arrives nothing has ever grown the
    // buffers and the visible characters have no vertices behind them.
    empty->fillCharacterVertexBuffers = [](MeshTextInfo&, int, int&) {};
    empty->setText("xyz");
    empty->ForceMeshUpdate();
    EXPECT_EQ(empty->GetMesh().currentVertCount(), 0);
}

TEST(MeshTextGradientTextureRequest, HandlersAnswerInTheOrderTheyWereAddedAndTheFirstAnswerWins)
{
    GradientTextureRequestEvent& request = MeshText::OnGradientTextureRequest();
    // The event is shared by all texts and may already have handlers, so the counts below are
    // checked relative to this one.
    const int before = request.count();
    const GradientTextureRequest first = [](std::string_view key) -> std::optional<TextMeshTextureGradient> {
        if (key == "gold")
        {
            return TextMeshTextureGradient{.id = "gold", .uvY = 0.25f, .mode = 1};
        }
        return std::nullopt;
    };
    // Declared before it is assigned so that the handler can refer to itself by reference when it
    // takes itself out.
    GradientTextureRequest second;
    second = [&](std::string_view key) -> std::optional<TextMeshTextureGradient> {
        // Taking itself out while asked leaves the raise under way alone.
        MeshText::OnGradientTextureRequest() -= second;
        return TextMeshTextureGradient{.id = std::string(key), .uvY = 0.75f, .mode = 2};
    };
    request += first;
    request += second;
    // An empty handler is not added, so the count goes up by two and not by three.
    request += GradientTextureRequest();
    EXPECT_EQ(request.count(), before + 2);
    EXPECT_EQ(MeshText::RequestGradientTexture("gold")->uvY, 0.25f);
    // The first handler answered, so the second was not asked and has not yet taken itself out.
    EXPECT_EQ(request.count(), before + 2);
    // The first handler knows only "gold" and passes, so the second answers, and its answer
    // arrives although it removed itself on the way.
    const std::optional<TextMeshTextureGradient> silver = request("silver");
    ASSERT_TRUE(silver);
    EXPECT_EQ(silver->id, "silver");
    EXPECT_EQ(silver->mode, 2);
    EXPECT_EQ(request.count(), before + 1);
    // With the second handler gone, nobody is left to answer for this key.
    EXPECT_FALSE(request("silver"));
    // Leaves the shared event with as many handlers as it had at the start.
    request -= first;
    EXPECT_EQ(request.count(), before);
    EXPECT_FALSE(request("gold"));
}

} // namespace
} // namespace Engine
