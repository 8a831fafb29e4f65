#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/BehaviorTreeDataSourceAsset.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeGraph/GraphSharedVariable.h"
#include "NodeGraph/NodeGraph.h"

namespace Palomir::AI::BehaviorTree
{

/// A tree as a designer draws it. Editor tools export it to tree data; a running tree never touches it.
class BehaviorTreeGraph : public NodeGraph
{
public:
    /// A variable for an editor to add: unnamed, a colour, all zero.
    static GraphSharedVariable AddNewGraphSharedVariable() { return {}; }

    std::vector<GraphSharedVariable> m_GraphSharedVariable;
    Ref<BehaviorTreeDataSourceAsset> m_OutputDataSourceAsset; ///< What the export fills.
    std::string m_OutputDataSourceBytesMD5;                   ///< Of the last export.
};

} // namespace Palomir::AI::BehaviorTree
