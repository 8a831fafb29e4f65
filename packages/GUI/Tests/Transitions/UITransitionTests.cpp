/*
 * Runs transitions on small scene trees under hand-stepped frames and compares alpha, scale,
 * position, spacing and cell size with values worked out from straight-line curves.
 * TransitionStage builds the tree asleep, so config, children and extra components are in place
 * before Wake() activates the object and the behaviour takes a runner. From there a test either
 * steps frames, which carries a play along, or sets the normalized time, which shows that state at
 * once and stops the frames. The runners come from a pool shared between stages, so two tests also
 * check what a reused runner remembers. The tween components at the end need no runner: enabling
 * the object starts them and disabling it stops them.
 */
#include "Base/Errors.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/LayoutGroup.h"
#include "GUI/Runtime/Transitions/UITransitionBehaviour.h"
#include "GUI/Runtime/Transitions/UITransitionTween.h"
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "Tween/Tweens.h"

#include <gmock/gmock.h>

#include <functional>

namespace Palomir
{
namespace
{

using namespace TestSupport;

// Slack for values near 1 that come out of added frame times or divisions. Checks on larger
// numbers take more, such as 1e-3 for cell sizes and 1e-2 for slides of up to 250.
constexpr float k_Tolerance = 1e-4f;

/// A config of the type whose curves all rise in a straight line from 0 at u = 0 to 1 at u = 1.
Ref<UICurveTransitionConfig> LinearConfig(TransitionType type)
{
    // The rows test casts its config to the UDLR class to set LRorUD, so that type has to get the
    // derived config here.
    Ref<UICurveTransitionConfig> config = type == TransitionType::VerticalLayoutGroupUDLR
                                              ? New<UICurveTransitionConfig_UDLR>()
                                              : New<UICurveTransitionConfig>();
    config->transitionType = type;
    // With these curves a value equals the time it is read at, so an expected alpha or scale is
    // simply the staggered time. Three curves are needed for the scaler: a test below cuts the
    // list to two and gets a RangeError.
    config->animationCurves.assign(3, AnimationCurve::Linear(0, 0, 1, 1));
    return config;
}

/// An object with a transition on it, set up while inactive as content is, then woken.
struct TransitionStage
{
    // The object is left inactive on return, so a test can still add a layout group before it
    // calls Wake(). `setup` runs last, after the config is assigned, and may therefore override
    // anything done here.
    explicit TransitionStage(const Ref<UITransitionConfig>& config, int childCount = 0,
                             const std::function<void(UITransitionBehaviour&)>& setup = {})
    {
        // Must come before AddComponent, or the behaviour would be enabled while it still has no
        // config.
        object->SetActive(false);
        // Width and height differ so that a mixed-up axis shows: half of this size is 100 across
        // and 50 down.
        RectTransform::Of(*object->transform())->SetSize({200, 100});
        for (int i = 0; i < childCount; ++i)
        {
            const Ref<SceneObject> child = SceneObject::Create("Child" + std::to_string(i), object->transform());
            // Again unequal, since the spacing test expects -50 for a row and -100 for a column.
            RectTransform::Of(*child->transform())->SetSize({50, 100});
            children.push_back(child);
        }
        transition = object->AddComponent<UITransitionBehaviour>();
        transition->config = config;
        if (setup)
        {
            setup(*transition);
        }
    }

    void Wake() { object->SetActive(true); }

    // Reads a CanvasGroup that the stage itself does not add. It suits the types that fade
    // children, and only once the transition has given the child its group.
    float Alpha(int child) const
    {
        return children[static_cast<std::size_t>(child)]->GetComponent<CanvasGroup>()->alpha;
    }

    // Built by its initializer, so it exists before the constructor body puts it to sleep.
    Ref<SceneObject> object = SceneObject::Create("List");
    std::vector<Ref<SceneObject>> children;
    Ref<UITransitionBehaviour> transition;
};

TEST(UITransitions, ChildrenStartOneAfterAnotherAndTheLastEndsWithThePlay)
{
    struct Case
    {
        float u;
        int count;
        std::vector<float> expected;
    };
    // The table fits 2u - (i + 1) / count, held between 0 and 1. At u = 0.5, child 1 of 4 gets 1 -
    // 2/4 = 0.5 and child 3 gets 0, so the last child starts at half time and arrives exactly at u
    // = 1. A lone child waits as well: 0 at u = 0.5, then 1.5 - 1 = 0.5 at u = 0.75.
    const Case cases[] = {
        {0.5f, 4, {0.75f, 0.5f, 0.25f, 0.0f}},
        {1.0f, 4, {1, 1, 1, 1}},
        {0.0f, 4, {0, 0, 0, 0}},
        {0.5f, 1, {0.0f}},
        {0.75f, 1, {0.5f}},
    };
    for (const Case& c : cases)
    {
        for (int i = 0; i < c.count; ++i)
        {
            // `expected` is indexed by child, so a new case needs at least `count` values.
            EXPECT_FLOAT_EQ(UITransitionRunner::StaggerTime(c.u, i, c.count), c.expected[static_cast<std::size_t>(i)])
                << "u " << c.u << ", child " << i << " of " << c.count;
        }
    }
}

TEST(UITransitions, AFaderFadesItsChildrenInOverFramesAndStopsAtTheEnd)
{
    TransitionStage stage(LinearConfig(TransitionType::ChildrenFader), 4);
    stage.Wake();
    ASSERT_TRUE(stage.transition->runner());
    // No duration is set, and a play lasts one second here: two steps of 0.25 bring it to u = 0.5.
    StepFrame(0.25f);
    StepFrame(0.25f);
    const float expected[] = {0.75f, 0.5f, 0.25f, 0.0f};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(stage.Alpha(i), expected[i], k_Tolerance) << "child " << i;
    }
    EXPECT_TRUE(stage.transition->isRunning());
    // Together with the half second before, this makes 1.1, which is past the end.
    StepFrame(0.3f);
    StepFrame(0.3f);
    EXPECT_FALSE(stage.transition->isRunning());
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(stage.Alpha(i), 1.0f, k_Tolerance);
    }

    // A child added since is counted at the next update, and given a group.
    SceneObject::Create("Late", stage.object->transform());
    // Half a second into a backward play is u = 0.5 again. Over five children the first stands at
    // 1 - 1/5 = 0.8; had the count stayed at four it would be 0.75.
    stage.transition->Play(UITransitionPlayMode::Backward);
    StepFrame(0.5f);
    EXPECT_TRUE(stage.object->transform()->GetChild(4)->GetComponent<CanvasGroup>());
    EXPECT_NEAR(stage.Alpha(0), UITransitionRunner::StaggerTime(0.5f, 0, 5), k_Tolerance);
}

TEST(UITransitions, APlayEndsAtItsEndAfterTheFirstFrameBeyondItsDuration)
{
    for (const UITransitionPlayMode mode : {UITransitionPlayMode::Foward, UITransitionPlayMode::Backward})
    {
        TransitionStage stage(LinearConfig(TransitionType::ChildrenLocalScaler), 1);
        stage.Wake();
        // Waking has already started a play, so this starts over in the direction under test.
        stage.transition->Play(mode);
        // The steps add up to 0.6, 0.9 and 1.1: still running inside the one second, stopped by
        // the first frame beyond it.
        StepFrame(0.6f);
        StepFrame(0.3f);
        EXPECT_TRUE(stage.transition->isRunning());
        StepFrame(0.2f);
        EXPECT_FALSE(stage.transition->isRunning());
        const float end = mode == UITransitionPlayMode::Foward ? 1.0f : 0.0f;
        // Compared exactly, because the time is held at the end of the play and does not overshoot
        // to 1.1 or -0.1.
        EXPECT_EQ(stage.children[0]->transform()->localScale(), Vector3(end, end, end));
        StepFrame(0.2f);
        EXPECT_EQ(stage.children[0]->transform()->localScale(), Vector3(end, end, end)) << "a stopped play stays";
    }
}

TEST(UITransitions, ADelayAndAForcedStartShowThePlaysStartStateInEitherDirection)
{
    for (const UITransitionPlayMode mode : {UITransitionPlayMode::Foward, UITransitionPlayMode::Backward})
    {
        const float start = mode == UITransitionPlayMode::Foward ? 0.0f : 1.0f;
        TransitionStage stage(LinearConfig(TransitionType::FadeAndTranslation), 0, [](UITransitionBehaviour& t) {
            t.delay = 0.5f;
            t.forceUpdateOnEnable = true;
        });
        stage.Wake();
        // Nothing in the test added this group; it is there because the object woke with a fading
        // type.
        const Ref<CanvasGroup> group = stage.object->GetComponent<CanvasGroup>();
        // 0.5 is the start value of neither direction, so reading `start` afterwards proves that
        // Play wrote it.
        group->alpha = 0.5f;
        stage.transition->Play(mode);
        EXPECT_FLOAT_EQ(group->alpha, start) << "forced at once";
        // Spoiled once more, to show that the frames of the delay write the start state too and do
        // not rely on the forced update.
        group->alpha = 0.5f;
        // Four frames of 0.1 reach 0.4 and stay inside the delay of 0.5.
        for (int frame = 0; frame < 4; ++frame)
        {
            StepFrame(0.1f);
            EXPECT_FLOAT_EQ(group->alpha, start) << "frame " << frame << " of the delay";
        }
        StepFrame(0.2f); // The delay is over, and this frame's time counts towards the play.
        // The whole 0.2 of the frame counts, not just the 0.1 left after the delay: forward stands
        // at 0.2 and backward at 1 - 0.2 = 0.8.
        EXPECT_NEAR(group->alpha, mode == UITransitionPlayMode::Foward ? 0.2f : 0.8f, k_Tolerance);
    }
}

TEST(UITransitions, ScalersAndMoversKeepTheirCountAndSkipChildrenRemovedSince)
{
    TransitionStage mover(LinearConfig(TransitionType::ChildrenAnchoredPosition), 2);
    mover.Wake();
    TransitionStage scaler(LinearConfig(TransitionType::ChildrenLocalScaler), 2);
    scaler.Wake();
    // Removed after waking, when the runners have already counted two children. If they counted
    // again, the remaining child would be alone and stand at 1 - 1 = 0 at u = 0.5, not at 1 - 1/2
    // = 0.5.
    DestroyImmediate(mover.children[1]);
    DestroyImmediate(scaler.children[1]);
    // Created after the removals, so it holds just what the two frames log.
    LogCapture log;
    StepFrame(0.25f);
    StepFrame(0.25f);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    // Staggered over the two found at first: the first child is halfway at u = 0.5.
    const Vector2 position = mover.children[0]->transform().Cast<RectTransform>()->anchoredPosition;
    // The anchored position takes the curve value itself, as x and as y.
    EXPECT_NEAR(position.x, 0.5f, k_Tolerance);
    EXPECT_NEAR(position.y, 0.5f, k_Tolerance);
    EXPECT_NEAR(scaler.children[0]->transform()->localScale().z, 0.5f, k_Tolerance);
}

TEST(UITransitions, AffectedTransformsAreAnimatedInPlaceOfTheChildren)
{
    const Ref<SceneObject> elsewhere = SceneObject::Create("Elsewhere");
    TransitionStage stage(LinearConfig(TransitionType::ChildrenLocalScaler), 3, [&](UITransitionBehaviour& t) {
        // The field is set by its name, so a renamed member has to be renamed in this string too.
        SetField(Ref<UITransitionBehaviour>(&t), "m_AffectedTransforms",
                 std::vector<Ref<Transform>>{elsewhere->transform()});
    });
    stage.Wake();
    stage.transition->normalizedTime(); // Reading changes nothing.
    // With one affected transform the staggered time is 1.5 - 1 = 0.5. Counted over the three
    // children, the first would already be at 1.
    stage.transition->setNormalizedTime(0.75f);
    EXPECT_NEAR(elsewhere->transform()->localScale().x, 0.5f, k_Tolerance);
    EXPECT_EQ(stage.children[0]->transform()->localScale(), Vector3::one);
}

TEST(UITransitions, AManualTimeShowsAtOnceAndStopsTheFrames)
{
    TransitionStage stage(LinearConfig(TransitionType::FadeAndTranslation));
    stage.Wake();
    // The object itself fades here, without stagger, so alpha equals the time set.
    stage.transition->setNormalizedTime(0.3f);
    const Ref<CanvasGroup> group = stage.object->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0.3f);
    EXPECT_TRUE(stage.transition->manualMode);
    // One second in total, long enough for a whole play; alpha would have reached 1 if the frames
    // still drove it.
    StepFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 0.3f);
    EXPECT_FLOAT_EQ(stage.transition->normalizedTime(), 0.3f);
}

TEST(UITransitions, FadeAndTranslationSlidesByASharesOfItsSizeFromItsBase)
{
    struct Case
    {
        bool horizontal;
        bool vertical;
        Vector2 expected;
    };
    // An enabled axis lands on the base plus the curve value times the size: 10 + 0.5 x 200 = 110
    // and 20 + 0.5 x 100 = 70. A switched-off axis keeps the 3 or 7 at which the element stood.
    const Case cases[] = {
        {true, true, {10 + 100, 20 + 50}},
        {true, false, {10 + 100, 7}},
        {false, true, {3, 20 + 50}},
        {false, false, {3, 7}},
    };
    for (const Case& c : cases)
    {
        // Made anew for each case, since the two axis flags are written into it.
        const Ref<UICurveTransitionConfig> config = LinearConfig(TransitionType::FadeAndTranslation);
        config->enableHorizontal = c.horizontal;
        config->enableVertical = c.vertical;
        TransitionStage stage(config, 0, [](UITransitionBehaviour& t) { t.anchoredPosition = {10, 20, 0}; });
        stage.Wake();
        const Ref<RectTransform> rect = stage.object->transform().Cast<RectTransform>();
        // Set after waking and unlike the base, so an axis that is left alone can be told from one
        // that was moved to its base.
        rect->anchoredPosition = {3, 7};
        // Twice: the first update of a runner made new starts from where the object stands.
        stage.transition->setNormalizedTime(0.5f);
        stage.transition->setNormalizedTime(0.5f);
        EXPECT_EQ(rect->anchoredPosition, c.expected) << c.horizontal << c.vertical;
        EXPECT_FLOAT_EQ(stage.object->GetComponent<CanvasGroup>()->alpha, 0.5f);
    }
}

TEST(UITransitions, LayoutSpacingOpensFromStackedAndComesBackWhenDisabled)
{
    for (const TransitionType type :
         {TransitionType::VerticalLayoutGroupSpace, TransitionType::HorizontalLayoutGroupSpace})
    {
        const bool isRow = type == TransitionType::HorizontalLayoutGroupSpace;
        TransitionStage stage(LinearConfig(type), 2);
        Ref<HorizontalOrVerticalLayoutGroup> layout;
        // The layout has to be on the object before it wakes; without it the transition switches
        // itself off, as a later test shows.
        if (isRow)
        {
            layout = stage.object->AddComponent<HorizontalLayoutGroup>();
        }
        else
        {
            layout = stage.object->AddComponent<VerticalLayoutGroup>();
        }
        // This is the spacing the play opens to at u = 1, and the one that disabling has to bring
        // back.
        layout->spacing = 10;
        stage.Wake();
        const float extent = isRow ? 50.0f : 100.0f; // The first child's width across a row, else its height.
        stage.transition->setNormalizedTime(0.0f);
        EXPECT_FLOAT_EQ(layout->spacing, -extent) << "stacked";
        stage.transition->setNormalizedTime(1.0f);
        EXPECT_FLOAT_EQ(layout->spacing, 10.0f);
        stage.transition->setNormalizedTime(0.5f);
        // The first of two children at u = 0.5: 1 - 1/2 = 0.5. The spacing is somewhere between
        // stacked and open now, so the 10 read after disabling is a restored value and not a
        // leftover of u = 1.
        EXPECT_NEAR(stage.Alpha(0), 0.5f, k_Tolerance);
        stage.transition->setEnabled(false);
        EXPECT_FLOAT_EQ(layout->spacing, 10.0f);
    }
}

TEST(UITransitions, GridCellsGrowAndComeBackWhenDisabled)
{
    TransitionStage stage(LinearConfig(TransitionType::GridLayoutGroupCellSize), 2);
    const Ref<GridLayoutGroup> grid = stage.object->AddComponent<GridLayoutGroup>();
    grid->cellSize = {80, 40};
    stage.Wake();
    StepFrame(0.25f);
    // Cells grow with the plain time and not the staggered one: a quarter of 80 x 40 is 20 x 10.
    // The second child's alpha is staggered, and 0.5 - 1 is held at 0.
    EXPECT_NEAR(grid->cellSize.x, 20, 1e-3f);
    EXPECT_NEAR(grid->cellSize.y, 10, 1e-3f);
    EXPECT_NEAR(stage.Alpha(1), 0.0f, k_Tolerance);
    stage.transition->setEnabled(false);
    EXPECT_EQ(grid->cellSize, Vector2(80, 40));
}

TEST(UITransitions, ARowTransitionWithoutItsLayoutReportsAndSwitchesItselfOff)
{
    // Capturing has to begin before Wake(), which is where the missing layout is reported.
    LogCapture log;
    TransitionStage stage(LinearConfig(TransitionType::HorizontalLayoutGroupSpace), 1);
    stage.Wake();
    EXPECT_TRUE(log.Contains("Expected Component HorizontalLayoutGroup"));
    EXPECT_FALSE(stage.transition->enabled());
}

TEST(UITransitions, RowsFadeAndTheirFirstChildrenSlideIn)
{
    for (const int axis : {-1, 1})
    {
        const Ref<UICurveTransitionConfig> config = LinearConfig(TransitionType::VerticalLayoutGroupUDLR);
        // The sign of the slide: the rows' first children come in from the negative side.
        config->direction = -1;
        // -1 slides along x, 1 along y.
        config.Cast<UICurveTransitionConfig_UDLR>()->LRorUD = axis;
        TransitionStage stage(config, 2);
        stage.object->AddComponent<VerticalLayoutGroup>();
        std::vector<Ref<RectTransform>> sliders;
        // A row without a first child fades but has nothing to slide.
        SceneObject::Create("Spacer", stage.object->transform());
        for (const Ref<SceneObject>& row : stage.children)
        {
            sliders.push_back(RectTransform::Of(*SceneObject::Create("Icon", row->transform())->transform()));
            // On the sliding axis the 5 is replaced and not added to: row 0 is expected at -83.3,
            // not at -78.3. On the other axis it must survive.
            sliders.back()->anchoredPosition = {5, 5};
        }
        stage.Wake();
        const Ref<CanvasGroup> own = stage.object->GetComponent<CanvasGroup>();
        EXPECT_FLOAT_EQ(own->alpha, 0.0f) << "hidden until the rows are found";
        StepFrame(0.25f);
        StepFrame(0.25f);
        EXPECT_FLOAT_EQ(own->alpha, 1.0f);
        EXPECT_EQ(sliders[0]->pivot, Vector2(0, 0.5f));
        // Staggered over three rows: row 0 is 2/3 of the way at u = 0.5, row 1 1/3: 250 x (1 - c0) x -1.
        const float slid[] = {-250.0f / 3, -500.0f / 3};
        for (int i = 0; i < 2; ++i)
        {
            const Vector2 position = sliders[static_cast<std::size_t>(i)]->anchoredPosition;
            EXPECT_NEAR(axis > 0 ? position.y : position.x, slid[i], 1e-2f);
            EXPECT_FLOAT_EQ(axis > 0 ? position.x : position.y, 5.0f) << "the other axis stays";
        }
        EXPECT_NEAR(stage.Alpha(0), 2.0f / 3, k_Tolerance);
        // Child 2 is the spacer, created after the two rows. It counts in the stagger and gets 1 -
        // 3/3 = 0 at half time.
        EXPECT_NEAR(stage.object->transform()->GetChild(2)->GetComponent<CanvasGroup>()->alpha, 0.0f, k_Tolerance);
    }
}

TEST(UITransitions, AGroupPlaysOnlyByItsNameAndWakesItsObject)
{
    TransitionStage stage(LinearConfig(TransitionType::FadeAndTranslation), 0,
                          [](UITransitionBehaviour& t) { t.groupName = "Open"; });
    stage.Wake();
    StepFrame(2.0f);
    EXPECT_FALSE(stage.transition->isRunning());
    stage.transition->Play("Close", UITransitionPlayMode::Foward);
    EXPECT_FALSE(stage.transition->isRunning());

    // Put to sleep first, so that the matching call has to activate the object before it can run.
    stage.object->SetActive(false);
    stage.transition->Play("Open", UITransitionPlayMode::Backward);
    EXPECT_TRUE(stage.object->activeSelf());
    EXPECT_TRUE(stage.transition->isRunning());
    EXPECT_TRUE(stage.transition->reverse);
}

TEST(UITransitions, RunnersArePooledByTypeAndFindTheirComponentsAnew)
{
    const Ref<UICurveTransitionConfig> config = LinearConfig(TransitionType::ChildrenLocalScaler);
    Ref<UITransitionRunner> first;
    {
        TransitionStage stage(config, 1);
        stage.Wake();
        // Holding the runner keeps it alive, so the equality further down means the same object
        // and not a new one at a reused address.
        first = stage.transition->runner();
        // Destroying the object is what gives the runner back to the pool.
        DestroyImmediate(stage.object);
    }
    // The count is exact and belongs to the class, so this test needs a pool that is empty when it
    // starts.
    EXPECT_EQ(UITransitionRunner::pooledCount(), 1u);
    TransitionStage other(LinearConfig(TransitionType::ChildrenFader), 1);
    other.Wake();
    EXPECT_NE(other.transition->runner(), first) << "another type makes its own";
    TransitionStage same(config, 1);
    same.Wake();
    EXPECT_EQ(same.transition->runner(), first);
    EXPECT_EQ(UITransitionRunner::pooledCount(), 0u);
    // Moved to both ends to show that the reused runner drives the new stage's child and not the
    // destroyed one it knew before.
    same.transition->setNormalizedTime(1.0f);
    EXPECT_EQ(same.children[0]->transform()->localScale(), Vector3::one);
    same.transition->setNormalizedTime(0.0f);
    EXPECT_EQ(same.children[0]->transform()->localScale(), Vector3::zero);
}

TEST(UITransitions, AFadeAndTranslationRunnerFromThePoolStartsFromItsBehavioursBase)
{
    const Ref<UICurveTransitionConfig> config = LinearConfig(TransitionType::FadeAndTranslation);
    config->enableHorizontal = true;
    Ref<UITransitionRunner> pooled;
    {
        // Made, and given back before it ever updated.
        TransitionStage stage(config);
        stage.Wake();
        pooled = stage.transition->runner();
        DestroyImmediate(stage.object);
    }
    ASSERT_EQ(UITransitionRunner::pooledCount(), 1u);
    TransitionStage stage(config);
    stage.Wake();
    ASSERT_EQ(stage.transition->runner(), pooled);
    const Ref<RectTransform> rect = stage.object->transform().Cast<RectTransform>();
    // Away from the base, which was left at (0, 0). A start from here would end at 40 + 100 = 140.
    rect->anchoredPosition = {40, 0};
    stage.transition->setNormalizedTime(0.5f);
    // From the base (0, 0) by half of the width of 200, not from where the element stood.
    EXPECT_EQ(rect->anchoredPosition, Vector2(100, 0));
}

TEST(UITransitions, NoConfigOrATypeWithoutARunnerDoesNothing)
{
    TransitionStage none(LinearConfig(TransitionType::None), 1);
    none.Wake();
    EXPECT_FALSE(none.transition->runner());
    TransitionStage bare(nullptr, 1);
    bare.Wake();
    StepFrame(0.5f);
    // Setting a time without a runner has to pass quietly; the child's scale shows that nothing
    // was applied.
    bare.transition->setNormalizedTime(0.5f);
    EXPECT_FALSE(bare.transition->runner());
    EXPECT_EQ(bare.children[0]->transform()->localScale(), Vector3::one);
}

TEST(UITransitions, AConfigWithTooFewCurvesRaisesARangeErrorThatNamesIt)
{
    const Ref<UICurveTransitionConfig> config = LinearConfig(TransitionType::ChildrenLocalScaler);
    config->setName("ShortScale");
    config->animationCurves.resize(2);
    TransitionStage stage(config, 1);
    // Outside the try block on purpose: the short list is met at the first update, and waking must
    // get by without throwing.
    stage.Wake();
    // Caught by hand because the message is checked as well. ADD_FAILURE is reached only if
    // nothing was thrown, and another type of exception leaves the test as a failure.
    try
    {
        stage.transition->setNormalizedTime(0.5f);
        ADD_FAILURE();
    }
    catch (const RangeError& error)
    {
        EXPECT_THAT(error.what(), testing::HasSubstr("ShortScale"));
    }
}

TEST(UITransitions, ALateTimingMovesLateAndAGivenDurationWinsOverTheConfigs)
{
    const Ref<UICurveTransitionConfig> config = LinearConfig(TransitionType::FadeAndTranslation);
    config->preferUpdateTiming = UpdateTiming::LateUpdate;
    config->preferDuration = 4.0f;
    // Sets neither duration nor timing of its own, so the runtime values checked below come from
    // the config.
    TransitionStage fromConfig(config);
    fromConfig.Wake();
    EXPECT_EQ(fromConfig.transition->runtimeUpdateTiming, UpdateTiming::LateUpdate);
    EXPECT_FLOAT_EQ(fromConfig.transition->runtimeDuration, 4.0f);
    TransitionStage given(config, 0, [](UITransitionBehaviour& t) {
        t.duration = 2.0f;
        t.updateTiming = UpdateTiming::Update;
    });
    given.Wake();
    StepFrame(1.0f);
    // The same one-second frame is 1/4 of the config's duration and 1/2 of the given one. It also
    // covers both timings, as the late one has moved by the time StepFrame returns.
    EXPECT_NEAR(fromConfig.object->GetComponent<CanvasGroup>()->alpha, 0.25f, k_Tolerance);
    EXPECT_NEAR(given.object->GetComponent<CanvasGroup>()->alpha, 0.5f, k_Tolerance);
}

} // namespace
} // namespace Palomir

namespace Palomir
{
namespace
{

using namespace TestSupport;

TEST(UITransitionTweens, EnablingPlaysFromTheStartAndDisablingStopsWhereItStands)
{
    const Ref<UITransitionTweenConfig> config = New<UITransitionTweenConfig>();
    config->fromValue = {0, 0, 0};
    // The fade reads x alone and ends at alpha 1, while the scale uses the three components.
    config->toValue = {1, 2, 3};
    config->easeFunc = Ease::Linear;
    const Ref<SceneObject> object = SceneObject::Create("Badge");
    object->SetActive(false);
    const Ref<CanvasGroup> group = object->AddComponent<CanvasGroup>();
    const Ref<UITransitionTweenCanvasGroupAlpha> fade = object->AddComponent<UITransitionTweenCanvasGroupAlpha>();
    fade->config = config;
    fade->target = group;
    // Gets no target and scales the transform of its own object.
    const Ref<UITransitionTweenScale> scale = object->AddComponent<UITransitionTweenScale>();
    scale->config = config;
    object->SetActive(true);
    // The start values show on enabling, before a frame has been stepped.
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(object->transform()->localScale(), Vector3::zero);
    StepSeconds(0.5f);
    // Both slacks stand for 0.05 s of a one-second play: 0.05 of alpha, and 3 x 0.05 = 0.15 of the
    // z scale.
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    EXPECT_NEAR(object->transform()->localScale().z, 1.5f, 0.15f);

    object->SetActive(false);
    const float stoppedAlpha = group->alpha;
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(group->alpha, stoppedAlpha) << "stopped without completing";
    // The tweens are looked up by what they change: the group for the fade, the transform for the
    // scale.
    EXPECT_FALSE(Tweens::IsTweening(group));
    EXPECT_FALSE(Tweens::IsTweening(object->transform()));

    // Enabled again, with a delay: the start value waits for it.
    config->delay = 0.5f;
    object->SetActive(true);
    StepSeconds(0.4f);
    // Alpha was left near 0.5, so this 0 is the start value set again, with 0.1 s of the delay
    // still to run.
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // 1.6 s since enabling, past the delay of 0.5 and the play of 1.
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(object->transform()->localScale(), Vector3(1, 2, 3));
}

} // namespace
} // namespace Palomir
