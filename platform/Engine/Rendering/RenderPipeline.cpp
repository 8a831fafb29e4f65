#include "Engine/Rendering/RenderPipeline.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/ScopeExit.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/CullingGroup.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/LODGroup.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/PipelineCameraData.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/RendererFeatures.h"
#include "Engine/Rendering/SystemInfo.h"
#include "Engine/Rendering/Volumes.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace Engine
{

PMR_REFLECT(RenderPipelineAsset, SettingsAsset)
{
}

PMR_REFLECT(ScriptableRenderPipelineAsset, RenderPipelineAsset)
{
}

namespace
{

constexpr int k_CameraDepthBits = 24;

struct PipelineState
{
    Ref<RenderPipelineAsset> asset = CreateAsset<ScriptableRenderPipelineAsset>();
    Event<Ref<Camera>> onBeginCameraRendering;
    Event<Ref<Camera>> onEndCameraRendering;

    // Kept between frames for their storage.
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Camera>> turns;
    /// One for each turn under way, the outermost first: a camera rendered by hand inside another camera's turn has
    /// its own. Kept for the storage of their lists.
    std::vector<std::unique_ptr<RenderingData>> turnData;
    std::size_t turnDepth = 0;
    /// The renderers whose passes are running: one cannot serve a second camera until its passes are over.
    std::vector<const ScriptableRenderer*> busyRenderers;
    /// Counts the turns that have culled, so that a level of detail chosen for one is known from one of another.
    int cullCount = 0;
};

PipelineState& GetState()
{
    return Immortal<PipelineState>();
}

/// Fixes the frame's order before any listener can change a stack.
void PlanTurns(PipelineState& state)
{
    Camera::GetAllCameras(state.cameras);
    state.turns.clear();
    for (const Ref<Camera>& camera : state.cameras)
    {
        const Ref<PipelineCameraData> data = camera->GetComponent<PipelineCameraData>();
        if (data && data->renderType == CameraRenderType::Overlay)
        {
            continue;
        }
        state.turns.push_back(camera);
        if (data)
        {
            state.turns.insert(state.turns.end(), data->cameraStack.begin(), data->cameraStack.end());
        }
    }
}

/// The sun when it is live, of whatever type, else the brightest directional light; -1 for none.
int FindMainLight(const std::vector<Ref<Light>>& lights)
{
    const Ref<Light> sun = RenderSettings::sun();
    int brightest = -1;
    for (int index = 0; index < static_cast<int>(lights.size()); ++index)
    {
        const Light& light = *lights[static_cast<std::size_t>(index)];
        if (sun == &light)
        {
            return index;
        }
        if (light.type != LightType::Directional)
        {
            continue;
        }
        if (brightest < 0 || light.intensity > lights[static_cast<std::size_t>(brightest)]->intensity)
        {
            brightest = index;
        }
    }
    return brightest;
}

/// The main light's shadow as the asset, the device, the camera and the light allow it.
ShadowData ShadowDataFor(const UniversalRenderPipelineAsset& asset, const Ref<PipelineCameraData>& settings,
                         const Ref<Light>& mainLight)
{
    const bool castsShadows = mainLight && mainLight->shadows != LightShadows::None;
    return {.supportsMainLightShadows = asset.supportsMainLightShadows && SystemInfo::supportsShadows && castsShadows &&
                                        (!settings || settings->renderShadows) && asset.shadowDistance > 0.0f,
            .mainLightShadowmapWidth = asset.mainLightShadowmapResolution,
            .mainLightShadowmapHeight = asset.mainLightShadowmapResolution,
            .mainLightShadowCascadesCount = std::clamp(asset.shadowCascadeCount, 1, 4),
            .mainLightShadowCascadesSplit = asset.cascadeSplitRatios(),
            .supportsSoftShadows =
                asset.supportsSoftShadows && castsShadows && mainLight->shadows == LightShadows::Soft};
}

bool CanRender(const Ref<Camera>& camera)
{
    return camera && camera->isActiveAndEnabled();
}

/// Whether a turn may go on: a frame's turn while its camera is live, a manual one while its camera exists.
bool CanGoOn(const Ref<Camera>& camera, bool manual)
{
    return manual ? static_cast<bool>(camera) : CanRender(camera);
}

/// A camera with a replacement shader for a tag leaves out the renderers whose shader has no such tag.
bool IsDrawnBy(const Camera& camera, const Renderer& renderer)
{
    if (!camera.replacementShader() || camera.replacementTag().empty())
    {
        return true;
    }
    const Ref<Material> material = renderer.sharedMaterial();
    return material && !material->GetTag(camera.replacementTag()).empty();
}

/// `eye` and `forward` are where the camera's culling looks from and along, which a view that was set may put elsewhere
/// than the transform.
bool IsWithinLayerDistance(const Camera& camera, Vector3 eye, Vector3 forward, const Renderer& renderer,
                           const Bounds& bounds)
{
    const size_t layer = renderer.sceneObject()->layer();
    const float distance = layer < camera.layerCullDistances.size() ? camera.layerCullDistances[layer] : 0.0f;
    if (distance <= 0.0f)
    {
        return true;
    }
    if (camera.layerCullSpherical)
    {
        return bounds.SqrDistance(eye) <= distance * distance;
    }
    const Plane farPlane(-forward, eye + forward * distance);
    return TestPlanesAABB({&farPlane, 1}, bounds);
}

} // namespace

const Ref<RenderPipelineAsset>& RenderPipeline::asset()
{
    return GetState().asset;
}

void RenderPipeline::setAsset(Ref<RenderPipelineAsset> asset)
{
    GetState().asset = std::move(asset);
}

Event<Ref<Camera>>& RenderPipeline::onBeginCameraRendering()
{
    return GetState().onBeginCameraRendering;
}

Event<Ref<Camera>>& RenderPipeline::onEndCameraRendering()
{
    return GetState().onEndCameraRendering;
}

void RenderPipeline::RenderFrame()
{
    PlanTurns(GetState());
    for (const Ref<Camera>& camera : GetState().turns)
    {
        if (CanRender(camera))
        {
            RenderTurn(camera, false);
        }
    }
    Graphics::buffer().Clear();
    Graphics::immediateBuffer().Clear();
    if (Renderer::AllVisibleWereSeen())
    {
        return;
    }
    const int frame = Time::frameCount();
    Renderer::live().ForEach<Renderer>([frame](Renderer& renderer) {
        if (renderer.m_LastSeenFrame != frame)
        {
            renderer.SetVisible(false);
        }
    });
}

void RenderPipeline::RenderManually(const Ref<Camera>& camera)
{
    if (camera)
    {
        RenderTurn(camera, true);
    }
}

void RenderPipeline::RenderTurn(const Ref<Camera>& camera, bool manual)
{
    PipelineState& state = GetState();
    if (state.turnData.size() <= state.turnDepth)
    {
        state.turnData.push_back(std::make_unique<RenderingData>());
    }
    RenderingData& renderingData = *state.turnData[state.turnDepth];
    ++state.turnDepth;
    const ScopeExit leave([&] { --state.turnDepth; });
    RaiseGuarded(onBeginCameraRendering(), camera);
    Guard([&] { RenderCamera(camera, manual, renderingData); });
    RaiseGuarded(onEndCameraRendering(), camera);
}

// Any receiver may switch the camera off or destroy it, which ends its turn (a manual turn only ends when it is
// destroyed).
void RenderPipeline::RenderCamera(const Ref<Camera>& camera, bool manual, RenderingData& renderingData)
{
    const auto goesOn = [&] { return CanGoOn(camera, manual); };
    const auto send = [&](void (ICameraReceiver::*message)()) {
        if (goesOn())
        {
            camera->Send<ICameraReceiver>(std::mem_fn(message));
        }
    };
    if (!goesOn())
    {
        return;
    }
    ++camera->m_RenderCount;
    camera->m_ExecutedCommands.clear();
    camera->m_DrawnRenderers.clear();
    send(&ICameraReceiver::OnCameraBeforeCull);
    if (goesOn())
    {
        Cull(camera, manual, renderingData);
    }
    if (goesOn() && !RunRendererPasses(camera, renderingData) && goesOn())
    {
        camera->ExecuteCommandBuffers(CameraEvent::AfterForwardOpaque);
        camera->ExecuteCommandBuffers(CameraEvent::AfterForwardAlpha);
    }
    if (goesOn())
    {
        camera->ExecuteCommandBuffer(Graphics::frameCommands());
    }
    send(&ICameraReceiver::OnCameraBeforeRender);
    send(&ICameraReceiver::OnCameraObjectRender);
    send(&ICameraReceiver::OnCameraAfterRender);
    if (goesOn())
    {
        PostProcess(*camera);
    }
}

void RenderPipeline::Cull(const Ref<Camera>& cameraRef, bool manual, RenderingData& renderingData)
{
    Camera& camera = *cameraRef;
    const FrustumPlanes frustum = camera.frustumPlanes();
    CullingResults& results = renderingData.cullResults;
    results = {};
    const Vector3 eye = camera.eyePosition();
    const Vector3 forward = camera.viewForward();
    const int turn = ++GetState().cullCount;
    const int frame = Time::frameCount();
    LODGroup::live().ForEach<LODGroup>([&](LODGroup& group) { group.ChooseFor(camera, turn); });
    Renderer::live().ForEach<Renderer>([&](Renderer& renderer) {
        // A renderer's receiver may have ended the camera's turn.
        if (!CanGoOn(cameraRef, manual) || !Layers::IsInMask(renderer.sceneObject()->layer(), camera.cullingMask) ||
            (renderer.m_LODGroup && !IsInChosenLevel(renderer, camera, turn)))
        {
            return;
        }
        const Bounds bounds = renderer.bounds();
        if (!TestPlanesAABB(frustum, bounds) || !IsWithinLayerDistance(camera, eye, forward, renderer, bounds))
        {
            return;
        }
        if (renderer.shadowCastingMode != ShadowCastingMode::Off && renderer.isActiveAndEnabled())
        {
            if (results.hasShadowCasters)
            {
                results.shadowCasterBounds.Encapsulate(bounds);
            }
            else
            {
                results.shadowCasterBounds = bounds;
                results.hasShadowCasters = true;
            }
        }
        renderer.MarkSeen(frame);
        renderer.SetVisible(true);
        if (renderer.isActiveAndEnabled() && IsDrawnBy(camera, renderer))
        {
            camera.m_DrawnRenderers.emplace_back(&renderer);
        }
        if (renderer.isActiveAndEnabled())
        {
            renderer.SendBeforeObjectRender();
        }
    });
    if (CanGoOn(cameraRef, manual))
    {
        CullingGroup::EvaluateFor(camera);
    }
}

// A turn inside this one (a mirror's, from a will-render message) chooses for its own camera, which makes this turn
// choose again when it meets the group's next renderer.
bool RenderPipeline::IsInChosenLevel(Renderer& renderer, const Camera& camera, int turn)
{
    LODGroup* group = renderer.m_LODGroup.Get();
    if (group != nullptr && group->isActiveAndEnabled() && renderer.m_LODTurn != turn)
    {
        group->ChooseFor(camera, turn);
    }
    if (group == nullptr || !group->isActiveAndEnabled() || renderer.m_LODTurn != turn)
    {
        // The group is gone or off, or no longer lists the renderer.
        renderer.m_LODGroup = nullptr;
        return true;
    }
    return renderer.m_IsInChosenLOD;
}

bool RenderPipeline::RunRendererPasses(const Ref<Camera>& camera, RenderingData& renderingData)
{
    const Ref<UniversalRenderPipelineAsset> pipeline = asset().As<UniversalRenderPipelineAsset>();
    if (!pipeline)
    {
        return false;
    }
    const Ref<PipelineCameraData> data = camera->GetComponent<PipelineCameraData>();
    const Ref<ScriptableRenderer> renderer = pipeline->GetRenderer(data ? data->rendererIndex() : -1);
    std::vector<const ScriptableRenderer*>& busy = GetState().busyRenderers;
    if (!renderer || std::find(busy.begin(), busy.end(), renderer.Get()) != busy.end())
    {
        return false;
    }
    busy.push_back(renderer.Get());
    // Nothing of the turn outlives it.
    const ScopeExit release([&] {
        std::erase(busy, renderer.Get());
        renderingData.cameraData.camera = nullptr;
        renderingData.commandBuffer = nullptr;
    });
    const Rect pixels = camera->pixelRect();
    renderingData.cameraData = {.camera = camera,
                                .cameraType = camera->cameraType,
                                .cameraTargetDescriptor = {.width = Maths::RoundToInt(pixels.width),
                                                           .height = Maths::RoundToInt(pixels.height),
                                                           .depthBufferBits = k_CameraDepthBits},
                                .maxShadowDistance = std::min(pipeline->shadowDistance, camera->farClipPlane)};
    Light::GetAllLights(renderingData.lightData.visibleLights);
    renderingData.lightData.mainLightIndex = FindMainLight(renderingData.lightData.visibleLights);
    renderingData.shadowData = ShadowDataFor(*pipeline, data, renderingData.lightData.mainLight());
    VolumeManager::Update(*camera);
    renderer->RenderCamera(renderingData);
    return true;
}

void RenderPipeline::PostProcess(Camera& camera)
{
    camera.Send<ICameraReceiver>([&](ICameraReceiver& receiver) {
        const int width = Maths::RoundToInt(camera.pixelRect().width);
        const int height = Maths::RoundToInt(camera.pixelRect().height);
        if (!camera.m_Image || camera.m_Image->width() != width || camera.m_Image->height() != height)
        {
            camera.m_Image = New<RenderTexture>(width, height);
        }
        receiver.OnCameraImage(camera.m_Image, camera.targetTexture);
    });
}

} // namespace Engine
