/*
 * Forwards the short initialisation to the full one, with no root or owner and the state name
 * doubling as display name.
 */
#include "AI/FSM/Runtime/States/IPmrFSMState.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(SelfTransitionMode, Allow, Disallow, Ignore);

void IPmrFSMState::Initialize(const std::string& stateName, Ref<Object> contextObject)
{
    Initialize(stateName, nullptr, nullptr, stateName, std::move(contextObject));
}

} // namespace Palomir
