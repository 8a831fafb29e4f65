/*
 * Runs widgets and windows on live scene objects and checks child lookup, visibility, animation
 * hooks, templates, script binding and clean-up on destruction. The widget tests share a fixture
 * whose WidgetStage base supplies the widget and AddChild, which takes the listed name first and
 * the object's own name second. SetField fills fields that would otherwise be authored, and it has
 * to do so before the call that reads them. Destruction is checked after a further StepFrame, and
 * pooled objects are recognised by asking their pool for the next one.
 */
#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Extensions/CloneUtility.h"
#include "Engine/Canvas/RectTransform.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterial.h"
#include "GUI/Runtime/TweenGraph/Proxies/TweenProxy.h"
#include "GUI/Runtime/TweenGraph/Proxies/TweenProxyExtensions.h"
#include "GUI/Runtime/Widgets/PmrWidgetComponentCache.h"
#include "GUI/Runtime/Widgets/PmrWidgetExtends.h"
#include "GUI/Runtime/Widgets/PmrWindowBehaviour.h"
#include "GUI/Tests/Widgets/WidgetStage.h"
#include "TestSupport/Frames.h"
#include "UIAnimation/ClipAnimator.h"

#include <gmock/gmock.h>

namespace Palomir::WidgetTests
{

using namespace TestSupport;
using testing::ElementsAre;

/// A tween-graph controller that knows one graph.
struct GraphSwitch : Behaviour, ITweenGraphController
{
    // Each request is recorded, even a refused one, so a test can tell a controller that said no
    // from one that was never asked.
    bool SwitchGraph(std::string graphName, bool, bool) override
    {
        switched.push_back(graphName);
        return graphName == "Open";
    }

    std::vector<std::string> switched;
};

PMR_REFLECT(GraphSwitch, Behaviour, ITweenGraphController)
{
}

// A new fixture object is built for each test, so listed children and cached lookups do not carry
// over from one test to the next.
struct Widgets : testing::Test, WidgetStage
{
};

TEST_F(Widgets, ChildrenAreFoundByTheirFirstListedNameOrTheirObjectName)
{
    // An empty name stands for the widget itself. It is asked for first because the answer must
    // not depend on an earlier read having filled the cached transform.
    EXPECT_EQ(widget->GetChildTransform(""), widget->transform()) << "before anything read the cached transform";
    const Ref<SceneObject> first = AddChild("Title", "TitleA");
    AddChild("Title", "TitleB");
    const Ref<SceneObject> unnamed = AddChild("", "Icon");

    EXPECT_EQ(widget->GetChildTransform("Title"), first->transform());
    EXPECT_EQ(widget->GetChildSceneObject("Icon"), unnamed);
    // The third entry was listed without a name, and the lookup wrote the object's name into it.
    // That stored name is why "Icon" still finds the object after the rename below.
    EXPECT_EQ(widget->childTransformArray()[2].widgetName, "Icon") << "a name filled in is kept";
    unnamed->setName("Renamed");
    EXPECT_EQ(widget->GetChildTransform("Icon"), unnamed->transform());

    // The error is caught by hand because its text, with the missing name in it, is checked as
    // well as its type.
    try
    {
        widget->GetChildTransform("Missing");
        ADD_FAILURE() << "an unlisted name raises";
    }
    catch (const Error& error)
    {
        EXPECT_STREQ(error.what(), "在Window窗口没有找到Missing子节点");
    }

    // The Try form reports a missing name through its result and leaves the output empty instead
    // of raising.
    Ref<Transform> parent;
    EXPECT_FALSE(widget->TryGetChildWindowParent("Missing", parent));
    EXPECT_FALSE(parent);
    EXPECT_TRUE(widget->TryGetChildWindowParent("", parent));
    EXPECT_EQ(parent, widget->transform());
}

TEST_F(Widgets, TypedChildLookupsAnswerNoneOrRaiseOrAdd)
{
    const Ref<SceneObject> icon = AddChild("Icon", "Icon");
    const Ref<Image> image = icon->AddComponent<Image>();
    EXPECT_EQ(widget->GetCommonComponent<Image>("Icon"), image);
    EXPECT_EQ(widget->GetCommonComponent("Icon", "Engine.Image"), image);
    // A type name that is not known answers none, just as a known type that the child lacks does
    // on the next line. GetChildComponent raises for the same absence.
    EXPECT_FALSE(widget->GetCommonComponent("Icon", "Engine.NoSuchType"));
    EXPECT_FALSE(widget->GetCommonComponent<Text>("Icon"));
    EXPECT_THROW(widget->GetChildComponent<Text>("Icon"), Error);
    try
    {
        widget->GetChildComponent<Text>("Icon");
    }
    catch (const Error& error)
    {
        EXPECT_STREQ(error.what(), "Unable to find ChildComponent Of Icon");
    }

    Ref<Text> text;
    // The icon has no Text yet, so the first call adds one and says Add. The second finds that one
    // and says Get, and the count of 1 below shows that no duplicate was made.
    EXPECT_EQ(widget->TryGetAndAddChildComponent("Icon", text), TryGetAndAddResult::Add);
    EXPECT_EQ(text, icon->GetComponent<Text>());
    EXPECT_EQ(widget->TryGetAndAddChildComponent("Icon", text), TryGetAndAddResult::Get);
    EXPECT_EQ(icon->GetComponents<Text>().size(), 1u);
    EXPECT_TRUE(widget->TryGetChildComponent("Icon", text));

    widget->SetChildActive("Icon", false);
    EXPECT_FALSE(icon->activeSelf());
}

TEST_F(Widgets, SetChildTransformReplacesEveryEntryOfTheNameAndEmptiesTheCache)
{
    const Ref<SceneObject> old = AddChild("Label", "Old");
    AddChild("Label", "OldToo");
    old->AddComponent<Text>()->text = "old";
    // This read puts the old Text into the component cache. Without it the last check would pass
    // even if SetChildTransform left stale components behind.
    EXPECT_EQ(widget->widgetComponentCache()->GetChildTextText(*widget, "Label"), "old");

    const Ref<SceneObject> replacement = SceneObject::Create("New", widget->transform());
    replacement->AddComponent<Text>()->text = "new";
    // Both "Label" entries must move to the replacement, although a lookup by name would meet only
    // the first of them.
    widget->SetChildTransform("Label", replacement->transform());
    EXPECT_EQ(widget->childTransformArray()[0].transform, replacement->transform());
    EXPECT_EQ(widget->childTransformArray()[1].transform, replacement->transform());
    EXPECT_EQ(widget->widgetComponentCache()->GetChildTextText(*widget, "Label"), "new");
}

TEST_F(Widgets, TheFirstVisibilityCallMakesTheModuleAndOnlyChangesSwitch)
{
    // The widget is already showing, so this call creates the module and leaves the scale at one.
    widget->SetVisible(true);
    ASSERT_TRUE(widget->guiVisibleModule());
    EXPECT_EQ(widget->transform()->localScale(), Vector3::one);

    const Ref<PmrWidgetBehaviour> other = SceneObject::Create("Other")->AddComponent<PmrWidgetBehaviour>();
    // The hide type is set before the first SetVisible, as that call makes the module. With this
    // type, hiding switches the object off, where the tween-graph test below sees a scale of zero.
    SetField(other, "hideType", HideType::active);
    other->SetVisible(false);
    EXPECT_FALSE(other->sceneObject()->activeSelf());
}

TEST_F(Widgets, TweenGraphEventsShowAndHideOrGoToTheHandler)
{
    std::vector<std::string> events;
    // With no handler set, the event is dropped without an error, and it is not kept for the
    // handler assigned next.
    widget->InvokeTweenGraphEvent("OnComplete", "Ignored");
    widget->onTweenGraphEvent = [&](std::string_view type, std::string_view name) {
        events.push_back(std::string(type) + " " + std::string(name));
    };
    // The widget acts on this type itself and does not pass it on, whatever the name says. The
    // same goes for "Widget.Visible", so neither appears in the events.
    widget->InvokeTweenGraphEvent("Widget.Invisible", "anything");
    EXPECT_EQ(widget->transform()->localScale(), Vector3::zero);
    widget->InvokeTweenGraphEvent("Widget.Visible", "");
    EXPECT_EQ(widget->transform()->localScale(), Vector3::one);
    widget->InvokeTweenGraphEvent("OnComplete", "Done");
    // The "Widget." prefix alone does not make an event the widget's own: this one goes to the
    // handler.
    widget->InvokeTweenGraphEvent("Widget.OnShow", "x");
    EXPECT_THAT(events, ElementsAre("OnComplete Done", "Widget.OnShow x"));

    // A handler has to be there first, or the check that destruction cleared it would prove
    // nothing.
    widget->setOnCanvasGroupInteractableChange([](Ref<CanvasGroup>, bool, bool) {});
    widget->OnDestroyTweenGraphEvent();
    EXPECT_FALSE(widget->onTweenGraphEvent);
    EXPECT_FALSE(widget->onCanvasGroupInteractableChange());
}

TEST_F(Widgets, AMissingTweenGraphOrClipAnimatorIsLookedUpOnce)
{
    EXPECT_FALSE(widget->SwitchTweenGraph("Open", true, true));
    // The first switch found no controller and the widget remembers that. One added afterwards is
    // not consulted, so its list stays empty.
    const Ref<GraphSwitch> graphs = widget->AddComponent<GraphSwitch>();
    EXPECT_FALSE(widget->SwitchTweenGraph("Open", true, true));
    EXPECT_TRUE(graphs->switched.empty());

    // This widget has its controller before the first call, so the lookup finds it and the
    // controller's own answer is returned: true for "Open", false for "Close".
    const Ref<PmrWidgetBehaviour> animated = SceneObject::Create("Animated")->AddComponent<PmrWidgetBehaviour>();
    const Ref<GraphSwitch> own = animated->AddComponent<GraphSwitch>();
    EXPECT_TRUE(animated->SwitchTweenGraph("Open", false, true));
    EXPECT_FALSE(animated->SwitchTweenGraph("Close", false, true));
    EXPECT_THAT(own->switched, ElementsAre("Open", "Close"));

    EXPECT_FALSE(widget->TryCachedClipAnimator());
    widget->AddComponent<ClipAnimator>();
    EXPECT_FALSE(widget->TryCachedClipAnimator());
    EXPECT_FALSE(widget->hasClipAnimatorPlayer());
    // Playing after a failed lookup does nothing, and the animator added too late stays idle.
    widget->PlayShowClipAnimator();
    EXPECT_FALSE(widget->GetComponent<ClipAnimator>()->isPlaying());
}

TEST_F(Widgets, TheShowClipAnimatorReportsItsEndThroughTheWidget)
{
    const Ref<ClipAnimator> animator = widget->AddComponent<ClipAnimator>();
    const Ref<AnimatorClip> clip = New<AnimatorClip>();
    clip->duration = 0.5f;
    animator->AddClip(clip);
    int completions = 0;
    // The action is kept in a variable because the removal further down has to name the same one
    // that was added.
    const Action<> counting = [&] { ++completions; };
    widget->OnAnimatorComplete += counting;
    std::string trigger;
    widget->onClipAnimatorPlayerEventTrigger += [&](std::string_view text) { trigger = text; };
    widget->PlayShowClipAnimator();
    EXPECT_TRUE(animator->isPlaying());
    // 0.6 s passes the end of the 0.5 s clip, which must be reported once.
    StepSeconds(0.6f);
    EXPECT_EQ(completions, 1);
    // Calling the end hook directly raises the same event without any clip playing, taking the
    // count from 1 to 2.
    widget->EngineAnimatorComplete();
    EXPECT_EQ(completions, 2);
    widget->ClipAnimatorPlayerEventTrigger("Hit");
    EXPECT_EQ(trigger, "Hit");
    widget->OnAnimatorComplete -= counting;
    widget->EngineAnimatorComplete();
    EXPECT_EQ(completions, 2);
}

TEST_F(Widgets, TemplatesAreClonedUnderTheirChild)
{
    const Ref<SceneObject> list = AddChild("List", "List");
    const Ref<SceneObject> cellTemplate = SceneObject::CreateTemplate("Cell");
    // An inactive template shows what the last argument of CreateWidgetFromTemplate does: true
    // switches the clone on, false leaves it off like its template.
    cellTemplate->SetActive(false);
    cellTemplate->AddComponent<PmrCellWidgetBehaviour>();
    RectTransform::Of(*cellTemplate->transform())->anchoredPosition = {1, 2};
    // Both arrays hold the template, so the widget and component calls below can each find "Cell".
    SetField(widget, "m_TemplateArray", std::vector<Ref<SceneObject>>{cellTemplate});
    SetField(widget, "m_ComponentArray", std::vector<Ref<SceneObject>>{cellTemplate});

    EXPECT_EQ(widget->GetTemplate("Cell"), cellTemplate);
    EXPECT_FALSE(widget->GetTemplate("Missing"));
    EXPECT_EQ(widget->GetTemplate(0), cellTemplate);
    // There is one template, so index 1 is the first past the end and raises, whereas an unknown
    // name above answers none.
    EXPECT_THROW(widget->GetTemplate(1), RangeError);

    // The clone count may already hold clones from other tests, so the difference is checked and
    // not the total.
    const int clones = CloneUtility::instanceCount();
    // The position passed in replaces the template's own (1, 2).
    const Ref<RectTransform> placed = widget->CreateFromRectTransformTemplate("Cell", "List", {30, 40});
    EXPECT_EQ(placed->parent(), list->transform());
    EXPECT_EQ(placed->anchoredPosition, Vector2(30, 40));
    EXPECT_EQ(CloneUtility::instanceCount(), clones + 1);

    const Ref<PmrWidgetBase> cell = widget->CreateWidgetFromTemplate("Cell", "List", true);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->sceneObject()->activeSelf());
    EXPECT_FALSE(widget->CreateWidgetFromTemplate("Cell", "", false)->sceneObject()->activeSelf());
    EXPECT_EQ(widget->InstantiateComponentTemplate("Cell", list->transform())->transform()->parent(),
              list->transform());
    // Creating from an unknown template raises, although GetTemplate answers none for the same
    // name.
    EXPECT_THROW(widget->CreateFromTemplate("Missing", "List"), Error);

    widget->SetChildWindowDefaultRoot();
    EXPECT_EQ(widget->childWindowRoot, widget->transform());
}

TEST_F(Widgets, BindingKeepsWidgetScriptsAndDestructionTellsAndForgetsThem)
{
    const auto script = New<RecordingScript>();
    PmrWidgetExtends::OnLoadWidget(widget, script, New<Object>());
    EXPECT_EQ(widget->widgetScript(), script);
    EXPECT_EQ(widget->targetScript, script);
    EXPECT_THAT(script->calls, ElementsAre("Bind", "OnLoad with context"));

    // The widget's tweens die with it.
    const Ref<TweenerProxy> proxy = TweenProxyExtensions::DOScale(widget->transform(), 2, 1);
    widget->tweenProxyCache()->AddTweenProxyToCache(proxy);
    widget->Initialize();
    // The reference is taken before the widget goes, so that the pool's next cache can be compared
    // with it.
    const Ref<PmrWidgetComponentCache> cache = widget->widgetComponentCache();

    Destroy(widget->sceneObject());
    StepFrame();
    EXPECT_THAT(script->calls, ElementsAre("Bind", "OnLoad with context", "Start", "Disable", "Destroy"));
    EXPECT_TRUE(proxy->IsTweenKilled());
    EXPECT_EQ(PmrWidgetComponentCache::Get(), cache) << "the cache went back to its pool";
}

TEST_F(Widgets, APlainScriptIsHostedButIsNoWidgetScript)
{
    const auto script = New<RecordingScript>();
    widget->BindTargetScript(script);
    EXPECT_TRUE(widget->widgetScript());
    // Unbinding clears the hosted script and the target together.
    widget->UnbindTargetScript();
    EXPECT_FALSE(widget->widgetScript());
    EXPECT_FALSE(widget->targetScript);
}

TEST_F(Widgets, TheCentreLiesBetweenTheCornersAtZeroDepth)
{
    const Ref<RectTransform> rect = RectTransform::Of(*widget);
    rect->sizeDelta = {100, 50};
    // With the pivot at the lower left, the position is that corner. A size of 100 by 50 puts the
    // opposite corner at (110, 70), so the centre is ((10 + 110) / 2, (20 + 70) / 2) = (60, 45),
    // with depth 0 although the corners lie at 7.
    rect->pivot = {0, 0};
    rect->setPosition({10, 20, 7});
    const std::array<Vector3, 4> corners = PmrWidgetExtends::GetWorldCorners(widget);
    EXPECT_EQ(corners[0], Vector3(10, 20, 7));
    EXPECT_EQ(corners[2], Vector3(110, 70, 7));
    EXPECT_EQ(PmrWidgetExtends::GetWorldLeftBottom(widget), Vector3(10, 20, 7));
    EXPECT_EQ(PmrWidgetExtends::GetWorldCenter(widget), Vector3(60, 45, 0));
}

TEST_F(Widgets, SpriteMaterialsApplyFromTheOwnSetOrANamedSetOfTheGroup)
{
    const Ref<Sprite> own = New<Sprite>();
    const auto material = New<PmrSpriteMaterial>();
    material->spriteMaterials().push_back({.name = "Gold", .sprite = own});
    SetField(widget, "m_SpriteMaterial", material);
    const Ref<Image> image = widget->AddComponent<Image>();
    // An empty set name selects the widget's own set, and "Gold" is then looked up among its
    // entries.
    widget->Apply("", "Gold", image);
    EXPECT_EQ(image->overrideSprite(), own);
}

TEST(ChildWidgets, SyncNameCutsAtAHashAfterTheFirstCharacter)
{
    // The name is cut at the first hash that is not its first character, and characters that do
    // not fit a name become underscores. "Item (1)#Cell" is cut to "Item (1)", whose space and two
    // brackets turn into "Item__1_".
    const struct
    {
        const char* objectName;
        const char* childName;
    } cases[] = {{"Plain", "Plain"}, {"#Start", "#Start"}, {"Item (1)#Cell", "Item__1_"}, {"a#b#c", "a"}};
    for (const auto& [objectName, childName] : cases)
    {
        EXPECT_EQ(PmrChildWidget::SyncName(SceneObject::Create(objectName)->transform()), childName) << objectName;
    }
}

TEST(Windows, ReturnTheirActionManagerWhenDestroyed)
{
    const Ref<PmrWindowBehaviour> window = SceneObject::Create("Window")->AddComponent<PmrWindowBehaviour>();
    std::vector<std::string> calls;
    // No open action is configured, so the callback comes at once with the name and nothing is
    // left playing.
    window->ShowOpenAction([&](std::string name) { calls.push_back(name); }, "Bag");
    EXPECT_THAT(calls, ElementsAre("Bag"));
    EXPECT_FALSE(window->IsPlayOpenAction());
    // The manager is held here because the window gives it back when destroyed. The pool handing
    // out the same object afterwards shows that it was returned.
    const Ref<WindowActionManage> manager = window->windowActionManage();
    Destroy(window->sceneObject());
    StepFrame();
    EXPECT_EQ(WindowActionManage::Get(nullptr, nullptr, OpenActionType::nothing), manager);
}

TEST(Windows, DestroyedHalfwayThroughAnOpeningNeverReportItsEnd)
{
    const Ref<SceneObject> node = SceneObject::Create("Frame");
    const Ref<PmrWindowBehaviour> window = SceneObject::Create("Window")->AddComponent<PmrWindowBehaviour>();
    // The type and the node are set before the opening starts, so that a real scale animation is
    // under way when the window goes.
    TestSupport::SetField(window, "actionType", OpenActionType::scale);
    TestSupport::SetField(window, "windowSceneObject", node);
    std::vector<std::string> calls;
    window->ShowOpenAction([&](std::string name) { calls.push_back(name); }, "Bag");
    EXPECT_TRUE(window->IsPlayOpenAction());
    StepSeconds(0.1f);
    Destroy(window->sceneObject());
    StepFrame();

    // Taking a manager from the pool and running a hide on it brings out anything left of the
    // interrupted opening, which would add "Bag" to the calls or disturb the hide.
    const Ref<WindowActionManage> reused =
        WindowActionManage::Get(SceneObject::Create("Next"), SceneObject::Create("NextFrame"), OpenActionType::scale);
    reused->ShowHideAction([&](std::string name) { calls.push_back(name); }, "Shop");
    // The hide is still running after 0.05 s and over by 0.35 s in all, with "Shop" the one name
    // reported.
    StepSeconds(0.05f);
    EXPECT_TRUE(reused->IsPlayHideAction);
    StepSeconds(0.3f);
    EXPECT_THAT(calls, ElementsAre("Shop"));
}

} // namespace Palomir::WidgetTests
