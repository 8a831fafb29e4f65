#pragma once

#include "Base/Callbacks/Event.h"
#include "Base/Reflection/Described.h"
#include "Base/Reflection/Type.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scenes/SceneObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class AnimationGraphNode;
class AnimationGroupNode;

/// How many connections a port takes.
enum class AnimationPortCapacity : std::int32_t
{
    Single = 0,
    Multiple = 1,
};

/// One end of the connections of an animation-graph node: an authored record that is a member of its node. It lists
/// the ids of the nodes at the other ends in the order they were connected; the player resolves them.
class AnimationGraphPort
{
    PMR_DESCRIBED;

public:
    AnimationGraphPort() = default;
    AnimationGraphPort(std::string name, bool isInput,
                       AnimationPortCapacity capacity = AnimationPortCapacity::Multiple);
    virtual ~AnimationGraphPort() = default;
    AnimationGraphPort(const AnimationGraphPort&) = default;
    /// Takes the other port's list and version, and counts an edit of ports.
    AnimationGraphPort& operator=(const AnimationGraphPort& other);

    const std::string& name() const { return m_Name; }
    /// Unique within the node; the name unless authored otherwise.
    const std::string& id() const { return m_Id.empty() ? m_Name : m_Id; }
    bool isInput() const { return m_IsInput; }
    AnimationPortCapacity capacity() const { return m_Capacity; }
    const std::vector<std::string>& connections() const { return m_Connections; }

    /// The type of the values that pass, or null for a port that passes none.
    virtual const Type* valueType() const { return nullptr; }
    /// Whether this port takes a connection to `other`. A plain port takes any.
    virtual bool CanConnectTo(const AnimationGraphPort& other) const;

    /// Appends a node id, unless it is listed already or a single port is taken; answers whether it was added.
    bool AddConnection(std::string nodeId);
    /// Answers whether the id was listed.
    bool RemoveConnection(std::string_view nodeId);
    void ClearConnections();

    /// Bumped by every change of the list, so that a cache of the resolved nodes knows when it is stale.
    std::uint32_t version() const { return m_Version; }
    /// Bumped by every change of any port's list, also by an assignment of a port: a cache of what many ports resolve
    /// to is current while this stays the same, without a look at each port.
    static std::uint64_t editCount() { return s_EditCount; }

private:
    void CountChange()
    {
        ++m_Version;
        ++s_EditCount;
    }

    static std::uint64_t s_EditCount;

    std::string m_Name;
    std::string m_Id;
    bool m_IsInput = false;
    AnimationPortCapacity m_Capacity = AnimationPortCapacity::Multiple;
    std::vector<std::string> m_Connections;
    std::uint32_t m_Version = 0;
};

/// What plays a graph of animation nodes: it owns the nodes, finds them by id and raises the events they wait for.
/// Usually a component, which also implements the scene-object side.
class IAnimationGraphPlayer : public virtual Object
{
public:
    virtual const std::string& playerName() const = 0;
    virtual Ref<SceneObject> playerSceneObject() const = 0;
    virtual bool isPlayerActiveAndEnabled() const = 0;

    /// The authored nodes, in order.
    virtual const std::vector<Ref<AnimationGraphNode>>& GetNodes() = 0;
    /// False, with `node` empty, when no node of the graph has that id.
    virtual bool GetNodeByID(std::string_view id, Ref<AnimationGraphNode>& node) const = 0;
    virtual bool TryAddNode(const Ref<AnimationGraphNode>& node) = 0;
    virtual bool TryRemoveNode(const Ref<AnimationGraphNode>& node) = 0;
    virtual const std::string& CurrentSelectedID() const = 0;
    virtual void SetCurrentSelectedID(std::string id) = 0;

    virtual RoutineHandle StartPlayerRoutine(Routine routine) = 0;
    virtual void StopPlayerRoutine(const RoutineHandle& routine) = 0;

    /// Raised with the name of each play; animation groups of that name start.
    virtual Event<std::string_view>& playEvent() = 0;
    /// Starts the groups of that event name.
    virtual void Play(std::string_view eventName) = 0;
    /// Told by a group when its animation has finished.
    virtual void OnCompleteAnimationGroup(AnimationGroupNode& group) = 0;
};

/// A node of an animation graph, owned by its player's node list. It has a text id that is unique in its graph, a
/// priority (players initialise higher ones first) and a playing flag; it is initialised once with its player.
class AnimationGraphNode : public virtual Object
{
    PMR_DESCRIBED;

public:
    const std::string& id() const { return m_Id; }
    void setId(std::string id) { m_Id = std::move(id); }

    /// The title shown in graph views; the type's short name unless a node says otherwise.
    virtual std::string title() const;
    /// 0 unless a node type says otherwise.
    virtual int priority() const { return 0; }
    /// The style class of graph views.
    virtual std::string styleClass() const { return {}; }

    bool playing() const { return m_Playing; }
    /// Raises `onPlayingChanged` only when the flag changes. Nodes are entered on every value they are sent, with the
    /// flag already set, so that case stays a test in the caller.
    void setPlaying(bool playing)
    {
        if (m_Playing != playing)
        {
            ChangePlaying(playing);
        }
    }
    Event<AnimationGraphNode&, bool> onPlayingChanged;

    /// Keeps the player and calls `OnInitialize` the first time; later calls do nothing.
    void Initialize(const Ref<IAnimationGraphPlayer>& player);
    bool initialized() const { return m_Initialized; }
    Ref<IAnimationGraphPlayer> player() const { return m_Player.Lock(); }

    /// Run by the player once every node is initialised.
    virtual void OnInitializeCompleted() {}
    /// Entered through one of its inputs, by name; sets the playing flag.
    virtual void EnterNode(std::string_view portName);
    /// Back to the state before any play; clears the playing flag.
    virtual void Reset();
    /// The port that `PerformOutputPort` follows by default, if any.
    virtual const AnimationGraphPort* GetMainOutput() const { return nullptr; }

    /// Enters, in list order, every connected node that the player finds by id, with the port's name.
    void PerformOutputPort(const AnimationGraphPort* port);

    /// Connects an output of this node to an input of another, when both ports take the connection. Each port lists the
    /// id of the node at its other end.
    static bool Connect(AnimationGraphNode& from, AnimationGraphPort& output, AnimationGraphNode& to,
                        AnimationGraphPort& input);

protected:
    /// Called by the first `Initialize`.
    virtual void OnInitialize(IAnimationGraphPlayer& player) {}

private:
    /// Kept out of line, so that the test above stays small enough to be inlined where nodes are entered.
    [[gnu::noinline]] void ChangePlaying(bool playing);

    std::string m_Id;
    Weak<IAnimationGraphPlayer> m_Player;
    // Last, next to the fields of the node types, which are read with it when a node is entered.
    bool m_Playing = false;
    bool m_Initialized = false;
};

} // namespace Engine
