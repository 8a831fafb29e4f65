#pragma once

#include "AI/TimeSequence/Runtime/Clips/PmrTimeSequenceClipCore.h"
#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntimeSource.h"
#include "Base/Callbacks/Delegate.h"
#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"

#include <string>
#include <vector>

namespace Palomir
{

/// What the clips of a test were told, in order.
inline std::vector<std::string>& Calls()
{
    return Immortal<std::vector<std::string>, struct CallsTag>();
}

inline std::vector<std::string> TakeCalls()
{
    return std::exchange(Calls(), {});
}

/// Writes down its hooks as "name call", and lets a test act from within them.
class ProbeClip : public PmrTimeSequenceClip
{
public:
    static Ref<ProbeClip> Make(std::string name, float startAt, float duration, int group = 0);

    using PmrTimeSequenceClip::GetLocalTime;

    void OnInterrupt(float, float, float progress) override { Note(Format("interrupt {0}", progress)); }
    void OnTimelineCompleted(bool isInterrupt) override { Note(isInterrupt ? "broken" : "completed"); }

    std::string name;
    bool exitsEarly = false;
    Action<const std::string&> onCall;

protected:
    void OnEnter() override { Note("enter"); }
    void OnExit() override { Note("exit"); }
    TSClipUpdateState OnUpdate(PmrEvaluateState, float, float, float progress, bool) override;

private:
    void Note(const std::string& call) const;
};

/// A typed clip whose target is its own field.
class LevelClip : public PmrTimeSequenceClipCore<float>
{
public:
    float GetCurrentValue() const override { return level; }
    void SetValue(const float& newValue) override { level = newValue; }

    float level = 0.0f;
};

/// Reads the stored records as probe clips, and copies by cloning.
class RecordStore : public IPmrTimeSequenceRuntimeSourceIOService
{
public:
    static Ref<RecordStore> Install();

    void SaveClips(PmrTimeSequenceRuntimeSource&) override { ++saves; }
    void LoadClips(PmrTimeSequenceRuntimeSource& source) override;
    void Copy(const TimeSequenceClips& from, TimeSequenceClips& to) override;

    int loads = 0;
    int saves = 0;
};

/// A source of one probe clip "a" that lasts the first second.
Ref<PmrTimeSequenceRuntimeSource> MakeSource(const std::string& guid);

} // namespace Palomir
