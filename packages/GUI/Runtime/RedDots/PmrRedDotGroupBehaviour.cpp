/*
 * Collects the badges below an object and finds them by object name, through a map built from the
 * stored array on the first search and discarded whenever the array is collected again.
 */
#include "GUI/Runtime/RedDots/PmrRedDotGroupBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrRedDotGroupBehaviour, Behaviour)
{
    PMR_FIELD(mChildRedDotArrayArray);
}

void PmrRedDotGroupBehaviour::GenerateArrayChildRedDot()
{
    mChildRedDotArrayArray = GetComponentsInChildren<PmrRedDot>(true);
    m_ChildRedDotLookup.clear();
    m_HasLookup = false;
}

bool PmrRedDotGroupBehaviour::TryGetRedDot(std::string_view name, Ref<PmrRedDot>& redDot)
{
    if (!m_HasLookup)
    {
        // Built aside, so that a duplicate name leaves the members untouched and the next search
        // raises again.
        HashMap<std::string, Ref<PmrRedDot>> lookup;
        for (const Ref<PmrRedDot>& badge : mChildRedDotArrayArray)
        {
            if (badge)
            {
                lookup.Add(badge->sceneObject()->name(), badge);
            }
        }
        m_ChildRedDotLookup = std::move(lookup);
        m_HasLookup = true;
    }
    const Ref<PmrRedDot>* found = m_ChildRedDotLookup.Find(name);
    redDot = found ? *found : nullptr;
    return found != nullptr;
}

} // namespace Palomir
