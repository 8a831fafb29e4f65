/*
 * Feeds arbitrary bytes to a mesh text as settings and markup, and aborts when the laid-out result
 * contradicts itself. The first four bytes choose the settings and the rest is the text. After a
 * forced update the character, line, link and vertex tables are checked against each other, then
 * links, preferred sizes and geometry are exercised. The last step lays the same text out from the
 * left and from the right and compares the two.
 */
#include "Engine/Canvas/Canvas.h"
#include "TextMesh/MeshText.h"
#include "TextMesh/MeshTextSettings.h"
#include "TextMesh/MeshTextStyleSheet.h"

#include <cstdlib>
#include <string>

using namespace Engine;

namespace
{

// Aborts in every build, unlike an assert, so that the fuzzer records the input as a crash.
void Require(bool condition)
{
    if (!condition)
    {
        std::abort();
    }
}

/// The tables of a laid-out text agree with each other and with its vertices.
void CheckTables(const MeshText& text)
{
    const MeshTextInfo& info = text.textInfo();
    Require(info.characterCount == static_cast<int>(info.characterInfo.size()));
    Require(info.lineCount == static_cast<int>(info.lineInfo.size()));
    Require(info.linkCount == static_cast<int>(info.linkInfo.size()));
    // The lines have to divide the character table without gap or overlap, so each starts where
    // the one before ended.
    int next = 0;
    int visible = 0;
    for (int line = 0; line < info.lineCount; ++line)
    {
        const MeshTextLineInfo& entry = info.lineInfo[line];
        Require(entry.firstCharacterIndex == next);
        Require(entry.characterCount >= 0);
        // A newline belongs to the line it ends: "a" and a newline give a line of characters 0 to
        // 1, then an empty line starting at 2 whose last index is -1.
        Require(entry.lastCharacterIndex == (entry.characterCount > 0 ? next + entry.characterCount - 1 : -1));
        for (int i = next; i < next + entry.characterCount; ++i)
        {
            Require(info.characterInfo[i].lineNumber == line);
            // A negative space tag moves the pen back but makes no character, so this holds for
            // every entry.
            Require(info.characterInfo[i].origin <= info.characterInfo[i].xAdvance);
            visible += info.characterInfo[i].isVisible ? 1 : 0;
        }
        next += entry.characterCount;
    }
    Require(next == info.characterCount);
    for (const MeshTextLinkInfo& link : info.linkInfo)
    {
        Require(link.linkTextfirstCharacterIndex >= 0 && link.linkTextLength >= 0);
        Require(link.linkTextfirstCharacterIndex + link.linkTextLength <= info.characterCount);
    }
    // One material and flat quads are expected here, with white space taking no vertices.
    Require(info.meshInfo.size() == 1 && info.meshInfo[0].vertexCount == visible * 4);
    // Buffers grow by doubling and do not shrink, so they may hold more than is used: five visible
    // characters need 20 vertices and get 32.
    Require(info.meshInfo[0].vertices.size() >= static_cast<std::size_t>(visible) * 4);
}

bool Same(float a, float b)
{
    // Only a NaN differs from itself, and two of them count as the same here.
    return a == b || (a != a && b != b);
}

/// From the top left and from the top right a text breaks into the same lines, and its characters differ only across.
void CheckLeftAgreesWithRight(MeshText& text)
{
    // Top left is placed while the lines are broken, top right only after all of them are, so this
    // holds two separate walks to the same result.
    text.setAlignment(TextAlignment::TopLeft);
    text.ForceMeshUpdate(false, true);
    // Copied, since the next update overwrites the text's own tables.
    const MeshTextInfo left = text.textInfo();
    text.setAlignment(TextAlignment::TopRight);
    text.ForceMeshUpdate(false, true);
    const MeshTextInfo& right = text.textInfo();
    // Equal counts come first, as the loops below index both sides by the left one's.
    Require(left.characterCount == right.characterCount && left.lineCount == right.lineCount);
    for (int line = 0; line < left.lineCount; ++line)
    {
        const MeshTextLineInfo& a = left.lineInfo[line];
        const MeshTextLineInfo& b = right.lineInfo[line];
        Require(a.firstCharacterIndex == b.firstCharacterIndex && a.characterCount == b.characterCount);
        Require(a.visibleCharacterCount == b.visibleCharacterCount && Same(a.width, b.width));
        Require(Same(a.ascender, b.ascender) && Same(a.descender, b.descender) && Same(a.baseline, b.baseline));
    }
    for (int i = 0; i < left.characterCount; ++i)
    {
        const MeshTextCharacterInfo& a = left.characterInfo[i];
        const MeshTextCharacterInfo& b = right.characterInfo[i];
        Require(a.character == b.character && a.index == b.index && a.lineNumber == b.lineNumber);
        Require(a.isVisible == b.isVisible && a.color == b.color);
        Require(Same(a.topLeft.y, b.topLeft.y) && Same(a.bottomLeft.y, b.bottomLeft.y) && Same(a.baseLine, b.baseLine));
    }
}

struct Stage
{
    Stage()
    {
        // Style "a" opens "b" inside itself, which opens a link, so nested definitions and their
        // closings are covered. "self" names itself and ends only at the parser's depth limit.
        const auto sheet = CreateAsset<MeshTextStyleSheet>();
        sheet->styles = {{"a", "<color=red><style=b>", "</style></color>"},
                         {"b", "<link=x>[", "]</link>"},
                         {"self", "<style=self>s", "</style>"}};
        MeshTextSettings::current()->defaultStyleSheet = sheet;
        const auto object = SceneObject::Create("Text", canvas->transform());
        object->AddComponent<RectTransform>();
        text = object->AddComponent<MeshText>();
    }

    Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    Ref<MeshText> text;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built on the first input and kept for all later ones, so settings carry over unless they are
    // set again below.
    static Stage stage;
    if (size < 4)
    {
        return 0;
    }
    const Ref<MeshText>& text = stage.text;
    // The last value is given by number: 264 is 256 + 8, which the layout takes as top and, with
    // no centre or right bit, as left.
    constexpr TextAlignment k_Alignments[] = {TextAlignment::TopLeft, TextAlignment::Center, TextAlignment::Right,
                                              TextAlignment::Bottom, static_cast<TextAlignment>(264)};
    text->setRichText((data[0] & 1) != 0);
    text->setEnableWordWrapping((data[0] & 2) != 0);
    text->setAlignment(k_Alignments[data[1] % 5]);
    // One byte gives both numbers: 250 makes size 10 and line spacing 6. Size 0 falls back to the
    // settings' default.
    text->setFontSize(static_cast<float>(data[2] % 40));
    text->setLineSpacing(static_cast<float>(data[2] / 40));
    text->rectTransform()->SetSize({static_cast<float>(data[3]) * 2, 100});
    text->SetTextStyle((data[0] & 4) != 0 ? "a" : "");
    text->setText(std::string(reinterpret_cast<const char*>(data + 4), size - 4));
    text->ForceMeshUpdate(false, true);
    CheckTables(*text);
    text->GetMesh();
    for (float x = -300; x <= 300; x += 37)
    {
        const int link = text->FindLinkAtLocalPoint({x, 10});
        Require(link >= -1 && link < text->textInfo().linkCount);
    }
    Require(text->preferredWidth() >= 0 && text->preferredHeight() >= 0);
    text->UpdateGeometry(0);
    // Kept for last because it leaves the text aligned to the top right.
    CheckLeftAgreesWithRight(*text);
    return 0;
}
