#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/InternalAction/EntryAction.h"
#include "NodeGraph/GraphNode.h"

#include <string>

namespace Palomir::AI::BehaviorTree
{

/// The kinds of port with which a game's graph nodes link parents to children. They carry no value.
struct PortEmpty
{
};

struct ChildrenPort : PortEmpty
{
};

struct ParentPort : PortEmpty
{
};

/// A node of a `BehaviorTreeGraph`: the editor's wrapper around one tree node, which it owns.
class BehaviorTreeNode : public GraphNode
{
public:
    virtual Ref<BehaviorTreeAction> actionObject() const = 0;
    /// A node of a class that this wrapper is not for leaves it empty.
    virtual void setActionObject(const Ref<BehaviorTreeAction>& node) = 0;

    /// A hint for the editor to show on the node.
    virtual std::string infoMessage() const { return {}; }

    std::string desc;              ///< The designer's note.
    bool enableBreakPoint = false; ///< For the editor's debugger; the client does not read it.
};

/// Where a graph's tree begins.
class EntryNode : public BehaviorTreeNode
{
    PMR_DESCRIBED;

public:
    Ref<BehaviorTreeAction> actionObject() const override { return m_EntryAction; }
    void setActionObject(const Ref<BehaviorTreeAction>& node) override { m_EntryAction = node.As<EntryAction>(); }

private:
    Ref<EntryAction> m_EntryAction = New<EntryAction>();
};

} // namespace Palomir::AI::BehaviorTree
