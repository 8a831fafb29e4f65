#pragma once

#include "AI/FSM/Runtime/States/FSMMessage.h"
#include "Core/Runtime/Commands/PmrRunningState.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

class IPmrFSMMachine;
class PmrFSMNode;
class PmrFSMStateGraph;

/// What a change to the state that is current already does.
enum class SelfTransitionMode
{
    Allow = 0,    ///< Leaves it and enters it again.
    Disallow = 1, ///< Raises `NotSupportedError`.
    Ignore = 2,   ///< Nothing, and succeeds.
};

/// A state of a hierarchical state machine, owned by its machine. `guid`, `canBreak` and `Stop` mean whatever the game
/// makes of them. Main thread only.
class IPmrFSMState : public virtual Object
{
public:
    virtual int guid() const = 0;
    virtual void setGuid(int value) = 0;
    /// The instance id of the graph node it was built from, or 0.
    virtual int nodeInstanceID() const = 0;
    virtual void setNodeInstanceID(int value) = 0;
    virtual const std::string& displayName() const = 0;
    virtual void setDisplayName(std::string value) = 0;
    /// The name its owner knows it by.
    virtual const std::string& stateName() const = 0;
    virtual void setStateName(std::string value) = 0;
    /// Its number for `CheckInState`.
    virtual std::uint8_t stateNo() const = 0;
    virtual void setStateNo(std::uint8_t value) = 0;
    virtual bool canBreak() const = 0;
    virtual void setCanBreak(bool value) = 0;
    /// The names from the root down, joined by "/"; fixed by `Initialize`.
    virtual const std::string& fullStateName() const = 0;
    virtual void setFullStateName(std::string value) = 0;
    /// Whether a machine's own `OnUpdate` runs.
    virtual bool enableSelfUpdate() const = 0;
    virtual void setEnableSelfUpdate(bool value) = 0;
    virtual SelfTransitionMode selfTransitionMode() const = 0;
    virtual void setSelfTransitionMode(SelfTransitionMode value) = 0;
    /// The top machine of the hierarchy.
    virtual Ref<IPmrFSMMachine> root() const = 0;
    virtual void setRoot(const Ref<IPmrFSMMachine>& value) = 0;
    /// The machine that holds it.
    virtual Ref<IPmrFSMMachine> owner() const = 0;
    virtual void setOwner(const Ref<IPmrFSMMachine>& value) = 0;
    virtual PmrRunningState runningState() const = 0;
    virtual void setRunningState(PmrRunningState value) = 0;
    /// What the states work on. It is held, so one that owns the machine must be a component.
    virtual const Ref<Object>& contextObject() const = 0;
    virtual void setContextObject(Ref<Object> value) = 0;

    /// Gives the state its place, once. With a root, it registers there.
    virtual void Initialize(std::string stateName, const Ref<IPmrFSMMachine>& root, const Ref<IPmrFSMMachine>& owner,
                            std::string displayName, Ref<Object> contextObject) = 0;
    /// The same for a state that has neither root nor owner.
    void Initialize(const std::string& stateName, Ref<Object> contextObject);

    virtual bool CanEnter() = 0;
    /// Both need a root. An error in a hook is logged, and the state counts as entered, or left, all the same.
    virtual void Enter() = 0;
    virtual void Leave() = 0;
    /// One tick; both are seconds of game time.
    virtual void Update(float time, float deltaTime) = 0;

    /// Adds an initialised child. Raises `DuplicateKeyError` when its name is taken.
    virtual void AddState(const Ref<IPmrFSMState>& state) = 0;
    /// Lists a state, at any depth, with its root.
    virtual void RegisterState(const Ref<IPmrFSMState>& state) = 0;
    virtual bool HasState(std::string_view name) const = 0;
    /// The child of that name, or empty.
    virtual Ref<IPmrFSMState> GetState(std::string_view name) const = 0;
    /// Makes a child current; the empty name only leaves the current one. False when the child refuses or, with a log
    /// line, does not exist. A machine without children answers true.
    virtual bool ChangeState(std::string_view name) = 0;
    /// Makes a path such as "World/Battle" active, leaving alone the part that is. Raises `InvalidOperationError` when
    /// a state on the way lacks the child named next.
    virtual bool ChangeStateFullPath(std::string_view path) = 0;
    /// Called after `Initialize` on a state that is built from a graph.
    virtual void OnCreateFromNode(const Ref<PmrFSMNode>& node) = 0;
    /// In the order they were added.
    virtual const std::vector<Ref<IPmrFSMState>>& children() const = 0;

    /// Passes the message down the active states until one handles it.
    virtual void SendMessage(const IFSMMessage& message) = 0;
    /// Shows the message to every active machine, but not to the plain state at the end.
    virtual void HandlerMessage(const IFSMMessage& message) = 0;
    /// Whether an active machine, from this one down, has that `stateNo`. Plain states do not count.
    virtual bool CheckInState(std::uint8_t stateNo) const = 0;
    /// Appends the active machines, from this one down.
    virtual void GetStateLink(std::vector<Ref<IPmrFSMState>>& link) = 0;
    virtual bool Stop(bool force) = 0;
};

/// A state that owns child states, of which at most one is current.
class IPmrFSMMachine : public virtual IPmrFSMState
{
public:
    /// Kept for the game: a machine never enters a child by itself.
    virtual const std::string& defaultStateName() const = 0;
    virtual void setDefaultStateName(std::string name) = 0;
    /// Empty when no child is current.
    virtual std::string currentStateName() const = 0;

    /// For editor tools: links the nodes of the graph that this root was built from to their live states.
    virtual void OpenGraphEditor(const Ref<PmrFSMStateGraph>& graph) = 0;

    using IPmrFSMState::ChangeState;
    /// `ChangeStateFullPath` for the segments from `depth` on. False when there are none, or no children.
    virtual bool ChangeState(std::span<const std::string> segments, int depth) = 0;

    /// A root's stack of entered states, the deepest on top. On an empty stack `Pop` logs an error and `Peek` raises
    /// `InvalidOperationError`.
    virtual void Push(const Ref<IPmrFSMState>& state) = 0;
    virtual void Pop() = 0;
    virtual Ref<IPmrFSMState> Peek() const = 0;
};

} // namespace Palomir
