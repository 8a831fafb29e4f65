#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/CommandBuffer.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/ShadowData.h"

#include <string>
#include <vector>

namespace Engine
{

/// When a pass runs within a camera's turn; passes run by ascending event, and in the order they were enqueued among
/// equals.
enum class RenderPassEvent
{
    BeforeRendering = 0,
    BeforeRenderingShadows = 50,
    AfterRenderingShadows = 100,
    BeforeRenderingPrePasses = 150,
    AfterRenderingPrePasses = 200,
    BeforeRenderingOpaques = 250,
    AfterRenderingOpaques = 300,
    BeforeRenderingSkybox = 350,
    AfterRenderingSkybox = 400,
    BeforeRenderingTransparents = 450,
    AfterRenderingTransparents = 500,
    BeforeRenderingPostProcessing = 550,
    AfterRenderingPostProcessing = 600,
    AfterRendering = 1000,
};

/// What the pipeline knows of the camera whose turn it is.
struct CameraData
{
    Ref<Camera> camera;
    CameraType cameraType = CameraType::Game;
    RenderTextureDescriptor cameraTargetDescriptor;
    float maxShadowDistance = 0.0f; ///< The pipeline's shadow distance, within the camera's far plane.

    /// World to camera; there is one view.
    Matrix4x4 GetViewMatrix(int viewIndex = 0) const;
};

struct RenderingData
{
    CameraData cameraData;
    CullingResults cullResults;
    LightData lightData;
    ShadowData shadowData;
    /// The camera's own buffer: the renderer executes and clears it after each pass.
    Ref<CommandBuffer> commandBuffer;
};

class ScriptableRenderer;
class MainLightShadowCasterPass;

/// Whether a pass's attachment is kept after the pass.
enum class RenderBufferStoreAction
{
    Store = 0,
    DontCare = 3,
};

/// How a colour copy shrinks the image.
enum class Downsampling
{
    None = 0,
    _2xBilinear = 1,
    _4xBox = 2,
    _4xBilinear = 3,
};

/// One step of a camera's turn, enqueued by a renderer feature at its pass collection.
class ScriptableRenderPass : public virtual Object
{
public:
    virtual void Configure(ScriptableRenderer& renderer, const RenderTextureDescriptor& cameraTextureDescriptor) {}
    virtual void OnCameraSetup(ScriptableRenderer& renderer, RenderingData& renderingData) {}
    virtual void Execute(ScriptableRenderer& renderer, RenderingData& renderingData) = 0;
    virtual void OnCameraCleanup() {}
    virtual void FrameCleanup() {}
    virtual void OnFinishCameraStackRendering() {}

    void ConfigureDepthStoreAction(RenderBufferStoreAction action) { depthStoreAction = action; }

    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
    RenderBufferStoreAction depthStoreAction = RenderBufferStoreAction::Store;
};

/// Draws the skybox; only recorded.
class DrawSkyboxPass : public ScriptableRenderPass
{
public:
    explicit DrawSkyboxPass(RenderPassEvent event) { renderPassEvent = event; }

    void Execute(ScriptableRenderer& renderer, RenderingData& renderingData) override;
};

/// Copies the camera's colour, possibly downsampled, into a texture; only recorded.
class CopyColorPass : public ScriptableRenderPass
{
public:
    CopyColorPass(RenderPassEvent event, Ref<Material> samplingMaterial, Ref<Material> copyColorMaterial);

    /// From the source (empty: the camera's colour) into the destination, shrunk as asked.
    void Setup(Ref<RenderTexture> source, Ref<RenderTexture> destination, Downsampling downsampling);
    void Execute(ScriptableRenderer& renderer, RenderingData& renderingData) override;

    const Ref<RenderTexture>& destination() const { return m_Destination; }
    Downsampling downsampling() const { return m_Downsampling; }

protected:
    Ref<RenderTexture> m_Source;
    Ref<RenderTexture> m_Destination;
    Downsampling m_Downsampling = Downsampling::None;
    Ref<Material> m_SamplingMaterial;
    Ref<Material> m_CopyColorMaterial;
};

/// Copies the camera's depth into a texture; only recorded.
class CopyDepthPass : public ScriptableRenderPass
{
public:
    CopyDepthPass(RenderPassEvent event, Ref<Material> copyDepthMaterial, bool shouldClear = false,
                  bool copyToDepth = false, bool copyResolvedDepth = false);

    /// From the source (empty: the camera's depth) into the destination.
    void Setup(Ref<RenderTexture> source, Ref<RenderTexture> destination);
    void Execute(ScriptableRenderer& renderer, RenderingData& renderingData) override;

    const Ref<RenderTexture>& destination() const { return m_Destination; }

    bool shouldClear = false;
    bool copyToDepth = false;
    bool copyResolvedDepth = false;

protected:
    Ref<Material> m_CopyDepthMaterial;
    Ref<RenderTexture> m_Source;
    Ref<RenderTexture> m_Destination;
};

/// A part of a renderer, listed on its renderer data, that may add passes to every camera's turn. The pipeline creates
/// it before the renderer's first turn and again after its data is marked dirty, and disposes it before that and when
/// the asset is destroyed.
class ScriptableRendererFeature : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    virtual void Create() = 0;
    /// For every camera, every frame; may enqueue passes.
    virtual void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) = 0;
    /// After pass collection, once the camera's targets are known.
    virtual void SetupRenderPasses(ScriptableRenderer& renderer, const RenderingData& renderingData) {}
    virtual void Dispose() {}

    bool isActive() const { return m_Active; }
    void SetActive(bool active) { m_Active = active; }

private:
    bool m_Active = true;
};

/// The features of one renderer. Mark it dirty when they change, and they are created again before the next turn.
class ScriptableRendererData : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    /// Makes the renderer that this data configures.
    virtual Ref<ScriptableRenderer> Create();
    void SetDirty() { m_IsDirty = true; }

    std::vector<Ref<ScriptableRendererFeature>> rendererFeatures;

private:
    friend class ScriptableRenderer;

    bool m_IsDirty = true;
};

/// The standard renderer's data.
class UniversalRendererData : public ScriptableRendererData
{
    PMR_DESCRIBED;
};

/// The standard pipeline's settings, with the renderers that cameras choose from.
class UniversalRenderPipelineAsset : public ScriptableRenderPipelineAsset
{
    PMR_DESCRIBED;

public:
    /// The renderer of that index, or the default one for -1 or an index out of range; empty without data.
    Ref<ScriptableRenderer> GetRenderer(int index);

    std::vector<Ref<ScriptableRendererData>> rendererDataList;
    int defaultRendererIndex = 0;
    bool supportsMainLightShadows = true;
    float shadowDistance = 50.0f;
    int shadowCascadeCount = 1;
    float cascade2Split = 0.25f;                 ///< Fraction of the shadow distance.
    Vector3 cascade4Split{0.067f, 0.2f, 0.467f}; ///< Fractions of the shadow distance.
    int mainLightShadowmapResolution = 2048;
    bool supportsSoftShadows = false;
    bool supportsLightLayers = false;
    /// The split fractions of the cascade count.
    Vector3 cascadeSplitRatios() const;

protected:
    void OnDestroy() override;

private:
    std::vector<Ref<ScriptableRenderer>> m_Renderers;
};

/// Runs a camera's passes. It belongs to one renderer data and keeps the passes of the turn under way.
class ScriptableRenderer : public virtual Object
{
public:
    explicit ScriptableRenderer(const Ref<ScriptableRendererData>& data);

    void EnqueuePass(Ref<ScriptableRenderPass> pass);
    const std::vector<Ref<ScriptableRenderPass>>& activeRenderPassQueue() const { return m_ActivePasses; }
    /// What the last turn executed, in order.
    const std::vector<Ref<ScriptableRenderPass>>& executedPasses() const { return m_ExecutedPasses; }

    /// What the passes of the last turn drew or copied, by name; nothing is drawn.
    const std::vector<std::string>& commands() const { return m_Commands; }
    void Record(std::string_view command);

    /// Applies the buffer's globals and keywords and keeps its commands in `executedCommands`, then clears it.
    void ExecuteCommandBuffer(CommandBuffer& buffer);
    /// What the last turn executed through command buffers, in order.
    const std::vector<RenderCommand>& executedCommands() const { return m_ExecutedCommands; }

    const Ref<RenderTexture>& cameraColorTarget() const { return m_ColorTarget; }
    const Ref<RenderTexture>& cameraDepthTarget() const { return m_DepthTarget; }

    /// Pass collection, pass set-up and the passes of one camera's turn.
    void RenderCamera(RenderingData& renderingData);
    void DisposeFeatures();

private:
    void CreateFeaturesIfDirty();

    Weak<ScriptableRendererData> m_Data;
    std::vector<Ref<ScriptableRendererFeature>> m_CreatedFeatures;
    std::vector<Ref<ScriptableRenderPass>> m_ActivePasses;
    std::vector<Ref<ScriptableRenderPass>> m_ExecutedPasses;
    std::vector<std::string> m_Commands;
    std::vector<RenderCommand> m_ExecutedCommands;
    Ref<CommandBuffer> m_CameraCommands;
    Ref<MainLightShadowCasterPass> m_MainLightShadowPass;
    Ref<Camera> m_Camera; ///< The camera of the turn under way.
    Ref<RenderTexture> m_ColorTarget;
    Ref<RenderTexture> m_DepthTarget;
};

} // namespace Engine
