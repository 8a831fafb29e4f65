/*
 * Checks how placeholders such as {gem} in a text become gaps in the text mesh with image loaders
 * placed over them. The fixture serves the asset path table from a temporary folder and builds a
 * text object with an inactive image child and the layout behaviour. Each format call rewrites the
 * text with space and voffset tags, fills layoutData and sets up the loaders, and the tests
 * compare these with positions worked out from letters 10 wide. One loader is installed globally,
 * so it is set before each test and removed after it.
 */
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"
#include "FileSystem/Runtime/Lookup/PmrAssetPathLookup.h"
#include "GUI/Runtime/Text/PmrSFLayoutBehaviour.h"
#include "TestSupport/CanvasStage.h"
#include "TestSupport/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

/// Reads the game's data files from a temporary folder.
struct FolderLoader : IPmrDataFileLoader
{
    // Asset paths are resolved inside the temporary folder, so a file must have been written there
    // before it can be read.
    Bytes ReadAllBytes(const std::string& assetPath) override { return File::ReadAllBytes(folder.PathOf(assetPath)); }
    std::string ReadAllText(const std::string& assetPath) override { return folder.Read(assetPath); }

    TemporaryFolder folder;
};

/// A text of font size 20 (letters 10 wide) in a rectangle 300 by 100, from x = -150, with the image template.
struct SFLayout : testing::Test, CanvasStage
{
    void SetUp() override
    {
        const auto loader = New<FolderLoader>();
        // The file system keeps one loader for the whole program, so this has to be in place
        // before anything looks up an asset path.
        PmrFileSystem::SetConfigFileLoader(loader);
        const auto table = New<PmrAssetPathLookupData>();
        table->AddAssetPath("itemIcon", "UI/Icons/gem.png", true);
        // Written under the path the lookup itself uses, so that "itemIcon" can be resolved
        // through the loader.
        table->Write(loader->folder.PathOf(PmrAssetPathLookup::filePath));
        const auto object = SceneObject::Create("Text", canvas->transform());
        object->AddComponent<RectTransform>()->sizeDelta = {300, 100};
        text = object->AddComponent<MeshText>();
        text->setFontSize(20);
        const auto image = SceneObject::Create("Image", object->transform());
        // The template stays hidden; the loaders the layout shows are active, which the test with
        // two images checks.
        image->SetActive(false);
        image->AddComponent<RectTransform>();
        image->AddComponent<Image>();
        image->AddComponent<PmrImageLoader>();
        // Added last, when the text and the image child are already there.
        layout = object->AddComponent<PmrSFLayoutBehaviour>();
    }

    // Uses at(), so an index without a loader throws and fails the test instead of reading past
    // the end.
    Vector2 ImagePosition(int index) const
    {
        return layout->imageLoaders().at(index)->targetImage()->rectTransform()->anchoredPosition;
    }

    Vector2 ImageSize(int index) const
    {
        return layout->imageLoaders().at(index)->targetImage()->rectTransform()->rect().size();
    }

    // Without this the next test in the program would still read from this test's folder.
    void TearDown() override { PmrFileSystem::SetConfigFileLoader(nullptr); }

    Ref<MeshText> text;
    Ref<PmrSFLayoutBehaviour> layout;
};

SFLayoutData Sized(float side)
{
    return {.ImgSize = {side, side}};
}

TEST_F(SFLayout, AContentWithoutPlaceholdersShowsAsItStandsWithoutLoaders)
{
    // Nothing is to be replaced, so the image size passed along has no effect.
    SFLayoutUtils::SFLayoutFormat(*layout, "hello", Sized(40));
    EXPECT_EQ(text->text(), "hello");
    EXPECT_TRUE(layout->imageLoaders().empty());
}

TEST_F(SFLayout, TwoAdjacentImagesStandTheirWidthApartAndAPureImageTextReportsItsSizeEachTime)
{
    std::vector<Vector2> sizes;
    SFLayoutUtils::SFLayoutSizeAction(*layout, [&sizes](Vector2 size) { sizes.push_back(size); });
    SFLayoutUtils::SFLayoutFormat(*layout, "{gem}{coin}", Sized(40));
    EXPECT_EQ(text->text(), "<space=40><space=40>");
    ASSERT_EQ(layout->imageLoaders().size(), 2u);
    EXPECT_TRUE(layout->isPureImageText());
    EXPECT_EQ(layout->layoutData()[0].ImgPath, "gem");
    EXPECT_EQ(layout->layoutData()[1].ImgPath, "coin");
    // No tag was given in the record, so this is the default, the one SetUp put into the path
    // table.
    EXPECT_EQ(layout->layoutData()[1].AssetTag, "itemIcon");
    // The second image starts where the first one's gap of 40 ends. Both sit at y = 20, half their
    // height.
    EXPECT_EQ(ImagePosition(0), Vector2(0, 20));
    EXPECT_EQ(ImagePosition(1), Vector2(40, 20));
    EXPECT_EQ(ImageSize(1), Vector2(40, 40));
    EXPECT_TRUE(layout->imageLoaders()[1]->sceneObject()->activeSelf());
    // Two gaps of 40 give the width of 80; the height is the 20 of the font, not the 40 of the
    // images.
    EXPECT_EQ(sizes, (std::vector<Vector2>{{80, 20}}));
    EXPECT_EQ(layout->GetTxtSize(), Vector2(80, 20));

    // Again, with the loaders reused and the rectangle first given back its size.
    const Ref<PmrImageLoader> first = layout->imageLoaders()[0];
    SFLayoutUtils::SFLayoutFormat(*layout, "{gem}", Sized(40));
    EXPECT_EQ(sizes.size(), 2u);
    ASSERT_EQ(layout->imageLoaders().size(), 1u);
    // Compares the objects: a shorter content keeps the first loader and drops the surplus one
    // from the list.
    EXPECT_EQ(layout->imageLoaders()[0], first);
    EXPECT_EQ(sizes.back(), Vector2(40, 20));
}

TEST_F(SFLayout, AnImageInASentenceFollowsTheCharacterBeforeIt)
{
    SFLayoutUtils::SFLayoutFormat(*layout, "get {gem} now", Sized(24));
    EXPECT_EQ(text->text(), "get <space=24> now");
    EXPECT_FALSE(layout->isPureImageText());
    // "get " fills indices 0 to 3, so the image belongs to index 4. The rectangle starts at x =
    // -150, and four letters of 10 lead to -110.
    EXPECT_EQ(layout->layoutData()[0].firstCharactIndex, 4);
    EXPECT_EQ(layout->layoutData()[0].trueFirstLinkTxtIndex, 4);
    // After the space that ends at x = -110, at half the image's height.
    EXPECT_EQ(ImagePosition(0), Vector2(-110, 12));
    // The space tag takes up no character slot, so index 4 is the space after the image, pushed
    // right by the gap to -86.
    EXPECT_EQ(text->textInfo().characterInfo[4].origin, -110 + 24);

    // After a letter the image also rises to the letter's top.
    SFLayoutUtils::SFLayoutFormat(*layout, "ab{gem}", Sized(24));
    // Two letters end at -130. The rectangle is 100 high around 0, so the letter's top is at 50,
    // and half the image adds 12.
    EXPECT_EQ(ImagePosition(0), Vector2(-130, 50 + 12));
    // A second image of the same place follows the first.
    SFLayoutUtils::SFLayoutFormat(*layout, "ab{gem}{gem}", Sized(24));
    // Both images share index 2, since no character stands between them; only the running width of
    // 24 tells them apart.
    EXPECT_EQ(layout->layoutData()[1].trueFirstLinkTxtIndex, 2);
    EXPECT_EQ(ImagePosition(1), Vector2(-130 + 24, 62));
}

TEST_F(SFLayout, SizesOffsetsAndAlignmentsShapeTheGapsAndTheFirstImage)
{
    // A width of 0 makes the whole size fall back to 32 by 32; the given height of 10 is dropped
    // as well.
    SFLayoutUtils::SFLayoutFormat(*layout, "{a}", SFLayoutData{.ImgSize = {0, 10}});
    EXPECT_EQ(layout->layoutData()[0].ImgSize, Vector2(32, 32));
    EXPECT_EQ(ImageSize(0), Vector2(32, 32));
    EXPECT_EQ(text->text(), "<space=32>");

    SFLayoutUtils::SFLayoutFormat(*layout, "{a}{b}", SFLayoutData{.ImgSize = {30, 30}, .XOffset = 5});
    // The offset counts on both sides of each gap, 30 + 2 × 5 = 40, while the images stand 30 + 5
    // = 35 apart.
    EXPECT_EQ(text->text(), "<space=40><space=40>");
    EXPECT_EQ(ImagePosition(1).x - ImagePosition(0).x, 35);

    SFLayoutUtils::SFLayoutFormat(*layout, "{a}",
                                  SFLayoutData{.ImgSize = {30, 30}, .LeftPadding = 2, .RightPadding = 3});
    // Both paddings widen the gap: 2 + 30 + 3 = 35.
    EXPECT_EQ(text->text(), "<space=35>");

    // The content is 35 wide in 300: x0 = 132.5.
    struct Case
    {
        TextAlignment alignment;
        float x;
    };
    // Left takes x0 itself and Center adds the left padding of 2. Right gives 270, the full width
    // less the image's 30, and TopLeft starts at 0.
    const Case cases[] = {{TextAlignment::Left, 132.5f},
                          {TextAlignment::Center, 134.5f},
                          {TextAlignment::Right, 270},
                          {TextAlignment::TopLeft, 0}};
    for (const Case& c : cases)
    {
        // Set before formatting, because the image is placed during the format call.
        layout->setAlignment(c.alignment);
        SFLayoutUtils::SFLayoutFormat(*layout, "{a}",
                                      SFLayoutData{.ImgSize = {30, 30}, .LeftPadding = 2, .RightPadding = 3});
        EXPECT_EQ(ImagePosition(0).x, c.x) << static_cast<int>(c.alignment);
    }
}

TEST_F(SFLayout, RecordArraysGiveEachLinkItsOwnRecordOrFallBackToThePlainText)
{
    const SFLayoutData two[] = {{.AssetTag = "rune", .ImgSize = {20, 20}}, Sized(40)};
    SFLayoutUtils::SFLayoutFormat(*layout, "{gem}{gem}", two);
    EXPECT_EQ(text->text(), "<space=20><space=40>") << "one name at two sizes keeps both widths";
    EXPECT_EQ(layout->layoutData()[0].AssetTag, "rune");
    EXPECT_EQ(layout->layoutData()[1].AssetTag, "itemIcon");
    // Formatting with an array of records leaves the automatic vertical offset switched on.
    EXPECT_TRUE(layout->openAutoVOffset());

    // Three links against two records: the content is shown with its braces, and the loaders of
    // the call before are cleared.
    SFLayoutUtils::SFLayoutFormat(*layout, "{a}{b}{c}", two);
    EXPECT_EQ(text->text(), "{a}{b}{c}");
    EXPECT_TRUE(layout->imageLoaders().empty());
}

TEST_F(SFLayout, MailImageTagsBecomePlaceholdersWithTheirSizesAndOffsets)
{
    SFLayoutUtils::SFLayoutMailFormat(*layout, "a <Img=gem,24,24,-4> b <Img=coin,16,20>", "mailIcon");
    ASSERT_EQ(layout->layoutData().size(), 2u);
    const SFLayoutData& gem = layout->layoutData()[0];
    EXPECT_EQ(gem.ImgPath, "gem");
    EXPECT_EQ(gem.AssetTag, "mailIcon");
    EXPECT_EQ(gem.ImgSize, Vector2(24, 24));
    EXPECT_EQ(gem.YOffset, -4);
    EXPECT_EQ(gem.YTopPos, 8);
    EXPECT_EQ(layout->layoutData()[1].ImgSize, Vector2(16, 20));
    // The fourth value of the tag is optional, and leaving it out gives an offset of 0.
    EXPECT_EQ(layout->layoutData()[1].YOffset, 0);

    SFLayoutUtils::SFLayoutMailFormat(*layout, "no images", "mailIcon");
    EXPECT_EQ(text->text(), "no images");
    EXPECT_TRUE(layout->imageLoaders().empty());

    // Width and height are both required and must be whole numbers: a missing one, a letter and a
    // fraction are each refused.
    EXPECT_THROW(SFLayoutUtils::SFLayoutMailFormat(*layout, "<Img=gem,24>", "mailIcon"), FormatError);
    EXPECT_THROW(SFLayoutUtils::SFLayoutMailFormat(*layout, "<Img=gem,a,24>", "mailIcon"), FormatError);
    EXPECT_THROW(SFLayoutUtils::SFLayoutMailFormat(*layout, "<Img=gem,2.5,24>", "mailIcon"), FormatError);
}

TEST_F(SFLayout, LineOffsetsGoAfterEachLinesLastCharacterWhateverItIs)
{
    // Lines: "zz", "a(", "bb " with a 20 image, "cc " with a 30 one; the first line has no offset.
    const SFLayoutData sizes[] = {Sized(20), Sized(30)};
    SFLayoutUtils::SFLayoutFormat(*layout, "zz\na(\nbb {i}\ncc {j}", sizes);
    // Four lines give three offsets. They stand after the breaks that end the second and third
    // lines, and after "cc " in the last line, where the gap is no character.
    ASSERT_EQ(layout->lineOffsets().size(), 3u);
    EXPECT_EQ(text->text(), "zz\na(\n<voffset=-10>bb <space=20>\n<voffset=10>cc <voffset=5><space=30></voffset>");

    // After a line break with no line spacing the overhang is the font size below.
    SFLayoutUtils::SFLayoutFormat(*layout, "ab<br>{i}");
    EXPECT_EQ(text->text(), "ab<br><voffset=-20><space=32></voffset>");
    // With a spacing of 10 the default image of 32 needs ⌈3.2⌉ = 4 steps, so the offset is 10 × 3
    // - 20 = 10 instead of -20.
    text->setLineSpacing(10);
    SFLayoutUtils::SFLayoutFormat(*layout, "ab<br>{i}");
    // 10 × (⌈32 / 10⌉ − 1) − 20.
    EXPECT_EQ(text->text(), "ab<br><voffset=10><space=32></voffset>");
}

TEST_F(SFLayout, ASizeCallbackIsRequiredAndDisposingEmptiesTheText)
{
    // Caught by hand because the message is compared too; FAIL covers the case where nothing is
    // thrown.
    try
    {
        SFLayoutUtils::SFLayoutSizeAction(*layout, nullptr);
        FAIL();
    }
    catch (const ArgumentError& error)
    {
        EXPECT_STREQ(error.what(), "Error SFLayoyt Action!");
    }
    SFLayoutUtils::SFLayoutFormat(*layout, "x {a}", Sized(20));
    layout->Dispose();
    EXPECT_EQ(text->text(), "");
    EXPECT_TRUE(layout->layoutData().empty());
}

} // namespace
} // namespace Palomir
