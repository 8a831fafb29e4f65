/*
 * Maps animator states to callbacks by the hash of the state's name. `Awake` finds the animator,
 * `Start` moves the authored list into the map, and from then on `UpdateEvent` changes entries and
 * `AnimationEvent` runs the one for the current state.
 */
#include "GUI/Runtime/Animations/SimpleAnimationReceiver.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(SimpleAnimationEngineEvent)
{
    PMR_FIELD(animationName);
    PMR_FIELD(callback);
}

PMR_REFLECT(SimpleAnimationReceiver, Behaviour)
{
    PMR_FIELD(eventList);
}

void SimpleAnimationReceiver::Awake()
{
    m_Animator = GetComponent<Animator>();
}

void SimpleAnimationReceiver::Start()
{
    for (SimpleAnimationEngineEvent& record : eventList)
    {
        m_EventMap.Add(Animator::StringToHash(record.animationName), std::move(record));
    }
    eventList.clear();
}

// For a state in `eventList`, call this after `Start`, which is when the authored record enters
// the map.
void SimpleAnimationReceiver::UpdateEvent(const std::string& animationName, Action<> action)
{
    if (!m_Animator)
    {
        return;
    }
    const int hash = Animator::StringToHash(animationName);
    if (SimpleAnimationEngineEvent* record = m_EventMap.Find(hash))
    {
        record->callback.calls.clear();
        record->callback.Clear();
        record->callback += std::move(action);
        return;
    }
    SimpleAnimationEngineEvent added{.animationName = animationName};
    added.callback += std::move(action);
    m_EventMap.Add(hash, std::move(added));
}

void SimpleAnimationReceiver::AnimationEvent()
{
    if (!m_Animator)
    {
        return;
    }
    // The short name hash matches names given without their layer.
    const int state = m_Animator->GetCurrentStateInfo(0).shortNameHash;
    if (const SimpleAnimationEngineEvent* record = m_EventMap.Find(state))
    {
        const EngineEvent<> callback = record->callback; // The callback may change the map.
        callback();
    }
}

} // namespace Palomir
