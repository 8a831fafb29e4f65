#pragma once

#include "Base/Callbacks/Event.h"
#include "Engine/Objects/Asset.h"

namespace Engine
{

class Camera;
class Renderer;
struct RenderingData;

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
/// and after-render; the image effect; the end event. `Camera::Render` runs one such turn at once; a renderer whose
/// passes are under way leaves a camera rendered inside them to its own buffers.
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
    friend class Camera;

    static void RenderManually(const Ref<Camera>& camera);
    /// The begin event, the turn in a guard and the end event. A manual turn goes on while its camera is switched off.
    static void RenderTurn(const Ref<Camera>& camera, bool manual);
    static void RenderCamera(const Ref<Camera>& camera, bool manual, RenderingData& renderingData);
    static void Cull(const Ref<Camera>& camera, bool manual, RenderingData& renderingData);
    /// Whether the level-of-detail group of the renderer, if it still lists it and is live, draws it in the camera's
    /// turn `turn`.
    static bool IsInChosenLevel(Renderer& renderer, const Camera& camera, int turn);
    /// Pass collection, pass set-up and the passes of the camera's renderer, when the pipeline has renderers.
    /// False when there is no renderer (or it is busy), which leaves the camera's own buffers to the caller.
    static bool RunRendererPasses(const Ref<Camera>& camera, RenderingData& renderingData);
    static void PostProcess(Camera& camera);
};

} // namespace Engine
