/*
 * Keeps one process-wide table from creator name to function; registration fills it, and a graph
 * node's creator name selects the entry that makes its state.
 */
#include "AI/FSM/Runtime/Graph/PrmFSMStateFactory.h"

#include "AI/FSM/Runtime/Graph/PmrFSMNode.h"
#include "Base/Collections/HashMap.h"
#include "Base/Objects/Lifetime.h"

namespace Palomir
{

namespace
{

HashMap<std::string, PrmFSMStateFactory::Creator>& s_ExternalCreator()
{
    return Immortal<HashMap<std::string, PrmFSMStateFactory::Creator>>();
}

} // namespace

void PrmFSMStateFactory::Register(const std::string& creatorName, Creator creator)
{
    s_ExternalCreator().Set(creatorName, std::move(creator));
}

bool PrmFSMStateFactory::Create(const Ref<PmrFSMNode>& node, Ref<IPmrFSMState>& state)
{
    // An unknown name gives an empty creator, so the test below covers it along with a name that
    // was registered with an empty function.
    const Creator creator = s_ExternalCreator().GetOrDefault(node->stateCreatorName());
    const bool isFound = static_cast<bool>(creator);
    state = isFound ? creator(node) : nullptr;
    return isFound;
}

} // namespace Palomir
