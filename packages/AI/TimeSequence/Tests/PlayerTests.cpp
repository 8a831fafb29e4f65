/*
 * Drives players directly and through managers, with times passed in by hand, and checks the order
 * of clip hooks, completion and pooling. Runtimes come from one shared source and get their clips
 * replaced by probes. Players and runtimes are both pooled, so many checks ask whether an object
 * came back exactly once, or not at all while still in use.
 */
#include "AI/TimeSequence/Runtime/Players/TimeSequenceManagerBehaviour.h"
#include "AI/TimeSequence/Tests/Sequences.h"
#include "Engine/Scenes/SceneObject.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using testing::ElementsAre;
using enum PmrEvaluateState;

/// Notes completion, has a logic clock, and keeps no values.
class Target : public ITimeSequenceTargetContext
{
public:
    bool TryGet(int, Vector3&) const override { return false; }
    Vector3 Get(int, Vector3 fallback) const override { return fallback; }
    void Set(int, Vector3) override {}
    bool TryGet(int, float&) const override { return false; }
    float Get(int, float fallback) const override { return fallback; }
    void Set(int, float) override {}
    bool TryGet(int, std::int64_t&) const override { return false; }
    std::int64_t Get(int, std::int64_t fallback) const override { return fallback; }
    void Set(int, std::int64_t) override {}
    bool TryGet(int, Value&) const override { return false; }
    Value Get(int, Value fallback) const override { return fallback; }
    void Set(int, Value) override {}
    void Clear() override {}
    Ref<IActor> actor() const override { return nullptr; }
    Ref<PmrEntityPtr> entityPtr() const override { return nullptr; }
    void OnTimelineCompleted() override { Calls().emplace_back("target"); }

    bool GetLocalTime(LocalTimeMode mode, Ref<IPmrTime>& clock) const override
    {
        // The clock is handed out for any mode, but only `Logic` reports success, so a caller that
        // ignores the result would pick the wrong clock.
        clock = logicClock;
        return mode == LocalTimeMode::Logic;
    }

    Ref<IPmrTime> logicClock = New<PmrTime>();
};

class TimeSequencePlayer : public testing::Test
{
protected:
    // `source` is built before this body runs. That works because a source needs the store only
    // when it creates its first runtime.
    TimeSequencePlayer() { RecordStore::Install(); }

    Ref<PmrTimeSequenceRuntime> RuntimeOf(TimeSequenceClips clips) const
    {
        // The runtime may come from the source's pool, so its old clips are replaced and not added
        // to.
        const auto runtime = source->CreateTimeSequenceRuntime();
        runtime->clips = std::move(clips);
        return runtime;
    }

    /// A runtime of one clip that lasts the first second.
    Ref<PmrTimeSequenceRuntime> Single(std::string name) const
    {
        return RuntimeOf({ProbeClip::Make(std::move(name), 0.0f, 1.0f)});
    }

    /// How often the pool would hand the player out.
    int TimesPooled() const
    {
        int count = 0;
        for (int taken = 0; taken < 4; ++taken)
        {
            // The players taken are not given back, so one that was pooled twice counts as 2. This
            // also drains the pool, so a second call in the same test would not find the player
            // again.
            count += PmrTimeSequencePlayer::Get() == player ? 1 : 0;
        }
        return count;
    }

    const Ref<PmrTimeSequenceRuntimeSource> source = MakeSource("guid");
    const Ref<Target> target = New<Target>();
    const Ref<PmrTimeSequencePlayer> player = PmrTimeSequencePlayer::Get();
    const Ref<PmrTimeSequencePlayerManager> manager = New<PmrTimeSequencePlayerManager>();
};

TEST_F(TimeSequencePlayer, PlaysToTheEndAndReturnsEverythingToItsPool)
{
    // The later clip is listed first on purpose: hooks follow the order of the list, while the
    // start times decide which clips take part.
    const auto runtime = RuntimeOf({ProbeClip::Make("late", 1.0f, 1.0f), ProbeClip::Make("first", 0.0f, 1.0f)});
    player->onCompleteAction = [](const auto&) { Calls().emplace_back("callback"); };
    player->Play(runtime, 10.0f, target);
    EXPECT_EQ(player->currentState(), Start);

    EXPECT_TRUE(player->OnUpdate(10.5f, 0.0f));
    // The play began at 10, so this is timeline time 1.5: "late" is at 0.5, and "first" is past
    // its end and gets its final update and exit.
    EXPECT_TRUE(player->OnUpdate(11.5f, 0.0f));
    EXPECT_THAT(TakeCalls(),
                ElementsAre("first enter", "first 0.5", "late enter", "late 0.5", "first 1", "first exit"));

    EXPECT_TRUE(player->OnUpdate(12.0f, 0.0f));
    EXPECT_FALSE(player->OnUpdate(13.0f, 0.0f));
    // Stopping after the end must neither log anything nor pool the player a second time.
    player->Stop();
    EXPECT_THAT(Calls(), ElementsAre("late 1", "late exit", "late completed", "first completed", "target", "callback"));
    EXPECT_TRUE(source->CreateTimeSequenceRuntime() == runtime);
    EXPECT_EQ(TimesPooled(), 1);
}

TEST_F(TimeSequencePlayer, EmptySequenceCanFinishWithinPlay)
{
    // Evaluating inside `Play` lets a sequence with no clips finish before the call returns.
    player->evaluateAfterStart = true;
    player->autoRecycle = false;
    player->Play(RuntimeOf({}), 0.0f, target);
    EXPECT_EQ(player->currentState(), Finished);
    EXPECT_THAT(Calls(), ElementsAre("target"));
    EXPECT_EQ(TimesPooled(), 0);
    // The play is over, so there are no clips whose group could be changed, and the call raises an
    // error.
    EXPECT_THROW(player->SetClipGroupInvalid(0), NullReferenceError);
}

TEST_F(TimeSequencePlayer, ClipsMoveAndCancelGroups)
{
    const auto moved = ProbeClip::Make("moved", 5.0f, 2.0f, 1);
    player->Play(RuntimeOf({moved, ProbeClip::Make("cancelled", 0.0f, 9.0f, 2)}), 0.0f, nullptr);
    // The clip now covers -1 to 1, so time 1 is progress 2 / 2 and ends it in one update. The
    // cancelled clip would have lasted until 9, yet it neither logs nor holds up completion.
    moved->SetClipGroupStartAt(1, -1.0f);
    moved->SetClipGroupInvalid(2);
    player->OnUpdate(1.0f, 0.0f);
    EXPECT_THAT(Calls(), ElementsAre("moved enter", "moved 1", "moved exit", "moved completed"));
}

TEST_F(TimeSequencePlayer, OffersItsClockWhereTheTargetHasNone)
{
    const auto clip = ProbeClip::Make("a", 0.0f, 1.0f);
    const auto clock = New<PmrTime>();
    // The clock stands at 4 when the play starts, so an update at 4.5 gives timeline time 0.5.
    clock->Update(4.0f);
    player->Play(RuntimeOf({clip}), clock, target);
    player->OnUpdate(4.5f, 0.0f);
    EXPECT_EQ(player->timelineTime(), 0.5f);
    EXPECT_FALSE(clip->GetLocalTime(LocalTimeMode::World, target));
    EXPECT_TRUE(clip->GetLocalTime(LocalTimeMode::Current, target) == clock);
    // The target refuses `Local`, so the player's clock steps in. Nothing answers `World`, and for
    // `Logic` the target's own clock wins.
    EXPECT_TRUE(clip->GetLocalTime(LocalTimeMode::Local, target) == clock);
    EXPECT_TRUE(clip->GetLocalTime(LocalTimeMode::Logic, target) == target->logicClock);
}

TEST_F(TimeSequencePlayer, ClipMayStopItFromAnyHook)
{
    const auto stopper = ProbeClip::Make("a", 0.0f, 1.0f);
    // Any hook after "enter" stops the player, including the interrupt and "broken" hooks that the
    // stop itself causes. These nested stops must not repeat a hook or pool the player twice.
    stopper->onCall = [&](const std::string& call) { call == "enter" ? void() : player->Stop(); };
    player->onCompleteAction = [](const auto&) { ADD_FAILURE(); };
    player->Play(RuntimeOf({stopper, ProbeClip::Make("b", 0.0f, 1.0f)}), 0.0f, target);
    player->OnUpdate(0.5f, 0.0f);
    EXPECT_THAT(Calls(), ElementsAre("a enter", "a 0.5", "a interrupt 0.5", "a broken"));
    EXPECT_EQ(player->currentState(), None);
    EXPECT_EQ(TimesPooled(), 1);
}

TEST_F(TimeSequencePlayer, PlayingAgainPoolsNothingThatIsInUse)
{
    const auto first = Single("first");
    const auto second = Single("second");
    player->Play(first, 0.0f, target);
    player->Play(second, 0.0f, target);
    // This replays the runtime that is already playing. Its clip hears the break, but the runtime
    // must stay out of the pool, so the pool below holds only `first`.
    player->Play(second, 0.0f, target);
    EXPECT_THAT(Calls(), ElementsAre("first broken", "second broken"));
    EXPECT_TRUE(source->CreateTimeSequenceRuntime() == first);
    EXPECT_FALSE(source->CreateTimeSequenceRuntime() == second);

    // `first` was taken out of the pool by the check above, so it is free to be played here.
    // Starting it from the completion callback must keep the player from being recycled.
    player->onCompleteAction = [&](const auto& finished) { finished->Play(first, 1.0f, target); };
    player->OnUpdate(1.0f, 0.0f);
    EXPECT_EQ(player->currentState(), Start);
    EXPECT_EQ(TimesPooled(), 0);
}

TEST_F(TimeSequencePlayer, ManagerTicksAReusedPlayerOnce)
{
    const auto reused = manager->PlayEx(Single("old"), 0.0f, nullptr);
    manager->OnUpdate(1.0f, 0.0f);
    // The old play ended at 1 and its player went back to the pool, so the manager gets the same
    // object again. A leftover entry for it would tick the new play twice.
    EXPECT_TRUE(manager->PlayEx(Single("new"), 1.0f, nullptr) == reused);
    TakeCalls();
    manager->OnUpdate(1.5f, 0.0f);
    EXPECT_THAT(TakeCalls(), ElementsAre("new enter", "new 0.5"));

    // Playing it directly takes the player away from the manager, whose update and stop must then
    // leave it in `Start`.
    reused->Play(Single("foreign"), 0.0f, nullptr);
    manager->OnUpdate(1.75f, 0.0f);
    manager->StopAndRecycle();
    EXPECT_EQ(reused->currentState(), Start);
}

TEST_F(TimeSequencePlayer, ManagerCanBeStoppedInMidPass)
{
    const auto stopper = ProbeClip::Make("c", 0.0f, 1.0f);
    stopper->onCall = [&](const std::string& call) { call == "0.5" ? manager->StopAndRecycle() : void(); };
    // The newest play is ticked first, so the stop comes from the third one before the other two
    // have entered. They still hear "broken", in the order they were started.
    manager->Play(Single("a"), 0.0f, target);
    manager->Play(Single("b"), 0.0f, target);
    manager->Play(RuntimeOf({stopper}), 0.0f, target);
    manager->OnUpdate(0.5f, 0.0f);
    manager->OnUpdate(0.75f, 0.0f);
    EXPECT_THAT(Calls(), ElementsAre("c enter", "c 0.5", "a broken", "b broken", "c interrupt 0.5", "c broken"));
}

TEST_F(TimeSequencePlayer, ComponentsTickTheirManagersEarlyAndLate)
{
    const auto host = SceneObject::Create();
    // The late component is added first, so the expected order can only come from the update phase
    // and not from the order of adding.
    const auto late = host->AddComponent<PmrTimeSequencePlayerManagerLateUpdateBehaviour>();
    const auto early = host->AddComponent<PmrTimeSequencePlayerManagerUpdateBehaviour>();
    late->playerManager->Play(Single("late"), 0.0f, nullptr);
    early->playerManager->Play(Single("early"), 0.0f, nullptr);
    TestSupport::StepFrame(0.5f);
    EXPECT_THAT(Calls(), ElementsAre("early enter", "early 0.5", "late enter", "late 0.5"));
}

} // namespace

} // namespace Palomir
