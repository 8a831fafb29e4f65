/*
 * Takes a mail window from authored objects through loading, script binding, input, animation, a
 * red-dot badge and destruction, in one continuous test. The window is built in code, stored as
 * content and instantiated by the loader's callback. Its controls call relay components, which
 * pass their events to the script bound to the window. The stages share the same window, script
 * and call list, so their order matters. Bundle counts taken along the way show when the template
 * is held and when it is let go.
 */
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Dropdown.h"
#include "Engine/Canvas/InputField.h"
#include "Engine/Canvas/ScrollRect.h"
#include "Engine/Canvas/Toggle.h"
#include "FacadeSupport/GameContent.h"
#include "GUI/Runtime/DataBinding/PmrDataSourceServiceLocator.h"
#include "GUI/Runtime/Loading/PmrWidgetLoader.h"
#include "GUI/Runtime/RedDots/PmrRedDotGroupBehaviour.h"
#include "GUI/Runtime/Relays/PmrWidgetEventBehaviour.h"
#include "GUI/Runtime/Transitions/UITransitionBehaviour.h"
#include "GUI/Runtime/Widgets/PmrWidgetExtends.h"
#include "GUI/Runtime/Widgets/PmrWindowBehaviour.h"
#include "GUI/Tests/Widgets/WidgetStage.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir::WidgetTests
{
namespace
{

using namespace TestSupport;
using testing::ElementsAre;

constexpr const char* k_MailPath = "UI/Mail.prefab";
constexpr int k_ItemCount = 4;

/// A child of the window's content node, listed under its object name.
Ref<SceneObject> AddListed(std::vector<PmrChildWidget>& listed, const std::string& name, const Ref<Transform>& parent)
{
    const Ref<SceneObject> child = SceneObject::Create(name, parent);
    RectTransform::Of(*child->transform());
    // Only the transform is filled in; the window is later asked for the child by the name given
    // to the object above.
    listed.push_back({{}, child->transform(), {}});
    return child;
}

/// A relay of the kind on the control's object, aimed at the window, and the control's event calling it.
template <class Relay>
Ref<Relay> AddRelay(const Ref<SceneObject>& control, const Ref<PmrWindowBehaviour>& window,
                    const std::string& eventName)
{
    // The caller adds the control component itself and registers the returned relay as the target
    // of its event, since each control names different relay methods.
    const Ref<Relay> relay = control->AddComponent<Relay>();
    SetField(relay, "m_TargetWidget", Ref<PmrWidgetBase>(window));
    SetField(relay, "m_EventName", eventName);
    return relay;
}

/// The mail window as designers author it: a content node that the scale action pops, a title, a button, a toggle
/// and a name field wired to the window's script through relays, a list that fades its items in as the "Open" group,
/// and a badge for the unread count.
Ref<SceneObject> MakeMailWindow()
{
    const Ref<SceneObject> root = SceneObject::Create("Mail");
    RectTransform::Of(*root->transform());
    root->AddComponent<CanvasGroup>();
    const Ref<PmrWindowBehaviour> window = root->AddComponent<PmrWindowBehaviour>();
    const Ref<SceneObject> content = SceneObject::Create("Content", root->transform());
    RectTransform::Of(*content->transform());
    window->actionType = OpenActionType::scale;
    // The scale action works on this inner node and not on the root, so the test checks the scale
    // of the title's parent once the opening is over.
    window->windowSceneObject = content;

    std::vector<PmrChildWidget> listed;
    AddListed(listed, "Title", content->transform())->AddComponent<Text>()->text = "Mail";

    const Ref<SceneObject> ok = AddListed(listed, "Ok", content->transform());
    ok->AddComponent<Image>();
    const Ref<PmrButtonEventBehaviour> click = AddRelay<PmrButtonEventBehaviour>(ok, window, "Ok");
    ok->AddComponent<Button>()->onClick.calls.push_back({click, "OnClick", std::nullopt});

    const Ref<SceneObject> sound = AddListed(listed, "Sound", content->transform());
    const Ref<PmrToggleEventBehaviour> toggled = AddRelay<PmrToggleEventBehaviour>(sound, window, "Sound");
    // No fixed argument is stored, so the relay gets the toggle's own value: setIsOn(true) reaches
    // the script as "Sound True".
    sound->AddComponent<Toggle>()->onValueChanged.calls.push_back({toggled, "OnValueChanged", std::nullopt});

    const Ref<SceneObject> name = AddListed(listed, "Name", content->transform());
    const Ref<PmrInputFieldEventBehaviour> typed = AddRelay<PmrInputFieldEventBehaviour>(name, window, "Name");
    const Ref<InputField> field = name->AddComponent<InputField>();
    field->onValueChanged.calls.push_back({typed, "OnValueChanged", std::nullopt});
    field->onEndEdit.calls.push_back({typed, "OnEndEdit", std::nullopt});

    const Ref<SceneObject> sort = AddListed(listed, "Sort", content->transform());
    const Ref<PmrDropdownEventBehaviour> sorted = AddRelay<PmrDropdownEventBehaviour>(sort, window, "Sort");
    const Ref<Dropdown> dropdown = sort->AddComponent<Dropdown>();
    dropdown->options = {{"Newest", nullptr}, {"Oldest", nullptr}};
    dropdown->onValueChanged.calls.push_back({sorted, "OnValueChanged", std::nullopt});

    const Ref<SceneObject> items = AddListed(listed, "Items", content->transform());
    const Ref<PmrScrollRectEventBehaviour> scrolled = AddRelay<PmrScrollRectEventBehaviour>(items, window, "Items");
    items->AddComponent<ScrollRect>()->onValueChanged.calls.push_back({scrolled, "OnValueChanged", std::nullopt});
    for (int i = 0; i < k_ItemCount; ++i)
    {
        // The items get no CanvasGroup here, though the test reads alpha from one on each item;
        // that works only once the fade has begun and supplied them.
        SceneObject::Create("Item" + std::to_string(i), items->transform());
    }
    const Ref<UICurveTransitionConfig> fade = New<UICurveTransitionConfig>();
    fade->transitionType = TransitionType::ChildrenFader;
    // A straight line from 0 at the start to 1 at the end, so an item's alpha rises evenly over
    // its part of the fade.
    fade->animationCurves.push_back(AnimationCurve::Linear(0, 0, 1, 1));
    const Ref<UITransitionBehaviour> transition = items->AddComponent<UITransitionBehaviour>();
    transition->config = fade;
    transition->groupName = "Open";
    transition->duration = 0.5f;

    const Ref<SceneObject> dot = SceneObject::Create("MailDot", content->transform());
    const Ref<PmrRedDot> badge = dot->AddComponent<PmrRedDot>();
    badge->redDotType = RedDotType::Number;
    badge->redDotId = "mail.unread";
    badge->redDotValueText = dot->AddComponent<Text>();
    const Ref<PmrRedDotGroupBehaviour> badges = root->AddComponent<PmrRedDotGroupBehaviour>();
    // Comes after the badge has been added, so that the group can find it; the test later asks the
    // window for it as "MailDot".
    badges->GenerateArrayChildRedDot();

    // Set once all the controls are listed. MailDot is not among them, because the test reaches it
    // through GetRedDot instead.
    SetField(window, "m_ChildTransformArray", listed);
    return root;
}

struct WindowEndToEnd : testing::Test
{
    WindowEndToEnd()
    {
        PmrDataSourceServiceLocator::InitializeDefaultDataSources();
        content.AddObject(k_MailPath, MakeMailWindow());
        // Launched only after the window has been added, so the content the loader reads includes
        // it.
        content.Launch();
    }

    PmrWidgetLoadRequest::LoadCallback Opening()
    {
        // The callback holds the fixture by pointer, so it must not run after the fixture is gone.
        // Windows are stored in the order in which their loads complete.
        return [this](Ref<PmrWidgetLoadRequest> request) {
            windows.push_back(request->Instantiate(root->transform(), false).Cast<PmrWindowBehaviour>());
        };
    }

    // Members are destroyed in reverse order, so the references to windows go first and the
    // content they were loaded from goes last.
    GameContent content;
    Ref<PmrWidgetLoaderService> loader = New<PmrWidgetLoaderService>();
    Ref<SceneObject> root = SceneObject::Create("UIRoot");
    std::vector<Ref<PmrWindowBehaviour>> windows;
};

TEST_F(WindowEndToEnd, AWindowLoadsBindsIsDrivenAnimatesAndLetsItsTemplateGo)
{
    // Cancelled, then later, then at once from memory.
    loader->LoadWidget(k_MailPath, Opening(), nullptr, 0);
    // Cancelled before a frame has run; the two frames that follow would otherwise have delivered
    // the window and left a bundle in use.
    loader->CancelLoad(k_MailPath);
    StepFrames(2);
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(GameContent::CountBundlesInUse(), 0);

    // A result other than 0 stands for a load still under way: the callback has not run when the
    // call returns, and the window arrives with the next frame.
    EXPECT_NE(loader->LoadWidget(k_MailPath, Opening(), nullptr, 0), 0u);
    EXPECT_TRUE(windows.empty());
    StepFrame();
    ASSERT_EQ(windows.size(), 1u);
    // With the template in memory the callback runs inside the call, which returns 0; the second
    // window is there without a frame.
    EXPECT_EQ(loader->LoadWidget(k_MailPath, Opening(), nullptr, 0), 0u);
    ASSERT_EQ(windows.size(), 2u);
    Destroy(windows[1]->sceneObject());
    StepFrame();
    EXPECT_EQ(GameContent::CountBundlesInUse(), 1) << "the first window still holds its template";

    const Ref<PmrWindowBehaviour> window = windows[0];
    const Ref<RecordingScript> script = New<RecordingScript>();
    PmrWidgetExtends::OnLoadWidget(window, script, nullptr);
    EXPECT_THAT(script->calls, ElementsAre("Bind", "OnLoad"));
    // Cleared so that the exact, ordered comparison below sees only what the controls send.
    script->calls.clear();

    // The controls reach the script through their relays.
    window->GetChildComponent<Button>("Ok")->Click();
    window->GetChildComponent<Toggle>("Sound")->setIsOn(true);
    const Ref<InputField> field = window->GetChildComponent<InputField>("Name");
    // Selecting before and deselecting after the edit makes the field report twice, first the
    // changed text and then the end of the edit.
    field->Select();
    field->setText("Ada");
    field->Deselect();
    window->GetChildComponent<Dropdown>("Sort")->setValue(1);
    // Only the vertical part is set, so the script receives 0 for the horizontal one.
    window->GetChildComponent<ScrollRect>("Items")->setVerticalNormalizedPosition(0.5f);
    EXPECT_THAT(script->calls,
                ElementsAre("ButtonOnClick Ok", "ToggleOnValueChanged Sound True", "InputFieldOnValueChanged Name Ada",
                            "InputFieldOnEndEdit Name Ada", "DropdownOnValueChanged Sort 1",
                            "ScrollRectOnValueChanged Items 0.000000,0.500000"));
    EXPECT_EQ(window->GetChildComponent<Text>("Title")->text, "Mail");

    // The opening pops the content while the items fade in over frames.
    std::vector<std::string> opened;
    window->ShowOpenAction([&](std::string name) { opened.push_back(name); }, "Mail");
    // "Open" is the groupName given to the list's transition, which is how this event finds it.
    window->InvokeTweenGraphEvent("UITransition.PlayFoward", "Open");
    const Ref<Transform> items = window->GetChildTransform("Items");
    const auto alpha = [&](int item) { return items->GetChild(item)->GetComponent<CanvasGroup>()->alpha; };
    StepSeconds(0.1f);
    EXPECT_TRUE(window->IsPlayOpenAction());
    // Now 0.25 s in: the scale action is over, while the 0.5 s fade is half way and has brought
    // the first item further than the last.
    StepSeconds(0.15f);
    EXPECT_GT(alpha(0), alpha(k_ItemCount - 1));
    EXPECT_FALSE(window->IsPlayOpenAction());
    // This makes 0.55 s in all, just past the fade's duration, so each item must have reached full
    // alpha.
    StepSeconds(0.3f);
    EXPECT_THAT(opened, ElementsAre("Mail"));
    for (int i = 0; i < k_ItemCount; ++i)
    {
        EXPECT_FLOAT_EQ(alpha(i), 1.0f) << "item " << i;
    }
    EXPECT_EQ(window->GetChildTransform("Title")->parent()->localScale(), Vector3::one);

    // The badge follows the unread count once it listens.
    const Ref<PmrRedDot> badge = window->GetRedDot("MailDot");
    badge->ListenRedDotData();
    // No unread count has been set yet, so the badge hides itself by scaling to zero; its object
    // is not checked for being inactive.
    badge->Refresh();
    EXPECT_EQ(badge->transform()->localScale(), Vector3::zero);
    // The listening badge is updated inside this call, so its text and scale are checked without
    // stepping a frame.
    PmrDataSourceServiceLocator::redDotDataService()->Set("mail.unread", 3);
    EXPECT_EQ(badge->redDotValueText->text, "3");
    EXPECT_EQ(badge->transform()->localScale(), Vector3::one);

    // Closing, then destroying: the script is told once and the template's handle is released once.
    window->ShowHideAction([&](std::string name) { opened.push_back("closed " + name); }, "Mail");
    StepSeconds(0.5f);
    EXPECT_EQ(opened.back(), "closed Mail");
    // The second window is already gone, so destroying this one gives up the last hold on the
    // template, and the bundle count can fall to 0.
    Destroy(window->sceneObject());
    StepFrame();
    EXPECT_THAT(script->calls, testing::Contains("Destroy"));
    EXPECT_EQ(GameContent::CountBundlesInUse(), 0);
    // Sends once more after the badge is destroyed. The check follows the send, so it holds
    // whether the listener left on destruction or was dropped during this call.
    PmrDataSourceServiceLocator::redDotDataService()->Set("mail.unread", 4);
    EXPECT_TRUE(PmrDataSourceServiceLocator::redDotDataService()->redDotEvents().At("mail.unread").empty());
}

} // namespace
} // namespace Palomir::WidgetTests
