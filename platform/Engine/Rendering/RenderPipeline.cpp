#include "Engine/Rendering/RenderPipeline.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/CullingGroup.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/PipelineCameraData.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/RendererFeatures.h"
#include "Engine/Rendering/SystemInfo.h"
#include "Engine/Rendering/Volumes.h"

#include <algorithm>
#include <functional>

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
    /// The turn under way; kept for the storage of its lists.
    RenderingData renderingData;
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

bool IsWithinLayerDistance(const Camera& camera, Renderer& renderer)
{
    const size_t layer = renderer.sceneObject()->layer();
    const float distance = layer < camera.layerCullDistances.size() ? camera.layerCullDistances[layer] : 0.0f;
    if (distance <= 0.0f)
    {
        return true;
    }
    const Vector3 forward = camera.transform()->forward();
    const Plane farPlane(-forward, camera.transform()->position() + forward * distance);
    return TestPlanesAABB({&farPlane, 1}, renderer.bounds());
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
            RaiseGuarded(onBeginCameraRendering(), camera);
            Guard([&] { RenderCamera(camera); });
            RaiseGuarded(onEndCameraRendering(), camera);
        }
    }
    Graphics::buffer().Clear();
    Graphics::immediateBuffer().Clear();
    Renderer::live().ForEach<Renderer>([](Renderer& renderer) {
        if (renderer.m_LastSeenFrame != Time::frameCount())
        {
            renderer.SetVisible(false);
        }
    });
}

// Any receiver may switch the camera off or destroy it, which ends its turn.
void RenderPipeline::RenderCamera(const Ref<Camera>& camera)
{
    const auto send = [&](void (ICameraReceiver::*message)()) {
        if (CanRender(camera))
        {
            camera->Send<ICameraReceiver>(std::mem_fn(message));
        }
    };
    camera->m_ExecutedCommands.clear();
    send(&ICameraReceiver::OnCameraBeforeCull);
    if (CanRender(camera))
    {
        Cull(*camera);
    }
    if (CanRender(camera) && !RunRendererPasses(camera) && CanRender(camera))
    {
        camera->ExecuteCommandBuffers(CameraEvent::AfterForwardOpaque);
        camera->ExecuteCommandBuffers(CameraEvent::AfterForwardAlpha);
    }
    if (CanRender(camera))
    {
        camera->ExecuteCommandBuffer(Graphics::frameCommands());
    }
    send(&ICameraReceiver::OnCameraBeforeRender);
    send(&ICameraReceiver::OnCameraObjectRender);
    send(&ICameraReceiver::OnCameraAfterRender);
    if (CanRender(camera))
    {
        PostProcess(*camera);
    }
}

void RenderPipeline::Cull(const Camera& camera)
{
    const FrustumPlanes frustum = camera.frustumPlanes();
    CullingResults& results = GetState().renderingData.cullResults;
    results = {};
    Renderer::live().ForEach<Renderer>([&](Renderer& renderer) {
        // A renderer's receiver may have ended the camera's turn.
        if (!camera.isActiveAndEnabled() || !Layers::IsInMask(renderer.sceneObject()->layer(), camera.cullingMask) ||
            !TestPlanesAABB(frustum, renderer.bounds()) || !IsWithinLayerDistance(camera, renderer))
        {
            return;
        }
        if (renderer.shadowCastingMode != ShadowCastingMode::Off && renderer.isActiveAndEnabled())
        {
            if (results.hasShadowCasters)
            {
                results.shadowCasterBounds.Encapsulate(renderer.bounds());
            }
            else
            {
                results.shadowCasterBounds = renderer.bounds();
                results.hasShadowCasters = true;
            }
        }
        renderer.m_LastSeenFrame = Time::frameCount();
        renderer.SetVisible(true);
        if (renderer.isActiveAndEnabled())
        {
            renderer.SendBeforeObjectRender();
        }
    });
    if (camera.isActiveAndEnabled())
    {
        CullingGroup::EvaluateFor(camera);
    }
}

bool RenderPipeline::RunRendererPasses(const Ref<Camera>& camera)
{
    const Ref<UniversalRenderPipelineAsset> pipeline = asset().As<UniversalRenderPipelineAsset>();
    if (!pipeline)
    {
        return false;
    }
    const Ref<PipelineCameraData> data = camera->GetComponent<PipelineCameraData>();
    const Ref<ScriptableRenderer> renderer = pipeline->GetRenderer(data ? data->rendererIndex() : -1);
    if (!renderer)
    {
        return false;
    }
    const Rect pixels = camera->pixelRect();
    RenderingData& renderingData = GetState().renderingData;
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
    // Nothing of the turn outlives it.
    renderingData.cameraData.camera = nullptr;
    renderingData.commandBuffer = nullptr;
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
