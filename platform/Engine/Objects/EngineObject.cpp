/*
 * Numbers engine objects and ends them, at once or later. Destroy only queues the object with its
 * due time; DestroyDueObjects walks that queue and hands what is due to DestroyImmediate, which
 * runs the virtual DestroyNow.
 */
#include "Engine/Objects/EngineObject.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"

#include <vector>

namespace Engine
{

PMR_REFLECT_FLAGS(HideFlags, None, HideInHierarchy, HideInInspector, DontSave, NotEditable, HideAndDontSave);

PMR_REFLECT(EngineObject, Object)
{
    PMR_ATTRIBUTE(SharedByReference{});
    PMR_PROPERTY(name, setName);
    PMR_PROPERTY(instanceId);
}

namespace
{

struct Sentence
{
    Ref<EngineObject> object;
    double dueTime = 0.0;
};

int s_LastInstanceId = 0;

} // namespace

EngineObject::EngineObject() : m_InstanceId(++s_LastInstanceId)
{
}

std::string EngineObject::ToString() const
{
    return Format("{0} ({1})", name(), GetType());
}

void EngineObject::DestroyNow()
{
    Lifetime::MarkDestroyed(*this);
}

void Destroy(const Ref<EngineObject>& object, float delay)
{
    if (object)
    {
        // A negative or NaN delay counts as 0: at time 10, a delay of 2 is due at 12 and one of -2
        // at 10.
        Immortal<std::vector<Sentence>>().push_back({object, Time::preciseTime() + (delay > 0.0f ? delay : 0.0f)});
    }
}

void DestroyImmediate(const Ref<EngineObject>& object)
{
    // Held by value: the hooks may change the very reference that the caller passed.
    if (const Ref<EngineObject> held = object)
    {
        held->DestroyNow();
    }
}

void Detail::DestroyDueObjects()
{
    auto& sentences = Immortal<std::vector<Sentence>>();
    // By index: a hook may call Destroy, and that object goes in this frame too.
    for (std::size_t i = 0; i < sentences.size(); ++i)
    {
        if (Time::HasReached(Time::preciseTime(), sentences[i].dueTime))
        {
            // Moved out for two reasons: a hook that calls Destroy may grow the vector and
            // relocate its entries, and the emptied entry is what the erase below looks for.
            const Ref<EngineObject> object = std::move(sentences[i].object);
            Guard([&] { DestroyImmediate(object); });
        }
    }
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.object; });
}

} // namespace Engine
