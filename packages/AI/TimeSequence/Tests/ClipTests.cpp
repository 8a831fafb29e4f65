/*
 * Checks single clips without a player: how evaluation moves them between states, how typed clips
 * apply and restore a value, and how clips are pooled and stored as JSON. Probe clips log their
 * hooks in a shared list, so a test checks the returned state and the hooks called on the way to
 * it.
 */
#include "AI/TimeSequence/Runtime/Clips/PmrClipPool.h"
#include "AI/TimeSequence/Runtime/Data/TimeSequenceRecords.h"
#include "AI/TimeSequence/Tests/Sequences.h"
#include "Base/Json/Json.h"
#include "Engine/Application/Application.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using testing::ElementsAre;
using enum PmrEvaluateState;

TEST(TimeSequenceClip, EntersUpdatesAndExitsOnce)
{
    // The clip covers 1 to 3, so time 1.5 is progress (1.5 - 1) / 2 = 0.25. An interrupt is logged
    // only while it runs: those before the start and after the end stay silent, and going back to
    // 1.5 does not revive it.
    const auto clip = ProbeClip::Make("a", 1.0f, 2.0f);
    EXPECT_EQ(clip->Evaluate(0.5f, false), None);
    clip->Interrupt(0.5f);
    EXPECT_EQ(clip->Evaluate(1.5f, false), Running);
    clip->Interrupt(2.0f);
    EXPECT_EQ(clip->Evaluate(9.0f, false), Finished);
    EXPECT_EQ(clip->Evaluate(1.5f, false), Finished);
    clip->Interrupt(2.0f);
    EXPECT_THAT(Calls(), ElementsAre("a enter", "a 0.25", "a interrupt 0.5", "a 1", "a exit"));
}

TEST(TimeSequenceClip, WithoutDurationHasFullProgress)
{
    // With no length there is nothing to divide by, so progress counts as 1 and one call enters,
    // updates and exits the clip.
    EXPECT_EQ(ProbeClip::Make("a", 1.0f, 0.0f)->Evaluate(1.0f, false), Finished);
    EXPECT_THAT(Calls(), ElementsAre("a enter", "a 1", "a exit"));
}

TEST(TimeSequenceClip, EndsEarlyOrFails)
{
    const auto early = ProbeClip::Make("early", 0.0f, 2.0f);
    // Ending early still calls the exit hook, here at progress 1 / 2.
    early->exitsEarly = true;
    EXPECT_EQ(early->Evaluate(1.0f, false), Finished);

    const auto failing = ProbeClip::Make("failing", 0.0f, 2.0f);
    // The clip turns invalid inside its first hook, so neither update nor exit may follow "enter".
    failing->onCall = [&](const std::string&) { failing->SetInvalid(); };
    EXPECT_EQ(failing->Evaluate(1.0f, false), Failed);
    EXPECT_THAT(Calls(), ElementsAre("early enter", "early 0.5", "early exit", "failing enter"));
}

TEST(TimeSequenceClip, ScrubsBothWaysInPreview)
{
    struct Step
    {
        float time;
        PmrEvaluateState state;
        std::vector<std::string> calls;
    };
    // The steps share one clip, so each row depends on the row before. Before its start the clip
    // is updated with progress 0, and past its end with 1. "enter" comes once in the whole table,
    // even though the clip is left and run again, while "exit" comes each time it moves from
    // before or inside its span to the end.
    const Step steps[] = {
        {0.0f, None, {"a 0"}},      {2.0f, Running, {"a enter", "a 0.5"}},
        {0.0f, None, {"a 0"}},      {5.0f, Finished, {"a 1", "a exit", "a 1"}},
        {2.0f, Running, {"a 0.5"}}, {3.0f, Finished, {"a 1", "a exit", "a 1"}},
        {4.0f, Finished, {"a 1"}},  {0.0f, None, {"a 0"}},
    };
    const auto clip = ProbeClip::Make("a", 1.0f, 2.0f);
    for (const Step& step : steps)
    {
        EXPECT_EQ(clip->Evaluate(step.time, true), step.state) << step.time;
        EXPECT_EQ(TakeCalls(), step.calls) << step.time;
    }
    EXPECT_THROW(clip->OnPreviewModeChanged(true), NotImplementedError);
}

TEST(TimeSequenceClip, TypedClipRestoresItsValueAndIsRewoundOnlyByReset)
{
    const auto clip = New<LevelClip>();
    clip->level = 3.0f;
    clip->initializer.value = 7.0f;
    // The initializer holds 7 but is not enabled yet, so starting leaves the level at 3.
    clip->OnTimelineStarted();
    EXPECT_EQ(clip->level, 3.0f);

    clip->initializer.enabled = true;
    // Turning preview on applies 7 and remembers 3, which turning it off puts back.
    clip->OnPreviewModeChanged(true);
    EXPECT_EQ(clip->level, 7.0f);
    clip->OnPreviewModeChanged(false);
    EXPECT_EQ(clip->level, 3.0f);

    clip->Evaluate(9.0f, false);
    // Starting the timeline applies the initial value but leaves the state at `Finished`.
    clip->OnTimelineStarted();
    EXPECT_EQ(clip->level, 7.0f);
    EXPECT_EQ(clip->CurrentState(), Finished);

    // A clone takes over the initializer but not the progress, and asking for a type the clip is
    // not gives null.
    const auto copy = clip->Clone<LevelClip>();
    EXPECT_EQ(copy->initializer.Value(), 7.0f);
    EXPECT_EQ(copy->CurrentState(), None);
    EXPECT_FALSE(clip->Clone<ProbeClip>());
}

TEST(TimeSequenceClip, PoolKeepsOnlyTheTypesItWasAskedFor)
{
    const auto stray = New<ProbeClip>();
    stray->typeId = 5;
    // Nobody has asked the pool for id 5 yet, so this clip is dropped. The `Get` below makes the
    // id known, and the next recycled clip is kept and comes back rewound.
    stray->Recycle();
    const auto clip = PmrClipPool::Instance()->Get<ProbeClip>(5);
    EXPECT_FALSE(clip == stray);

    clip->Evaluate(9.0f, false);
    clip->Recycle();
    EXPECT_TRUE(PmrClipPool::Instance()->Get<ProbeClip>(5) == clip);
    EXPECT_EQ(clip->CurrentState(), None);
}

TEST(TimeSequenceClip, RecordIsWrittenOnlyByAnEditorAndItsHeaderHolds)
{
    PmrTimeSequenceClipDataSource record;
    const auto clip = ProbeClip::Make("a", 1.0f, 2.0f, 3);
    EXPECT_THROW(record.ToJson(clip, 9), NotImplementedError);

    Application::environment().platform = RuntimePlatform::LinuxEditor;
    record.ToJson(clip, 9);
    // The field is changed after writing, so the JSON was made from a start of 1. Reading gives 4
    // because the record's own fields win over the JSON.
    record.startAt = 4.0f;
    const auto read = record.FromJson<ProbeClip>();
    EXPECT_EQ(std::tuple(read->name, read->startAt, read->duration, read->group, read->typeId),
              std::tuple("a", 4.0f, 2.0f, 3, 9));
}

TEST(TimeSequenceRecords, KeepTheirPayloadsThroughJson)
{
    const auto move = New<PmrMoveData>();
    move->typeId = 2;
    move->SetData(ProbeClip::Make("payload", 0.0f, 1.0f), true);
    const auto object = New<PmrVirtObjData>();
    // The first entry does not carry id 2, so the lookup has to go past it.
    object->moveDataList = {New<PmrMoveData>(), move};

    const auto read = Json::Read<Ref<PmrVirtObjData>>(Json::Write(object));
    EXPECT_EQ(read->GetMoveData(2)->GetData<ProbeClip>(true)->name, "payload");
    EXPECT_FALSE(read->GetData<ProbeClip>(true));
    EXPECT_FALSE(read->GetMoveData(3));
    EXPECT_FALSE(read->GetAnimationData(2));
}

} // namespace

} // namespace Palomir
