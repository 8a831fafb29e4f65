#pragma once

#include "AI/FSM/Runtime/States/PmrFSMState.h"
#include "Core/Runtime/JsonData/PmrJsonConfig.h"
#include "NodeGraph/GraphNode.h"

namespace Palomir
{

/// The kind of port that leads to a machine's states.
struct StatePort
{
};

/// The kind of port that leads to a machine.
struct MachinePort
{
};

/// The graph node of one state: its name, and the creator that makes it. A game derives its own kinds of node.
class PmrFSMNode : public GraphNode
{
    PMR_DESCRIBED;

public:
    /// Stands in for a state whose creator is missing.
    class PmrStateIdle : public PmrFSMState<Object>
    {
    public:
        bool RemoveSelfState() override { return false; }

    protected:
        void OnInitialize() override {}
        void OnFirstEnter() override {}
        void OnEnter() override {}
        void OnLeave() override {}
        bool OnUpdate(float, float) override { return false; }
    };

    /// The key in `PrmFSMStateFactory`.
    const std::string& stateCreatorName() const { return m_StateCreatorName; }
    /// Settings for the creator to read.
    const std::vector<Ref<PmrJsonConfig>>& jsonData() const { return m_JsonData; }
    /// That of `runtimeState`, or empty.
    Ref<Object> contextObject() const;

    /// A new, initialised state, not yet added to `owner`. A missing creator is logged, and an idle state stands in.
    virtual Ref<IPmrFSMState> Build(const Ref<IPmrFSMMachine>& root, const Ref<IPmrFSMMachine>& owner);

    std::string nodeId;                                       ///< For editor tools.
    float updateInterval = 0.0f;                              ///< See `PmrFSMStateInternal::updateInterval`.
    PmrRunningState runningState = PmrRunningState::Inactive; ///< For editor tools.
    Weak<IPmrFSMState> runtimeState;                          ///< Set by `IPmrFSMMachine::OpenGraphEditor`.

protected:
    PmrFSMNode() = default;

    /// What the node's creator makes; or else, with a log line, a new `Idle`.
    template <class Idle>
    Ref<IPmrFSMState> CreateStateOr()
    {
        Ref<IPmrFSMState> state;
        return TryCreateState(state) ? state : Ref<IPmrFSMState>(New<Idle>());
    }

    void InitializeState(IPmrFSMState& state, const Ref<IPmrFSMMachine>& root, const Ref<IPmrFSMMachine>& owner) const;

private:
    bool TryCreateState(Ref<IPmrFSMState>& state);

    InputPort<MachinePort> m_Parent{this, "m_Parent"};
    std::string m_StateName = "Default";
    std::string m_StateCreatorName;
    std::vector<Ref<PmrJsonConfig>> m_JsonData;
};

/// The node of a plain state, as editor tools see it.
class IPmrFSMStateNode : public virtual Object
{
public:
    virtual const std::string& name() const = 0;
};

/// The base of a game's AI state nodes.
class PmrAIStateNode : public PmrFSMNode, public IPmrFSMStateNode
{
public:
    const std::string& name() const override { return GraphNode::name(); }

protected:
    PmrAIStateNode() = default;
};

/// The base of an AI state node that watches a `T`.
template <class T>
class PrmAIStateWatchNode : public PmrAIStateNode
{
protected:
    PrmAIStateWatchNode() = default;
};

/// A name that editor tools use for whatever builds states. The nodes do the building.
struct PmrFSMStateBuilder
{
};

} // namespace Palomir
