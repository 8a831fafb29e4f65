/*
 * Checks the two helpers that show and hide windows: modules that switch an object's visibility by
 * one of several means, and managers that animate a window's opening and closing. Both are pooled,
 * so some tests recycle one and take it again to see that no state leaks over. The action tests
 * share a fixture that records the name passed to each callback, and they step time to look at the
 * start, middle and end of an action.
 */
#include "Engine/Canvas/GraphicRaycaster.h"
#include "Engine/Canvas/RectTransform.h"
#include "GUI/Runtime/Widgets/GUIVisibleModule.h"
#include "GUI/Runtime/Widgets/WindowActionManage.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

TEST(VisibleModules, SwitchOnlyOnAChangeAndHideInTheirOwnWay)
{
    const Ref<SceneObject> object = SceneObject::Create("Panel");
    object->transform()->setLocalPosition({5, 6, 0});
    const Ref<GUIVisibleModule> module = GUIVisibleModule::Get(object, HideType::position);
    EXPECT_TRUE(module->isVisible());
    module->SetVisible(false);
    module->SetVisible(false);
    // Hidden once, x goes from 5 to 5 + 10000 = 10005. Had the second call also acted, it would be
    // 20005.
    EXPECT_EQ(object->transform()->localPosition(), Vector3(10005, 6, 0));

    // Moved while hidden: showing takes the same offset off wherever it stands.
    object->transform()->setLocalPosition({10000, 0, 0});
    module->SetVisible(true);
    // The offset is subtracted from the new place, 10000 - 10000 = 0; the old x of 5 is not
    // restored.
    EXPECT_EQ(object->transform()->localPosition(), Vector3(0, 0, 0));
    GUIVisibleModule::Recycle(module);

    const Ref<GUIVisibleModule> scaled = GUIVisibleModule::Get(object, HideType::scale);
    EXPECT_TRUE(scaled->isVisible()) << "a recycled module starts visible";
    // The module is visible already, so this call changes nothing and the scale stays one.
    scaled->SetVisible(true);
    EXPECT_EQ(object->transform()->localScale(), Vector3::one);
    scaled->SetVisible(false);
    EXPECT_EQ(object->transform()->localScale(), Vector3::zero);

    const Ref<GUIVisibleModule> parked = GUIVisibleModule::Get(object, HideType::targetPosition);
    parked->SetVisible(false);
    EXPECT_EQ(object->transform()->localPosition(), GUIVisibleModule::TargetPosition);
    parked->SetVisible(true);
    // The object stood at the origin when it was parked, because the first module left it there.
    EXPECT_EQ(object->transform()->localPosition(), Vector3::zero);

    const Ref<GUIVisibleModule> deactivated = GUIVisibleModule::Get(object, HideType::active);
    deactivated->SetVisible(false);
    EXPECT_FALSE(object->activeSelf());
    // Unlike SetVisible, this does not touch the object, so the flag and the active state may
    // differ afterwards.
    deactivated->setIsVisible(true);
    EXPECT_FALSE(object->activeSelf()) << "the setter only stores";
}

TEST(VisibleModules, TheCanvasTypeAddsACanvasWithARaycasterAndSwitchesTheActiveOnes)
{
    const Ref<SceneObject> object = SceneObject::Create("Panel");
    const Ref<Canvas> inner = SceneObject::Create("Inner", object->transform())->AddComponent<Canvas>();
    const Ref<SceneObject> hidden = SceneObject::Create("Hidden", object->transform());
    const Ref<Canvas> dormant = hidden->AddComponent<Canvas>();
    // The canvas below stays enabled itself, but its object is inactive, so the module's search
    // should pass it over.
    hidden->SetActive(false);

    const Ref<GUIVisibleModule> module = GUIVisibleModule::Get(object, HideType::canvas);
    module->SetVisible(false);
    ASSERT_TRUE(module->cachedCanvas());
    EXPECT_EQ(module->cachedCanvas(), object->GetComponent<Canvas>());
    EXPECT_TRUE(object->GetComponent<GraphicRaycaster>());
    EXPECT_FALSE(module->cachedCanvas()->enabled());
    EXPECT_FALSE(inner->enabled());
    // A dormant canvas is left as it was; only those on active objects follow the switch.
    EXPECT_TRUE(dormant->enabled());
    module->SetVisible(true);
    EXPECT_TRUE(inner->enabled());
    // Hiding and showing again reuse the canvas that the module added, so there is still one.
    EXPECT_EQ(object->GetComponents<Canvas>().size(), 1u);
}

TEST(VisibleModules, KeepTheRaycastFlagOfAGroupTheyFind)
{
    const Ref<SceneObject> object = SceneObject::Create("Panel");
    const Ref<GUIVisibleModule> module = GUIVisibleModule::Get(object, HideType::scale);
    module->setBlocksRaycasts(false);
    // The test adds no group itself, so this one comes from the module, which must also report the
    // same object through canvasGroup.
    ASSERT_TRUE(object->GetComponent<CanvasGroup>());
    EXPECT_FALSE(object->GetComponent<CanvasGroup>()->blocksRaycasts);
    EXPECT_FALSE(module->blocksRaycasts());
    EXPECT_EQ(module->canvasGroup(), object->GetComponent<CanvasGroup>());
}

struct WindowActions : testing::Test
{
    // Runs after the member initialisers below, so the node already has the RectTransform that
    // these casts need. The move tests expect x to keep its 7, while the y of 30 appears at
    // neither end of the slide.
    WindowActions()
    {
        node->transform().Cast<RectTransform>()->sizeDelta = {100, 200};
        node->transform().Cast<RectTransform>()->anchoredPosition = {7, 30};
    }

    WindowActionManage::WindowCallback Recorder()
    {
        // The callback refers to the fixture, and the recorded text is the name that was passed to
        // the Show call.
        return [this](std::string name) { calls.push_back(std::move(name)); };
    }

    Ref<SceneObject> window = SceneObject::Create("Window");
    Ref<SceneObject> node = [this] {
        const Ref<SceneObject> made = SceneObject::Create("Node", window->transform());
        // A created object has a plain transform; this gives the node the RectTransform that a
        // move needs.
        RectTransform::Of(*made->transform());
        return made;
    }();
    std::vector<std::string> calls;
};

TEST_F(WindowActions, WithoutAnActionOrANodeCallBackAtOnce)
{
    const Ref<WindowActionManage> none = WindowActionManage::Get(window, node, OpenActionType::nothing);
    none->ShowOpenAction(Recorder(), "Bag");
    // A null callback is allowed when there is no action to play, so only the opening's name is
    // recorded.
    none->ShowHideAction(nullptr, "Bag");
    EXPECT_THAT(calls, testing::ElementsAre("Bag"));

    // Starts before Get, because a missing node is reported when the manager is made and not when
    // an action is played.
    const LogCapture log;
    const Ref<WindowActionManage> unbound = WindowActionManage::Get(window, nullptr, OpenActionType::scale);
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr(
                                  "设置了窗口打开动作 但是窗口播放动作节点 没有绑定对应要做动作的节点")));
    unbound->ShowHideAction(Recorder(), "Shop");
    EXPECT_THAT(calls, testing::ElementsAre("Bag", "Shop"));
    EXPECT_FALSE(unbound->IsPlayHideAction);
}

TEST_F(WindowActions, AScaleOpeningPopsFromAThirdAndHalfTheAlpha)
{
    const Ref<CanvasGroup> group = window->AddComponent<CanvasGroup>();
    const Ref<WindowActionManage> manager = WindowActionManage::Get(window, node, OpenActionType::scale);
    manager->ShowOpenAction(Recorder(), "Bag");
    EXPECT_TRUE(manager->IsPlayOpenAction);
    // The starting pose is set within ShowOpenAction itself, before any frame passes, so the
    // window is not seen at full size first.
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(node->transform()->localScale(), Vector3::one * 0.3f);
    StepSeconds(0.1f);
    EXPECT_GT(group->alpha, 0.5f);
    EXPECT_TRUE(calls.empty());
    // Makes 0.1 + 0.15 = 0.25 seconds in all, by which time the opening is over and its callback
    // has run once.
    StepSeconds(0.15f);
    EXPECT_THAT(calls, testing::ElementsAre("Bag"));
    EXPECT_FALSE(manager->IsPlayOpenAction);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(node->transform()->localScale(), Vector3::one);
    EXPECT_EQ(manager->SceneObjectCanvasGroup(), group) << "one cached group answers both";
}

TEST_F(WindowActions, AMoveOpeningSlidesUpFromBelowItsRestPlace)
{
    const Ref<WindowActionManage> manager = WindowActionManage::Get(window, node, OpenActionType::move);
    manager->ShowOpenAction(Recorder(), "Bag");
    const Ref<RectTransform> rect = node->transform().Cast<RectTransform>();
    // The slide starts at y -100 and ends at 100, whatever y the node had before.
    EXPECT_EQ(rect->anchoredPosition, Vector2(7, -100));
    // The move fades a group on the node, which the manager adds, whereas the scale action above
    // used the one on the window.
    EXPECT_EQ(node->GetComponent<CanvasGroup>()->alpha, 0);
    StepSeconds(0.35f);
    EXPECT_EQ(rect->anchoredPosition, Vector2(7, 100));
    EXPECT_EQ(node->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_THAT(calls, testing::ElementsAre("Bag"));
}

TEST_F(WindowActions, AClosingDuringAnOpeningCancelsTheOpeningsCallback)
{
    const Ref<WindowActionManage> manager = WindowActionManage::Get(window, node, OpenActionType::move);
    manager->ShowOpenAction([this](std::string) { calls.push_back("open"); }, "Bag");
    StepSeconds(0.1f);
    manager->ShowHideAction([this](std::string) { calls.push_back("close"); }, "Bag");
    EXPECT_FALSE(manager->IsPlayOpenAction);
    EXPECT_TRUE(manager->IsPlayHideAction);
    // Long enough for the opening to have ended too, had it gone on, so a callback it still held
    // would show up in the list.
    StepSeconds(0.5f);
    EXPECT_THAT(calls, testing::ElementsAre("close"));
    EXPECT_FALSE(manager->IsPlayOpenAction);
    EXPECT_FALSE(manager->IsPlayHideAction);
    // A closing ends where an opening begins, at y -100.
    EXPECT_EQ(node->transform().Cast<RectTransform>()->anchoredPosition, Vector2(7, -100));
}

TEST_F(WindowActions, AnActionOfARecycledManagerLeavesItsNextOwnerAlone)
{
    // The window is destroyed halfway through its opening; the pool hands the same manager to the next window.
    const Ref<WindowActionManage> first = WindowActionManage::Get(window, node, OpenActionType::scale);
    first->ShowOpenAction([this](std::string) { calls.push_back("gone"); }, "Bag");
    StepSeconds(0.1f);
    WindowActionManage::Recycle(first);

    const Ref<SceneObject> nextWindow = SceneObject::Create("Next");
    const Ref<SceneObject> nextNode = SceneObject::Create("NextNode", nextWindow->transform());
    const Ref<WindowActionManage> next = WindowActionManage::Get(nextWindow, nextNode, OpenActionType::scale);
    ASSERT_EQ(next, first) << "the pool gives the manager back";
    next->ShowOpenAction(Recorder(), "Shop");
    // The first opening would end now, at 0.1 + 0.15 = 0.25 seconds, but the second has run for
    // only 0.15. An end still tied to the manager would clear the new owner's flag here.
    StepSeconds(0.15f);
    EXPECT_TRUE(next->IsPlayOpenAction) << "the earlier opening's end belongs to the destroyed window";
    EXPECT_TRUE(calls.empty());
    // Brings the second opening to its own 0.25 seconds. Only its callback runs; "gone" is never
    // recorded.
    StepSeconds(0.1f);
    EXPECT_FALSE(next->IsPlayOpenAction);
    EXPECT_THAT(calls, testing::ElementsAre("Shop"));
}

TEST_F(WindowActions, AMoveOnAPlainTransformLogsAndCallsBack)
{
    const Ref<SceneObject> plain = SceneObject::Create("Plain");
    const Ref<WindowActionManage> manager = WindowActionManage::Get(window, plain, OpenActionType::move);
    // Starts after Get, since a node of the wrong kind is found only when the action is played.
    const LogCapture log;
    manager->ShowOpenAction(Recorder(), "Bag");
    EXPECT_THAT(log.errors(),
                testing::ElementsAre(testing::HasSubstr(
                    "window对应绑定做 OpenActionType.move动作的节点不是RectTransform组件，无法做对应动作")));
    // The callback still runs after the error, so a caller that waits for the opening is not left
    // hanging.
    EXPECT_THAT(calls, testing::ElementsAre("Bag"));
}

} // namespace
} // namespace Palomir
