#pragma once

#include "AI/FSM/Runtime/States/IPmrFSMState.h"
#include "Core/Runtime/Logging/NamedLogTarget.h"

namespace Palomir
{

/// What machines and plain states share: the properties, entering and leaving, and the hooks. A game derives from
/// `PmrFSMState` or `PmrFSMMachine` instead. The links to root and owner do not keep those alive.
class PmrFSMStateInternal : public virtual IPmrFSMState, public INamedLogTarget
{
public:
    int guid() const final { return m_Guid; }
    void setGuid(int value) final { m_Guid = value; }
    int nodeInstanceID() const final { return m_NodeInstanceID; }
    void setNodeInstanceID(int value) final { m_NodeInstanceID = value; }
    const std::string& displayName() const final { return m_DisplayName; }
    void setDisplayName(std::string value) final { m_DisplayName = std::move(value); }
    const std::string& stateName() const final { return m_StateName; }
    void setStateName(std::string value) final { m_StateName = std::move(value); }
    std::uint8_t stateNo() const final { return m_StateNo; }
    void setStateNo(std::uint8_t value) final { m_StateNo = value; }
    bool canBreak() const final { return m_CanBreak; }
    void setCanBreak(bool value) final { m_CanBreak = value; }
    const std::string& fullStateName() const final { return m_FullStateName; }
    void setFullStateName(std::string value) final { m_FullStateName = std::move(value); }
    bool enableSelfUpdate() const final { return m_EnableSelfUpdate; }
    void setEnableSelfUpdate(bool value) final { m_EnableSelfUpdate = value; }
    SelfTransitionMode selfTransitionMode() const final { return m_SelfTransitionMode; }
    void setSelfTransitionMode(SelfTransitionMode value) final { m_SelfTransitionMode = value; }
    Ref<IPmrFSMMachine> root() const final { return m_Root.Lock(); }
    void setRoot(const Ref<IPmrFSMMachine>& value) final { m_Root = value; }
    Ref<IPmrFSMMachine> owner() const final { return m_Owner.Lock(); }
    void setOwner(const Ref<IPmrFSMMachine>& value) final { m_Owner = value; }
    PmrRunningState runningState() const final { return m_RunningState; }
    void setRunningState(PmrRunningState value) final { m_RunningState = value; }
    const Ref<Object>& contextObject() const final { return m_ContextObject; }
    void setContextObject(Ref<Object> value) final { m_ContextObject = std::move(value); }

    virtual std::uint8_t currentStateNo() const { return m_CurrentStateNo; }
    void setCurrentStateNo(std::uint8_t value) { m_CurrentStateNo = value; }
    const Ref<IFSMDebugService>& debugService() const { return m_DebugService; }
    /// "ClassName(displayName)".
    std::string debugLogTag() const override;
    bool enableDebugLog() const override { return false; }
    const std::vector<Ref<IPmrFSMState>>& children() const override;

    using IPmrFSMState::Initialize;
    void Initialize(std::string stateName, const Ref<IPmrFSMMachine>& root, const Ref<IPmrFSMMachine>& owner,
                    std::string displayName, Ref<Object> contextObject) final;
    bool CanEnter() override { return true; }
    void Enter() override;
    void Leave() override;
    Ref<IPmrFSMState> GetState(std::string_view) const override { return nullptr; }

    /// Changes the owner, or the root, to its child of that name.
    virtual bool ChangeParentState(std::string_view name) = 0;
    virtual bool ChangeRootState(std::string_view name) = 0;
    /// Asks the owner to leave this state, and enter no other.
    virtual bool RemoveSelfState() = 0;

    void SendMessage(const IFSMMessage& message) override { OnMessage(message); }
    void HandlerMessage(const IFSMMessage&) override {}
    /// Shows the message to this state alone.
    virtual void HandlerMsg(const IFSMMessage& message) { OnMessage(message); }
    bool CheckInState(std::uint8_t) const override { return false; }
    void GetStateLink(std::vector<Ref<IPmrFSMState>>&) override {}
    bool Stop(bool force) override { return false; }

    /// The least time between two calls of `OnUpdate`, in seconds; 0 for every tick.
    float updateInterval = 0.0f;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnFirstEnter() = 0;
    /// Starts the update interval afresh and marks the state as running. An override calls it.
    virtual void OnBeforeEnter();
    virtual void OnEnter() = 0;
    virtual void OnLeave() = 0;
    /// `deltaTime` is that of this tick, not the time since the last call. The framework ignores the answer.
    virtual bool OnUpdate(float time, float deltaTime) = 0;
    /// Answers whether the message was handled.
    virtual bool OnMessage(const IFSMMessage& message) { return false; }

    /// Adds up the ticks; false, and starts again from 0, once they reach the interval.
    bool IsWaitingForNextTick(float deltaTime, float interval);
    /// These two mark, for a debugger's view, that the state's own update is in progress.
    void SelfUpdateDebugBegin();
    void SelfUpdateDebugEnd();

    Ref<IFSMDebugService> m_DebugService; ///< Empty unless a subclass sets it.

private:
    int m_Guid = 0;
    int m_NodeInstanceID = 0;
    std::string m_DisplayName;
    std::string m_StateName;
    std::uint8_t m_StateNo = 0;
    bool m_CanBreak = false;
    std::string m_FullStateName;
    bool m_EnableSelfUpdate = true;
    SelfTransitionMode m_SelfTransitionMode = SelfTransitionMode::Disallow;
    Weak<IPmrFSMMachine> m_Root;
    Weak<IPmrFSMMachine> m_Owner;
    PmrRunningState m_RunningState = PmrRunningState::Inactive;
    Ref<Object> m_ContextObject;
    std::uint8_t m_CurrentStateNo = 0;
    float m_UpdateTimePass = 0.0f;
    bool m_FirstEnter = true;
    std::uint32_t m_EntriesAndExits = 0; ///< Tells an entry whether a hook has left or entered the state meanwhile.
};

} // namespace Palomir
