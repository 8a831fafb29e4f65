/*
 * Drives the components that show, hide or enable things after a delay, by stepping frames and by
 * setting times as a timeline does. A component passes its clock's delta to a module, which
 * compares the time passed with the delay in each record and stops updating once nothing is left
 * to wait for. Showing starts when the component is enabled, whereas hiding waits for
 * DelayInactive. The clock and the records therefore go in while the object is asleep, and a test
 * activates it last.
 */
#include "Core/Runtime/Clocks/PmrTime.h"
#include "EffectSystem/Runtime/Motion/EM_BulletControl.h"
#include "EffectSystem/Runtime/Motion/EM_DelayEnable.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem
{
namespace
{

using namespace TestSupport;

/// A clock that a test moves by hand.
class HandClock : public IPmrTime
{
public:
    float timeScale() const override { return 1.0f; }
    void setTimeScale(float /*scale*/) override {}
    // Time moves on only through this value, once per stepped frame. time() stays at 0, so the
    // delays tested here can't depend on an absolute time.
    float deltaTime() const override { return delta; }
    float time() const override { return 0.0f; }

    float delta = 0.1f;
};

Ref<SceneObject> Target(const char* name, bool active = true)
{
    const auto target = SceneObject::Create(name);
    target->SetActive(active);
    return target;
}

EM_DelayActiveData ActiveRecord(const Ref<SceneObject>& target, float delay)
{
    EM_DelayActiveData record;
    record.targetSceneObject = target;
    record.delay = delay;
    return record;
}

EM_DelayInactiveData InactiveRecord(const Ref<SceneObject>& target, float delay)
{
    EM_DelayInactiveData record;
    record.targetSceneObject = target;
    record.delay = delay;
    return record;
}

// The component comes back on an inactive object with its clock already set, so the caller can
// still fill in the module before activating it. The 0 adds no share of the clock's scale.
template <class T>
Ref<T> Asleep(const Ref<HandClock>& clock)
{
    const auto component = AddAsleep<T>("Effect");
    component->InitTime(clock, 0.0f);
    return component;
}

std::vector<bool> ActiveFlags(const std::vector<Ref<SceneObject>>& targets)
{
    std::vector<bool> flags;
    for (const Ref<SceneObject>& target : targets)
    {
        flags.push_back(target->activeSelf());
    }
    return flags;
}

TEST(DelayedActivation, TargetsAppearAsTheirDelaysPassAndTheModuleThenStops)
{
    const auto clock = New<HandClock>();
    const std::vector<Ref<SceneObject>> targets = {Target("Now", false), Target("Half"), Target("Whole")};
    const auto component = Asleep<EM_DelayActiveSceneObject>(clock);
    // This is a local copy, so the records added to it reach the component only through the
    // SetField below, which must come before activation.
    auto module = GetField<EM_DelayActiveModule>(component, "m_DelayActiveModule");
    module.controlledSceneObjects() = {ActiveRecord(targets[0], 0), ActiveRecord(targets[1], 0.5f),
                                       ActiveRecord(targets[2], 1.0f)};
    SetField(component, "m_DelayActiveModule", module);
    component->sceneObject()->SetActive(true);

    // The undelayed target keeps the flag it had; the others are hidden.
    EXPECT_THAT(ActiveFlags(targets), testing::ElementsAre(false, false, false));
    EXPECT_TRUE(component->delayActiveModule().isUpdating());

    // Any time past a delay of 0 shows its target too.
    clock->delta = 0.3f;
    // Frames of 0.3 bring the time to 0.3, 0.6, 0.9 and 1.2. The delays of 0, 0.5 and 1.0 are
    // passed in the first, second and fourth frame, and the module keeps updating through the
    // third because one target is still waiting.
    StepFrame();
    EXPECT_THAT(ActiveFlags(targets), testing::ElementsAre(true, false, false));
    StepFrame();
    EXPECT_THAT(ActiveFlags(targets), testing::ElementsAre(true, true, false));
    StepFrame();
    EXPECT_TRUE(component->delayActiveModule().isUpdating());
    StepFrame();
    EXPECT_THAT(ActiveFlags(targets), testing::ElementsAre(true, true, true));
    EXPECT_FALSE(component->delayActiveModule().isUpdating());

    // With half the clock's scale added, time runs half as fast again.
    component->InitTime(clock, 0.5f);
    // 0.3 * (1.0 + 0.5) = 0.45.
    EXPECT_FLOAT_EQ(component->deltaTime(), 0.45f);
}

TEST(DelayedActivation, WithoutDelaysItDoesNotUpdateAndLooksForATrailOnce)
{
    const auto target = Target("Trail");
    const auto trail = target->AddComponent<TrailRenderer>();
    const auto bare = Target("Bare");
    EM_DelayActiveModule module;
    module.controlledSceneObjects() = {ActiveRecord(target, 0), ActiveRecord(bare, 0)};
    // With only zero delays there is nothing to wait for, so the run finishes within this call. It
    // still clears the trail, and does so again on each later run.
    module.Run();
    EXPECT_FALSE(module.isUpdating());
    EXPECT_EQ(trail->clearCount(), 1);
    // The result of the search is kept as 1 for found and 0 for none, which later runs go by
    // instead of searching again.
    EXPECT_EQ(module.controlledSceneObjects()[0].m_HasTrailRenderer, 1);
    EXPECT_EQ(module.controlledSceneObjects()[1].m_HasTrailRenderer, 0);

    // A trail added later is not found: the miss is remembered.
    bare->AddComponent<TrailRenderer>();
    module.Run();
    EXPECT_EQ(trail->clearCount(), 2);
    EXPECT_EQ(module.controlledSceneObjects()[1].m_TrailRenderer, nullptr);
}

TEST(DelayedDeactivation, EmptyRecordsStillUpdateOnceAndTimelineSetsStatesDirectly)
{
    EM_DelayInactiveModule empty;
    empty.Run();
    // Unlike showing with only zero delays, hiding counts as updating as soon as it is run, even
    // without records, and it takes one update to notice that it is finished.
    EXPECT_TRUE(empty.isUpdating());
    empty.OnUpdate(0.1f);
    EXPECT_FALSE(empty.isUpdating());

    const auto target = Target("Part");
    EM_DelayInactiveModule module;
    module.controlledSceneObjects() = {InactiveRecord(target, 0.5f)};
    // Setting a time needs no Run first and works in both directions: 0.6 is past the delay of 0.5
    // and hides the target, and going back to 0.4 shows it again.
    module.SetTime(0.6f);
    EXPECT_FALSE(target->activeSelf());
    module.SetTime(0.4f);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_EQ(module.GetInactiveMaxDelay(), 0.5f);
    // Without records the longest delay is 0, so a caller can use the result without checking for
    // an empty list.
    EXPECT_EQ(EM_DelayInactiveModule().GetInactiveMaxDelay(), 0.0f);
}

TEST(BulletControls, OnlyTheModuleOfTheCurrentModeAdvances)
{
    const auto clock = New<HandClock>();
    const auto appearing = Target("Appearing");
    const auto vanishing = Target("Vanishing");
    const auto control = Asleep<EM_BulletControl>(clock);
    auto showing = GetField<EM_DelayActiveModule>(control, "m_DelayActiveModule");
    showing.controlledSceneObjects() = {ActiveRecord(appearing, 1.0f)};
    SetField(control, "m_DelayActiveModule", showing);
    auto hiding = GetField<EM_DelayInactiveModule>(control, "m_DelayInactiveModule");
    hiding.controlledSceneObjects() = {InactiveRecord(vanishing, 0.2f)};
    SetField(control, "m_DelayInactiveModule", hiding);
    control->sceneObject()->SetActive(true);
    // Enabling the control starts it in the showing mode, which hides the delayed target straight
    // away.
    EXPECT_EQ(control->currentTimeControlMode(), TimeControlMode::DelayActiveMode);
    EXPECT_FALSE(appearing->activeSelf());

    StepFrame();
    control->DelayInactive();
    EXPECT_EQ(control->currentTimeControlMode(), TimeControlMode::DelayInactiveMode);
    // Twenty frames of 0.1 make 2 seconds, well past both delays. The target waiting for 1.0 stays
    // hidden because its module stopped at the 0.1 it gained in the single frame before the
    // switch.
    StepFrames(20);
    EXPECT_FALSE(vanishing->activeSelf());
    EXPECT_FALSE(appearing->activeSelf()); // its module no longer advances
    EXPECT_FLOAT_EQ(control->delayActiveModule().timePassed(), 0.1f);
    EXPECT_EQ(control->GetActiveMaxDelay(), 1.0f);

    // A timeline shows every target at its start, then sets them from its time relative to the first one received.
    control->OnControlTimeStart();
    EXPECT_TRUE(appearing->activeSelf());
    EXPECT_TRUE(vanishing->activeSelf());
    // 0.3 is past the hiding delay of 0.2, so the target goes off at once, with no frame stepped.
    control->setEditorEvalTime(0.3f);
    EXPECT_FALSE(vanishing->activeSelf());
    // The time is measured from the 0.3 given above: 0.5 - 0.3 = 0.2.
    EXPECT_FLOAT_EQ(control->GetEvalTime(0.5), 0.2f);
    control->OnControlTimeStop();

    control->setEnabled(false);
    // Disabling leaves neither mode current and stops the hiding module, so no unfinished run is
    // carried into the next use.
    EXPECT_EQ(control->currentTimeControlMode(), TimeControlMode::None);
    EXPECT_FALSE(control->delayInactiveModule().isUpdating());
}

TEST(DelayedDeactivationComponents, RunOnlyWhenAskedAndScrubFromTheirStamp)
{
    const auto clock = New<HandClock>();
    const auto target = Target("Part");
    const auto component = Asleep<EM_DelayInactiveSceneObject>(clock);
    auto module = GetField<EM_DelayInactiveModule>(component, "m_DelayInactiveModule");
    module.controlledSceneObjects() = {InactiveRecord(target, 0.15f)};
    SetField(component, "m_DelayInactiveModule", module);
    component->sceneObject()->SetActive(true);
    // Three frames make 0.3 seconds, twice the delay, yet the target stays: enabling alone doesn't
    // start this component's countdown.
    StepFrames(3);
    EXPECT_TRUE(target->activeSelf());

    // The countdown begins here and not at activation. One frame gives 0.1, short of 0.15, and the
    // second gives 0.2, which is past it.
    component->DelayInactive();
    StepFrame();
    EXPECT_TRUE(target->activeSelf());
    StepFrame();
    EXPECT_FALSE(target->activeSelf());

    component->OnControlTimeStart();
    component->SetTime(2.0); // the stamp
    EXPECT_TRUE(target->activeSelf());
    // Relative to the stamp this is 2.2 - 2.0 = 0.2, past the delay of 0.15. The stamp itself
    // counts as 0 and so shows the target again.
    component->SetTime(2.2);
    EXPECT_FALSE(target->activeSelf());
}

TEST(DelayedDeactivationComponents, HidingTheirOwnObjectEndsTheRunForTheNextUse)
{
    const auto clock = New<HandClock>();
    const auto component = Asleep<EM_DelayInactiveSceneObject>(clock);
    const auto effect = component->sceneObject();
    const auto part = SceneObject::Create("Part", effect->transform());
    auto module = GetField<EM_DelayInactiveModule>(component, "m_DelayInactiveModule");
    // The effect's own object comes first and has the shorter delay, so hiding it disables the
    // component while the walk over the records is still going on and the part is still waiting.
    module.controlledSceneObjects() = {InactiveRecord(effect, 0.15f), InactiveRecord(part, 0.35f)};
    SetField(component, "m_DelayInactiveModule", module);
    effect->SetActive(true);
    component->DelayInactive();
    StepFrames(2);
    EXPECT_FALSE(effect->activeSelf()); // its disable stopped the module in the middle of the walk
    EXPECT_FALSE(component->delayInactiveModule().isUpdating());

    // Taken again, it waits to be asked rather than going on with the old run.
    effect->SetActive(true);
    // Five frames make 0.5 seconds, past both 0.15 and 0.35. Had the old run survived being
    // disabled, both objects would be hidden by now.
    StepFrames(5);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_TRUE(part->activeSelf());
}

TEST(DelayRecords, HealthBarColoursFollowTheSquareOfTheShare)
{
    struct Case
    {
        float value;
        Color active;
        Color inactive;
    };
    // Worked for 0.5: the square is 0.25, so showing blends from green to blue by a quarter,
    // giving 0.75 green and 0.25 blue. Hiding keeps red at 1 and scales green and blue by 1 - 0.25
    // = 0.75. A share of 2 gives the colours of a full share of 1.
    const Case cases[] = {
        {0.0f, {0, 1, 0, 1}, {1, 0.92156863f, 0.015686275f, 1}},
        {0.5f, {0, 0.75f, 0.25f, 1}, {1, 0.92156863f * 0.75f, 0.015686275f * 0.75f, 1}},
        {2.0f, {0, 0, 1, 1}, {1, 0, 0, 1}},
    };
    for (const Case& each : cases)
    {
        EXPECT_EQ(EM_DelayActiveData::GetHealthBarColor(each.value), each.active) << each.value;
        EXPECT_EQ(EM_DelayInactiveData::GetHealthBarColor(each.value), each.inactive) << each.value;
    }
}

TEST(DelayRecords, ATimelineShowsATargetExactlyOnceItsDelayIsPast)
{
    const auto target = Target("Part");
    EM_DelayActiveData record = ActiveRecord(target, 0.5f);
    record.SetTime(0.5f, true);
    // A time equal to the delay is not enough: the target shows only once the time is greater.
    EXPECT_FALSE(target->activeSelf());
    record.SetTime(0.6f, true);
    EXPECT_TRUE(target->activeSelf());
    record.SetTime(0.1f, false);
    EXPECT_FALSE(target->activeSelf());
}

// An empty behaviour, so its enabled flag is the one thing about it that the test can see change.
struct Listed : Behaviour
{
};

TEST(DelayedEnables, EnableTheirBehavioursAfterTheWaitOrNotAtAllWhenDisabledFirst)
{
    const auto listed = SceneObject::Create("Listed")->AddComponent<Listed>();
    listed->setEnabled(false);
    const auto trailObject = SceneObject::Create("Trail");
    const auto trail = trailObject->AddComponent<TrailRenderer>();
    trail->setEnabled(false);
    const auto delayed = AddAsleep<EM_DelayEnable>("Delayed");
    SetField(delayed, "m_DelayEnableWaitDuration", 0.25f);
    SetField(delayed, "m_BehaviourArray", std::vector<Ref<Behaviour>>{listed});
    // Both components sit on the same sleeping object, so activating it starts their two waits
    // together.
    const auto trails = delayed->AddComponent<EM_DelayEnableTrailRenderers>();
    SetField(trails, "m_DelayEnableWaitDuration", 0.25f);
    SetField(trails, "m_TrailRendererArray", std::vector<Ref<TrailRenderer>>{trail});
    delayed->sceneObject()->SetActive(true);

    StepSeconds(0.2f);
    EXPECT_FALSE(listed->enabled());
    EXPECT_FALSE(trail->enabled());
    // The total is now about 0.3 seconds, past the wait of 0.25 that 0.2 had not reached.
    StepSeconds(0.1f);
    EXPECT_TRUE(listed->enabled());
    EXPECT_TRUE(trail->enabled());
    // A trail is cleared as it is enabled, so that it doesn't draw a streak from points left over
    // from earlier.
    EXPECT_EQ(trail->clearCount(), 1);

    // Disabled before the wait ends: the behaviours go off and stay off.
    delayed->sceneObject()->SetActive(false);
    EXPECT_FALSE(listed->enabled());
    EXPECT_FALSE(trail->enabled());
    delayed->sceneObject()->SetActive(true);
    StepSeconds(0.1f);
    // Only the components are disabled here while their object stays active, so each has to end
    // its own wait. About 0.1 of the 0.25 seconds has passed, and the 0.5 stepped next would
    // complete any wait still running.
    delayed->setEnabled(false);
    trails->setEnabled(false);
    StepSeconds(0.5f);
    EXPECT_FALSE(listed->enabled());
    EXPECT_FALSE(trail->enabled());
}

} // namespace
} // namespace Palomir::EffectSystem
