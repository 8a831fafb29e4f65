#pragma once

#include "AI/TimeSequence/Runtime/Clips/PmrTimeSequenceClip.h"
#include "Core/Runtime/Pools/ObjectPoolDictionary.h"
#include "Core/Runtime/Singletons/Singleton.h"

#include <string>

namespace Palomir
{

/// Spare clips by type id. A clip that it makes gets the id as its `typeId`.
class PmrClipPool_Internal final : public ObjectPoolDictionary<int, PmrTimeSequenceClip>
{
public:
    PmrClipPool_Internal();
};

/// The shared pool of clips. They come back rewound, but with their authored data as it was.
class PmrClipPool : public SingletonManager<PmrClipPool>
{
public:
    template <std::derived_from<PmrTimeSequenceClip> T>
    Ref<T> Get(int id)
    {
        return m_Pool->Get<T>(id);
    }

    /// A clip of an id that was never asked for is let go.
    void Recycle(int id, const Ref<PmrTimeSequenceClip>& clip);

    void OnCreate() override;
    void GetSummary(std::string& text) override;

private:
    Ref<PmrClipPool_Internal> m_Pool;
};

} // namespace Palomir
