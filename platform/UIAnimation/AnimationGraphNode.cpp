/*
 * Keeps the links of an animation graph as node ids in ports and passes play from node to node
 * along them. Connect writes both ends of a link; PerformOutputPort later asks the player for the
 * node behind each id and enters it, which sets that node's playing flag and raises its event.
 * Edits of a port's list move two counters, one per port and one shared by all ports, by which
 * caches of resolved nodes tell that they are stale.
 */
#include "UIAnimation/AnimationGraphNode.h"

#include "Base/Reflection/Reflect.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT_ENUM(AnimationPortCapacity, Single, Multiple);

PMR_REFLECT(AnimationGraphPort)
{
    PMR_FIELD(m_Name);
    PMR_FIELD(m_Id);
    PMR_FIELD(m_IsInput);
    PMR_FIELD(m_Capacity);
    // What reaches the list through the description, as a document read onto a live node, may rewrite it unseen by
    // the methods below, so each such reach counts as a change for the caches of resolved nodes.
    description.AddField("m_Connections", TypeOf<decltype(Self::m_Connections)>(), true, false,
                         [](void* self) -> void* {
                             auto* port = static_cast<Self*>(self);
                             // Counted when the address is handed out, as a later write through
                             // the pointer cannot be seen here. A mere read through the
                             // description therefore counts too.
                             port->CountChange();
                             return &port->m_Connections;
                         });
}

PMR_REFLECT(AnimationGraphNode)
{
    PMR_FIELD(m_Id);
}

AnimationGraphPort::AnimationGraphPort(std::string name, bool isInput, AnimationPortCapacity capacity)
    : m_Name(std::move(name)), m_IsInput(isInput), m_Capacity(capacity)
{
}

std::uint64_t AnimationGraphPort::s_EditCount = 0;

AnimationGraphPort& AnimationGraphPort::operator=(const AnimationGraphPort& other)
{
    m_Name = other.m_Name;
    m_Id = other.m_Id;
    m_IsInput = other.m_IsInput;
    m_Capacity = other.m_Capacity;
    m_Connections = other.m_Connections;
    m_Version = other.m_Version;
    // The version is copied, not bumped: assigning a port at version 3 over another at version 3
    // leaves version() as it was. The shared count is what shows such an assignment.
    ++s_EditCount;
    return *this;
}

bool AnimationGraphPort::CanConnectTo(const AnimationGraphPort& /*other*/) const
{
    return true;
}

bool AnimationGraphPort::AddConnection(std::string nodeId)
{
    if (std::ranges::find(m_Connections, nodeId) != m_Connections.end())
    {
        return false;
    }
    if (m_Capacity == AnimationPortCapacity::Single && !m_Connections.empty())
    {
        return false;
    }
    m_Connections.push_back(std::move(nodeId));
    CountChange();
    return true;
}

bool AnimationGraphPort::RemoveConnection(std::string_view nodeId)
{
    const auto found = std::ranges::find(m_Connections, nodeId);
    if (found == m_Connections.end())
    {
        return false;
    }
    m_Connections.erase(found);
    CountChange();
    return true;
}

void AnimationGraphPort::ClearConnections()
{
    m_Connections.clear();
    // Counts as a change even when the list was already empty.
    CountChange();
}

std::string AnimationGraphNode::title() const
{
    return GetType().name();
}

void AnimationGraphNode::ChangePlaying(bool playing)
{
    // The flag changes before the event is raised, so a handler that reads playing() sees the new
    // value, and one that sets the same value again raises nothing.
    m_Playing = playing;
    // Keeps the node alive if a handler drops the last other reference to it.
    const Ref self(this);
    onPlayingChanged(*this, playing);
}

void AnimationGraphNode::Initialize(const Ref<IAnimationGraphPlayer>& player)
{
    if (m_Initialized)
    {
        return;
    }
    // Set before the hook, so a nested call returns at once. A null player also uses up the one
    // initialisation, and OnInitialize is then not run.
    m_Initialized = true;
    m_Player = player;
    if (player)
    {
        OnInitialize(*player);
    }
}

void AnimationGraphNode::EnterNode(std::string_view /*portName*/)
{
    setPlaying(true);
}

void AnimationGraphNode::Reset()
{
    setPlaying(false);
}

void AnimationGraphNode::PerformOutputPort(const AnimationGraphPort* port)
{
    const Ref<IAnimationGraphPlayer> graphPlayer = player();
    if (port == nullptr || !graphPlayer)
    {
        return;
    }
    const std::vector<std::string>& connections = port->connections();
    // The size is read anew at each step because entering a node may change this list. The nodes
    // are entered one after another within this call, and an id the player cannot find is skipped.
    for (size_t index = 0; index < connections.size(); ++index)
    {
        Ref<AnimationGraphNode> node;
        if (graphPlayer->GetNodeByID(connections[index], node))
        {
            node->EnterNode(port->name());
        }
    }
}

bool AnimationGraphNode::Connect(AnimationGraphNode& from, AnimationGraphPort& output, AnimationGraphNode& to,
                                 AnimationGraphPort& input)
{
    if (output.isInput() || !input.isInput() || !output.CanConnectTo(input) || !input.CanConnectTo(output))
    {
        return false;
    }
    // Room is checked at both ends before either list changes, so a full input leaves the output
    // untouched.
    const bool outputIsFree = output.capacity() == AnimationPortCapacity::Multiple || output.connections().empty();
    const bool inputIsFree = input.capacity() == AnimationPortCapacity::Multiple || input.connections().empty();
    if (!outputIsFree || !inputIsFree)
    {
        return false;
    }
    if (!output.AddConnection(to.id()))
    {
        return false;
    }
    // The result is ignored because the input may list the node already: when two outputs of
    // `from` lead to this input, the second call adds to its output's list, while one entry at the
    // input stands for both links.
    input.AddConnection(from.id());
    return true;
}

} // namespace Engine
