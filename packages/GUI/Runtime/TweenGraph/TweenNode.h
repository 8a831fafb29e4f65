#pragma once

#include "GUI/Runtime/TweenGraph/TweenGraph.h"

namespace Palomir::UITween
{

// Marker kinds of the ports of a tween graph; they carry nothing.
struct ChildrenPort
{
};
struct ParentPort
{
};
struct ParammeterPort
{
};
struct PortEmpty
{
};

/// For graph views only; nothing at run time uses it.
enum class TweenState : std::int32_t
{
    Inactive = 0,
    Active = 1,
    Play = 2,
    Running = 3,
    Complete = 4,
};

/// For graph views only; nothing at run time uses it.
class ITweenNodeRuntimeState : public virtual Object
{
public:
    virtual bool shouldGraphEditorRepaint() const = 0;
    virtual void setShouldGraphEditorRepaint(bool repaint) = 0;
    virtual Ref<SceneObject> sceneObject() const = 0;
    virtual Ref<NodeGraph> targetNodeGraph() const = 0;
    virtual Color GetNodeColor(const Ref<GraphNode>& node) = 0;
};

/// The base of every node of a tween graph.
class TweenNode : public GraphNode
{
    PMR_DESCRIBED;

public:
    Value GetValue(const NodePort& port) override;

    virtual Color nodeTitleColor() const { return m_NodeTitleColor; }
    virtual void setNodeTitleColor(Color color) { m_NodeTitleColor = color; }

    /// Makes the node's tween for a target, below a parent tween (none at the entry); none when it yields nothing.
    virtual Tween Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) = 0;

    /// A new sequence whose target is the target's transform; the underscore keeps it apart from the type.
    static Sequence Sequence_(const Ref<TweenGraphTarget>& target);

    // Debugging aids that nothing calls.
    void DebugTweenState(Sequence) {}
    void DebugTweenState(Tween) {}
    void DebugTweenState_Impl(Tween tween, bool isChildTween);

    /// Builds a node below this one. A node that is already being built further up the same path is part of a cycle:
    /// it is logged and skipped, and yields none.
    static Tween BuildChild(GraphNode& child, Tween parentTween, TweenGraph& graph,
                            const Ref<TweenGraphTarget>& target);

protected:
    /// Builds every node below one of this node's outputs, in connection order, and hands each result on.
    void BuildOutputs(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target,
                      FunctionRef<void(Tween)> onResult);

private:
    Color m_NodeTitleColor = Color::white;
};

class TweenFunctionNode : public TweenNode
{
    PMR_DESCRIBED;
};

/// A node with children: it makes its own tween, then builds its children below it.
class TweenParentNode : public TweenFunctionNode
{
    PMR_DESCRIBED;

public:
    Tween Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;

protected:
    virtual Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) = 0;
    virtual void OnVisitChildren(Tween childTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) = 0;

    OutputPort<ChildrenPort> childrenPort{this, "childrenPort"};
};

class TweenCompositeNode : public TweenParentNode
{
    PMR_DESCRIBED;

protected:
    InputPort<ParentPort> parentPort{this, "parentPort"};
};

/// Where a graph begins: every chain below it becomes one entry tween, in vertical order.
class EntryNode : public TweenParentNode
{
    PMR_DESCRIBED;

public:
    Tween Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;

protected:
    Tween VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>&) override { return {}; }
    void OnVisitChildren(Tween, TweenGraph&, const Ref<TweenGraphTarget>&) override {}
};

/// Plays its children one after the other, as often as `m_Loops` says.
class SequenceNode : public TweenCompositeNode
{
    PMR_DESCRIBED;

public:
    /// The sequence of the last build.
    Sequence sequence() const { return m_Sequence; }

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
    void OnVisitChildren(Tween childTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;

private:
    int m_Loops = 1;
    Sequence m_Sequence;
};

/// An action on a named target (the build's target when the name is empty) that takes no parameter nodes.
class TweenStandaloneActionNode : public TweenFunctionNode
{
    PMR_DESCRIBED;

public:
    Tween Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;

    /// Writes the end state onto the target at once. This base writes nothing.
    virtual void SetToEndValue(const Ref<TweenGraphTarget>& target);
    /// The same on the graph context's target of this node; a missing name skips the node.
    virtual void SetToEndValue(TweenGraph& graph);

    bool supportSetToEndValue() const { return m_SupportSetToEndValue; }

    std::string sceneObjectName;
    bool recyclable = true;

protected:
    virtual Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) = 0;

    /// The target named by `sceneObjectName`, or `target` when it is empty; false when the context lacks the name.
    bool Resolve(TweenGraph& graph, const Ref<TweenGraphTarget>& target, Ref<TweenGraphTarget>& resolved) const;

    InputPort<ParentPort> parentPort{this, "parentPort"};

private:
    bool m_SupportSetToEndValue = true;
};

/// An action whose tween the parameter nodes below it adjust.
class TweenActionNode : public TweenStandaloneActionNode
{
    PMR_DESCRIBED;

public:
    /// Unlike the standalone base, it does not apply `recyclable`.
    Tween Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
    /// Writes nothing, and says that the node has no end-value writer of its own.
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

protected:
    OutputPort<ParammeterPort> parammeterPort{this, "parammeterPort"};
};

/// The base of the nodes that set options of the tween of the action node above them.
class TweenParameterNode : public TweenNode
{
    PMR_DESCRIBED;

protected:
    InputPort<ParammeterPort> parammeterParentPort{this, "parammeterParentPort"};
};

} // namespace Palomir::UITween
