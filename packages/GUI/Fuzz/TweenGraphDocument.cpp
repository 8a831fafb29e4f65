#include "Base/Errors.h"
#include "Engine/Documents/Documents.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Scenes/SceneObject.h"
#include "GUI/Runtime/TweenGraph/TweenGraph.h"

namespace Palomir::UITween
{

namespace
{

/// Reads the bytes as a tween-graph document, builds it for two targets and plays it for a few frames.
void PlayDocument(std::string_view text)
{
    constexpr int k_FrameCount = 4;
    constexpr float k_FrameSeconds = 0.25f;

    Ref<TweenGraph> graph;
    try
    {
        graph = Documents::ReadAsset(text, "Fuzz.asset").As<TweenGraph>();
    }
    catch (const Error&)
    {
        return;
    }
    if (!graph)
    {
        return;
    }
    const auto context = New<TweenGraphContext>();
    for (const char* name : {"a", "b"})
    {
        const auto target = New<TweenGraphTarget>();
        target->transform = SceneObject::Create(name)->transform();
        context->targets().push_back(target);
    }
    const auto player = New<TweenGraphPlayer>();
    player->Play(graph, context, false, false);
    for (int frame = 0; frame < k_FrameCount; ++frame)
    {
        FrameLoop::Step(k_FrameSeconds);
    }
    player->Play(graph, context, true, true);
    FrameLoop::Step(k_FrameSeconds);
    player->DestroyTweens();
    for (const Ref<TweenGraphTarget>& target : context->targets())
    {
        Destroy(target->transform->sceneObject());
    }
    // A document may make its graph contain itself, through a child-graph node; the graph still ends with its last
    // reference, which the leak checker sees.
    graph = nullptr;
    FrameLoop::Step(k_FrameSeconds);
}

} // namespace

} // namespace Palomir::UITween

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::EngineLog::setWritesToConsole(false);
    Palomir::UITween::PlayDocument({reinterpret_cast<const char*>(data), size});
    return 0;
}
