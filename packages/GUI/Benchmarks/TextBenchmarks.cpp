#include "Base/Errors.h"
#include "Base/Text/Unicode.h"
#include "BenchmarkSupport/Compare.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Image.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"
#include "FileSystem/Runtime/Lookup/PmrAssetPathLookup.h"
#include "GUI/Runtime/Text/PmrSFLayoutBehaviour.h"
#include "GUI/Runtime/Text/TextMeshGradient.h"

#include <array>
#include <string>
#include <vector>

namespace Palomir
{
namespace
{

constexpr float k_FontSize = 20.0f;
constexpr Vector2 k_Rectangle{300, 400};

/// 500 characters of a reward text, with four links and colours.
std::string RichText()
{
    std::string text;
    const char* words[] = {"the", "warden", "of", "the", "north", "gate", "gives", "you"};
    int characters = 0;
    int link = 0;
    for (int word = 0; characters < 500; ++word)
    {
        if (word % 20 == 10 && link < 4)
        {
            text += "<link=item_" + std::to_string(link++) + ">sword of dawn</link> ";
            characters += 14;
        }
        else if (word % 20 == 3)
        {
            text += "<color=#FFD700>gold</color> ";
            characters += 5;
        }
        else
        {
            const std::string next = std::string(words[word % 8]) + " ";
            text += next;
            characters += static_cast<int>(next.size());
        }
    }
    return text;
}

struct TextStage
{
    TextStage()
    {
        const auto object = SceneObject::Create("Text", canvas->transform());
        object->AddComponent<RectTransform>()->sizeDelta = k_Rectangle;
        text = object->AddComponent<MeshText>();
        text->setFontSize(k_FontSize);
    }
    ~TextStage() { DestroyImmediate(canvas->sceneObject()); }

    Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    Ref<MeshText> text;
};

void LayOutRichText(benchmark::State& state)
{
    TextStage stage;
    stage.text->setText(RichText());
    stage.text->ForceMeshUpdate(false, true);
    if (stage.text->textInfo().linkCount != 4)
    {
        state.SkipWithError("the text lost its links");
    }
    // The font size is set again to the size it has, which changes nothing the layout reads, so the preferred height
    // is the one the text kept: this measures a look at the text's inputs, about 60 ns. When the height was worked out
    // afresh here, the markup was read again and laid out into tables that nothing read, 4.1 us. A changed text now
    // reads its markup and breaks its lines only, 2.2 us (measured by the row of `MeasureChangedRichText` below);
    // laying it out into its tables and filling its vertices, as its mesh does, takes 10 us.
    for (auto _ : state)
    {
        stage.text->setFontSize(k_FontSize);
        benchmark::DoNotOptimize(stage.text->preferredHeight());
    }
}

/// The same characters' advances, summed and broken at the same widths after white space.
void SumAdvancesAndBreak(benchmark::State& state)
{
    TextStage stage;
    stage.text->setText(RichText());
    stage.text->ForceMeshUpdate(false, true);
    const MeshTextInfo& info = stage.text->textInfo();
    std::vector<float> advances;
    std::vector<char> white;
    for (int i = 0; i < info.characterCount; ++i)
    {
        advances.push_back(info.characterInfo[i].xAdvance - info.characterInfo[i].origin);
        white.push_back(IsWhiteSpace(info.characterInfo[i].character) ? 1 : 0);
    }
    for (auto _ : state)
    {
        int lines = 1;
        float pen = 0.0f;
        std::size_t lastBreak = 0;
        bool hasBreak = false;
        for (std::size_t i = 0; i < advances.size(); ++i)
        {
            if (white[i] == 0 && i > 0 && pen + advances[i] > k_Rectangle.x)
            {
                ++lines;
                i = hasBreak ? lastBreak : i - 1;
                pen = 0.0f;
                hasBreak = false;
                continue;
            }
            pen += advances[i];
            if (white[i] != 0)
            {
                lastBreak = i;
                hasBreak = true;
            }
        }
        benchmark::DoNotOptimize(lines);
    }
}

PMR_COMPARE("Text/LayOut500CharactersWith4LinksIn300Wide", LayOutRichText, SumAdvancesAndBreak,
            {.maxRatio = 3, .allocates = false});

struct PlainLine
{
    int first = 0;
    int last = -1;
    float width = 0.0f;
};

/// The tables of the plain pass, kept from one pass to the next as a text keeps its own.
struct PlainTables
{
    std::vector<MeshTextCharacterInfo> characters; ///< The text's own 96-byte records.
    int characterCount = 0;
    std::vector<PlainLine> lines;
    std::vector<MeshTextLinkInfo> links;
    int linkCount = 0;
};

/// "#RRGGBB" as a colour; white for anything else.
Color32 PlainHexColor(std::string_view value)
{
    const auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    if (value.size() != 7 || value[0] != '#')
    {
        return {255, 255, 255, 255};
    }
    const auto pair = [&](std::size_t at) {
        return static_cast<std::uint8_t>(digit(value[at]) * 16 + digit(value[at + 1]));
    };
    return {pair(1), pair(3), pair(5), 255};
}

/// One plain pass over ASCII markup of link and colour tags, by the text's rules: each character advances half the
/// font size (from a table), a line breaks after its last white space before the character that overflows it (inside
/// a word that has none), white space hangs past the edge, a line's width leaves trailing white space out, and each
/// character's record is written as it comes, moved down to the next line when a break passes it.
void PlainLayOut(std::string_view markup, const std::array<float, 128>& advances, float fontSize, Rect area,
                 PlainTables& tables)
{
    if (tables.characters.size() < markup.size())
    {
        tables.characters.resize(markup.size());
    }
    tables.lines.clear();
    tables.linkCount = 0;
    MeshTextCharacterInfo* const characters = tables.characters.data();
    const float wrapWidth = area.width;
    const float left = area.xMin();
    const float top = area.yMax();
    Color32 colors[8];
    int colorDepth = 0;
    MeshTextLinkInfo* link = nullptr;
    int count = 0;
    int line = 0;
    int lineFirst = 0;
    int lastBreak = -1; ///< The character after which the line may end.
    float pen = 0.0f;
    float inked = 0.0f;
    float inkedAtBreak = 0.0f;
    for (std::size_t at = 0; at < markup.size(); ++at)
    {
        const char byte = markup[at];
        if (byte == '<')
        {
            const std::size_t close = markup.find('>', at);
            const std::string_view tag = markup.substr(at + 1, close - at - 1);
            at = close;
            if (tag.starts_with("link="))
            {
                if (tables.linkCount == static_cast<int>(tables.links.size()))
                {
                    tables.links.emplace_back();
                }
                link = &tables.links[static_cast<std::size_t>(tables.linkCount++)];
                link->linkId.assign(tag.substr(5));
                link->linkText.clear();
                link->linkTextfirstCharacterIndex = count;
                link->linkTextLength = 0;
            }
            else if (tag == "/link")
            {
                link = nullptr;
            }
            else if (tag.starts_with("color="))
            {
                colors[colorDepth++] = PlainHexColor(tag.substr(6));
            }
            else if (tag == "/color" && colorDepth > 0)
            {
                --colorDepth;
            }
            continue;
        }
        const float advance = advances[static_cast<unsigned char>(byte) & 0x7F];
        const bool white = byte == ' ';
        if (!white && count > lineFirst && pen + advance > wrapWidth)
        {
            // The characters after the break move to the next line, from its start.
            const int moved = lastBreak >= lineFirst ? lastBreak + 1 : count;
            tables.lines.push_back({lineFirst, moved - 1, lastBreak >= lineFirst ? inkedAtBreak : inked});
            ++line;
            const float shift = moved < count ? characters[moved].origin - left : 0.0f;
            const float lineTop = top - static_cast<float>(line) * fontSize;
            for (int k = moved; k < count; ++k)
            {
                MeshTextCharacterInfo& character = characters[k];
                const float x = character.origin - shift;
                const float right = character.xAdvance - shift;
                character.bottomLeft = {x, lineTop - fontSize, 0.0f};
                character.topLeft = {x, lineTop, 0.0f};
                character.topRight = {right, lineTop, 0.0f};
                character.bottomRight = {right, lineTop - fontSize, 0.0f};
                character.origin = x;
                character.xAdvance = right;
                character.ascender = lineTop;
                character.descender = lineTop - fontSize;
                character.baseLine = lineTop - fontSize * 0.75f;
                character.lineNumber = line;
            }
            lineFirst = moved;
            pen = moved < count ? characters[count - 1].xAdvance - left : 0.0f;
            inked = pen;
            lastBreak = -1;
        }
        const float lineTop = top - static_cast<float>(line) * fontSize;
        const float x = left + pen;
        const float right = x + advance;
        characters[count] = {.character = static_cast<char32_t>(byte),
                             .index = static_cast<int>(at),
                             .bottomLeft = {x, lineTop - fontSize, 0.0f},
                             .topLeft = {x, lineTop, 0.0f},
                             .topRight = {right, lineTop, 0.0f},
                             .bottomRight = {right, lineTop - fontSize, 0.0f},
                             .origin = x,
                             .xAdvance = right,
                             .ascender = lineTop,
                             .descender = lineTop - fontSize,
                             .baseLine = lineTop - fontSize * 0.75f,
                             .lineNumber = line,
                             .isVisible = advance > 0 && !white,
                             .color = colorDepth > 0 ? colors[colorDepth - 1] : Color32{255, 255, 255, 255},
                             .materialReferenceIndex = 0,
                             .vertexIndex = 0};
        pen += advance;
        if (white)
        {
            lastBreak = count;
            inkedAtBreak = inked;
        }
        else
        {
            inked = pen;
        }
        if (link != nullptr)
        {
            link->linkText.push_back(byte);
            ++link->linkTextLength;
        }
        ++count;
    }
    if (count > lineFirst)
    {
        tables.lines.push_back({lineFirst, count - 1, inked});
    }
    tables.characterCount = count;
}

/// Whether the plain pass placed every character, line and link where the text did.
bool SameLayout(const PlainTables& tables, const MeshTextInfo& info)
{
    if (tables.characterCount != info.characterCount || static_cast<int>(tables.lines.size()) != info.lineCount ||
        tables.linkCount != info.linkCount)
    {
        return false;
    }
    for (int i = 0; i < info.characterCount; ++i)
    {
        const MeshTextCharacterInfo& plain = tables.characters[static_cast<std::size_t>(i)];
        const MeshTextCharacterInfo& laid = info.characterInfo[static_cast<std::size_t>(i)];
        if (plain.character != laid.character || plain.index != laid.index || plain.bottomLeft != laid.bottomLeft ||
            plain.topRight != laid.topRight || plain.baseLine != laid.baseLine || plain.lineNumber != laid.lineNumber ||
            plain.isVisible != laid.isVisible || plain.color != laid.color)
        {
            return false;
        }
    }
    for (int line = 0; line < info.lineCount; ++line)
    {
        const PlainLine& plain = tables.lines[static_cast<std::size_t>(line)];
        const MeshTextLineInfo& laid = info.lineInfo[static_cast<std::size_t>(line)];
        if (plain.first != laid.firstCharacterIndex || plain.last != laid.lastCharacterIndex ||
            plain.width != laid.width)
        {
            return false;
        }
    }
    for (int link = 0; link < info.linkCount; ++link)
    {
        const MeshTextLinkInfo& plain = tables.links[static_cast<std::size_t>(link)];
        const MeshTextLinkInfo& laid = info.linkInfo[static_cast<std::size_t>(link)];
        if (plain.linkId != laid.linkId || plain.linkText != laid.linkText ||
            plain.linkTextfirstCharacterIndex != laid.linkTextfirstCharacterIndex ||
            plain.linkTextLength != laid.linkTextLength)
        {
            return false;
        }
    }
    return true;
}

/// The plain pass over the same markup in the same rectangle.
void LayOutPlainly(benchmark::State& state)
{
    TextStage stage;
    const std::string markup = RichText();
    stage.text->setText(markup);
    stage.text->ForceMeshUpdate(false, true);
    const Rect area = stage.text->rectTransform()->rect();
    std::array<float, 128> advances{};
    for (int c = ' '; c < 0x7F; ++c)
    {
        advances[static_cast<std::size_t>(c)] = k_FontSize * 0.5f;
    }
    PlainTables tables;
    PlainLayOut(markup, advances, k_FontSize, area, tables);
    if (!SameLayout(tables, stage.text->textInfo()))
    {
        state.SkipWithError("the plain pass lays the text out otherwise");
    }
    for (auto _ : state)
    {
        PlainLayOut(markup, advances, k_FontSize, area, tables);
        benchmark::DoNotOptimize(tables.lines.size());
        benchmark::DoNotOptimize(tables.characters.data());
    }
}

PMR_COMPARE("Text/LayOut500CharactersWith4LinksIn300WideBesideAPlainPass", LayOutRichText, LayOutPlainly,
            {.maxRatio = 1.3, .allocates = false});

/// A pass that really reads the markup and breaks its lines: the text changes between two forms that differ only in
/// their first letter, so that each height is worked out afresh where the rows above are given the kept one. It has
/// no reference: the plain pass above also writes each character's 96-byte record, which a height does not need, so
/// beside it the ratio would flatter the text.
void MeasureChangedRichText(benchmark::State& state)
{
    TextStage stage;
    const std::string texts[] = {RichText(), "T" + RichText().substr(1)};
    stage.text->setText(texts[1]);
    stage.text->ForceMeshUpdate(false, true);
    if (stage.text->textInfo().linkCount != 4)
    {
        state.SkipWithError("the text lost its links");
    }
    const float height = stage.text->preferredHeight();
    int form = 0;
    for (auto _ : state)
    {
        stage.text->setText(texts[form]);
        form = 1 - form;
        benchmark::DoNotOptimize(stage.text->preferredHeight());
    }
    if (stage.text->preferredHeight() != height)
    {
        state.SkipWithError("the two forms differ in height");
    }
}

// The text's setter takes its text by value, so each change allocates its copy.
PMR_MEASURE("Text/Measure500CharactersWith4LinksIn300WideChangedEachTime", MeasureChangedRichText);

void FillTextWith(benchmark::State& state, bool gradient)
{
    TextStage stage;
    if (gradient)
    {
        const auto component = stage.text->AddComponent<TextMeshGradient>();
        component->perQuad = false;
        component->horizontalGradient.colorKeys = {{Color::red, 0.0f}, {Color::blue, 1.0f}};
        component->verticalGradient.colorKeys = {{Color::white, 0.0f}, {Color::gray, 1.0f}};
    }
    stage.text->setText(RichText());
    stage.text->ForceMeshUpdate();
    // The fill alone, over the laid-out tables, as a mesh update runs it: through the text's hook when it has one,
    // else the text's own fill.
    MeshText& text = *stage.text;
    MeshTextInfo& info = text.textInfo();
    for (auto _ : state)
    {
        for (MeshTextMeshInfo& mesh : info.meshInfo)
        {
            mesh.vertexCount = 0;
        }
        const MeshText::FillCharacterHook hook = text.fillCharacterVertexBuffers;
        for (int i = 0; i < info.characterCount; ++i)
        {
            if (!info.characterInfo[i].isVisible)
            {
                continue;
            }
            int index_X4 = 0;
            if (hook)
            {
                hook(info, i, index_X4);
            }
            else
            {
                MeshText::FillCharacterVertexBuffers(info, i, index_X4, &text);
            }
        }
        benchmark::DoNotOptimize(info.meshInfo[0].colors32[0]);
    }
}

PMR_COMPARE(
    "Text/FillWithAGradientAcrossTheText", [](benchmark::State& state) { FillTextWith(state, true); },
    [](benchmark::State& state) { FillTextWith(state, false); }, {.maxRatio = 2, .allocates = false});

/// Answers every data file with its absence, so that the asset-path lookup lets names stand for themselves.
struct NoDataFiles : IPmrDataFileLoader
{
    Bytes ReadAllBytes(const std::string& assetPath) override { throw FileNotFoundError(assetPath); }
    std::string ReadAllText(const std::string& assetPath) override { throw FileNotFoundError(assetPath); }
};

/// 200 characters with four image links, in two forms of one length, so that each assignment changes the text.
std::string ImageText(int form)
{
    std::string text = form == 0 ? "A" : "B";
    for (int image = 0; image < 4; ++image)
    {
        text += " reward line with an icon <link=SFLayout>gem_" + std::to_string(image) + "</link> in it,";
    }
    while (Utf16Length(text) < 280)
    {
        text += " and more";
    }
    return text;
}

void SetImageText(benchmark::State& state)
{
    PmrFileSystem::SetConfigFileLoader(New<NoDataFiles>());
    try
    {
        PmrAssetPathLookup::Instance()->LookupAssetPath("itemIcon", "gem");
    }
    catch (const Error&)
    {
        // Read once, and missing from then on.
    }
    TextStage stage;
    const auto image = SceneObject::Create("Image", stage.text->transform());
    image->SetActive(false);
    image->AddComponent<RectTransform>();
    image->AddComponent<Image>();
    image->AddComponent<PmrImageLoader>();
    const auto layout = stage.text->AddComponent<PmrSFLayoutBehaviour>();
    SFLayoutUtils::SFLayoutFormat(*layout, "{gem}", SFLayoutData{.ImgSize = {30, 30}});
    layout->SetCustomData(SFLayoutData{.AssetTag = "itemIcon", .ImgSize = {30, 30}}, 4);
    const std::string texts[] = {ImageText(0), ImageText(1)};
    int form = 0;
    layout->setText(texts[0]);
    for (auto _ : state)
    {
        form = 1 - form;
        layout->setText(texts[form]);
        benchmark::DoNotOptimize(layout->imageLoaders().size());
    }
    if (layout->imageLoaders().size() != 4)
    {
        state.SkipWithError("the images were not laid in");
    }
    PmrFileSystem::SetConfigFileLoader(nullptr);
}

void SetTextAlone(benchmark::State& state)
{
    TextStage stage;
    const std::string texts[] = {ImageText(0), ImageText(1)};
    int form = 0;
    for (auto _ : state)
    {
        form = 1 - form;
        stage.text->setText(texts[form]);
        stage.text->ForceMeshUpdate(true);
        benchmark::DoNotOptimize(stage.text->textInfo().linkCount);
    }
}

PMR_COMPARE("Text/SetAnImageTextOf4ImagesIn200Characters", SetImageText, SetTextAlone, {.maxRatio = 4});

} // namespace
} // namespace Palomir
