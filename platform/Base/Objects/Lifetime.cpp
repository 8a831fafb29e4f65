/*
 * Collects objects in one shared list and lets go of them in `EndFrame`.
 */
#include "Base/Objects/Lifetime.h"

#include <vector>

namespace Engine
{

namespace
{

std::vector<Ref<Object>>& Leaving()
{
    return Immortal<std::vector<Ref<Object>>, Lifetime>();
}

} // namespace

void Lifetime::MarkDestroyed(Object& object)
{
    // A second call does nothing, so this method lists an object once.
    if (!object.isDestroyed())
    {
        Leaving().emplace_back(&object);
        object.lifeline()->alive = false;
    }
}

void Lifetime::KeepUntilEndOfFrame(Ref<Object> object)
{
    Leaving().push_back(std::move(object));
}

void Lifetime::EndFrame()
{
    std::vector<Ref<Object>>& leaving = Leaving();
    // By index: a destructor may add to the list.
    for (std::size_t i = 0; i < leaving.size(); ++i)
    {
        // Moved out first, because an addition during `End` can reallocate the list.
        const Ref<Object> object = std::move(leaving[i]);
        if (object.isDestroyed())
        {
            object.identity()->End();
        }
    }
    leaving.clear();
}

} // namespace Engine
