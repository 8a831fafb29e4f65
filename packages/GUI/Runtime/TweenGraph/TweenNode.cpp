/*
 * Turns a graph of connected nodes into tweens by walking it depth first. A parent makes its own
 * tween, BuildOutputs sends each connected child through BuildChild with that tween as parent, and
 * the results come back through a callback: the entry collects them in the graph's entryTweens and
 * a sequence appends them. Action nodes first resolve their target by name, then leave the tween
 * itself to VisitSelf. An empty Tween means that a node yielded nothing.
 */
#include "GUI/Runtime/TweenGraph/TweenNode.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Log/EngineLog.h"

#include <algorithm>

namespace Palomir::UITween
{

PMR_REFLECT_ENUM(TweenState, Inactive, Active, Play, Running, Complete);

PMR_REFLECT(TweenNode, GraphNode)
{
    PMR_FIELD(m_NodeTitleColor);
}

PMR_REFLECT(TweenFunctionNode, TweenNode)
{
}

PMR_REFLECT(TweenParentNode, TweenFunctionNode)
{
}

PMR_REFLECT(TweenCompositeNode, TweenParentNode)
{
}

PMR_REFLECT(EntryNode, TweenParentNode)
{
}

PMR_REFLECT(SequenceNode, TweenCompositeNode)
{
    PMR_FIELD(m_Loops);
}

PMR_REFLECT(TweenStandaloneActionNode, TweenFunctionNode)
{
    PMR_FIELD(sceneObjectName);
    PMR_FIELD(recyclable);
    // Only reported through supportSetToEndValue(); the SetToEndValue methods here do not test it.
    PMR_FIELD(m_SupportSetToEndValue);
}

PMR_REFLECT(TweenActionNode, TweenStandaloneActionNode)
{
}

PMR_REFLECT(TweenParameterNode, TweenNode)
{
}

namespace
{

/// The nodes whose build is under way, outermost first.
struct BuildPath
{
    std::vector<const GraphNode*> nodes;
};

} // namespace

Value TweenNode::GetValue(const NodePort&)
{
    return {};
}

Sequence TweenNode::Sequence_(const Ref<TweenGraphTarget>& target)
{
    const Sequence sequence = Tweens::NewSequence();
    if (target && target->transform)
    {
        sequence.SetTarget(target->transform);
    }
    return sequence;
}

void TweenNode::DebugTweenState_Impl(Tween tween, bool isChildTween)
{
    if (!isChildTween)
    {
        tween.SetId(name());
    }
}

Tween TweenNode::BuildChild(GraphNode& child, Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target)
{
    auto* node = dynamic_cast<TweenNode*>(&child);
    if (node == nullptr)
    {
        return {};
    }
    std::vector<const GraphNode*>& path = Immortal<BuildPath>().nodes;
    // Only nodes still being built count, so one shared by two branches is built once for each.
    // With A to B to A the path holds A and B when A turns up again, and that second A is skipped.
    if (std::ranges::find(path, &child) != path.end())
    {
        EngineLog::Error(Format("TweenGraph => '{0}' of '{1}' leads back to itself; the cycle is skipped", child.name(),
                                graph.graphName()));
        return {};
    }
    // Hold the node: a callback made during its build may remove it from its graph.
    const Ref<TweenNode> held(node);
    path.push_back(&child);
    try
    {
        const Tween result = node->Build(parentTween, graph, target);
        path.pop_back();
        return result;
    }
    catch (...)
    {
        // The entry must go even when the build throws; a stale one would make a later build
        // mistake this node for a cycle.
        path.pop_back();
        throw;
    }
}

void TweenNode::BuildOutputs(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target,
                             FunctionRef<void(Tween)> onResult)
{
    for (const NodePort* port : ports())
    {
        if (port->direction() != PortDirection::Output)
        {
            continue;
        }
        // Walked by index: a build may edit the graph.
        for (std::size_t i = 0; i < port->connectedNodes().size(); ++i)
        {
            // Connections are weak, so a child that no longer exists is skipped and gives no
            // result.
            if (const Ref<GraphNode> child = port->connectedNodes()[i].Lock())
            {
                onResult(BuildChild(*child, parentTween, graph, target));
            }
        }
    }
}

Tween TweenParentNode::Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target)
{
    const Tween own = VisitSelf(parentTween, graph, target);
    // The own tween has to exist first, since the children receive it as their parent.
    BuildOutputs(own, graph, target, [&](Tween child) { OnVisitChildren(child, graph, target); });
    return own;
}

Tween EntryNode::Build(Tween, TweenGraph& graph, const Ref<TweenGraphTarget>& target)
{
    // Every chain gives one entry, even one that yields nothing.
    BuildOutputs({}, graph, target, [&](Tween child) { graph.entryTweens.push_back(child); });
    return {};
}

Tween SequenceNode::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // Each build replaces the stored sequence, and OnVisitChildren appends to it, so this must run
    // before the children are built. A nested sequence node ignores its parent here and is
    // appended by it once complete.
    m_Sequence = Sequence_(target);
    if (m_Loops != 1)
    {
        m_Sequence.SetLoops(m_Loops);
    }
    return m_Sequence;
}

void SequenceNode::OnVisitChildren(Tween childTween, TweenGraph&, const Ref<TweenGraphTarget>&)
{
    // A child that could not resolve its target or was cut off as a cycle returns an empty tween;
    // skipping it lets the remaining children follow on directly.
    if (childTween != Tween())
    {
        m_Sequence.Append(childTween);
    }
}

bool TweenStandaloneActionNode::Resolve(TweenGraph& graph, const Ref<TweenGraphTarget>& target,
                                        Ref<TweenGraphTarget>& resolved) const
{
    // An empty name succeeds even when `target` is null, whereas a named target that is found but
    // null counts as a failure.
    if (sceneObjectName.empty())
    {
        resolved = target;
        return true;
    }
    return graph.context && graph.context->Get(sceneObjectName, resolved) && resolved;
}

Tween TweenStandaloneActionNode::Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target)
{
    Ref<TweenGraphTarget> resolved;
    if (!Resolve(graph, target, resolved))
    {
        return {};
    }
    const Tween tween = VisitSelf(parentTween, graph, resolved);
    if (tween != Tween())
    {
        tween.SetRecyclable(recyclable);
    }
    return tween;
}

void TweenStandaloneActionNode::SetToEndValue(const Ref<TweenGraphTarget>&)
{
}

void TweenStandaloneActionNode::SetToEndValue(TweenGraph& graph)
{
    if (!graph.context)
    {
        return;
    }
    if (sceneObjectName.empty())
    {
        // No build is running here to supply a target, so the context's first one stands in for
        // it.
        SetToEndValue(graph.context->First());
        return;
    }
    Ref<TweenGraphTarget> target;
    if (graph.context->Get(sceneObjectName, target))
    {
        SetToEndValue(target);
    }
}

// Parameter nodes receive this node's tween as their parent and the resolved target, not the one
// passed in. Their own results are dropped, because they act on the tween above them.
Tween TweenActionNode::Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target)
{
    Ref<TweenGraphTarget> resolved;
    if (!Resolve(graph, target, resolved))
    {
        return {};
    }
    const Tween tween = VisitSelf(parentTween, graph, resolved);
    // Parameter nodes work on this node's own tween; without one they have nothing to do.
    if (tween != Tween())
    {
        BuildOutputs(tween, graph, resolved, [](Tween) {});
    }
    return tween;
}

void TweenActionNode::SetToEndValue(const Ref<TweenGraphTarget>&)
{
    PmrDebug::TODO(std::string("未实现 SetToEndValue For Type ") + GetType().fullName());
}

} // namespace Palomir::UITween
