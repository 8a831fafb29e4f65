#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeGraph/BehaviorTreeGraph.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeGraph/BehaviorTreeNode.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

/// The graph node for the tree node class `T`. A game derives one class per node class from one of the markers below,
/// gives it its ports, and describes it with `ActionNode<T>` as its base.
template <std::derived_from<BehaviorTreeAction> T>
class ActionNode : public BehaviorTreeNode
{
    PMR_REFLECT_TEMPLATE(ActionNode, BehaviorTreeNode) { PMR_FIELD(action); }

public:
    Ref<BehaviorTreeAction> actionObject() const override { return action; }
    void setActionObject(const Ref<BehaviorTreeAction>& node) override { action = node.As<T>(); }

    const Ref<T>& Action() const { return action; }
    void setAction(Ref<T> node) { action = std::move(node); }

    /// The variables of the owning graph. Both raise unless the node is in a `BehaviorTreeGraph`.
    const std::vector<GraphSharedVariable>& graphSharedVariable() const { return treeGraph()->m_GraphSharedVariable; }
    void setGraphSharedVariable(std::vector<GraphSharedVariable> variables)
    {
        treeGraph()->m_GraphSharedVariable = std::move(variables);
    }

    static GraphSharedVariable AddNewGraphSharedVariable() { return BehaviorTreeGraph::AddNewGraphSharedVariable(); }

private:
    Ref<BehaviorTreeGraph> treeGraph() const { return graph().template Cast<BehaviorTreeGraph>(); }

    Ref<T> action = New<T>();
};

// These only tell an editor what kind of node it is drawing.

template <class T>
class ParentNode : public ActionNode<T>
{
};

template <class T>
class TaskNode : public ActionNode<T>
{
};

template <class T>
class ConditionalNode : public ActionNode<T>
{
};

template <class T>
class CompositeNode : public ParentNode<T>
{
};

template <class T>
class DecoratorNode : public ParentNode<T>
{
};

} // namespace Palomir::AI::BehaviorTree
