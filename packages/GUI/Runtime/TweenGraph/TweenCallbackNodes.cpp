/*
 * Builds the graph nodes that add callbacks, pauses, tween settings and nested graphs to a tween.
 * A callback node's Build goes through one shared routine, which finds the event receivers on the
 * target's transform and hands one of them to the node's CreateCallback. From there a node appends
 * to the parent sequence, starts a delayed sequence of its own, or sets a callback on the parent
 * tween. Callbacks run long after the build, so they hold weak references to scene objects and
 * copies of the node's settings. An empty Tween as the result means that there is no separate
 * tween to hand back.
 */
#include "GUI/Runtime/TweenGraph/TweenCallbackNodes.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Reflection/PmrReflectionUtility.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir::UITween
{

// The scene object set through setFunctionTargetSceneObject is not listed, because Build_Impl
// assigns it during a build. Derived blocks list just their own fields; these two come with the
// base.
PMR_REFLECT(TweenCallBackNode, TweenNode, ITweenCallBackNode)
{
    PMR_FIELD(functionName);
    PMR_FIELD(m_CallTarget);
}

// Repeats the fields of TweenCallBackNode, since the two bases share an interface but no data. A
// field added to one has to be added to the other by hand.
PMR_REFLECT(TweenParameterCallbackNode, TweenParameterNode, ITweenCallBackNode)
{
    PMR_FIELD(functionName);
    PMR_FIELD(m_CallTarget);
}

PMR_REFLECT(AppendCallbackNode, TweenCallBackNode)
{
    PMR_FIELD(delay);
}

PMR_REFLECT(DelayedCallNode, TweenCallBackNode)
{
    PMR_FIELD(delay);
    PMR_FIELD(ignoreTimeScale);
}

PMR_REFLECT(PlayAnimatorNode, TweenCallBackNode)
{
    PMR_FIELD(delay);
    PMR_FIELD(ignoreTimeScale);
    PMR_FIELD(stateName);
    PMR_FIELD(layer);
}

PMR_REFLECT(TweenReflectionInvokeMethodNode, TweenCallBackNode)
{
    PMR_FIELD(delay);
    PMR_FIELD(staticMethod);
    PMR_FIELD(typeName);
    PMR_FIELD(methodName);
    PMR_FIELD(parameterList);
}

// Adds no field, but the block still ties the type to its base, which brings functionName and
// m_CallTarget.
PMR_REFLECT(OnCompleteNode, TweenParameterCallbackNode)
{
}

PMR_REFLECT(OnStepCompleteNode, TweenParameterCallbackNode)
{
}

PMR_REFLECT(SetDelayNode, TweenParameterNode)
{
    PMR_FIELD(delay);
}

PMR_REFLECT(SetEaseNode, TweenParameterNode)
{
    PMR_FIELD(ease);
}

PMR_REFLECT(SetLoopNode, TweenParameterNode)
{
    PMR_FIELD(loops);
    PMR_FIELD(loopType);
}

PMR_REFLECT(SetSpeedBasedNode, TweenParameterNode)
{
    PMR_FIELD(isSpeedBased);
}

PMR_REFLECT(AppendIntervalNode, TweenNode)
{
    PMR_FIELD(interval);
}

PMR_REFLECT(TweenChildGraphNode, TweenNode)
{
    PMR_FIELD(childGraph);
}

namespace
{

// The type tells a handler which moment it is called for. DelayedCallNode passes this one too,
// although it runs outside the parent sequence, so a handler can't tell the two apart by type.
// Named-event groups receive no type, only the function name.
constexpr std::string_view k_SequenceCallback = "SequenceCallback";
constexpr std::string_view k_OnComplete = "OnComplete";
constexpr std::string_view k_OnStepComplete = "OnStepComplete";

/// A call of the handler with one event type and the node's function name.
Action<> CallHandler(const Ref<ITweenGraphEventHandler>& handler, std::string_view type, std::string name)
{
    // The type is captured as a view, which holds because callers pass the constants above, and
    // those live as long as the program. The name is moved in as an owned string. A handler that
    // is gone by the time of the call is passed over silently.
    return [weak = Weak<ITweenGraphEventHandler>(handler), type, name = std::move(name)] {
        if (const Ref<ITweenGraphEventHandler> held = weak.Lock())
        {
            held->InvokeTweenGraphEvent(type, name);
        }
    };
}

/// A call of every named event of the group with the node's function name.
Action<> CallGroup(const Ref<IPmrNamedEngineEventGroup>& group, std::string name)
{
    return [weak = Weak<IPmrNamedEngineEventGroup>(group), name = std::move(name)] {
        if (const Ref<IPmrNamedEngineEventGroup> held = weak.Lock())
        {
            held->InvokeNamedEngineEvent(name);
        }
    };
}

/// Keeps a node below sequence nodes only: a connection to anything else drops every connection of its input.
void KeepBelowSequences(GraphNode& node, GraphNode& other, const NodePort& input)
{
    // The cast also accepts classes derived from SequenceNode. The nodes that use this append to
    // their parent without first checking that it is a sequence, so this rule is what they rely
    // on.
    if (dynamic_cast<SequenceNode*>(&other) == nullptr)
    {
        node.ClearConnections(input);
    }
}

} // namespace

Tween TweenNodeUtils::BindTweenCallback(TweenNode&, Tween parentTween, TweenGraph&, const Ref<TweenGraphTarget>& target,
                                        float delay, Action<> callback)
{
    // A tween that is not a sequence converts to the empty Sequence, so this one comparison covers
    // both a missing parent and a parent of another kind.
    if (const Sequence parent(parentTween); parent != Sequence())
    {
        if (IsPositive(delay))
        {
            parent.AppendInterval(delay);
        }
        parent.AppendCallback(std::move(callback));
        return {};
    }
    const Sequence own = TweenNode::Sequence_(target);
    if (IsPositive(delay))
    {
        own.AppendInterval(delay);
    }
    own.OnStepComplete(std::move(callback));
    return own;
}

Sequence TweenNodeUtils::DelayedCall(TweenNode&, float delay, Action<> callback, bool ignoreTimeScale)
{
    const Sequence sequence = Tweens::NewSequence();
    if (IsPositive(delay))
    {
        sequence.AppendInterval(delay);
    }
    sequence.OnStepComplete(std::move(callback));
    // The setting covers the whole sequence, the interval included. At a time scale of 0.5, a
    // delay of 1 takes two real seconds when ignoreTimeScale is false and one when it is true.
    sequence.SetUpdate(UpdateType::Normal, ignoreTimeScale);
    sequence.SetAutoKill(true);
    return sequence;
}

Tween TweenCallBackNodeUtils::Build_Impl(ITweenCallBackNode& node, Tween parentTween, TweenGraph&,
                                         const Ref<TweenGraphTarget>& target)
{
    if (!target || !target->transform)
    {
        return {};
    }
    // The group is needed even when the node calls the handler, because the function target
    // recorded below is taken from it. A target with a handler but no group yields nothing.
    const auto group = target->transform->GetComponent<IPmrNamedEngineEventGroup>();
    if (!group)
    {
        return {};
    }
    // Set before CreateCallback, so the node already knows its function target while it creates
    // the callback. It stays set even if the handler lookup below finds nothing.
    node.setFunctionTargetSceneObject(group->sceneObject());
    if (node.callTarget())
    {
        const auto handler = target->transform->GetComponent<ITweenGraphEventHandler>();
        return handler ? node.CreateCallback(parentTween, handler) : Tween();
    }
    return node.CreateCallback(parentTween, group);
}

Tween TweenCallBackNode::Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target)
{
    return TweenCallBackNodeUtils::Build_Impl(*this, parentTween, graph, target);
}

Tween TweenParameterCallbackNode::Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target)
{
    return TweenCallBackNodeUtils::Build_Impl(*this, parentTween, graph, target);
}

namespace
{

// Expects parentTween to be a sequence. The interval must go in first, as both calls add at the
// end: on a sequence 2 seconds long, a delay of 0.5 puts the callback at 2.5 seconds. The result
// is empty because the step now belongs to the parent.
Tween AppendToSequence(Tween parentTween, float delay, Action<> callback)
{
    const Sequence parent(parentTween);
    if (TweenNodeUtils::IsPositive(delay))
    {
        parent.AppendInterval(delay);
    }
    parent.AppendCallback(std::move(callback));
    return {};
}

} // namespace

Tween AppendCallbackNode::CreateCallback(Tween parentTween, const Ref<ITweenGraphEventHandler>& handler)
{
    return AppendToSequence(parentTween, delay, [weak = Weak<ITweenGraphEventHandler>(handler), name = functionName] {
        const Ref<ITweenGraphEventHandler> held = weak.Lock();
        // A handler can outlive its scene object, so both are checked. Unlike CallHandler, this
        // logs an error when the receiver is gone.
        if (!held || !held->sceneObject())
        {
            EngineLog::Error("AppendCallbackNode => handler.gameObject is null");
            return;
        }
        held->InvokeTweenGraphEvent(k_SequenceCallback, name);
    });
}

Tween AppendCallbackNode::CreateCallback(Tween parentTween, const Ref<IPmrNamedEngineEventGroup>& group)
{
    return AppendToSequence(parentTween, delay, [weak = Weak<IPmrNamedEngineEventGroup>(group), name = functionName] {
        const Ref<IPmrNamedEngineEventGroup> held = weak.Lock();
        if (!held || !held->sceneObject())
        {
            EngineLog::Error("AppendCallbackNode => group.gameObject is null");
            return;
        }
        held->InvokeNamedEngineEvent(name);
    });
}

void AppendCallbackNode::OnCreateConnection(NodePort&, GraphNode& other)
{
    KeepBelowSequences(*this, other, parentPort);
}

Tween DelayedCallNode::CreateCallback(Tween, const Ref<ITweenGraphEventHandler>& handler)
{
    // The parent tween is ignored: the delay counts within the new sequence, not from a place in
    // the parent.
    return TweenNodeUtils::DelayedCall(*this, delay, CallHandler(handler, k_SequenceCallback, functionName),
                                       ignoreTimeScale);
}

Tween DelayedCallNode::CreateCallback(Tween, const Ref<IPmrNamedEngineEventGroup>& group)
{
    return TweenNodeUtils::DelayedCall(*this, delay, CallGroup(group, functionName), ignoreTimeScale);
}

Tween PlayAnimatorNode::PlayOn(const Ref<SceneObject>& sceneObject)
{
    return TweenNodeUtils::DelayedCall(
        *this, delay,
        [weak = Weak<SceneObject>(sceneObject), state = stateName, layerIndex = layer] {
            const Ref<SceneObject> held = weak.Lock();
            // The animator is looked up when the delay has passed, not at build time, so one that
            // was added or activated meanwhile is found. With no object or no active animator,
            // nothing is played and nothing is logged.
            const Ref<Animator> animator = held ? held->GetComponentInChildren<Animator>(false) : nullptr;
            if (animator)
            {
                animator->Play(state, layerIndex);
            }
        },
        ignoreTimeScale);
}

Tween PlayAnimatorNode::CreateCallback(Tween, const Ref<ITweenGraphEventHandler>& handler)
{
    return PlayOn(handler->sceneObject());
}

Tween PlayAnimatorNode::CreateCallback(Tween, const Ref<IPmrNamedEngineEventGroup>& group)
{
    return PlayOn(group->sceneObject());
}

Tween TweenReflectionInvokeMethodNode::Schedule(Tween parentTween, const Ref<SceneObject>& sceneObject)
{
    if (staticMethod)
    {
        // A static call needs no scene object, so it captures none and still runs after the target
        // is gone. The type is resolved from its name when the callback runs.
        return AppendToSequence(parentTween, delay, [type = typeName, method = methodName, list = parameterList] {
            Reflection::PmrReflectionUtility::InvokeMethod(Reflection::PmrReflectionUtility::GetType(type), method,
                                                           list);
        });
    }
    return AppendToSequence(
        parentTween, delay,
        [weak = Weak<SceneObject>(sceneObject), type = typeName, method = methodName, list = parameterList] {
            const Ref<SceneObject> held = weak.Lock();
            if (!held)
            {
                EngineLog::Error("TweenReflectionInvokeMethodNode => targetGameObject is null");
                return;
            }
            // An empty type name ends the call quietly, as does an unknown type or a missing
            // component below. Only a lost scene object is logged.
            if (type.empty())
            {
                return;
            }
            const Type* componentType = Type::Find(type);
            const Ref<Component> component = componentType != nullptr ? held->GetComponent(*componentType) : nullptr;
            if (component)
            {
                Reflection::PmrReflectionUtility::InvokeMethod(component, method, list);
            }
        });
}

Tween TweenReflectionInvokeMethodNode::CreateCallback(Tween parentTween, const Ref<ITweenGraphEventHandler>& handler)
{
    // Schedule doesn't read the object for a static method, so null is passed in that case.
    return Schedule(parentTween, staticMethod ? nullptr : handler->sceneObject());
}

Tween TweenReflectionInvokeMethodNode::CreateCallback(Tween parentTween, const Ref<IPmrNamedEngineEventGroup>& group)
{
    return Schedule(parentTween, staticMethod ? nullptr : group->sceneObject());
}

void TweenReflectionInvokeMethodNode::OnCreateConnection(NodePort&, GraphNode& other)
{
    KeepBelowSequences(*this, other, parentPort);
}

Tween OnCompleteNode::CreateCallback(Tween parentTween, const Ref<ITweenGraphEventHandler>& handler)
{
    // Tween acts as a handle: setting the callback through this by-value copy reaches the parent's
    // tween, so nothing needs to be returned.
    parentTween.OnComplete(CallHandler(handler, k_OnComplete, functionName));
    return {};
}

Tween OnCompleteNode::CreateCallback(Tween parentTween, const Ref<IPmrNamedEngineEventGroup>& group)
{
    parentTween.OnComplete(CallGroup(group, functionName));
    return {};
}

Tween OnStepCompleteNode::CreateCallback(Tween parentTween, const Ref<ITweenGraphEventHandler>& handler)
{
    parentTween.OnStepComplete(CallHandler(handler, k_OnStepComplete, functionName));
    return {};
}

Tween OnStepCompleteNode::CreateCallback(Tween parentTween, const Ref<IPmrNamedEngineEventGroup>& group)
{
    parentTween.OnStepComplete(CallGroup(group, functionName));
    return {};
}

Tween SetDelayNode::Build(Tween parentTween, TweenGraph&, const Ref<TweenGraphTarget>&)
{
    return parentTween.SetDelay(delay);
}

Tween SetEaseNode::Build(Tween parentTween, TweenGraph&, const Ref<TweenGraphTarget>&)
{
    return parentTween.SetEase(ease);
}

Tween SetLoopNode::Build(Tween parentTween, TweenGraph&, const Ref<TweenGraphTarget>&)
{
    // With the defaults, one loop of type Yoyo, nothing repeats; the loop type matters from two
    // loops on.
    return parentTween.SetLoops(loops, loopType);
}

Tween SetSpeedBasedNode::Build(Tween parentTween, TweenGraph&, const Ref<TweenGraphTarget>&)
{
    return parentTween.SetSpeedBased(isSpeedBased);
}

Tween AppendIntervalNode::Build(Tween parentTween, TweenGraph&, const Ref<TweenGraphTarget>&)
{
    // The interval is passed on as it is, without the IsPositive check that the callback nodes
    // apply to their delay.
    Sequence(parentTween).AppendInterval(interval);
    return {};
}

void AppendIntervalNode::OnCreateConnection(NodePort&, GraphNode& other)
{
    KeepBelowSequences(*this, other, parentPort);
}

Tween TweenChildGraphNode::Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target)
{
    // Held over the build: its build may run code that lets go of it.
    const Ref<TweenGraph> child = childGraph.Lock();
    if (!child)
    {
        return {};
    }
    // Stops graphs that contain each other from recursing without end. If A holds B and B holds A,
    // building A reaches B, whose node finds A still being built and skips it.
    if (child->isBuilding())
    {
        EngineLog::Error(
            Format("TweenChildGraphNode => the graph '{0}' is already being built; it is skipped", child->graphName()));
        return {};
    }
    // The child builds with the outer graph's context and player. Each begun build must be closed,
    // by EndBuildTween on success or by AbandonBuildTween when BuildTween throws.
    child->BeginBuildTween(graph.context, graph.player);
    try
    {
        child->BuildTween(target);
    }
    catch (...)
    {
        // A child left marked as being built would be skipped by the check above on every later
        // build. The exception still travels on to the outer build.
        child->AbandonBuildTween();
        throw;
    }
    if (const Sequence parent(parentTween); parent != Sequence())
    {
        child->EndBuildTween(parent);
    }
    else
    {
        child->EndBuildTween();
    }
    // EndBuildTween has already placed the child's tweens, so there is none left to pass up.
    return {};
}

} // namespace Palomir::UITween
