/*
 * Checks animator clips, some through a running ClipAnimator and some by calling the clip's
 * methods directly. Clips driven by hand go through OnTimelineStart, OnEnter, OnUpdate and OnExit
 * as far as a test needs them, and the fourth argument of OnUpdate is the progress from 0 to 1.
 * The results are read back from the scene objects the clips act on: alpha, scale, position,
 * active state or the skeleton track.
 */
#include "Engine/Canvas/Image.h"
#include "GUI/Runtime/ClipAnimator/ClipAnimatorClips.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{

using namespace TestSupport;

namespace
{

// The names encode the place in the tree: c1g0 is the first child of the second child. The depth
// test reads the visiting order from them.
Ref<Transform> Parent(int children, int grandchildren = 0)
{
    const auto parent = SceneObject::Create("parent")->transform();
    for (int i = 0; i < children; ++i)
    {
        const auto child = SceneObject::Create("c" + std::to_string(i), parent)->transform();
        for (int j = 0; j < grandchildren; ++j)
        {
            SceneObject::Create("c" + std::to_string(i) + "g" + std::to_string(j), child);
        }
    }
    return parent;
}

std::vector<float> Alphas(const ClipChildrenFader& fader)
{
    std::vector<float> alphas;
    for (const auto& group : fader.m_CachedCanvasGroups)
    {
        alphas.push_back(group->alpha);
    }
    return alphas;
}

} // namespace

TEST(ClipAnimatorClips, AnAnimatorRunsTheClipsAcrossItsTimeline)
{
    const auto object = SceneObject::Create("window");
    const auto animator = object->AddComponent<ClipAnimator>();
    const auto image = object->AddComponent<Image>();
    const auto group = object->AddComponent<CanvasGroup>();
    const auto shown = SceneObject::Create("shown");
    const auto list = SceneObject::Create("list")->AddComponent<RecyclingListView>();
    int tweened = -1;
    list->itemTweenAction = [&](int type) { tweened = type; };

    const auto alpha = New<ClipGraphicAlpha>();
    alpha->from = 0;
    alpha->to = 1;
    alpha->duration = 1;
    const auto fade = New<ClipCanvasGroupAnimationCurve>();
    fade->start = 1;
    fade->duration = 1;
    fade->from = 1;
    fade->to = 0.5f;
    const auto render = New<RenderPlayableClip>();
    render->SetTarget(shown);
    render->start = 0.5f;
    render->duration = 0.5f;
    const auto items = New<ScrollListItemTweenClip>();
    items->target = list;
    items->tweenType = 4;
    items->start = 1.5f;
    items->duration = 0.5f;
    for (const Ref<AnimatorClip>& clip : std::initializer_list<Ref<AnimatorClip>>{alpha, fade, render, items})
    {
        animator->AddClip(clip);
    }
    // Neither clip was given a target. AddClip found the component on the animator's own object,
    // so image and canvas group have to be there before the clips are added.
    EXPECT_EQ(alpha->target, image);
    EXPECT_EQ(fade->target, group);

    animator->Play();
    // Alpha runs from 0 to 1 s, the render clip from 0.5 to 1 s, the fade from 1 to 2 s and the
    // list tween from 1.5 to 2 s. Play already hides the object whose render clip has yet to
    // begin.
    EXPECT_FALSE(shown->activeSelf());
    StepFrame(0.5f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-5f);
    EXPECT_TRUE(shown->activeSelf());
    // The time is now 1.25 s. Alpha rests at its end value, the render clip is over and has hidden
    // its object, and the fade is a quarter done: 1 - 0.25 * 0.5 = 0.875.
    StepFrame(0.75f);
    EXPECT_EQ(image->color.a, 1.0f);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_NEAR(group->alpha, 0.875f, 1e-5f);
    EXPECT_EQ(tweened, -1);
    // This one frame goes from 1.25 to 2.25 s and steps over the list clip's whole range, yet the
    // clip must still fire. The fade must land exactly on its end value.
    StepFrame(1);
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(tweened, 4);
    EXPECT_FALSE(animator->isPlaying());
}

TEST(ClipAnimatorClips, ARunningTimelineAllocatesNothingOnceWarm)
{
    const auto object = SceneObject::Create("window");
    object->AddComponent<Image>();
    object->AddComponent<CanvasGroup>();
    const auto animator = object->AddComponent<ClipAnimator>();
    for (int i = 0; i < 4; ++i)
    {
        SceneObject::Create("c" + std::to_string(i), object->transform());
    }
    const auto alpha = New<ClipGraphicAlpha>();
    // Ten seconds keeps the clips running during the measured frame. A finished timeline could
    // pass without doing any work, which is also why isPlaying is checked at the end.
    alpha->duration = 10;
    const auto fade = New<ClipCanvasGroupAnimationCurve>();
    fade->duration = 10;
    const auto fader = New<ClipChildrenFader>();
    fader->duration = 10;
    const auto scale = New<ClipChildrenScale>();
    scale->duration = 10;
    for (const Ref<AnimatorClip>& clip : std::initializer_list<Ref<AnimatorClip>>{alpha, fade, fader, scale})
    {
        animator->AddClip(clip);
    }
    animator->Play();
    // The first frames may fill caches and add missing components, so counting starts after them.
    StepFrames(3);
    const AllocationCounter allocations;
    StepFrame();
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_TRUE(animator->isPlaying());
}

TEST(ClipAnimatorClips, AFaderStaggersChildrenAndAddsCanvasGroups)
{
    const auto fader = New<ClipChildrenFader>();
    fader->target = Parent(4);
    fader->from = 0;
    fader->to = 1;
    fader->OnTimelineStart();
    // The children were made without canvas groups, so OnTimelineStart must have added these four.
    // Stopping here on failure keeps the later checks from reading a wrong cache.
    ASSERT_EQ(fader->m_CachedCanvasGroups.size(), 4u);
    fader->OnEnter();
    fader->OnUpdate(ClipState::Running, 0, 0, 0.25f, false);
    // The progress belongs to the whole clip: at 0.25 the first child has begun and the other
    // three still wait at the start value.
    EXPECT_THAT(Alphas(*fader), testing::ElementsAre(0.25f, 0, 0, 0));
    fader->OnUpdate(ClipState::Running, 0, 0, 1, false);
    EXPECT_THAT(Alphas(*fader), testing::Each(1.0f));

    const auto deep = New<ClipChildrenFader>();
    deep->target = Parent(2, 2);
    deep->m_ChildDepth = 2;
    deep->CacheComponents();
    std::vector<std::string> names;
    for (const auto& group : deep->m_CachedCanvasGroups)
    {
        names.push_back(group->sceneObject()->name());
    }
    // Depth 2 visits each child and then its own children before the next child. The target itself
    // is not in the list.
    EXPECT_THAT(names, testing::ElementsAre("c0", "c0g0", "c0g1", "c1", "c1g0", "c1g1"));
}

TEST(ClipAnimatorClips, ChildrenScaleStartsFromTheFirstChildsScale)
{
    const auto clip = New<ClipChildrenScale>();
    clip->target = Parent(2);
    clip->fromType = ClipFromType::CurrentValue;
    clip->to = {3, 3, 3};
    clip->target->GetChild(0)->setLocalScale({2, 2, 2});
    clip->OnTimelineStart();
    clip->OnEnter();
    EXPECT_EQ(clip->CurrentFrom, Vector3(2, 2, 2));
    clip->OnUpdate(ClipState::Running, 0, 0, 0.75f, false);
    EXPECT_EQ(clip->target->GetChild(0)->localScale(), Vector3(3, 3, 3));
    // At 0.75 the first child is done and the second is half way, from 2 towards 3. It starts at
    // the first child's scale; from its own scale of 1 it would stand at 2.
    EXPECT_EQ(clip->target->GetChild(1)->localScale(), Vector3(2.5f, 2.5f, 2.5f));
}

TEST(ClipAnimatorClips, AnchorsAreClassifiedAndTheSmartPanelStartsBesideThem)
{
    const auto rect = RectTransform::Of(*SceneObject::Create("panel")->transform());
    const auto anchor = [&](Vector2 min, Vector2 max) {
        rect->anchorMin = min;
        rect->anchorMax = max;
        return PmrClipAnimatorUtils::GetAnchorPosition_9(rect);
    };
    EXPECT_EQ(anchor({0.1f, 0.9f}, {0.1f, 0.9f}), AnchorPosition::TopLeft);
    EXPECT_EQ(anchor({0.5f, 0.5f}, {0.5f, 0.5f}), AnchorPosition::Center);
    // An x of 0.33 still counts as the middle column, so this is Bottom and not a corner.
    EXPECT_EQ(anchor({0.33f, 0.1f}, {0.33f, 0.1f}), AnchorPosition::Bottom);
    // Anchors stretched over the whole parent count as Center.
    EXPECT_EQ(anchor({0, 0}, {1, 1}), AnchorPosition::Center);

    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->sizeDelta = {200, 80};
    rect->anchoredPosition = {10, -40};
    EXPECT_EQ(PmrClipAnimatorUtils::GetAnchorPosition_4(rect), AnchorPosition::Top);
    const auto panel = New<PanelSmartAnchorAnimationClip>();
    panel->target = rect;
    EXPECT_TRUE(panel->OnTargetChanged());
    EXPECT_EQ(panel->m_PlanelAnchor, AnchorPosition::Top);
    // The end is where the panel already stands, and the start lies one panel height of 80 lower:
    // -40 - 80 = -120. Half way is then -80.
    EXPECT_EQ(panel->from, Vector3(10, -120, 0));
    EXPECT_EQ(panel->to, Vector3(10, -40, 0));
    panel->OnEnter();
    panel->OnUpdate(ClipState::Running, 0, 0, 0.5f, false);
    EXPECT_EQ(rect->anchoredPosition, Vector2(10, -80));
    panel->m_ReversePlay = true;
    // Played in reverse, a progress of 1 means the start position.
    panel->OnUpdate(ClipState::Running, 0, 0, 1.0f, false);
    EXPECT_EQ(rect->anchoredPosition, Vector2(10, -120));
}

TEST(ClipAnimatorClips, ChildSkeletonClipsRetryUntilAGraphicShows)
{
    const auto root = SceneObject::Create("root");
    const auto hidden = SceneObject::Create("hidden", root->transform());
    hidden->SetActive(false);
    hidden->AddComponent<SkeletonGraphic>();
    const auto clip = New<ChildSkeletonPlaybackClip>();
    clip->SetTarget(root);
    // The only graphic is inactive, so entering finds nothing to play. The clip does not give up:
    // later updates look again until one succeeds.
    clip->OnEnter();
    EXPECT_FALSE(clip->m_IsPlaySuccess);
    hidden->SetActive(true);
    clip->OnUpdate(ClipState::Running, 0, 0, 0.5f, false);
    EXPECT_TRUE(clip->m_IsPlaySuccess);
    clip->OnExit();
    // Leaving resets the flag, so the clip can search afresh when it is entered again, and hides
    // the target.
    EXPECT_FALSE(clip->m_IsPlaySuccess);
    EXPECT_FALSE(root->activeSelf());
}

TEST(ClipAnimatorClips, SkeletonClipsPlayTheirAnimationByNameOnTrackZero)
{
    const auto data = New<SkeletonDataAsset>();
    data->animations = {{"idle", 0.5f}, {"wave", 1.0f}};
    const auto graphicOf = [&](const Ref<SceneObject>& object) {
        const auto graphic = object->AddComponent<SkeletonGraphic>();
        graphic->skeletonDataAsset = data;
        return graphic;
    };

    // The clip's own graphic, with the default name and without looping.
    const auto own = graphicOf(SceneObject::Create("own"));
    const auto plain = New<SkeletonPlaybackClip>();
    plain->SetTarget(own->sceneObject());
    plain->OnEnter();
    ASSERT_TRUE(own->animationState()->GetCurrent(0));
    EXPECT_EQ(own->animationState()->GetCurrent(0)->animation().name, "idle");
    EXPECT_FALSE(own->animationState()->GetCurrent(0)->loop);

    // The first active graphic below the target, once it shows, looping.
    const auto root = SceneObject::Create("root");
    const auto hidden = SceneObject::Create("hidden", root->transform());
    const auto below = graphicOf(hidden);
    hidden->SetActive(false);
    const auto child = New<ChildSkeletonPlaybackClip>();
    child->m_AnimatorName = "wave";
    child->loop = true;
    child->SetTarget(root);
    child->OnEnter();
    hidden->SetActive(true);
    // Showing the object does not start the animation by itself; the next update of the clip does.
    EXPECT_FALSE(below->animationState()->GetCurrent(0));
    child->OnUpdate(ClipState::Running, 0, 0, 0.5f, false);
    ASSERT_TRUE(below->animationState()->GetCurrent(0));
    EXPECT_EQ(below->animationState()->GetCurrent(0)->animation().name, "wave");
    EXPECT_TRUE(below->animationState()->GetCurrent(0)->loop);
}

} // namespace Palomir
