/*
 * Plays effects through a manager held by an EffectStage and checks their handles, groups, timed
 * ends, fade-outs and placing, and how a handle container follows them. Time moves only when a
 * test steps it, through stage.RunFor or through StepFrame followed by OnUpdate, so a timed end
 * shows up only once enough time for a poll has been run. Destroy callbacks write handles into a
 * shared list, which turns the order of stops into something a test can compare. Several tests
 * stop or play effects from inside such a callback, or while a holder wakes, to pin down what the
 * manager must withstand in the middle of a loop.
 */
#include "Core/Runtime/Clocks/PmrTime.h"
#include "EffectStage.h"
#include "EffectSystem/Runtime/Manager/PmrEffectHandleContainer.h"
#include "EffectSystem/Runtime/Motion/EM_MotionBehaviour.h"
#include "EffectSystem/Runtime/Motion/IEM_DelayInactiveSceneObject.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Rendering/Camera.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

#include <utility>

namespace Palomir::EffectSystem
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

/// A delayed deactivation that only counts its starts.
class CountingFadeout : public EM_MotionBehaviour, public IEM_DelayInactiveSceneObject
{
public:
    // Ends nothing by itself, so the moment an effect disappears is decided by the manager's delay
    // alone.
    void DelayInactive() override { ++starts; }

    int starts = 0;
};

PMR_REFLECT(CountingFadeout, EM_MotionBehaviour)
{
}

/// A game component on an effect's holder that does something each time the holder is woken.
class RunsOnEnable : public Behaviour
{
public:
    void OnEnable() override
    {
        // The component is added before its action is assigned, so a wake without an action has to
        // do nothing.
        if (onEnable)
        {
            onEnable();
        }
    }

    Action<> onEnable;
};

PMR_REFLECT(RunsOnEnable, Behaviour)
{
}

// GoogleTest builds a new fixture for each test, so handles start again from 1 and the tests can
// write them as plain numbers.
struct EffectManagers : testing::Test
{
    std::vector<int> StopOrder(const std::vector<Ref<EffectObject>>& effects)
    {
        for (const Ref<EffectObject>& effect : effects)
        {
            effect->onDestroyEffectAction = [this](int handle) { stopped.push_back(handle); };
        }
        return stopped;
    }

    EffectStage stage;
    // Handles in the order their destroy callbacks ran. It stays empty unless a test installs a
    // callback that fills it.
    std::vector<int> stopped;
};

// Covers both answers of the level check and the two ways a play can fail later, through the path
// or through the configuration. In the cases shown, a refused play uses up no handle.
TEST_F(EffectManagers, HandOutHandlesFromOneOnlyToEffectsThatPassTheLevelOfDetail)
{
    struct Case
    {
        int level;
        LODFlagMask flag;
        bool plays;
    };
    const auto request = stage.Request();
    int expected = 0;
    // Level 33 passes with the same flag as level 1, which lies 32 below it, while level 0 fails
    // with that flag. Level -1 passes with LOD0.
    for (const Case& c :
         {Case{-1, LODFlagMask::LOD0, true}, Case{3, LODFlagMask::All, true}, Case{1, LODFlagMask::LOD1, true},
          Case{0, LODFlagMask::LOD1, false}, Case{33, LODFlagMask::LOD1, true}, Case{9, LODFlagMask::LOD2, false},
          Case{12, LODFlagMask::All, true}})
    {
        stage.info->flag = c.flag;
        request->setLODLevel(c.level);
        // A new null reference for each case, so that the null check below speaks of this play and
        // not of the one before.
        Ref<EffectObject> effect;
        EXPECT_EQ(stage.manager->PlayEffect(effect, request), c.plays) << c.level;
        EXPECT_EQ(effect != nullptr, c.plays);
        if (c.plays)
        {
            // The counter moves only for effects that play. Five of the seven cases do, so it ends
            // at 5.
            EXPECT_EQ(effect->handle(), ++expected);
            effect->DestroyEffect(); // A stopped handle is not handed out again.
        }
    }
    stage.info->flag = LODFlagMask::All;
    request->setLODLevel(0);
    stage.info->levelPaths = {""}; // No effect at level 0.
    EXPECT_EQ(stage.Play(request), nullptr);
    // A request without a configuration gives no effect and does not throw.
    request->setEffectInfo(nullptr);
    EXPECT_EQ(stage.Play(request), nullptr);
    // The refused cases and the two failed plays above took no handle, so this one follows the
    // fifth success directly and gets 6.
    EXPECT_EQ(stage.Play(stage.Request())->handle(), expected + 1);
}

TEST_F(EffectManagers, NameEffectsByTheLevelsPathAndGroupThemByRequestOrConfiguration)
{
    stage.info->levelPaths = {"Effects/Spark_Low.prefab"};
    stage.info->groupName = "hits";
    const auto request = stage.Request();
    request->setLODLevel(0);
    const Ref<EffectObject> byConfig = stage.Play(request);
    EXPECT_EQ(byConfig->assetName, "Effects/Spark_Low.prefab");
    EXPECT_EQ(byConfig->groupID, "hits");
    // A group set on the request wins over the configuration's group name, which still applies to
    // the effect played before.
    request->setGroupID("skill");
    EXPECT_EQ(stage.Play(request)->groupID, "skill");
    // A second member of "skill", so that stopping the group has to end more than one effect. Of
    // three effects only the first, in "hits", is left.
    stage.Play(request);

    stage.manager->StopEffectByGroupID("skill");
    EXPECT_EQ(stage.manager->effectObjectCount(), 1);
    stage.manager->SetEffectGroupID(1, "");
    EXPECT_EQ(byConfig->groupID, "hits");
}

TEST_F(EffectManagers, StopListsFromTheLastHandleAndDictionariesInTheirOrder)
{
    std::vector<Ref<EffectObject>> effects;
    for (int index = 0; index < 4; ++index)
    {
        effects.push_back(stage.Play(stage.Request()));
        effects.back()->onDestroyEffectAction = [this](int handle) { stopped.push_back(handle); };
    }
    // Handle 99 was never given out. It is passed over and does not keep the others from being
    // stopped; the walk runs from the back, so 2 ends before 1.
    stage.manager->StopEffect(std::vector<int>{1, 2, 99});
    EXPECT_THAT(stopped, ElementsAre(2, 1));
    OrderedMap<int, Ref<IEffectObject>> byKey;
    // Key 10 holds handle 4 and key 11 holds handle 3, so the dictionary's order and the order of
    // handles differ and the result 4, 3 shows which one counts.
    byKey.Add(10, effects[3]);
    byKey.Add(11, effects[2]);
    stage.manager->StopEffect(byKey);
    EXPECT_THAT(stopped, ElementsAre(2, 1, 4, 3));
    // Handle 3 ended with the dictionary above, and stopping it again reports false.
    EXPECT_FALSE(stage.manager->StopEffect(3));
}

// The first callback empties the very container that was passed in. All its effects must still be
// stopped, so the manager cannot depend on the caller's container once callbacks have begun to
// run.
TEST_F(EffectManagers, StopEveryListedEffectWhenAStopsCallbackEmptiesTheList)
{
    std::vector<int> handles;
    OrderedMap<int, Ref<IEffectObject>> byKey;
    for (int index = 0; index < 6; ++index)
    {
        const Ref<EffectObject> effect = stage.Play(stage.Request());
        // As an owner that forgets all its effects once the first one ends.
        if (index < 3)
        {
            handles.push_back(effect->handle());
            // The callbacks hold references to local variables of this test, so all six effects
            // have to end before it returns; the count of 0 at the end confirms that they did.
            effect->onDestroyEffectAction = [&](int handle) {
                stopped.push_back(handle);
                handles.clear();
            };
        }
        else
        {
            byKey.Add(index, effect);
            effect->onDestroyEffectAction = [&](int handle) {
                stopped.push_back(handle);
                // Drops the dictionary's references to the effects still waiting to be stopped, so
                // from here on it no longer keeps them alive.
                byKey.clear();
            };
        }
    }
    stage.manager->StopEffect(handles);
    EXPECT_THAT(stopped, ElementsAre(3, 2, 1));
    stage.manager->StopEffect(byKey);
    EXPECT_THAT(stopped, ElementsAre(3, 2, 1, 4, 5, 6));
    EXPECT_EQ(stage.manager->effectObjectCount(), 0);
}

TEST_F(EffectManagers, FindEffectsByUserIdAndSummariseThemInPlayOrder)
{
    for (int index = 0; index < 3; ++index)
    {
        stage.Play(stage.Request());
    }
    // Leaves a gap in the middle, so the summary below has to show 1, 3 and 4: the later play
    // takes a new handle and does not fill the gap.
    stage.manager->StopEffect(2);
    Ref<EffectObject> found;
    stage.manager->FindEffect(3, found);
    found->userID = "7_fx_0";
    Ref<EffectObject> byUser;
    EXPECT_TRUE(stage.manager->FindEffectByUserID("7_fx_0", byUser));
    EXPECT_EQ(byUser, found);
    // A failed search also overwrites the output, which still held the effect from the search
    // before, with null.
    EXPECT_FALSE(stage.manager->FindEffectByUserID("7_fx_1", byUser));
    EXPECT_EQ(byUser, nullptr);
    stage.Play(stage.Request());
    std::string summary;
    stage.manager->ToStringBuilder(summary);
    EXPECT_EQ(summary, "GameEffectMgrs.effList\n\t1 : Effects/Spark.prefab\n\t3 : Effects/Spark.prefab\n"
                       "\t4 : Effects/Spark.prefab\n");
}

// Steps frames by hand to place each update exactly. The 50 ms life is over after the second step,
// at 0.06 s, yet the effect stays until the fourth step brings the sum to 0.12 s and a poll runs.
TEST_F(EffectManagers, PollTimedEndsEveryTenthOfASecondFromZero)
{
    const Ref<EffectObject> effect = stage.Play(stage.Request(2, 50));
    StepFrame(0.03f);
    stage.manager->OnUpdate();
    StepFrame(0.03f);
    stage.manager->OnUpdate();
    StepFrame(0.03f);
    stage.manager->OnUpdate();
    EXPECT_TRUE(stage.manager->ContainsEffect(1)); // 0.09 s accumulated: no poll yet.
    StepFrame(0.03f);
    stage.manager->OnUpdate();
    EXPECT_FALSE(stage.manager->ContainsEffect(1));

    // Its 10 ms are over after one step of 0.03 s, so its presence shows that no poll ran. Had the
    // sum gone on from 0.12 s, it would now be 0.15 s and a poll would have come.
    stage.Play(stage.Request(2, 10));
    StepFrame(0.03f);
    stage.manager->OnUpdate();
    EXPECT_TRUE(stage.manager->ContainsEffect(2)); // The accumulator started again from 0.
}

TEST_F(EffectManagers, FadeOutAtOnceWithoutADelayAndElseAfterTheDelayFromTheRequest)
{
    const Ref<EffectObject> pending = stage.Play(stage.Request());
    EXPECT_TRUE(stage.manager->FadeoutAndStopEffect(1, 0.5f)); // No template yet: at once.
    EXPECT_FALSE(stage.manager->ContainsEffect(1));
    EXPECT_FALSE(stage.manager->FadeoutAndStopEffect(1, 0.5f));

    // A life of 5 s, far longer than the rest of this test, so that only the fade-out can end the
    // effect.
    stage.info->lifetimeMs = 5000;
    stage.info->fadeout = 0.5f;
    const Ref<EffectObject> effect = stage.Play(stage.Request(0));
    const auto template_ = EffectStage::MakeTemplate();
    // Added before the load is finished. The counter is read from this same component later, so
    // the effect works on the object it is handed and not on a copy.
    const auto fadeout = template_->sceneObject()->AddComponent<CountingFadeout>();
    effect->LoadAssetFinish(effect->handle(), template_->sceneObject());
    // Makes the effect older than its 0.5 s delay. If the delay were measured from the play, the
    // effect would be due as soon as the fade-out began.
    stage.RunFor(1.0f);
    // A delay of 0 in the call leaves the choice to the configured 0.5 s, counted from this call:
    // still there after 0.4 s, gone after 0.6 s.
    ASSERT_TRUE(stage.manager->FadeoutAndStopEffect(2, 0.0f));
    EXPECT_EQ(fadeout->starts, 1);
    EXPECT_EQ(stage.manager->delayDestroyCount(), 1); // Replaced the life-time entry.
    stage.RunFor(0.4f);
    EXPECT_TRUE(stage.manager->ContainsEffect(2)); // Older than its fade-out delay, but not due yet.
    stage.RunFor(0.2f);
    EXPECT_FALSE(stage.manager->ContainsEffect(2));

    // With no delay from the call or the configuration, the effect ends inside the call even
    // though its template has arrived.
    stage.info->fadeout = 0.0f;
    const Ref<EffectObject> instant = stage.Play(stage.Request(0));
    instant->LoadAssetFinish(instant->handle(), EffectStage::MakeTemplate()->sceneObject());
    stage.manager->FadeoutAndStopEffect(3, 0.0f);
    EXPECT_FALSE(stage.manager->ContainsEffect(3));
}

// Two effects of 500 ms, one on a clock of its own, show that each age is read from the effect's
// own clock and that a new life start moves an end already planned.
TEST_F(EffectManagers, TimeEndsByEachEffectsOwnClockAndItsLatestLifeStart)
{
    const auto clock = PmrTime::Get();
    const auto request = stage.Request(2, 500);
    request->setLocalTime(clock);
    stage.Play(request);
    stage.Play(stage.Request(2, 500));
    stage.RunFor(0.2f);
    clock->Update(0.6f); // Past its life on its own clock only.
    // Long enough for a poll to run. The second effect is then 0.32 s old on the common clock and
    // must survive.
    stage.RunFor(0.12f);
    EXPECT_FALSE(stage.manager->ContainsEffect(1));
    EXPECT_TRUE(stage.manager->ContainsEffect(2));

    Ref<EffectObject> second;
    stage.manager->FindEffect(2, second);
    stage.RunFor(0.2f);
    // The 500 ms count anew from this call, so 0.3 s later the effect is still there and 0.6 s
    // later it is gone.
    second->SetCurrentLifetime(0); // Endless from now, but its timed stop stays and measures from the new start.
    stage.RunFor(0.3f);
    EXPECT_TRUE(stage.manager->ContainsEffect(2));
    stage.RunFor(0.3f);
    EXPECT_FALSE(stage.manager->ContainsEffect(2));
}

TEST_F(EffectManagers, LetADestroyCallbackStopAndPlayOthersDuringThePoll)
{
    const Ref<EffectObject> first = stage.Play(stage.Request(2, 10));
    const Ref<EffectObject> second = stage.Play(stage.Request(2, 10));
    stage.Play(stage.Request(2, 5000));
    first->onDestroyEffectAction = [this](int handle) {
        stopped.push_back(handle);
        // Effect 2 is due in this same poll as well. It must end once, from here, and not again
        // when the poll would have reached it.
        stage.manager->StopEffect(2);
        stage.Play(stage.Request(2, 10));
    };
    second->onDestroyEffectAction = [this](int handle) { stopped.push_back(handle); };
    stage.RunFor(0.12f);
    EXPECT_THAT(stopped, ElementsAre(1, 2));
    // Effect 3, with its 5 s, and effect 4, played by the callback. Effect 4 is not ended by the
    // poll that was running when it was played; the next one takes it.
    EXPECT_EQ(stage.manager->effectObjectCount(), 2);
    EXPECT_EQ(stage.manager->delayDestroyCount(), 2);
    stage.RunFor(0.12f);
    EXPECT_EQ(stage.manager->effectObjectCount(), 1);
}

TEST_F(EffectManagers, LetADestroyCallbackDuringThePollStopEverything)
{
    const Ref<EffectObject> first = stage.Play(stage.Request(2, 10));
    for (int index = 0; index < 3; ++index)
    {
        // Lives of 10, 11 and 12 ms are all over at the first poll, so the poll and StopAllEffect
        // both have reason to end these effects, and each handle must still be reported once.
        stage.Play(stage.Request(2, 10 + index))->onDestroyEffectAction = [this](int handle) {
            stopped.push_back(handle);
        };
    }
    Ref<EffectObject> later;
    first->onDestroyEffectAction = [&](int handle) {
        stopped.push_back(handle);
        stage.manager->StopAllEffect();
        later = stage.Play(stage.Request(2, 10)); // On a holder just freed; waits for the next poll.
    };
    stage.RunFor(0.12f);
    EXPECT_THAT(stopped, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(stage.manager->effectObjectCount(), 1);
    EXPECT_EQ(stage.manager->delayDestroyCount(), 1);
    // Stopping everything does not restart the numbering: after handles 1 to 4 comes 5.
    EXPECT_EQ(later->handle(), 5);
    EXPECT_FALSE(later->isDead);
    stage.RunFor(0.12f);
    EXPECT_EQ(stage.manager->effectObjectCount(), 0);
}

// Stops enough effects, first at the front and then in between, to make the manager move its
// entries, and checks that look-up, timed ends and play order still agree afterwards.
TEST_F(EffectManagers, FindAndTimeTheirEffectsThroughStopsFromTheFrontAndFromBetween)
{
    // Lifetimes grow with the handle, so that the poll ends the survivors in play order.
    const auto play = [this](int lifetimeMs) {
        stage.Play(stage.Request(2, lifetimeMs))->onDestroyEffectAction = [this](int handle) {
            stopped.push_back(handle);
        };
    };
    for (int handle = 1; handle <= 12; ++handle)
    {
        play(1000 + 10 * handle);
    }
    for (int handle = 1; handle <= 7; ++handle)
    {
        stage.manager->StopEffect(handle); // The seventh closes the holes at the front.
    }
    for (int handle = 13; handle <= 15; ++handle)
    {
        play(1000 + 10 * handle);
    }
    for (const int handle : {9, 11, 13, 14, 15})
    {
        stage.manager->StopEffect(handle); // The fifth closes holes between the survivors, which move.
    }
    // Takes handle 16. With a life of 10 ms it ends at the first poll, before the older survivors
    // 8, 10 and 12.
    play(10);
    Ref<EffectObject> found;
    for (int handle = 1; handle <= 16; ++handle)
    {
        const bool isLive = handle == 8 || handle == 10 || handle == 12 || handle == 16;
        EXPECT_EQ(stage.manager->FindEffect(handle, found), isLive) << handle;
        EXPECT_EQ(isLive, found && found->handle() == handle) << handle;
    }
    EXPECT_EQ(stage.manager->effectObjectCount(), 4);
    // Each live effect has one timed stop, so the stops by hand must have removed the entries of
    // the effects they ended.
    EXPECT_EQ(stage.manager->delayDestroyCount(), 4);
    stage.RunFor(0.12f);
    // The survivors' lives are 1080, 1100 and 1120 ms; with the 0.12 s before, 1.32 s have passed
    // and all three are over.
    stage.RunFor(1.2f);
    EXPECT_THAT(stopped, ElementsAre(1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14, 15, 16, 8, 10, 12));
    EXPECT_EQ(stage.manager->effectObjectCount(), 0);
    EXPECT_EQ(stage.manager->delayDestroyCount(), 0);
}

// A holder taken from the pool wakes its components, and one of them may play another effect before the first has
// its handle: both must be found, stopped and listed in play order.
TEST_F(EffectManagers, FindEveryEffectWhenAHolderWakingFromThePoolPlaysAnother)
{
    const Ref<EffectObject> first = stage.Play(stage.Request());
    // Sits on the holder itself and not on the effect's template, so it stays there when the
    // holder is pooled and wakes with its next use.
    const Ref<RunsOnEnable> waker = first->cachedSceneObject()->AddComponent<RunsOnEnable>();
    for (int index = 0; index < 4; ++index)
    {
        stage.Play(stage.Request());
    }
    stage.manager->StopEffect(first->handle()); // Its holder goes back to the pool, waker and all.
    Ref<EffectObject> woken;
    waker->onEnable = [&] {
        waker->onEnable = nullptr;
        woken = stage.Play(stage.Request());
    };
    // Taking the pooled holder runs the action in the middle of this play. The inner play finishes
    // first and gets 6, and the outer one gets its handle only afterwards, so it is 7.
    const Ref<EffectObject> reused = stage.Play(stage.Request());
    // The pool gives back the same effect object with its holder, so an old reference such as
    // first now shows the new effect and its handle.
    ASSERT_EQ(reused, first);
    ASSERT_NE(woken, nullptr);
    EXPECT_EQ(woken->handle(), 6);
    EXPECT_EQ(reused->handle(), 7);
    std::string summary;
    stage.manager->ToStringBuilder(summary);
    EXPECT_EQ(summary, "GameEffectMgrs.effList\n\t2 : Effects/Spark.prefab\n\t3 : Effects/Spark.prefab\n"
                       "\t4 : Effects/Spark.prefab\n\t5 : Effects/Spark.prefab\n\t6 : Effects/Spark.prefab\n"
                       "\t7 : Effects/Spark.prefab\n");
    Ref<EffectObject> found;
    for (int handle = 2; handle <= 7; ++handle)
    {
        ASSERT_TRUE(stage.manager->FindEffect(handle, found)) << handle;
        EXPECT_EQ(found->handle(), handle);
    }
    for (int handle = 7; handle >= 2; --handle)
    {
        EXPECT_TRUE(stage.manager->StopEffect(handle)) << handle;
    }
    EXPECT_EQ(stage.manager->effectObjectCount(), 0);
}

// An effect can be allocated first and started later. If it is stopped in between, the late start
// must leave neither a load nor a timed stop behind, as either could hit the next user of the same
// holder.
TEST_F(EffectManagers, RefuseToStartOrTimeAnAllocatedEffectThatHasStoppedSince)
{
    Ref<EffectObject> allocated;
    ASSERT_TRUE(stage.manager->AllocEffectObject(stage.Request(), allocated));
    stage.manager->StopEffect(allocated->handle());
    // The const reference picks the overload that starts the given effect; a plain reference would
    // pick the one that writes a new effect into it.
    EXPECT_FALSE(stage.manager->PlayEffect(std::as_const(allocated), stage.Request(2, 10))); // The starting form.
    // This effect was never played by the manager, so setting its lifetime must add no timed stop.
    stage.manager->SetEffectLifetime(New<EffectObject>(), 0.01f);
    EXPECT_EQ(stage.manager->delayDestroyCount(), 0);
    const Ref<EffectObject> reuser = stage.Play(stage.Request()); // On the same holder, endless.
    ASSERT_EQ(reuser, allocated);
    // Much longer than the 10 ms of the refused start. A timed stop left over from it would have
    // ended the new effect by now.
    stage.RunFor(0.5f);
    EXPECT_EQ(reuser->handle(), 2);
    EXPECT_TRUE(stage.manager->ContainsEffect(2));
    // Only the second handle began to load; the first was stopped before it was started.
    EXPECT_THAT(stage.manager->loadsStarted, ElementsAre(2));
}

TEST_F(EffectManagers, PlaceAttachAndDetachHolders)
{
    Ref<EffectObject> effect;
    const Ref<Transform> parent = SceneObject::Create("Parent")->transform();
    parent->setPosition({10, 0, 0});
    // The position is an offset from the parent: (10, 0, 0) plus (1, 2, 3) gives (11, 2, 3).
    stage.manager->PlayEffect(effect, stage.Request(), parent, Vector3(1, 2, 3), Quaternion::identity, Vector3(2, 2, 2),
                              false);
    EXPECT_EQ(effect->cachedTransform()->parent(), parent);
    EXPECT_THAT(effect->cachedTransform()->position(), IsNear(Vector3(11, 2, 3)));
    EXPECT_THAT(effect->cachedTransform()->localScale(), IsNear(Vector3(2, 2, 2)));

    const Ref<SceneObject> unit = SceneObject::Create("Unit");
    unit->setLayer(4);
    const Ref<Transform> hand = SceneObject::Create("Hand", unit->transform())->transform();
    const auto request = stage.Request();
    Ref<EffectObject> attached;
    // Finds the named child below the unit and also writes the unit's layer, 4, into the caller's
    // request.
    ASSERT_TRUE(stage.manager->SpawnAndAttachEffect(request, unit, Vector3(0, 0, 0), "Hand", attached));
    EXPECT_EQ(request->layer(), 4);
    EXPECT_EQ(attached->cachedTransform()->parent(), hand);
    // A name that is not found leaves the effect where it was, under the hand.
    stage.manager->AttachEffect(attached, unit, Vector3(0, 0, 0), "Missing");
    EXPECT_EQ(attached->cachedTransform()->parent(), hand);

    // The effect ends up under the manager's own root and not under the transform passed in.
    stage.manager->SleepEffect(attached->handle(), parent);
    EXPECT_EQ(attached->cachedTransform()->parent(), stage.manager->rootTransform()); // Awake: detached again.
}

TEST_F(EffectManagers, PlaceAUIEffectAtItsParentsOrigin)
{
    const Ref<Transform> panel = SceneObject::Create("Panel")->transform();
    panel->setPosition({3, 4, 0});
    const Ref<EffectObject> effect = stage.manager->PlayUIEffect(stage.Request(), panel, true);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->cachedTransform()->parent(), panel);
    EXPECT_THAT(effect->cachedTransform()->position(), IsNear(Vector3(3, 4, 0)));
    EXPECT_THAT(stage.manager->loadsStarted, ElementsAre(1));
    // The flag no longer admits level 0, so the call answers null.
    stage.info->flag = LODFlagMask::LOD1;
    const auto refused = stage.Request();
    refused->setLODLevel(0);
    EXPECT_EQ(stage.manager->PlayUIEffect(refused, panel, true), nullptr);
}

TEST_F(EffectManagers, PlaceACanvasEffectWhereTheUICameraSeesItsParentAtTheCanvasSortingLayer)
{
    // The canvas's camera, at the origin, sees the panel at (2, 1, 10); the UI camera looks from halfway there along
    // the same line of sight, so the same screen point meets the panel's plane at half the offset.
    const auto canvasObject = SceneObject::Create("Canvas");
    const Ref<Canvas> canvas = canvasObject->AddComponent<Canvas>();
    canvas->worldCamera = SceneObject::Create("CanvasCamera")->AddComponent<Camera>();
    canvas->sortingLayerName = "HUD";
    canvas->sortingOrder = 7;
    const auto uiCameraObject = SceneObject::Create("UICamera");
    // PlayUIEffectEx is not passed this camera and has to find it in the scene; the tag marks it.
    uiCameraObject->setTag("MainUICamera");
    uiCameraObject->transform()->setPosition({0, 0, 5});
    uiCameraObject->AddComponent<Camera>();
    const auto panelObject = SceneObject::Create("Panel", canvasObject->transform());
    // The panel must be a rectangle: the plain transform further down makes the same call throw
    // CastError.
    const Ref<RectTransform> panel = RectTransform::Of(*panelObject->transform());
    panel->setPosition({2, 1, 10});
    panel->setLocalScale({3, 3, 3});

    const auto request = stage.Request();
    request->setLayer(5);
    const Ref<EffectObject> effect = stage.manager->PlayUIEffectEx(request, panel, canvas);
    ASSERT_TRUE(effect);
    EXPECT_THAT(stage.manager->loadsStarted, ElementsAre(1));
    EXPECT_EQ(effect->sortOrderModule().sortLayerName, "HUD");
    EXPECT_EQ(effect->sortOrderModule().sortOrder, 7);
    EXPECT_TRUE(effect->sortOrderModule().resetSort);
    EXPECT_EQ(effect->renderLayer, 5);
    const Ref<Transform> holder = effect->cachedTransform();
    EXPECT_EQ(holder->parent(), panel);
    // The line of sight leans by 0.2 in x and 0.1 in y for each unit of depth. From z = 5 to the
    // panel's plane at z = 10 that makes 1 and 0.5.
    EXPECT_THAT(holder->position(), IsNear(Vector3(1, 0.5f, 10)));
    // The holder keeps a local scale of 1 and so takes on the panel's scale of 3 through its
    // parent.
    EXPECT_THAT(holder->localScale(), IsNear(Vector3(1, 1, 1)));

    // Without a UI camera the screen is the canvas's plane: the screen point itself, in pixels, on the panel's plane.
    DestroyImmediate(uiCameraObject);
    const Rect view = canvas->worldCamera->pixelRect();
    const Vector3 seen = canvas->worldCamera->WorldToScreenPoint({2, 1, 10});
    const Ref<EffectObject> overlay = stage.manager->PlayUIEffectEx(stage.Request(), panel, canvas);
    // The panel lies to the right of the camera's axis, so its screen point must lie in the right
    // half of the view.
    EXPECT_GT(seen.x, view.width / 2);
    EXPECT_THAT(overlay->cachedTransform()->position(), IsNear(Vector3(seen.x, seen.y, 10)));

    // A refused level of detail, a parent that is no rectangle or a missing canvas allocate nothing.
    stage.info->flag = LODFlagMask::LOD1;
    const auto refused = stage.Request();
    refused->setLODLevel(0);
    EXPECT_EQ(stage.manager->PlayUIEffectEx(refused, panel, canvas), nullptr);
    // Level checks pass again, so the two errors below come from the arguments and not from a
    // refusal.
    stage.info->flag = LODFlagMask::All;
    EXPECT_THROW(stage.manager->PlayUIEffectEx(stage.Request(), SceneObject::Create("Plain")->transform(), canvas),
                 CastError);
    EXPECT_THROW(stage.manager->PlayUIEffectEx(stage.Request(), panel, nullptr), NullReferenceError);
    EXPECT_EQ(stage.manager->effectObjectCount(), 2);
    // The refusal and both errors came before a handle was taken, so the third effect to play gets
    // 3.
    EXPECT_EQ(stage.Play(stage.Request())->handle(), 3);
}

// OnDestroy stops the effects in play order, unlike a list of handles, which is stopped from its
// end, and it still runs their callbacks.
TEST_F(EffectManagers, StopEverythingWhenTheirOwnerEnds)
{
    for (int index = 0; index < 3; ++index)
    {
        stage.Play(stage.Request(2, 1000))->onDestroyEffectAction = [this](int handle) { stopped.push_back(handle); };
    }
    stage.manager->OnDestroy();
    EXPECT_THAT(stopped, ElementsAre(1, 2, 3));
    EXPECT_EQ(stage.manager->effectObjectCount(), 0);
    EXPECT_EQ(stage.manager->delayDestroyCount(), 0);
}

TEST_F(EffectManagers, ReadConfigurationsFromTheirCacheOrThePreloadedAsset)
{
    const auto manager = New<PmrEffectManager>();
    manager->InitConfig();
    // An unknown id answers null, and the same id finds the configuration once it has been set.
    EXPECT_EQ(manager->GetEffectInfo(7), nullptr);
    manager->SetEffectInfo(7, stage.info);
    EXPECT_EQ(manager->GetEffectInfo(7), stage.info);
}

TEST(EffectHandleContainers, StopAGroupAndCleanDeadHandlesOneAtATime)
{
    EffectStage stage;
    for (int index = 0; index < 4; ++index)
    {
        stage.Play(stage.Request());
    }
    const auto container = New<PmrEffectHandleContainer>();
    // Set before the first handle is added, because adding also checks whether a listed handle is
    // still alive, and the manager is what knows that.
    container->effectManager = stage.manager;
    container->AddEffectHandle(static_cast<std::uint8_t>(EffectHandleGroup::Skill), 1);
    container->AddEffectHandle(static_cast<std::uint8_t>(EffectHandleGroup::Idle), 2);
    container->AddEffectHandle(static_cast<std::uint8_t>(EffectHandleGroup::Skill), 3);
    container->AddEffectHandle(static_cast<std::uint8_t>(EffectHandleGroup::Idle), 4);
    const auto handles = [&] {
        std::vector<int> result;
        for (const EffectHandleEntry& entry : container->GetEffectHandles())
        {
            result.push_back(entry.handle);
        }
        return result;
    };
    // Ends handles 2 and 4 and takes them off the list, while 1 and 3 keep their order. The adds
    // before had moved the clean-up index on, so it now points beyond the two entries left.
    container->StopEffectHandles(static_cast<std::uint8_t>(EffectHandleGroup::Idle));
    EXPECT_THAT(handles(), ElementsAre(1, 3));
    EXPECT_FALSE(stage.manager->ContainsEffect(4));

    stage.manager->StopEffect(1);     // Ends on its own; the container still lists it.
    container->AddEffectHandle(0, 5); // The clean-up index is past the end: back to 0, nothing examined.
    EXPECT_THAT(handles(), ElementsAre(1, 3, 5));
    container->AddEffectHandle(0, 6); // Entry 0 is dead: removed before the append.
    EXPECT_THAT(handles(), ElementsAre(3, 5, 6));
    // Without a group it stops the whole list. Handles 5 and 6 were never played, and they are
    // dropped from the list like the rest.
    container->StopEffectHandles();
    EXPECT_TRUE(container->GetEffectHandles().empty());
    EXPECT_EQ(stage.manager->effectObjectCount(), 0);
}

} // namespace

} // namespace Palomir::EffectSystem
