#pragma once

#include "Base/Callbacks/Event.h"
#include "Engine/Objects/Asset.h"

namespace Engine
{

class Camera;

/// The settings of a render pipeline; its class tells which kind of pipeline runs.
class RenderPipelineAsset : public SettingsAsset
{
};

/// The settings of the pipeline that game code can take part in through the per-camera events.
class ScriptableRenderPipelineAsset : public RenderPipelineAsset
{
};

/// The render pass. It draws nothing, but visits the cameras, culls the renderers and makes every call that a real
/// pass would, each in a guard. A camera's turn: the begin event; before-cull; culling (the renderers' visibility
/// with their will-render messages, then the culling groups that target the camera); the pass collection, pass set-up
/// and passes of the camera's renderer (see `ScriptableRenderer`); before-render, object-render
/// and after-render; the image effect; the end event.
class RenderPipeline
{
public:
    /// A `ScriptableRenderPipelineAsset` unless another, or none, has been set.
    static const Ref<RenderPipelineAsset>& asset();
    static void setAsset(Ref<RenderPipelineAsset> asset);

    /// Raised around each camera's turn. A base camera's turn ends before those of its stack begin.
    static Event<Ref<Camera>>& onBeginCameraRendering();
    static Event<Ref<Camera>>& onEndCameraRendering();

    /// Renders the enabled base cameras by depth, each followed by its stack. The frame loop calls it.
    static void RenderFrame();

private:
    static void RenderCamera(const Ref<Camera>& camera);
    static void Cull(const Camera& camera);
    /// Pass collection, pass set-up and the passes of the camera's renderer, when the pipeline has renderers.
    /// False when there is no renderer, which leaves the camera's own buffers to the caller.
    static bool RunRendererPasses(const Ref<Camera>& camera);
    static void PostProcess(Camera& camera);
};

} // namespace Engine
