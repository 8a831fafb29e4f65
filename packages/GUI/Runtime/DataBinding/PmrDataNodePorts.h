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
/// been initialised, and again only when the connection list changes. The map holds every node until the graph's
/// destructor, which never runs under a caller that holds the graph, so the plain pointers stay good over a walk
/// without a count of their own.
class PmrDataNodeOutputBase : public AnimationGraphPort
{
public:
    explicit PmrDataNodeOutputBase(std::string name) : AnimationGraphPort(std::move(name), false) {}
    PmrDataNodeOutputBase(const PmrDataNodeOutputBase& other) : AnimationGraphPort(other) {}
    PmrDataNodeOutputBase& operator=(const PmrDataNodeOutputBase& other);

    bool CanConnectTo(const AnimationGraphPort& other) const override;

    /// The connected nodes that the graph finds, in list order.
    std::span<AnimationGraphNode* const> ResolvedNodes(const PmrDataBindingGraphBehaviour& graph) const
    {
        return isResolved() ? std::span<AnimationGraphNode* const>(m_Resolved) : Resolve(graph);
    }
    /// Whether the resolved nodes still follow the connection list.
    bool isResolved() const { return m_IsResolved && m_ResolvedVersion == version(); }
    /// Enters each connected node that the graph finds, in list order, with the port's name.
    void Perform(const PmrDataBindingGraphBehaviour& graph) const;

protected:
    /// Called for each node found when the list is resolved again.
    virtual void OnResolved(AnimationGraphNode& node) const {}
    virtual void OnResolveStarted() const {}

private:
    std::span<AnimationGraphNode* const> Resolve(const PmrDataBindingGraphBehaviour& graph) const;

    mutable std::vector<AnimationGraphNode*> m_Resolved;
    mutable std::uint32_t m_ResolvedVersion = 0;
    mutable bool m_IsResolved = false;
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

    /// Matches `ResolvedNodes` of the same graph, entry for entry.
    std::span<IDataValueTargetNode<T>* const> ResolvedTargets() const { return m_Targets; }

    /// Enters each connected node that the graph finds, in list order, and hands it the value when it takes values of
    /// `T`; a node that does not is entered all the same.
    void Perform(const PmrDataBindingGraphBehaviour& graph, const T& value) const
    {
        std::span<AnimationGraphNode* const> nodes = ResolvedNodes(graph);
        for (size_t index = 0; index < nodes.size(); ++index)
        {
            nodes[index]->EnterNode(name());
            // A node that is called may edit the connections; the walk then goes on over the new list.
            if (!isResolved())
            {
                nodes = ResolvedNodes(graph);
            }
            if (index < m_Targets.size() && m_Targets[index] != nullptr)
            {
                m_Targets[index]->SetValue(value);
                if (!isResolved())
                {
                    nodes = ResolvedNodes(graph);
                }
            }
        }
    }

    PMR_REFLECT_TEMPLATE(PmrDataNodePortOutputOf, AnimationGraphPort) {}

protected:
    void OnResolveStarted() const override { m_Targets.clear(); }
    void OnResolved(AnimationGraphNode& node) const override
    {
        m_Targets.push_back(dynamic_cast<IDataValueTargetNode<T>*>(&node));
    }

private:
    mutable std::vector<IDataValueTargetNode<T>*> m_Targets;
};

} // namespace Palomir
