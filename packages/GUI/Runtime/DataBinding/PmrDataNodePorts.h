#pragma once

#include "Base/Reflection/Reflect.h"
#include "GUI/Runtime/DataBinding/PmrGraphBaseNode.h"

#include <span>
#include <vector>

namespace Palomir
{

/// The rule by which data ports take connections.
class NodePortTypeConstraintUtils
{
public:
    /// Seen from the output side: two ports that pass no values connect, and so do two that pass values of one type;
    /// a port that passes values never connects to one that passes none.
    static bool CanConnectToConstraint(const AnimationGraphPort& selfPort, const AnimationGraphPort& otherPort);

    /// Whether one of the interfaces that `type` implements is a generic one of exactly `T`, as `IDataValueTargetNode`
    /// of `T` is. For authoring tools.
    template <class T>
    static bool IsIEvalDataNode(const Type& type)
    {
        return TypeOf<IDataValueTargetNode<T>>().IsAssignableFrom(type) ||
               TypeOf<IDataValueSourceNode<T>>().IsAssignableFrom(type);
    }
};

class PmrDataNodePortInput : public AnimationGraphPort
{
    PMR_DESCRIBED;

public:
    explicit PmrDataNodePortInput(std::string name = {}) : AnimationGraphPort(std::move(name), true) {}
    bool CanConnectTo(const AnimationGraphPort& other) const override;
};

/// An output whose connected nodes are found through the graph's id map once, on the first use after the graph has
/// been initialised, and again only when the connection list changes. The map keeps listing a node that is destroyed,
/// whose destructor then runs at the end of the frame. So the resolved nodes are held weakly, a destroyed one keeps its
/// place in the list, and a walk raises the null-reference error where it reaches one, after entering the nodes before
/// it, as a walk that looked each id up would on entering it.
class PmrDataNodeOutputBase : public AnimationGraphPort
{
public:
    /// A connected node, its side that takes the port's values, or null when it takes none (or the port passes
    /// none), and the target's test for a value that needs neither an entry nor a call (its `QuietTest`, stored
    /// without its type), or null. One list for all, so that a walk reads one array. The target and the test are read
    /// only while the node lives.
    using ErasedQuietTest = void (*)();
    struct Resolved
    {
        /// Whether the node lives: one load, from the counts that stand in front of the node's own fields.
        bool lives() const { return static_cast<bool>(node); }

        Weak<AnimationGraphNode> node;
        void* target = nullptr;
        ErasedQuietTest quiet = nullptr;
    };

    explicit PmrDataNodeOutputBase(std::string name) : AnimationGraphPort(std::move(name), false) {}
    PmrDataNodeOutputBase(const PmrDataNodeOutputBase& other) : AnimationGraphPort(other) {}
    PmrDataNodeOutputBase& operator=(const PmrDataNodeOutputBase& other);

    bool CanConnectTo(const AnimationGraphPort& other) const override;

    /// The connected nodes that the graph finds, in list order, destroyed ones included.
    std::span<const Resolved> ResolvedNodes(const PmrDataBindingGraphBehaviour& graph) const
    {
        return isResolved() ? m_View : Resolve(graph);
    }
    /// Whether the resolved nodes still follow the connection list.
    bool isResolved() const { return m_IsResolved && m_ResolvedVersion == version(); }
    /// Counts the resolutions. A walk that began before the last one holds a list that may be gone, even when the
    /// list is current again, since a nested walk may have resolved it meanwhile.
    std::uint32_t resolutions() const { return m_Resolutions; }
    /// Enters each connected node that the graph finds, in list order, with the port's name.
    void Perform(const PmrDataBindingGraphBehaviour& graph) const;

protected:
    /// The node of the walk's entry at `index`, or null past the end of the list. Raises the null-reference error
    /// where the node is destroyed, before the walk or by a call out of it.
    [[gnu::always_inline]] static AnimationGraphNode* NodeToReach(std::span<const Resolved> nodes, size_t index)
    {
        if (index >= nodes.size())
        {
            return nullptr;
        }
        if (AnimationGraphNode* node = nodes[index].node.Get()) [[likely]]
        {
            return node;
        }
        RaiseDestroyed(nodes[index]);
    }

    /// After a call out of a walk: takes the current list when the connections changed or were resolved again.
    void FollowChanges(const PmrDataBindingGraphBehaviour& graph, std::span<const Resolved>& nodes,
                       std::uint32_t& resolution) const
    {
        if (!isResolved() || resolution != m_Resolutions)
        {
            nodes = ResolvedNodes(graph);
            resolution = m_Resolutions;
        }
    }

    /// The side of a connected node that takes the port's values, if any.
    virtual void* TargetOf(AnimationGraphNode& node) const { return nullptr; }
    /// The quiet test of a target that `TargetOf` found, if it offers one.
    virtual ErasedQuietTest QuietTestOf(void* /*target*/) const { return nullptr; }

private:
    std::span<const Resolved> Resolve(const PmrDataBindingGraphBehaviour& graph) const;
    /// Raises as entering the destroyed node through a reference to it does. Out of line: only a walk that reaches
    /// one takes it.
    [[noreturn, gnu::noinline]] static void RaiseDestroyed(const Resolved& entry);

    // What a walk reads, together and next to the version of the list. A port usually has one connection, which is
    // then kept in the port itself, so that a walk reaches the node without a further fetch; the list is read only for
    // more.
    mutable std::uint32_t m_ResolvedVersion = 0;
    mutable bool m_IsResolved = false;
    mutable std::span<const Resolved> m_View; ///< `m_Single` or `m_Resolved`; empty until resolved.
    mutable Resolved m_Single;
    mutable std::uint32_t m_Resolutions = 0;
    mutable std::vector<Resolved> m_Resolved;
};

class PmrDataNodePortOutput : public PmrDataNodeOutputBase
{
    PMR_DESCRIBED;

public:
    explicit PmrDataNodePortOutput(std::string name = {}) : PmrDataNodeOutputBase(std::move(name)) {}
};

template <class T>
class PmrDataNodePortInputOf : public PmrDataNodePortInput
{
public:
    explicit PmrDataNodePortInputOf(std::string name = {}) : PmrDataNodePortInput(std::move(name)) {}
    const Type* valueType() const override { return &TypeOf<T>(); }

    PMR_REFLECT_TEMPLATE(PmrDataNodePortInputOf, PmrDataNodePortInput) {}
};

/// A typed output also keeps, for each connected node, its side that takes values of `T`, or null when it takes none:
/// such a node is entered but gets no value.
template <class T>
class PmrDataNodePortOutputOf : public PmrDataNodeOutputBase
{
public:
    explicit PmrDataNodePortOutputOf(std::string name = {}) : PmrDataNodeOutputBase(std::move(name)) {}
    const Type* valueType() const override { return &TypeOf<T>(); }

    /// Enters each connected node that the graph finds, in list order, and hands it the value when it takes values of
    /// `T`; a node that does not is entered all the same. A walk may begin at a later node (`from`) when those before
    /// it were found quiet for this value (`QuietNodes`) and nothing has run since.
    [[gnu::always_inline]] void Perform(const PmrDataBindingGraphBehaviour& graph, const T& value,
                                        size_t from = 0) const
    {
        std::span<const Resolved> nodes = ResolvedNodes(graph);
        std::uint32_t resolution = resolutions();
        for (size_t index = from;; ++index)
        {
            AnimationGraphNode* node = NodeToReach(nodes, index);
            if (node == nullptr)
            {
                break;
            }
            node->EnterNode(name());
            // A node that is called may edit the connections; the walk then goes on over the new list. It may also
            // destroy a node, so the one that takes the value is reached as the entered one was.
            FollowChanges(graph, nodes, resolution);
            if (index < nodes.size() && nodes[index].target != nullptr && NodeToReach(nodes, index) != nullptr)
            {
                static_cast<IDataValueTargetNode<T>*>(nodes[index].target)->SetValue(value);
                FollowChanges(graph, nodes, resolution);
            }
        }
    }

    /// How many of the connected nodes, from the first, would neither change nor call anything when entered and handed
    /// this value, as their quiet tests say. Resolving calls nothing either, so a walk of as many calls nothing. A
    /// destroyed node is not quiet: the tests read only nodes that live, and the walk raises where it reaches it.
    [[gnu::always_inline]] size_t QuietNodes(const PmrDataBindingGraphBehaviour& graph, const T& value) const
    {
        const std::span<const Resolved> nodes = ResolvedNodes(graph);
        size_t index = 0;
        while (index < nodes.size() && nodes[index].quiet != nullptr && nodes[index].lives() &&
               reinterpret_cast<typename IDataValueTargetNode<T>::QuietTest>(nodes[index].quiet)(
                   *static_cast<const IDataValueTargetNode<T>*>(nodes[index].target), value))
        {
            ++index;
        }
        return index;
    }

    PMR_REFLECT_TEMPLATE(PmrDataNodePortOutputOf, AnimationGraphPort) {}

protected:
    void* TargetOf(AnimationGraphNode& node) const override { return dynamic_cast<IDataValueTargetNode<T>*>(&node); }
    ErasedQuietTest QuietTestOf(void* target) const override
    {
        return reinterpret_cast<ErasedQuietTest>(static_cast<IDataValueTargetNode<T>*>(target)->quietTest());
    }
};

} // namespace Palomir
