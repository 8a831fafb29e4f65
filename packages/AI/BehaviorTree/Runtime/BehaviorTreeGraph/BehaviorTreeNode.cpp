/*
 * Describes the editor's node wrappers for reflection; EntryNode adds its tree node to the fields
 * of its base.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeGraph/BehaviorTreeNode.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(BehaviorTreeNode, GraphNode)
{
    PMR_FIELD(desc);
    PMR_FIELD(enableBreakPoint);
}

PMR_REFLECT(EntryNode, BehaviorTreeNode)
{
    PMR_FIELD(m_EntryAction);
}

} // namespace Palomir::AI::BehaviorTree
