/*
 * Feeds arbitrary bytes to the text layout functions. The first byte picks the alignment and the
 * formatter, the second sets the image sizes and an offset, and the rest is the text. One Stage is
 * built on the first input and reused, so each input meets the layout as the previous one left it.
 * Only format and overflow errors are accepted; another exception escapes and ends the run.
 */
#include "Base/Errors.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Image.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"
#include "FileSystem/Runtime/Lookup/PmrAssetPathLookup.h"
#include "GUI/Runtime/Text/PmrSFLayoutBehaviour.h"

#include <cstdlib>
#include <string>

using namespace Palomir;

namespace
{

/// Answers every data file with its absence, so that image names stand for themselves.
struct NoDataFiles : IPmrDataFileLoader
{
    Bytes ReadAllBytes(const std::string& assetPath) override { throw FileNotFoundError(assetPath); }
    std::string ReadAllText(const std::string& assetPath) override { throw FileNotFoundError(assetPath); }
};

struct Stage
{
    Stage()
    {
        // The loader must be in place before the lookup below, which would otherwise not meet the
        // absent files.
        PmrFileSystem::SetConfigFileLoader(New<NoDataFiles>());
        try
        {
            PmrAssetPathLookup::Instance()->LookupAssetPath("itemIcon", "gem");
        }
        catch (const Error&)
        {
        }
        const auto object = SceneObject::Create("Text", canvas->transform());
        object->AddComponent<RectTransform>()->sizeDelta = {300, 200};
        object->AddComponent<MeshText>()->setFontSize(20);
        const auto image = SceneObject::Create("Image", object->transform());
        image->SetActive(false);
        image->AddComponent<RectTransform>();
        image->AddComponent<Image>();
        image->AddComponent<PmrImageLoader>();
        layout = object->AddComponent<PmrSFLayoutBehaviour>();
    }

    // Initialised before the constructor body runs, which parents the text object to it.
    Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    Ref<PmrSFLayoutBehaviour> layout;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Stage stage;
    // Two control bytes are read below; an input of exactly two gives an empty text.
    if (size < 2)
    {
        return 0;
    }
    PmrSFLayoutBehaviour& layout = *stage.layout;
    const std::string content(reinterpret_cast<const char*>(data + 2), size - 2);
    // Ranges from -8 to 55, so negative and zero sizes occur too: a byte of 0 gives -8, 8 gives 0
    // and 63 gives 55.
    const float side = static_cast<float>(data[1] % 64) - 8;
    const SFLayoutData records[] = {{.ImgSize = {side, side}, .XOffset = static_cast<float>(data[1] % 5)},
                                    {.ImgSize = {side + 10, side}, .YOffset = -4}};
    constexpr TextAlignment k_Alignments[] = {TextAlignment::TopLeft, TextAlignment::Left, TextAlignment::Center,
                                              TextAlignment::Right};
    layout.setAlignment(k_Alignments[data[0] % 4]);
    try
    {
        // Dividing by 4 first keeps this choice apart from the alignment: a byte of 6 gives Center
        // and, as 6 / 4 is 1, the call with both records.
        switch ((data[0] / 4) % 3)
        {
        case 0:
            SFLayoutUtils::SFLayoutFormat(layout, content, records[0]);
            break;
        case 1:
            SFLayoutUtils::SFLayoutFormat(layout, content, records);
            break;
        default:
            SFLayoutUtils::SFLayoutMailFormat(layout, content, "mailIcon");
            break;
        }
    }
    catch (const FormatError&)
    {
        // A mail image tag with too few values, or values that are no whole numbers.
    }
    catch (const OverflowError&)
    {
        // A mail image tag's number beyond an integer.
    }
    // Checked after a caught error as well, so even a text abandoned halfway must not leave more
    // loaders than layout records.
    if (layout.imageLoaders().size() > layout.layoutData().size())
    {
        std::abort();
    }
    return 0;
}
