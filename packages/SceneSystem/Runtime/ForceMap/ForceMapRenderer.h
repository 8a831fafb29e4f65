#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/CommandBuffer.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ShaderProperties.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/ForceMap/ForceData.h"

#include <string_view>
#include <vector>

namespace Terrain::ForceMap
{

/// Something that presses on the grass around a transform that the game code hands it.
class IForceDataTarget : public virtual Object
{
public:
    virtual void SetTarget(const Ref<Transform>& target) = 0;
};

/// The force target that was enabled last: the force-map renderer or a point force. The game code hands it the
/// transform to follow. It reads as empty once that component is destroyed.
class ForceDataTarget
{
public:
    static Ref<IForceDataTarget> forceDataTarget();
    static void setForceDataTarget(const Ref<IForceDataTarget>& target);
};

/// Renders the force map: a small square texture, drawn by its orthographic camera around the target, in which every
/// force source leaves its footprint and a moving one a trail of fading footprints. The grass shaders read it through
/// the world-to-map projection published as "_ForceMapProjector".
///
/// It records into a command buffer attached to the camera after the opaque objects, and only in frames in which
/// something changed; in quiet frames the texture keeps its last image, since after the first draw the camera clears
/// nothing itself. Without a target it does nothing; without a camera it does not render, and disables itself when it
/// starts. It owns the texture and the command buffer, and gives both up when destroyed.
class ForceMapRenderer : public Behaviour, public IForceDataTarget
{
    PMR_DESCRIBED;

public:
    static constexpr int m_FootprintMatrix4x4_Max = 128;
    static constexpr std::string_view k_ForceMapKeyword = "TERRAIN_SUPPORT_FORCEMAP";
    static constexpr std::string_view k_PointForceKeyword = "TERRAIN_SUPPORT_POINTFORCE";
    static constexpr std::string_view k_CommandBufferName = "Blending Grass";

    /// The last renderer created; empty once it is destroyed.
    static Ref<ForceMapRenderer> instance();
    /// True once a renderer has had a target in a frame; never reset.
    static bool isForceMapEnabled() { return s_IsForceMapEnabled; }

    /// A record from this renderer's group; the caller moves it with `UpdatePosition` and gives it back with
    /// `Recycle`.
    Ref<ForceData> GetForceData(ForceDataType forceDataType, float tailLife);
    void SetTarget(const Ref<Transform>& target) override;

    /// Maps a world point to texture coordinates 0 to 1 across the camera's view, and to a depth 0 to 1 from its near
    /// plane to its far plane. The identity without a camera.
    Matrix4x4 uvProjectionMatrix() const;
    /// Publishes `uvProjectionMatrix` as the global "_ForceMapProjector".
    void UpdateRenderTextureProp();
    /// Sets the mask's "_Scale" from the camera's orthographic size and its "_Color" to the camera's background colour.
    /// Nothing without a camera or a mask material.
    void UpdateMaskMaterial();
    /// Switches the grass shaders to the force map.
    void InitializeKeywords();

    const Ref<ForceDataGroup>& forceDataGroup() const { return m_ForceDataGroup; }
    const Ref<CommandBuffer>& commandBuffer() const { return m_CommandBuffer; }
    const Ref<RenderTexture>& forceMapTexture() const { return m_ForceMapTex; }
    const Ref<Transform>& target() const { return m_Target; }
    /// The result of the last group update: slots drawn, 0 for a quiet frame, -1 for an empty map.
    int renderCount() const { return m_RenderCount; }
    std::span<const Matrix4x4> footprintMatrices() const { return m_FootprintMatrix4x4; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Update() override;
    /// Records this frame's clear and draws for a group update that wrote `count` slots.
    void RecordFootprints(int count);

    static inline bool s_IsForceMapEnabled = false;

    Ref<ForceDataGroup> m_ForceDataGroup = New<ForceDataGroup>();
    Ref<Mesh> m_FootprintMesh;
    Ref<Material> m_FootprintMaterial;
    Ref<Mesh> m_FootprintMaskMesh;
    Ref<Material> m_FootprintMaskMaterial;
    float m_FootprintMaskScaleBase = 0.625f;     ///< The mask's scale is (this x size + size) x 2, size the camera's.
    std::vector<Matrix4x4> m_FootprintMatrix4x4; ///< `m_FootprintMatrix4x4_Max` slots once it has started.
    Ref<Camera> m_TargetCamera;                  ///< The orthographic camera that renders the map.
    Ref<Transform> m_Target;
    bool m_ShowGUI = false; ///< Kept for the editor; nothing reads it at run time.
    Ref<CommandBuffer> m_CommandBuffer;
    Ref<MaterialPropertyBlock> m_MaterialPropertyBlock;
    Ref<Transform> m_CachedTransform;
    Ref<Transform> m_TargetCameraCachedTransform;
    bool m_RenderOnce = false;
    Color m_BackgroundColor;
    int m_RenderCount = 0;
    Matrix4x4 m_MaskMatrix4x4 = Matrix4x4::identity;
    int m_ForceMapTextureSize = 256; ///< Pixels across and down.
    int _ForceMapProjector_ID = 0;
    int _ForceMapTex_ID = 0; ///< Looked up; the grass materials get the texture from the scene set-up.
    Ref<RenderTexture> m_ForceMapTex;
    std::vector<Ref<ForceData>> m_EaseForceData; ///< Kept for the game code; nothing reads it.
};

} // namespace Terrain::ForceMap
