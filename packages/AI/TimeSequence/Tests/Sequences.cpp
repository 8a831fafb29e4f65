/*
 * Provides probe clips that log their hooks, and a record store that builds such clips from JSON.
 * `MakeSource` prepares a source with one record, which the installed store turns into a clip on
 * loading.
 */
#include "AI/TimeSequence/Tests/Sequences.h"
#include "TestSupport/Authoring.h"

namespace Palomir
{

PMR_REFLECT(ProbeClip, PmrTimeSequenceClip)
{
    PMR_FIELD(name);
}

PMR_REFLECT(LevelClip, PmrTimeSequenceClipCore<float>)
{
}

Ref<ProbeClip> ProbeClip::Make(std::string name, float startAt, float duration, int group)
{
    const auto clip = New<ProbeClip>();
    clip->name = std::move(name);
    clip->startAt = startAt;
    clip->duration = duration;
    clip->group = group;
    return clip;
}

TSClipUpdateState ProbeClip::OnUpdate(PmrEvaluateState, float, float, float progress, bool)
{
    Note(ToText(progress));
    // The flag is read after the log entry, so an `onCall` handler can still change it.
    return exitsEarly ? TSClipUpdateState::EarlyExit : TSClipUpdateState::KeepRunning;
}

void ProbeClip::Note(const std::string& call) const
{
    // The entry is logged before the handler acts, so calls it causes come later. At half progress
    // clip "a" logs "a 0.5", but the handler gets "0.5" without the name.
    Calls().push_back(name + " " + call);
    onCall.InvokeIfSet(call);
}

Ref<RecordStore> RecordStore::Install()
{
    const auto store = New<RecordStore>();
    // The service is set for the class, so sources made earlier use it too.
    PmrTimeSequenceRuntimeSource::SetService(store);
    return store;
}

void RecordStore::LoadClips(PmrTimeSequenceRuntimeSource& source)
{
    ++loads;
    for (const PmrTimeSequenceClipDataSource& record : source.clipSource())
    {
        // Clips are added to those the source already holds.
        source.sourceClips().emplace_back(record.FromJson<ProbeClip>());
    }
}

void RecordStore::Copy(const TimeSequenceClips& from, TimeSequenceClips& to)
{
    ForEachClip(from, [&](PmrTimeSequenceClip& clip) { to.push_back(clip.Clone()); });
}

Ref<PmrTimeSequenceRuntimeSource> MakeSource(const std::string& guid)
{
    const auto source = New<PmrTimeSequenceRuntimeSource>();
    // The length belongs in the record and not in the JSON, because the record's fields win on
    // reading.
    const PmrTimeSequenceClipDataSource record{.duration = 1.0f, .clipJsonString = R"({"name": "a"})"};
    TestSupport::SetField(source, "m_AssetGUID", guid);
    TestSupport::SetField(source, "m_ClipSource", std::vector{record});
    return source;
}

} // namespace Palomir
