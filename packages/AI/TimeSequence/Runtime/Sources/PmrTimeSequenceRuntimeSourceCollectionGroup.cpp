/*
 * Resolves a skill id and an event key to a runtime in three steps: the group finds the
 * collection, the collection finds the source, and the source supplies the runtime. Both public
 * overloads go through one template, so that ids and names follow the same path and report errors
 * alike. A failed search gives a null runtime and false.
 */
#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntimeSourceCollectionGroup.h"

#include "Base/Collections/Search.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

PMR_REFLECT(PmrTimeSequenceRuntimeSourceCollectionGroup, SettingsAsset)
{
    PMR_FIELD(m_TimeSequenceSources);
    PMR_FIELD(m_PmrTimeSequenceRuntimeSourcePreloadData);
}

bool PmrTimeSequenceRuntimeSourceCollectionGroup::Get(int id, Ref<Collection>& collection) const
{
    // Null entries are skipped, so a group with unfilled slots can still be searched.
    collection = FirstOrDefault(m_TimeSequenceSources, [&](const auto& each) { return each && each->id() == id; });
    if (!collection)
    {
        EngineLog::Error(Format("Unable to find PmrTimeSequenceRuntimeSourceCollection {0}", id));
    }
    return collection != nullptr;
}

// The type of the key picks the overload of GetTimeSequenceSource: an int searches by event id, a
// string view by event name.
template <class EventKey>
Ref<PmrTimeSequenceRuntime> PmrTimeSequenceRuntimeSourceCollectionGroup::CreateRuntime(int skillId, EventKey eventId,
                                                                                       bool reportError) const
{
    Ref<Collection> collection;
    Ref<PmrTimeSequenceRuntimeSource> source;
    // The source is searched for only if the collection was found, so `collection` tells the two
    // failures apart below.
    if (Get(skillId, collection) && collection->GetTimeSequenceSource(eventId, source))
    {
        return source->CreateTimeSequenceRuntime();
    }
    if (reportError)
    {
        // For an unknown skill 12, Get has already logged its own error, whatever `reportError`
        // says; this adds the group's name. For a known skill it names the missing event.
        EngineLog::Error(collection
                             ? Format("unable to find Skill={0} Event={1} from TSGroup={2}", skillId, eventId, name())
                             : Format("unable to find Skill={0} from TSGroup={1}", skillId, name()));
    }
    return nullptr;
}

bool PmrTimeSequenceRuntimeSourceCollectionGroup::GetSkillTimeSequenceRuntime(int skillId, int eventId,
                                                                              Ref<PmrTimeSequenceRuntime>& runtime,
                                                                              bool reportError) const
{
    runtime = CreateRuntime(skillId, eventId, reportError);
    return runtime != nullptr;
}

bool PmrTimeSequenceRuntimeSourceCollectionGroup::GetSkillTimeSequenceRuntime(int skillId, std::string_view eventId,
                                                                              Ref<PmrTimeSequenceRuntime>& runtime,
                                                                              bool reportError) const
{
    runtime = CreateRuntime(skillId, eventId, reportError);
    return runtime != nullptr;
}

} // namespace Palomir
