#include "Core/Runtime/Application/PmrUpdateBehaviour.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(UpdatePhase, EarlyBegin, EarlyEnd, Default, LaterBegin, LaterEnd);

PMR_REFLECT(PmrUpdateBehaviour, Behaviour)
{
}

PMR_REFLECT(PmrUpdateEarlyUpdateBeginBehaviour, PmrUpdateBehaviour)
{
}

PMR_REFLECT(PmrUpdateEarlyUpdateEndBehaviour, PmrUpdateBehaviour)
{
}

PMR_REFLECT(PmrUpdateDefaultUpdateBehaviour, PmrUpdateBehaviour)
{
}

PMR_REFLECT(PmrUpdateLaterUpdateBeginBehaviour, PmrUpdateBehaviour)
{
}

PMR_REFLECT(PmrUpdateLaterUpdateEndBehaviour, PmrUpdateBehaviour)
{
}

namespace
{

bool RemoveFrom(std::vector<PmrApplicationEventAction>& list, const Action<>& action)
{
    const auto found = std::ranges::find(list, action, &PmrApplicationEventAction::action);
    if (found == list.end())
    {
        return false;
    }
    RemoveAt(list, found - list.begin());
    return true;
}

} // namespace

void PmrUpdateBehaviour::ListenUpdateEvent(int executeOrder, Action<> action, std::string actionDisplayName)
{
    PmrApplicationEventActionUtils::ListenEvent(m_UpdateEvent, executeOrder, std::move(action),
                                                std::move(actionDisplayName));
}

void PmrUpdateBehaviour::ListenLateUpdateEvent(int executeOrder, Action<> action, std::string actionDisplayName)
{
    PmrApplicationEventActionUtils::ListenEvent(m_LateUpdateEvent, executeOrder, std::move(action),
                                                std::move(actionDisplayName));
}

bool PmrUpdateBehaviour::RemoveUpdateEvent(const Action<>& action)
{
    if (m_IsUpdating)
    {
        throw NotSupportedError("cannot Remove from List when updating");
    }
    return RemoveFrom(m_UpdateEvent, action) || RemoveFrom(m_LateUpdateEvent, action);
}

void PmrUpdateBehaviour::Update()
{
    RunPass(m_UpdateEvent);
}

void PmrUpdateBehaviour::LateUpdate()
{
    RunPass(m_LateUpdateEvent);
}

// Aligned to a cache line: the loop is short enough that where the linker happens to put it changed the pass's speed
// by a tenth from one build to the next.
[[gnu::aligned(64)]] void PmrUpdateBehaviour::RunPass(const std::vector<PmrApplicationEventAction>& list)
{
    m_IsUpdating = true;
    const std::size_t length = list.size();
    for (std::size_t i = 0; i < length; ++i)
    {
        // Out of line, the guard would double the cost of a pass.
        [[clang::always_inline]] Guard(list[i].action);
    }
    m_IsUpdating = false;
}

} // namespace Palomir
