/*
 * Hands out behaviour tree nodes by type id and takes them back for reuse. Alloc prefers a free
 * node to calling a creator, and Free finds the stack again by the typeId stamped on the node.
 * Only newly made nodes are counted, which lets the summary work out how many are in use.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionPool.h"

#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/Text/Format.h"

namespace Palomir::AI::BehaviorTree
{

Ref<BehaviorTreeAction> ActionPool::Alloc(int typeId, Creator creator)
{
    if (ActionStack* const stack = freeCache.Find(typeId); stack != nullptr && !stack->nodes.empty())
    {
        return PopLast(stack->nodes);
    }
    Ref<BehaviorTreeAction> node = creator(typeId);
    if (!node)
    {
        throw KeyError(Format("No creator knows the node type id {0}.", typeId));
    }
    node->typeId = typeId;
    // Counted after the creator has succeeded, so a type id that fails adds no entry to freeCache.
    ++freeCache[typeId].totalCount;
    return node;
}

Ref<BehaviorTreeAction> ActionPool::Alloc(const Type& type, Creator creator)
{
    return Alloc(PmrUtils::TypeToID(type), creator);
}

Ref<BehaviorTreeAction> ActionPool::Alloc(int typeId)
{
    return Alloc(typeId, [this](int id) { return Create(id); });
}

void ActionPool::Free(Ref<BehaviorTreeAction> node)
{
    // Looked up before the move below, which takes the reference out of node.
    ActionStack& stack = freeCache[node->typeId];
    stack.nodes.push_back(std::move(node));
}

Ref<BehaviorTreeAction> ActionPool::Create(int typeId)
{
    return m_ActionCreator->Create(typeId);
}

void ActionPool::AddExternalActionCreator(Ref<IExternalActionCreator> creator)
{
    m_ActionCreator->AddExternalActionCreator(std::move(creator));
}

void ActionPool::GetSummary(std::string& text)
{
    text += "ActionPool : \n";
    for (const auto& [typeId, stack] : freeCache)
    {
        const int poolCount = CountOf(stack.nodes);
        // With 5 nodes made and 2 of them free, aliveCount is 5 - 2 = 3.
        text += Format("\t{0} : \n\t\tpoolCount : {1}, aliveCount : {2}, totalCount : {3}\n", typeId, poolCount,
                       stack.totalCount - poolCount, stack.totalCount);
    }
}

} // namespace Palomir::AI::BehaviorTree
