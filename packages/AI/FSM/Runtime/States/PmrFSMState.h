#pragma once

#include "AI/FSM/Runtime/States/PmrFSMStateInternal.h"

namespace Palomir
{

/// What every `PmrFSMState` does, whatever its context. It has no children: the operations on those raise
/// `NotImplementedError`.
class PmrFSMLeafState : public PmrFSMStateInternal
{
public:
    /// Empty for a state that was made in code.
    const Ref<PmrFSMNode>& graphNode() const { return m_GraphNode; }

    void OnCreateFromNode(const Ref<PmrFSMNode>& node) override;
    /// Goes by the graph node's interval as it is now, or without a node by its own. `enableSelfUpdate` does not count.
    void Update(float time, float deltaTime) override;
    bool ChangeParentState(std::string_view name) override { return owner()->ChangeState(name); }
    bool ChangeRootState(std::string_view name) override { return root()->ChangeState(name); }

    void AddState(const Ref<IPmrFSMState>&) override { RaiseHasNoChildren(); }
    void RegisterState(const Ref<IPmrFSMState>&) override { RaiseHasNoChildren(); }
    bool HasState(std::string_view) const override { RaiseHasNoChildren(); }
    bool ChangeState(std::string_view) override { RaiseHasNoChildren(); }
    bool ChangeStateFullPath(std::string_view) override { RaiseHasNoChildren(); }

private:
    [[noreturn]] void RaiseHasNoChildren() const;

    Ref<PmrFSMNode> m_GraphNode;
};

/// The base of a game's plain states, which work on a context of class `T`. Each entry takes the context from the
/// owner; one of another class is logged as a `CastError`, and `OnEnter` is then not called.
template <class T>
class PmrFSMState : public PmrFSMLeafState
{
public:
    const Ref<T>& context() const { return m_Context; }

protected:
    void OnBeforeEnter() override
    {
        PmrFSMLeafState::OnBeforeEnter();
        setContextObject(owner()->contextObject());
        m_Context = contextObject().template Cast<T>();
    }

private:
    Ref<T> m_Context;
};

} // namespace Palomir
