#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Maths/Plane.h"
#include "Engine/Maths/Rect.h"
#include "Engine/Rendering/CommandBuffer.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scenes/EngineComponent.h"
#include "Engine/Scenes/Layers.h"

#include <optional>
#include <vector>

namespace Engine
{

enum class CameraType
{
    Game = 1,
    SceneView = 2,
    Preview = 4,
    Reflection = 16,
};

/// What a camera fills its view with before it draws.
enum class CameraClearFlags
{
    Skybox = 1,     ///< The sky box of the camera's `Skybox` component, or of the render settings.
    SolidColor = 2, ///< `backgroundColor`.
    Depth = 3,      ///< Only the depth.
    Nothing = 4,
};

/// The textures that a camera makes of its own view for shaders to read, as flags.
enum class DepthTextureMode
{
    None = 0,
    Depth = 1,
    DepthNormals = 2,
    MotionVectors = 4,
};

constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b)
{
    return static_cast<DepthTextureMode>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr DepthTextureMode operator&(DepthTextureMode a, DepthTextureMode b)
{
    return static_cast<DepthTextureMode>(static_cast<int>(a) & static_cast<int>(b));
}

/// Where in a camera's turn its attached command buffers run.
enum class CameraEvent
{
    AfterForwardOpaque = 11, ///< After the opaque objects.
    AfterForwardAlpha = 17,  ///< After the transparent objects.
};

/// The messages that the render pass sends to the components beside a camera, in this order.
class ICameraReceiver : public virtual Object
{
public:
    virtual void OnCameraBeforeCull() {}
    virtual void OnCameraBeforeRender() {}
    /// The scene is drawn; custom drawing may follow.
    virtual void OnCameraObjectRender() {}
    virtual void OnCameraAfterRender() {}
    /// The image is ready for post-processing. An empty destination is the screen.
    virtual void OnCameraImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {}
};

/// A view along its transform's forward axis, which `RenderPipeline` renders in every frame while it is enabled.
///
/// A viewport point runs from (0, 0) at the view's bottom left to (1, 1); a screen point is in pixels from the screen's
/// bottom left. The z of both is the distance in front of the camera, negative behind it.
class Camera : public EngineComponent
{
public:
    static constexpr std::string_view k_MainTag = "MainCamera";

    /// The camera with that tag that has been enabled the longest, or empty.
    static Ref<Camera> main();

    /// The enabled cameras by ascending depth. The second form replaces a list's contents.
    static std::vector<Ref<Camera>> allCameras();
    static void GetAllCameras(std::vector<Ref<Camera>>& cameras);

    /// The part of the screen, or of the target texture, that it draws to.
    Rect pixelRect() const;
    /// The size of `pixelRect`, rounded.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    /// View space looks down -z. The transform's scale does not count. A matrix that was set is answered until it is
    /// reset, and culling and the point mappings use it.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    FrustumPlanes frustumPlanes() const;

    // Explicit matrices, clearing and the oblique near plane, for cameras that draw reflections.
    void setWorldToCameraMatrix(const Matrix4x4& matrix);
    void setProjectionMatrix(const Matrix4x4& matrix);
    /// Go back to the matrix made from the transform, or from the lens settings.
    void ResetWorldToCameraMatrix();
    void ResetProjectionMatrix();
    /// A width over height that `aspect` answers in place of the view's own, until reset.
    void setAspect(float aspect);
    void ResetAspect();
    /// The projection with its near plane replaced by `clipPlane` (x, y, z, w: Dot((x, y, z), p) + w = 0 in view
    /// space, facing away from the camera), so that nothing on the camera's side of that plane is drawn. Depth keeps
    /// its range at the far end. With q = inverse projection x (sign of x, sign of y, 1, 1) and c = plane x 2 /
    /// (plane . q), the third row becomes c minus the fourth. A plane that q lies on (an empty one, say), which
    /// cannot serve, gives the projection unchanged rather than one of infinities.
    Matrix4x4 CalculateObliqueMatrix(Vector4 clipPlane) const;
    /// The world plane through `point` along `normal` in this camera's view space, for `CalculateObliqueMatrix`:
    /// (m, -(c . m)) with c the point as the world-to-camera matrix maps it and m the normal as it maps it, made of
    /// length 1 (zero when shorter than 1e-5) and times `sideSign`.
    Vector4 CameraSpacePlane(Vector3 point, Vector3 normal, float sideSign = 1.0f) const;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;

    /// The ray starts on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    float fieldOfView = 60.0f; ///< Vertical, in degrees.
    float focalLength = 50.0f; ///< In millimetres, for lens effects; the projection does not use it.
    bool orthographic = false;
    float orthographicSize = 5.0f; ///< Half the view's height, in world units.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f; ///< Cameras of a lower depth render first.
    int cullingMask = Layers::k_Everything;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f}; ///< `pixelRect` as a fraction of the whole.
    Ref<RenderTexture> targetTexture;  ///< Empty for the screen.
    CameraType cameraType = CameraType::Game;

    // Manual rendering, for cameras that draw reflections and depth on request.

    /// Runs the camera's whole turn now, as the frame's render does (the pipeline's begin and end events, the
    /// receivers' messages, culling, the passes), and returns when it is over. A camera that is switched off renders
    /// too, which is how reflection cameras are driven; its turn ends early only when it is destroyed. It may be called
    /// inside another camera's turn (from a renderer's will-render message, say): that turn goes on afterwards as it
    /// was.
    void Render();
    /// How many turns it has had, in frames and by `Render`.
    int renderCount() const { return m_RenderCount; }
    /// The renderers that its last turn drew, in the order culled; kept until its next turn.
    const std::vector<Ref<Renderer>>& drawnRenderers() const { return m_DrawnRenderers; }

    /// Draws every renderer whose shader has the tag `replacementTag` with `shader` in its place, and leaves out those
    /// whose shader lacks it; an empty tag replaces every shader. It holds until reset.
    void SetReplacementShader(Ref<Shader> shader, std::string replacementTag);
    void ResetReplacementShader();
    const Ref<Shader>& replacementShader() const { return m_ReplacementShader; }
    const std::string& replacementTag() const { return m_ReplacementTag; }

    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    bool allowHDR = true;            ///< Renders in high dynamic range where the pipeline can.
    bool allowMSAA = true;           ///< Multisamples where the target asks for it.
    bool useOcclusionCulling = true; ///< Only kept: no occlusion data is baked here.

    /// Buffers that the camera executes at that point of every turn, in the order added, until they are removed.
    void AddCommandBuffer(CameraEvent event, Ref<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent event, const Ref<CommandBuffer>& buffer);
    void RemoveAllCommandBuffers();
    std::vector<Ref<CommandBuffer>> GetCommandBuffers(CameraEvent event) const;

    /// Applies the buffer's globals and keywords and adds its commands to what the camera executed this frame.
    void ExecuteCommandBuffer(const CommandBuffer& buffer);
    /// Executes the buffers attached at that event.
    void ExecuteCommandBuffers(CameraEvent event);
    /// What the camera executed in its last turn: passes' buffers, its own buffers and the frame's immediate ones.
    const std::vector<RenderCommand>& executedCommands() const { return m_ExecutedCommands; }

    /// By layer, a nearer far plane for that layer's renderers; 0, or no entry, leaves the camera's own.
    std::vector<float> layerCullDistances = std::vector<float>(Layers::k_Count);
    /// Measure those distances from the camera's position to the nearest point of a renderer's bounds, in place of
    /// along the view direction.
    bool layerCullSpherical = false;

protected:
    LiveComponents& liveList() const final;

private:
    friend class RenderPipeline;
    friend class LODGroup;

    /// The view's width and height in world units at a distance, from the lens settings.
    Vector2 ViewSizeAt(float distance) const;
    /// The view's height in world units at a distance, from the projection that is in use.
    float ViewHeightAt(float distance) const;
    /// Where the eye is: the transform's position, or where a world-to-camera matrix that was set puts it.
    Vector3 eyePosition() const;
    /// The world direction the eye looks along, of length 1: the transform's forward axis, or the one of a
    /// world-to-camera matrix that was set.
    Vector3 viewForward() const;

    // The point mappings go through the camera's own space: x to the right, y up and z the distance in front. Each
    // step uses the matrix that was set, or else the transform or the lens settings as they always did.
    Vector3 WorldToLocalPoint(Vector3 point) const;
    Vector3 LocalToWorldPoint(Vector3 local) const;
    Vector2 LocalToViewportPoint(Vector3 local) const;
    /// The point of the camera's space at distance `point.z` that the viewport point lands on.
    Vector3 ViewportToLocalPoint(Vector3 point) const;

    Ref<RenderTexture> m_Image;                     ///< What post-processing reads; made when first asked for.
    std::optional<Matrix4x4> m_WorldToCameraMatrix; ///< Set explicitly; otherwise from the transform.
    std::optional<Matrix4x4> m_ProjectionMatrix;    ///< Set explicitly; otherwise from the lens settings.
    std::optional<float> m_Aspect;                  ///< Set explicitly; otherwise from the view's size.
    std::vector<std::pair<CameraEvent, Ref<CommandBuffer>>> m_CommandBuffers;
    std::vector<RenderCommand> m_ExecutedCommands;
    std::vector<Ref<Renderer>> m_DrawnRenderers;
    Ref<Shader> m_ReplacementShader;
    std::string m_ReplacementTag;
    int m_RenderCount = 0;
};

} // namespace Engine
