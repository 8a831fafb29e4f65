/*
 * Collects release requests in one array and walks it late in each frame to release those that are
 * due. A walk only empties the requests it has carried out and erases them after its loop, so that
 * the indices still to come stay valid.
 */
#include "Core/Runtime/Disposal/MemoryManagerBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"

namespace Palomir
{

PMR_REFLECT(MemoryManagerBehaviour, Behaviour)
{
}

void MemoryManagerBehaviour::DelayRelease(Ref<IRef> object, float delay)
{
    Instance()->m_ManagedObjectArray.push_back({Time::unscaledTime() + delay, std::move(object)});
}

void MemoryManagerBehaviour::ReleaseAll()
{
    ReleaseWhere([](const DelayReleaseRef&) { return true; });
}

void MemoryManagerBehaviour::LateUpdate()
{
    // The comparison is strict, so a request with delay 0 made at time 5.0 waits for a walk at a
    // later time.
    ReleaseWhere([](const DelayReleaseRef& request) { return request.m_OutdatedTime < Time::unscaledTime(); });
}

void MemoryManagerBehaviour::ReleaseWhere(FunctionRef<bool(const DelayReleaseRef&)> isDue)
{
    try
    {
        // By index: a release may make further requests.
        for (std::size_t i = 0; i < m_ManagedObjectArray.size(); ++i)
        {
            // Not to be used after the Release below, since a request made there can reallocate
            // the array.
            DelayReleaseRef& request = m_ManagedObjectArray[i];
            if (request.m_Object && isDue(request))
            {
                std::exchange(request.m_Object, nullptr)->Release();
            }
        }
    }
    catch (...)
    {
        RemoveReleased();
        throw;
    }
    RemoveReleased();
}

void MemoryManagerBehaviour::RemoveReleased()
{
    std::erase_if(m_ManagedObjectArray, [](const DelayReleaseRef& request) { return !request.m_Object; });
}

} // namespace Palomir
