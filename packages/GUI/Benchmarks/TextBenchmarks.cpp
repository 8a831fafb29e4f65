#include "Base/Errors.h"
#include "Base/Text/Unicode.h"
#include "BenchmarkSupport/Compare.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Image.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"
#include "FileSystem/Runtime/Lookup/PmrAssetPathLookup.h"
#include "GUI/Runtime/Text/PmrSFLayoutBehaviour.h"
#include "GUI/Runtime/Text/TextMeshGradient.h"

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
    // Setting the font size again has the markup read anew; the preferred height lays it out in the rectangle into
    // the measuring tables, and fills no vertices.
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
