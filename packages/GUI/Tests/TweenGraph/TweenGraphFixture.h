#pragma once

#include "Base/Reflection/Reflect.h"
#include "GUI/Runtime/TweenGraph/TweenActionNodes.h"
#include "GUI/Runtime/TweenGraph/TweenCallbackNodes.h"
#include "GUI/Runtime/TweenGraph/TweenGraphPlayerBehaviour.h"
#include "GUI/Runtime/TweenGraph/TweenInstantNodes.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::UITween
{

/// Builds graphs in code. Nodes are placed at the height given, which is what orders the connections.
class GraphBuilder
{
public:
    explicit GraphBuilder(std::string name = "Graph")
    {
        graph = New<TweenGraph>();
        graph->setName(std::move(name));
        entry = graph->AddNode<EntryNode>("entry");
    }

    template <class T>
    Ref<T> Add(float y, std::string name = {})
    {
        const Ref<T> node = graph->AddNode<T>(std::move(name));
        node->setPosition({0, y});
        return node;
    }

    /// Hangs `child` below `parent` through the parent's children or parameter port.
    void Hang(const Ref<GraphNode>& parent, const Ref<GraphNode>& child) const
    {
        const bool isParameter = child.As<TweenParameterNode>() != nullptr;
        const char* output = isParameter ? "parammeterPort" : "childrenPort";
        const char* input = isParameter ? "parammeterParentPort" : "parentPort";
        graph->Connect(parent, output, child, input);
    }

    /// A local x move of the named target (or the build's own) over one second, without easing.
    Ref<TransformDOLocalMoveX> MoveX(float y, float to, std::string targetName = {}, float duration = 1.0f)
    {
        const auto node = Add<TransformDOLocalMoveX>(y);
        node->endValue = to;
        node->duration = duration;
        node->sceneObjectName = std::move(targetName);
        const auto ease = Add<SetEaseNode>(y + 0.5f);
        ease->ease = Ease::Linear;
        Hang(node, ease);
        return node;
    }

    Ref<TweenGraph> graph;
    Ref<EntryNode> entry;
};

/// A context over named transforms; the first is the default target.
inline Ref<TweenGraphContext> ContextOf(std::initializer_list<std::pair<std::string, Ref<Transform>>> targets)
{
    const auto context = New<TweenGraphContext>();
    for (const auto& [name, transform] : targets)
    {
        const auto target = New<TweenGraphTarget>();
        target->name = name;
        target->transform = transform;
        context->targets().push_back(target);
    }
    return context;
}

inline Ref<Transform> NewTransform(std::string name = "Object")
{
    return SceneObject::Create(std::move(name))->transform();
}

} // namespace Palomir::UITween
