#pragma once

#include "Core/Runtime/SceneObjects/PmrNamedEngineEvent.h"
#include "Core/Runtime/UI/ITweenGraphEventHandler.h"
#include "GUI/Runtime/TweenGraph/TweenNode.h"

namespace Palomir::UITween
{

/// The timing operations that callback and instant-set nodes share.
class TweenNodeUtils
{
public:
    /// Below a sequence: an interval of `delay` seconds (when positive), then the callback as a step; yields none.
    /// Elsewhere: a sequence of its own on the target's transform, with that interval, whose step completion is the
    /// callback; yields that sequence.
    static Tween BindTweenCallback(TweenNode& node, Tween parentTween, TweenGraph& graph,
                                   const Ref<TweenGraphTarget>& target, float delay, Action<> callback);
    /// A sequence without target that calls back after `delay` seconds, of game time or of real time.
    static Sequence DelayedCall(TweenNode& node, float delay, Action<> callback, bool ignoreTimeScale);

    /// Whether a delay counts: anything above zero does.
    static bool IsPositive(float delay) { return delay > std::numeric_limits<float>::denorm_min(); }
};

/// What a callback node offers, whatever its base.
class ITweenCallBackNode : public virtual Object
{
public:
    virtual Color nodeTitleColor() const = 0;
    virtual void setNodeTitleColor(Color color) = 0;
    virtual Ref<SceneObject> functionTargetSceneObject() const = 0;
    virtual void setFunctionTargetSceneObject(Ref<SceneObject> sceneObject) = 0;
    /// False: the named-event group; true: the graph event handler.
    virtual bool callTarget() const = 0;
    virtual Tween CreateCallback(Tween parentTween, const Ref<ITweenGraphEventHandler>& handler) = 0;
    virtual Tween CreateCallback(Tween parentTween, const Ref<IPmrNamedEngineEventGroup>& group) = 0;
};

/// The build of both callback bases: it needs a named-event group on the target's transform itself, and a handler
/// there too when the node calls the handler; without them it yields nothing.
class TweenCallBackNodeUtils
{
public:
    static Tween Build_Impl(ITweenCallBackNode& node, Tween parentTween, TweenGraph& graph,
                            const Ref<TweenGraphTarget>& target);
};

/// A callback node that hangs below the entry or a sequence.
class TweenCallBackNode : public TweenNode, public ITweenCallBackNode
{
    PMR_DESCRIBED;

public:
    Tween Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
    Color nodeTitleColor() const override { return TweenNode::nodeTitleColor(); }
    void setNodeTitleColor(Color color) override { TweenNode::setNodeTitleColor(color); }
    Ref<SceneObject> functionTargetSceneObject() const override { return m_FunctionTargetSceneObject.Lock(); }
    void setFunctionTargetSceneObject(Ref<SceneObject> sceneObject) override
    {
        m_FunctionTargetSceneObject = sceneObject;
    }
    bool callTarget() const override { return m_CallTarget; }

    std::string functionName;

protected:
    InputPort<ParentPort> parentPort{this, "parentPort"};

private:
    bool m_CallTarget = false;
    Weak<SceneObject> m_FunctionTargetSceneObject;
};

/// A callback node that hangs below an action node's parameter port and works on that node's tween.
class TweenParameterCallbackNode : public TweenParameterNode, public ITweenCallBackNode
{
    PMR_DESCRIBED;

public:
    Tween Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
    Color nodeTitleColor() const override { return TweenNode::nodeTitleColor(); }
    void setNodeTitleColor(Color color) override { TweenNode::setNodeTitleColor(color); }
    Ref<SceneObject> functionTargetSceneObject() const override { return m_FunctionTargetSceneObject.Lock(); }
    void setFunctionTargetSceneObject(Ref<SceneObject> sceneObject) override
    {
        m_FunctionTargetSceneObject = sceneObject;
    }
    bool callTarget() const override { return m_CallTarget; }

    std::string functionName;

private:
    bool m_CallTarget = false;
    Weak<SceneObject> m_FunctionTargetSceneObject;
};

/// Calls back at its place in the parent sequence, after `delay` seconds. It only hangs below a sequence node.
class AppendCallbackNode : public TweenCallBackNode
{
    PMR_DESCRIBED;

public:
    Tween CreateCallback(Tween parentTween, const Ref<ITweenGraphEventHandler>& handler) override;
    Tween CreateCallback(Tween parentTween, const Ref<IPmrNamedEngineEventGroup>& group) override;
    void OnCreateConnection(NodePort& port, GraphNode& other) override;

    float delay = 0.0f;
};

/// A self-contained delayed call, real time by default.
class DelayedCallNode : public TweenCallBackNode
{
    PMR_DESCRIBED;

public:
    Tween CreateCallback(Tween parentTween, const Ref<ITweenGraphEventHandler>& handler) override;
    Tween CreateCallback(Tween parentTween, const Ref<IPmrNamedEngineEventGroup>& group) override;

    float delay = 1.0f;
    bool ignoreTimeScale = true;
};

/// Plays an animator state after a delay, on the first active animator of the handler's or group's object.
class PlayAnimatorNode : public TweenCallBackNode
{
    PMR_DESCRIBED;

public:
    Tween CreateCallback(Tween parentTween, const Ref<ITweenGraphEventHandler>& handler) override;
    Tween CreateCallback(Tween parentTween, const Ref<IPmrNamedEngineEventGroup>& group) override;

    float delay = 1.0f;
    bool ignoreTimeScale = true;
    std::string stateName;
    int layer = 0;

private:
    Tween PlayOn(const Ref<SceneObject>& sceneObject);
};

/// Invokes a method found by name at its place in the parent sequence. It only hangs below a sequence node.
class TweenReflectionInvokeMethodNode : public TweenCallBackNode
{
    PMR_DESCRIBED;

public:
    Tween CreateCallback(Tween parentTween, const Ref<ITweenGraphEventHandler>& handler) override;
    Tween CreateCallback(Tween parentTween, const Ref<IPmrNamedEngineEventGroup>& group) override;
    void OnCreateConnection(NodePort& port, GraphNode& other) override;

    float delay = 0.0f;
    bool staticMethod = false;
    std::string typeName;
    std::string methodName;
    std::vector<std::string> parameterList;

private:
    Tween Schedule(Tween parentTween, const Ref<SceneObject>& sceneObject);
};

/// Sets the completion callback of the tween above it, replacing an earlier one.
class OnCompleteNode : public TweenParameterCallbackNode
{
    PMR_DESCRIBED;

public:
    Tween CreateCallback(Tween parentTween, const Ref<ITweenGraphEventHandler>& handler) override;
    Tween CreateCallback(Tween parentTween, const Ref<IPmrNamedEngineEventGroup>& group) override;
};

/// Sets the step-completion callback of the tween above it, replacing an earlier one.
class OnStepCompleteNode : public TweenParameterCallbackNode
{
    PMR_DESCRIBED;

public:
    Tween CreateCallback(Tween parentTween, const Ref<ITweenGraphEventHandler>& handler) override;
    Tween CreateCallback(Tween parentTween, const Ref<IPmrNamedEngineEventGroup>& group) override;
};

class SetDelayNode : public TweenParameterNode
{
    PMR_DESCRIBED;

public:
    Tween Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;

    float delay = 0.0f;
};

class SetEaseNode : public TweenParameterNode
{
    PMR_DESCRIBED;

public:
    Tween Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;

    Ease ease = Ease::Linear;
};

class SetLoopNode : public TweenParameterNode
{
    PMR_DESCRIBED;

public:
    Tween Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;

    int loops = 1;
    LoopType loopType = LoopType::Yoyo;
};

class SetSpeedBasedNode : public TweenParameterNode
{
    PMR_DESCRIBED;

public:
    Tween Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;

    bool isSpeedBased = true;
};

/// A pause of `interval` seconds in the parent sequence. It only hangs below a sequence node.
class AppendIntervalNode : public TweenNode
{
    PMR_DESCRIBED;

public:
    Tween Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
    void OnCreateConnection(NodePort& port, GraphNode& other) override;

    float interval = 1.0f;

protected:
    InputPort<ParentPort> parentPort{this, "parentPort"};
};

/// Builds another graph in place: below a sequence its chains become steps, below the entry separate entry tweens
/// that come before the outer graph's. A child graph that is already being built is logged and skipped.
class TweenChildGraphNode : public TweenNode
{
    PMR_DESCRIBED;

public:
    Tween Build(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;

    /// Not owned: graphs are assets, held by whoever loaded them. A strong link would let a graph that contains itself,
    /// directly or through other graphs, hold itself for ever.
    Weak<TweenGraph> childGraph;

protected:
    InputPort<ParentPort> parentPort{this, "parentPort"};
};

} // namespace Palomir::UITween
