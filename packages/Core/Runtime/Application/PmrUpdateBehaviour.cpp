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

void PmrUpdateBehaviour::ListenUpdateEvent(int executeOrder, Action<> action, std::string actionDisplayName)
{
    Listen({m_UpdateEvent, m_UpdateActions}, executeOrder, std::move(action), std::move(actionDisplayName));
}

void PmrUpdateBehaviour::ListenLateUpdateEvent(int executeOrder, Action<> action, std::string actionDisplayName)
{
    Listen({m_LateUpdateEvent, m_LateUpdateActions}, executeOrder, std::move(action), std::move(actionDisplayName));
}

bool PmrUpdateBehaviour::RemoveUpdateEvent(const Action<>& action)
{
    if (m_IsUpdating)
    {
        throw NotSupportedError("cannot Remove from List when updating");
    }
    return RemoveFrom({m_UpdateEvent, m_UpdateActions}, action) ||
           RemoveFrom({m_LateUpdateEvent, m_LateUpdateActions}, action);
}

void PmrUpdateBehaviour::Update()
{
    RunPass(m_UpdateActions);
}

void PmrUpdateBehaviour::LateUpdate()
{
    RunPass(m_LateUpdateActions);
}

void PmrUpdateBehaviour::Listen(Pass pass, int executeOrder, Action<> action, std::string actionDisplayName)
{
    const Action<> packed = action;
    const std::size_t place = PmrApplicationEventActionUtils::ListenEvent(pass.records, executeOrder, std::move(action),
                                                                          std::move(actionDisplayName));
    pass.actions.insert(pass.actions.begin() + static_cast<std::ptrdiff_t>(place), packed);
}

bool PmrUpdateBehaviour::RemoveFrom(Pass pass, const Action<>& action)
{
    const auto found = std::ranges::find(pass.records, action, &PmrApplicationEventAction::action);
    if (found == pass.records.end())
    {
        return false;
    }
    const std::int64_t place = found - pass.records.begin();
    // Dropped last: what the action captured may come back to these lists from a destructor.
    const Action<> removed = pass.actions[static_cast<std::size_t>(place)];
    RemoveAt(pass.actions, place);
    RemoveAt(pass.records, place);
    return true;
}

// Aligned to a cache line: the loop is short enough that where the linker happens to put it changed the pass's speed
// by a tenth from one build to the next.
[[gnu::aligned(64)]] void PmrUpdateBehaviour::RunPass(const std::vector<Action<>>& actions)
{
    m_IsUpdating = true;
    const std::size_t length = actions.size();
    for (std::size_t i = 0; i < length; ++i)
    {
        // Out of line, the guard would double the cost of a pass.
        [[clang::always_inline]] Guard(actions[i]);
    }
    m_IsUpdating = false;
}

} // namespace Palomir
