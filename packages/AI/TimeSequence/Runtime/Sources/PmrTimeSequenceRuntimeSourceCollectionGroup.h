#pragma once

#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntimeSourceCollection.h"
#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntimeSourcePreloadData.h"

#include <utility>

namespace Palomir
{

/// The skills of one character: where the game asks for a runtime to play.
class PmrTimeSequenceRuntimeSourceCollectionGroup : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    using Collection = PmrTimeSequenceRuntimeSourceCollection;

    PmrTimeSequenceRuntimeSourcePreloadData& preloadData() { return m_PmrTimeSequenceRuntimeSourcePreloadData; }

    void Set(std::vector<Ref<Collection>> collections) { m_TimeSequenceSources = std::move(collections); }

    /// Finds the first collection with that id, and logs an error when there is none.
    bool Get(int id, Ref<Collection>& collection) const;

    /// Gets a runtime of a skill's event, by the event's id or name. Without `reportError` a missing event is silent.
    bool GetSkillTimeSequenceRuntime(int skillId, int eventId, Ref<PmrTimeSequenceRuntime>& runtime,
                                     bool reportError) const;
    bool GetSkillTimeSequenceRuntime(int skillId, std::string_view eventId, Ref<PmrTimeSequenceRuntime>& runtime,
                                     bool reportError) const;

private:
    template <class EventKey>
    Ref<PmrTimeSequenceRuntime> CreateRuntime(int skillId, EventKey eventId, bool reportError) const;

    std::vector<Ref<Collection>> m_TimeSequenceSources;
    PmrTimeSequenceRuntimeSourcePreloadData m_PmrTimeSequenceRuntimeSourcePreloadData;
};

} // namespace Palomir
