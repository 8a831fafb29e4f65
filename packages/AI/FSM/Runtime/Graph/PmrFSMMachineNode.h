#pragma once

#include "AI/FSM/Runtime/Graph/PmrFSMNode.h"
#include "AI/FSM/Runtime/States/PmrFSMMachine.h"

namespace Palomir
{

/// The node of a machine, as editor tools see it.
class IPmrFSMMachineNode : public virtual Object
{
public:
    virtual const std::string& name() const = 0;
};

/// The graph node of a machine. Its outputs lead to the nodes of the machine's children.
class PmrFSMMachineNode : public PmrFSMNode, public IPmrFSMMachineNode
{
    PMR_DESCRIBED;

public:
    /// Stands in for a machine whose creator is missing.
    class PmrFSMMachineIdle : public PmrFSMMachine
    {
    protected:
        void OnInitialize() override {}
        void OnFirstEnter() override {}
        void OnEnter() override {}
        void OnLeave() override {}
        bool OnUpdate(float, float) override { return false; }
    };

    const std::string& name() const override { return GraphNode::name(); }

    /// The machine with everything below it; without a root it is its own. Raises `InvalidOperationError` when the
    /// graph leads back to this node, and `CastError` when the creator makes no machine.
    Ref<IPmrFSMState> Build(const Ref<IPmrFSMMachine>& root, const Ref<IPmrFSMMachine>& owner) override;

    bool enableSelfUpdate = true; ///< For the creator to read; building does not apply it.

private:
    void BuildChildren(const Ref<IPmrFSMMachine>& root, const Ref<IPmrFSMMachine>& machine);

    OutputPort<StatePort> m_States{this, "m_States"};
    std::string m_DefaultStateName = "Default";
    bool m_IsBuilding = false;
};

} // namespace Palomir
