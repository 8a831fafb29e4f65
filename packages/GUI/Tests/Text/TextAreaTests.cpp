/*
 * Checks components that size a background or their own rectangle to a text, and components that
 * turn clicks on links into calls. The TextAreas fixture makes text objects and a small background
 * whose untouched size shows that no fit has happened yet. Setting a text mostly just marks work
 * to be done, so tests step one or more frames before reading the size; the container and the
 * hyperlink text resize at once. Link tests turn points in the laid-out text into pointer
 * positions and collect the calls in a list.
 */
#include "GUI/Runtime/Text/GUITextArea.h"
#include "GUI/Runtime/Text/PmrHyperLinkBehaviour.h"
#include "GUI/Runtime/Text/PmrTextAreaFitter.h"
#include "GUI/Runtime/Text/TextMeshLinkListener.h"
#include "TestSupport/CanvasStage.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

/// Texts of font size 20 (letters 10 wide, lines 20 high) with a background beside them.
struct TextAreas : testing::Test, CanvasStage
{
    Ref<SceneObject> AddObject(Vector2 size)
    {
        const auto object = SceneObject::Create("Text", canvas->transform());
        object->AddComponent<RectTransform>()->sizeDelta = size;
        return object;
    }

    Ref<MeshText> AddMeshText(const Ref<SceneObject>& object)
    {
        const auto text = object->AddComponent<MeshText>();
        text->setFontSize(20);
        return text;
    }

    Ref<RectTransform> AddBackground()
    {
        const auto object = SceneObject::Create("Background", canvas->transform());
        const auto rect = object->AddComponent<RectTransform>();
        // Reading 10 by 10 later means that the background has not been fitted.
        rect->sizeDelta = {10, 10};
        return rect;
    }
};

TEST_F(TextAreas, AChatBubbleFitsItsBackgroundLateInTheFrameAndOnlyAfterAChange)
{
    // "ab cd ef" wants 80 across and wraps to two lines, 40 high, in 50.
    const auto object = AddObject({50, 100});
    const auto area = object->AddComponent<CSGUITextArea>();
    area->mTextComp = AddMeshText(object);
    area->mBackgroundRect = AddBackground();
    area->SetText("ab cd ef");
    // Still the starting size: setting the text does not resize the background until the frame is
    // stepped.
    EXPECT_EQ(area->GetContentSize(), Vector2(10, 10));
    StepFrame();
    EXPECT_EQ(area->GetContentSize(), Vector2(50 + 25, 40 + 1)) << "narrower than the text: the rectangle and 25";

    area->mBackgroundRect->SetSize({10, 10});
    // The same text again is no change, so the background shrunk by hand is left as it is.
    area->SetText("ab cd ef");
    StepFrame();
    EXPECT_EQ(area->GetContentSize(), Vector2(10, 10));

    area->mTextComp->rectTransform()->SetSize({200, 100});
    // The first two values are added to the text's width and height. Nine letters on one line make
    // 90 + 3 by 20 + 4.
    area->SetDialogueBGParam(3, 4, 25);
    area->SetText("ab cd efg");
    StepFrame();
    EXPECT_EQ(area->GetContentSize(), Vector2(90 + 3, 20 + 4));

    area->mFitVertical = false;
    area->SetText("ab");
    StepFrame();
    // Only the width is fitted now, to two letters plus 3; the height still reads 24.
    EXPECT_EQ(area->GetContentSize(), Vector2(20 + 3, 24));
}

TEST_F(TextAreas, ALegacyTextAreaMeasuresItsTextAndWithoutATextChangesNothing)
{
    const auto object = AddObject({200, 100});
    const auto area = object->AddComponent<GUITextArea>();
    // With no text component assigned the text is dropped, not kept for later.
    area->SetText("lost");
    EXPECT_EQ(area->Content(), "");

    const auto text = object->AddComponent<Text>();
    text->fontSize = 20;
    area->mTextComp = text;
    area->mBackgroundRect = AddBackground();
    area->setContent("abcd<br>ef");
    EXPECT_EQ(text->text, "abcd<br>ef");
    StepFrame();
    // The tag stays in the text as written but is measured as a line break: the longest line has
    // four letters and there are two lines, with 1 added each way.
    EXPECT_EQ(area->GetContentSize(), Vector2(40 + 1, 40 + 1));
    area->setColor(Color::red);
    EXPECT_EQ(text->color, Color::red);
}

TEST_F(TextAreas, AContainerTakesTheBackgroundsSizeAtTheMomentItsTextIsSet)
{
    const auto object = AddObject({10, 10});
    const auto container = object->AddComponent<CSGUITextAreaContainer>();
    // The text lives on an object of its own, so the container's resizing does not change the
    // width the text is laid out in.
    container->mTextComp = AddMeshText(AddObject({200, 100}));
    container->mBackgroundRect = AddBackground();
    container->SizeOffset = {6, 8};
    container->SetText("abcd");
    // The background is still at its starting size here, so the container gets 10 + 6 by 10 + 8,
    // whatever the text needs.
    EXPECT_EQ(object->GetComponent<RectTransform>()->rect().size(), Vector2(16, 18));
    StepFrame();
    container->SetText("abcde");
    // The container lags one text behind: the background was fitted to "abcd", 41 by 21, and does
    // not know "abcde" yet.
    EXPECT_EQ(object->GetComponent<RectTransform>()->rect().size(), Vector2(41 + 6, 21 + 8));

    container->SetDialogueBG(7);
    EXPECT_EQ(container->chatBGID(), 7);
}

TEST_F(TextAreas, AFitterWaitsAFrameHonoursItsLeastSizeAndWaitsWhileDisabled)
{
    const auto object = AddObject({200, 100});
    const auto fitter = object->AddComponent<PmrTextAreaFitter>();
    fitter->m_TextComp = AddMeshText(object);
    fitter->m_BackgroundRect = AddBackground();
    fitter->m_MinDelta = true;
    fitter->m_MinWidth = 200;
    fitter->SetText("ab");
    EXPECT_TRUE(fitter->isDirty());
    // The fitter lets one frame pass before it measures, so two steps are needed where the chat
    // bubble needs one.
    StepFrame();
    StepFrame();
    EXPECT_FALSE(fitter->isDirty());
    // Two letters would need 21 across, so the least width of 200 wins; no least height was set,
    // and 20 + 1 stands.
    EXPECT_EQ(fitter->m_BackgroundRect->rect().size(), Vector2(200, 21));

    fitter->setEnabled(false);
    fitter->m_MinDelta = false;
    fitter->SetText("abc");
    // However many frames pass, a disabled fitter does nothing, but the change is remembered and
    // carried out once it is enabled again.
    StepFrames(3);
    EXPECT_EQ(fitter->m_BackgroundRect->rect().size(), Vector2(200, 21));
    fitter->setEnabled(true);
    StepFrames(2);
    EXPECT_EQ(fitter->m_BackgroundRect->rect().size(), Vector2(31, 21));

    fitter->SetText("abcdef");
    // Drops the pending fit as well as the text. Had it survived, the width would have become 60 +
    // 1.
    fitter->OnDespawn();
    StepFrames(2);
    EXPECT_EQ(fitter->m_BackgroundRect->rect().size(), Vector2(31, 21));
    EXPECT_EQ(fitter->text(), "");
    EXPECT_EQ(fitter->m_TextComp->text(), "");
}

/// Counts the preparations before each call.
struct CountingAction : HyperLinkAction
{
    // Should be called once before each run of linkAction, so the count shows how often this
    // action was chosen.
    void InitData() override { ++prepared; }
    int prepared = 0;
};

TEST_F(TextAreas, AClickRunsEveryActionWhoseIdIsPartOfTheLinksUpToAnEmptySlot)
{
    const auto object = AddObject({400, 100});
    AddMeshText(object);
    const auto links = object->AddComponent<PmrHyperLinkBehaviour>();
    links->layerType = "Top2D";
    // The ids are made to overlap: "shopitem" contains both "item" and "shop", "item_12" only the
    // first, and "gem" neither.
    links->setText("<link=item_12>sword</link> <link=shopitem>shop</link> <link=gem>gem</link>");

    std::vector<std::string> calls;
    const auto item = New<CountingAction>();
    item->linkId = "item";
    item->linkAction = [&calls](std::string id, std::string text) { calls.push_back(id + ":" + text); };
    const auto renamed = New<CountingAction>();
    renamed->linkId = "shop";
    // An action with a text of its own passes that on instead of the text shown in the link.
    renamed->linkText = "the shop";
    renamed->linkAction = item->linkAction;
    const auto afterGap = New<CountingAction>();
    afterGap->linkId = "";
    afterGap->linkAction = item->linkAction;
    // The null slot ends the search, so afterGap behind it is neither prepared nor called.
    links->hyperLinkActions = {item, renamed, nullptr, afterGap};

    // At the middle of a character of the laid-out text.
    const auto click = [&](int character) {
        const MeshTextCharacterInfo& info = links->mTextMeshText->textInfo().characterInfo[character];
        const Vector3 middle = (info.bottomLeft + info.topRight) * 0.5f;
        // Character boxes are given in the text's own space, while the pointer event takes a
        // position outside it.
        const Vector3 point = links->textRect->TransformPoint(middle);
        PointerEvent event;
        event.position = {point.x, point.y};
        links->OnPointerClick(event);
    };
    // Tags take no character slots, so the indices count "sword shop gem": sword is 0 to 4, the
    // space 5, shop 6 to 9 and gem 11 to 13.
    click(1);  // sword
    click(6);  // shop
    click(12); // gem
    click(5);  // the space between
    // The click on "shop" gives two calls in the order of the list, which with "sword" makes two
    // preparations for item.
    EXPECT_EQ(calls, (std::vector<std::string>{"item_12:sword", "shopitem:shop", "shopitem:the shop"}));
    EXPECT_EQ(item->prepared, 2);
    EXPECT_EQ(afterGap->prepared, 0);
}

TEST_F(TextAreas, AHyperLinkTextFitsItsRectangleToItsLinesUnlessBothSizesAreFixed)
{
    const auto object = AddObject({200, 100});
    AddMeshText(object);
    const auto links = object->AddComponent<PmrHyperLinkBehaviour>();
    // "abc" runs from x = -100 to -70 with its line break; "de" is below.
    links->setText("abc\nde");
    EXPECT_EQ(links->Text(), "abc\nde");
    // The longest line has three letters, the break adds no width, and two lines make 40.
    EXPECT_EQ(links->textRect->rect().size(), Vector2(30, 40));

    links->FixedHorizontal = true;
    // Puts back a known size, because the fit above has shrunk the rectangle.
    links->textRect->SetSize({200, 100});
    links->setText("ab\ncd\nef");
    // The fixed width stays at 200, and only the height follows the three lines.
    EXPECT_EQ(links->textRect->rect().size(), Vector2(200, 60));

    links->FixedVertical = true;
    links->textRect->SetSize({200, 100});
    links->setText("a");
    EXPECT_EQ(links->textRect->rect().size(), Vector2(200, 100));
}

TEST_F(TextAreas, ALinkListenerTellsItsArgumentAndTheLinksId)
{
    const auto object = AddObject({200, 100});
    const auto text = AddMeshText(object);
    const auto listener = object->AddComponent<TextMeshLinkListener>();
    listener->arg1 = "chat";
    std::vector<std::string> calls;
    listener->onClick += [&calls](std::string arg, std::string id) { calls.push_back(arg + ":" + id); };
    text->setText("<link=player_7>Ann</link> hi");
    // The click comes without a frame step, so the layout it is tested against has to be built
    // now.
    text->ForceMeshUpdate();
    const auto area = text->rectTransform();
    PointerEvent event;
    // The text starts at x = -100 and its first line spans y = 30 to 50, so this point lies in the
    // letter "A".
    const Vector3 onAnn = area->TransformPoint({-95, 40, 0});
    event.position = {onAnn.x, onAnn.y};
    listener->OnPointerClick(event);
    // "Ann" and the space end at x = -60, so -55 falls on the "h" outside the link, and no second
    // call may follow.
    const Vector3 onHi = area->TransformPoint({-55, 40, 0});
    listener->LinkClick({onHi.x, onHi.y}, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"chat:player_7"}));
}

TEST(TextMeshSettingsExtensions, LogTheHashOfTheirValueAsAnError)
{
    const LogCapture log;
    const auto extension = SceneObject::Create("Debug")->AddComponent<TextMeshSettingsExtension>();
    extension->hashcodeVal = "ab";
    extension->GetSimpleHashCode();
    // The codes of the two letters are 97 and 98, and 97 × 33 + 98 = 3299. The value is logged as
    // an error although nothing has failed, so the check reads the error list.
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"值:ab,唯一码:3299"}));
}

} // namespace
} // namespace Palomir
