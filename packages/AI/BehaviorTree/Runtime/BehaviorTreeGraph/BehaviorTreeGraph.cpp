/*
 * Describes the graph's variables, export target and export hash for reflection, on top of the
 * NodeGraph base.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeGraph/BehaviorTreeGraph.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(BehaviorTreeGraph, NodeGraph)
{
    PMR_FIELD(m_GraphSharedVariable);
    PMR_FIELD(m_OutputDataSourceAsset);
    PMR_FIELD(m_OutputDataSourceBytesMD5);
}

} // namespace Palomir::AI::BehaviorTree
