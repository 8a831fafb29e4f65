#pragma once

#include "AI/FSM/Runtime/States/PmrFSMStateInternal.h"
#include "Base/Collections/HashMap.h"

#include <optional>

namespace Palomir
{

/// The base of a game's machines. It owns its children; whoever made the root owns that, enters it and ticks it.
///
/// A hook may change states, with one exception: while a child is being left, changing its machine (or one above)
/// raises `InvalidOperationError`.
class PmrFSMMachine : public PmrFSMStateInternal, public IPmrFSMMachine
{
public:
    const std::string& defaultStateName() const override { return m_DefaultStateName; }
    void setDefaultStateName(std::string name) override { m_DefaultStateName = std::move(name); }
    std::string currentStateName() const override;
    /// The current child's `stateNo`, or 0.
    std::uint8_t currentStateNo() const override;
    const std::vector<Ref<IPmrFSMState>>& children() const override { return m_Children; }

    using PmrFSMStateInternal::Initialize;
    void AddState(const Ref<IPmrFSMState>& state) override;
    /// Initialises the state as a child, with this machine's context, and adds it. A machine without a root becomes its
    /// own, so build from the top down. The display name is the state's name unless given.
    void AddState(const std::string& stateName, const Ref<IPmrFSMState>& state,
                  const std::optional<std::string>& displayName = std::nullopt);
    void RegisterState(const Ref<IPmrFSMState>& state) override;
    bool HasState(std::string_view name) const override { return m_States.Contains(name); }
    Ref<IPmrFSMState> GetState(std::string_view name) const override { return m_States.GetOrDefault(name); }
    void OnCreateFromNode(const Ref<PmrFSMNode>& node) override;
    void OpenGraphEditor(const Ref<PmrFSMStateGraph>& graph) override;

    /// Leaves the current child first.
    void Leave() override;
    /// Its own update when that is due, then the current child's tick.
    void Update(float time, float deltaTime) override;

    bool ChangeState(std::string_view name) override;
    bool ChangeState(std::span<const std::string> segments, int depth) override;
    bool ChangeStateFullPath(std::string_view path) override;
    /// These three leave the current child before they ask, so it stays left when the change is refused.
    bool ChangeParentState(std::string_view name) override;
    bool ChangeRootState(std::string_view name) override;
    bool RemoveSelfState() override;

    void SendMessage(const IFSMMessage& message) override;
    void HandlerMessage(const IFSMMessage& message) override;
    bool CheckInState(std::uint8_t stateNo) const override;
    void GetStateLink(std::vector<Ref<IPmrFSMState>>& link) override;

    void Push(const Ref<IPmrFSMState>& state) override;
    void Pop() override;
    Ref<IPmrFSMState> Peek() const override;

protected:
    const Ref<IPmrFSMState>& currentState() const { return m_CurrentState; }

private:
    void LeaveCurrentState();
    bool ChangeStateOf(const Ref<IPmrFSMMachine>& relative, std::string_view name);

    std::string m_DefaultStateName;
    Ref<IPmrFSMState> m_CurrentState;
    HashMap<std::string, Ref<IPmrFSMState>> m_States;
    std::vector<Ref<IPmrFSMState>> m_Children;
    std::vector<Weak<IPmrFSMState>> m_AllStates;  ///< Of a root: every state below it.
    std::vector<Weak<IPmrFSMState>> m_StateStack; ///< Of a root: the entered states, which may begin with itself.
    bool m_IsLeavingChild = false;
};

} // namespace Palomir
