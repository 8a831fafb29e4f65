/*
 * Steps a toast through its life frame by frame on a small scene, and then checks the hook that
 * dresses chat bubbles. The manager clones a template under its default canvas and gives the clone
 * its text, and the clone's own toast component then slides it as frames pass. Time moves only by
 * the steps a test takes, so positions can be checked against speed and height. The bubble test
 * needs no canvas; the hook it sets is held by the locator and stays until it is replaced.
 */
#include "Engine/Canvas/Canvas.h"
#include "GUI/Runtime/Manager/GUIToast.h"
#include "GUI/Runtime/Manager/PmrGUILocator.h"
#include "GUI/Runtime/Manager/PmrGUIManagerBehaviour.h"
#include "GUI/Runtime/Text/GUITextArea.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;
using testing::ElementsAre;

/// A UI root whose default canvas already holds one panel, with a toast template (content 40 high, sliding at 100
/// units a second) and a notification template, each with a text area.
struct Toasts : testing::Test
{
    // The text area sits on the content child, not on the message itself, which is why TextOf
    // searches the children. The x of 30 lets a test see that cloning and sliding leave the
    // horizontal placement alone.
    static Ref<SceneObject> MessageTemplate(const std::string& name, bool isToast)
    {
        const Ref<SceneObject> message = SceneObject::CreateTemplate(name);
        RectTransform::Of(*message->transform())->anchoredPosition = {30, 0};
        const Ref<SceneObject> content = SceneObject::Create("Content", message->transform());
        RectTransform::Of(*content->transform())->sizeDelta = {200, 40};
        const auto area = content->AddComponent<GUITextArea>();
        area->mTextComp = content->AddComponent<Text>();
        if (isToast)
        {
            // With this component on the toast template alone, its absence tells a notification
            // from a toast.
            const auto toast = message->AddComponent<GUIToast>();
            toast->speed = 100;
            toast->contentRectTransform = content->transform().Cast<RectTransform>();
        }
        return message;
    }

    void SetUp() override
    {
        manager->ToastTemplate = MessageTemplate("Toast", true);
        manager->NotifyTemplate = MessageTemplate("Notify", false);
        manager->defaultCanvas = SceneObject::Create("Default", root->transform())->AddComponent<Canvas>();
        // This child takes index 0, so messages start at index 1 and a canvas whose toasts have
        // all gone counts one child.
        SceneObject::Create("Panel", manager->defaultCanvas->transform());
    }

    // Later children are drawn over earlier ones, so the last child is the newest message.
    Ref<Transform> Last() const
    {
        const Ref<Transform> canvas = manager->defaultCanvas->transform();
        return canvas->GetChild(canvas->childCount() - 1);
    }

    static std::string TextOf(const Ref<Transform>& message)
    {
        return message->GetComponentInChildren<GUITextArea>()->Content();
    }

    Ref<SceneObject> root = SceneObject::Create("UIRoot");
    Ref<PmrGUIManagerBehaviour> manager = root->AddComponent<PmrGUIManagerBehaviour>();
};

TEST_F(Toasts, EachToastIsANewCloneOnTopOfTheCanvasWithItsTextAndDelay)
{
    manager->ShowToast("Saved", 2);
    manager->ShowToast("Sent", 0.5f);
    const Ref<Transform> canvas = manager->defaultCanvas->transform();
    ASSERT_EQ(canvas->childCount(), 3);
    EXPECT_EQ(TextOf(canvas->GetChild(1)), "Saved");
    EXPECT_EQ(TextOf(Last()), "Sent") << "the later one is drawn on top";
    EXPECT_EQ(Last()->GetComponent<GUIToast>()->delay, 0.5f);
    EXPECT_EQ(Last().Cast<RectTransform>()->anchoredPosition, Vector2(30, 0)) << "its local placement is kept";

    manager->ShowNotify("Mail");
    EXPECT_EQ(canvas->childCount(), 4);
    EXPECT_EQ(TextOf(Last()), "Mail");
    EXPECT_FALSE(Last()->GetComponent<GUIToast>());
}

TEST_F(Toasts, AToastSlidesInFromItsContentsHeightStaysForItsDelayAndGoes)
{
    manager->ShowToast("Saved", 1);
    const Ref<RectTransform> toast = Last().Cast<RectTransform>();
    // Held weakly, so that the test's handle does not keep the object alive and a failed Lock
    // shows that it has gone.
    const Weak<SceneObject> object = toast->sceneObject();
    StepFrame(0);
    EXPECT_EQ(toast->GetComponent<GUIToast>()->offset, 40);
    EXPECT_EQ(toast->anchoredPosition, Vector2(30, 40)) << "it starts one content height away";
    StepFrame(0.4f);
    EXPECT_EQ(toast->anchoredPosition.y, 0) << "40 units at 100 a second take 0.4 s";
    StepFrame(0.5f);
    EXPECT_EQ(toast->anchoredPosition.y, 0) << "it stays for its delay";
    // Half a second of the delay is left, then 0.4 s of sliding back: 0.9 s in all, which ten
    // steps of 0.1 s cover.
    StepFrames(10, 0.1f);
    EXPECT_FALSE(object.Lock()) << "it slid back out and destroyed itself";
}

TEST_F(Toasts, ANegativeDirectionEntersFromTheOtherSide)
{
    // Set on the template before the toast is shown, because the clone takes its values from
    // there.
    manager->ToastTemplate->GetComponent<GUIToast>()->direction = -1;
    manager->ShowToast("Saved", 1);
    const Ref<RectTransform> toast = Last().Cast<RectTransform>();
    StepFrame(0);
    EXPECT_EQ(toast->anchoredPosition.y, -40);
}

TEST_F(Toasts, AToastWithoutDelaySlidesOutAsSoonAsItArrives)
{
    manager->ShowToast("Saved", 0);
    const Ref<RectTransform> toast = Last().Cast<RectTransform>();
    const Weak<SceneObject> object = toast->sceneObject();
    StepFrame(0);
    StepFrame(0.4f);
    EXPECT_EQ(toast->anchoredPosition.y, 0);
    // The way back takes 0.4 s too. At 0.2 s an even pace would have covered 20 of the 40 units,
    // while the ease has covered 30.
    StepFrame(0.2f);
    EXPECT_NEAR(toast->anchoredPosition.y, 30, 1e-3f)
        << "half its time back, three quarters of the way under the default ease";
    StepFrame(0.2f);
    // One more frame without time passes before the weak handle is read, so the object need not be
    // gone within the very frame that ends the slide.
    StepFrame(0);
    EXPECT_FALSE(object.Lock());
}

TEST_F(Toasts, AToastDestroyedByOthersWhileItSlidesOrStaysEndsQuietly)
{
    manager->ShowToast("Saved", 1);
    manager->ShowToast("Sent", 1);
    const Ref<Transform> canvas = manager->defaultCanvas->transform();
    // Both are fetched before either is destroyed, as removing one would shift the index of the
    // other.
    const Ref<SceneObject> sliding = canvas->GetChild(1)->sceneObject();
    const Ref<SceneObject> staying = canvas->GetChild(2)->sceneObject();
    const LogCapture log;
    StepFrame(0);
    // The slide in takes 0.4 s, so at 0.2 s the first toast is destroyed on its way. At 0.5 s the
    // second has arrived and is destroyed within its delay of 1 s.
    StepFrame(0.2f);
    Destroy(sliding);
    StepFrame(0.3f);
    Destroy(staying);
    StepFrames(20, 0.1f);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
    EXPECT_EQ(canvas->childCount(), 1);
}

TEST(ChatBubbles, ANewBackgroundIdIsHandedToTheGameCodesHookOnce)
{
    std::vector<int> dressed;
    Ref<CSGUITextArea> dressedArea;
    // Captures locals by reference, so it must not stay installed past this test; the second hook
    // replaces it and then clears itself.
    PmrGUILocator::setSetupChatBubbleAction([&](Ref<CSGUITextArea> area, int id) {
        dressed.push_back(id);
        dressedArea = std::move(area);
    });
    const auto area = SceneObject::Create("Bubble")->AddComponent<CSGUITextArea>();
    area->SetDialogueBG(3);
    area->SetDialogueBG(3);
    area->SetDialogueBG(5);
    EXPECT_THAT(dressed, ElementsAre(3, 5));
    EXPECT_EQ(dressedArea, area);

    std::string words = "a hook that clears itself finishes its call";
    // The text is captured by value and so lives inside the hook. Clearing the hook from within
    // would destroy that copy before its size is read, unless the caller keeps the function alive
    // for the whole call. The text has 43 characters, so with the id 4 the entry is 47.
    PmrGUILocator::setSetupChatBubbleAction([&dressed, words](Ref<CSGUITextArea>, int id) {
        PmrGUILocator::setSetupChatBubbleAction(nullptr);
        dressed.push_back(static_cast<int>(words.size()) + id);
    });
    area->SetDialogueBG(4);
    EXPECT_THAT(dressed, ElementsAre(3, 5, static_cast<int>(words.size()) + 4));
    EXPECT_FALSE(PmrGUILocator::setupChatBubbleAction());

    area->SetDialogueBG(6);
    EXPECT_EQ(area->chatBGID(), 6) << "without a hook the id is still kept";
    EXPECT_THAT(dressed, ElementsAre(3, 5, static_cast<int>(words.size()) + 4));
}

} // namespace
} // namespace Palomir
