/*
 * Keeps recycled carriers on one shared stack, so the last one returned is the first handed out
 * again.
 */
#include "Core/Runtime/Objects/PmrUserData.h"

#include "Base/Objects/Lifetime.h"

#include <vector>

namespace Palomir
{

namespace
{

std::vector<Ref<PmrUserData>>& s_Pool()
{
    return Immortal<std::vector<Ref<PmrUserData>>, PmrUserData>();
}

} // namespace

Ref<PmrUserData> PmrUserData::Get()
{
    if (s_Pool().empty())
    {
        return New<PmrUserData>();
    }
    Ref<PmrUserData> spare = std::move(s_Pool().back());
    s_Pool().pop_back();
    return spare;
}

void PmrUserData::Recycle()
{
    // Cleared on return rather than on reuse, so a waiting spare does not hold on to the caller's
    // object.
    objectData = nullptr;
    s_Pool().emplace_back(this);
}

} // namespace Palomir
