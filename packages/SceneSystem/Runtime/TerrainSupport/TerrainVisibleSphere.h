#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/BoundingSphereData.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// An object that culling by camera layer sees as a sphere. A data-only sphere fixes its centre (its position plus
/// `offset`) when it is created; moving the object afterwards does not move it. Its users write `visible`.
class TerrainVisibleSphere : public Behaviour, public ITerrainVisibleSphere
{
    PMR_DESCRIBED;

public:
    /// Draws the spheres in the scene view.
    static inline bool enableDrawGizmos = false;

    /// The radius alone: the extend scale is not applied.
    float sphereRadius() const override { return radius; }
    Vector3 sphereCenter() const override { return boundCenter(); }
    bool isSupportCameraLayerCull() const override { return m_IsSupportCameraLayerCull; }
    bool isVisibleSphereDataOnly() const override { return m_IsVisibleSphereDataOnly; }
    int cameraLayerCullDistanceIndex() const override { return m_CameraLayerCullDistanceIndex; }
    void setCameraLayerCullDistanceIndex(int index) override { m_CameraLayerCullDistanceIndex = index; }
    bool IsVisibleSphereDataOnly() const { return m_IsVisibleSphereDataOnly; }

    Vector3 boundCenter() const { return m_BoundCenter; }
    virtual bool visible() const { return m_Visible; }
    virtual void setVisible(bool isVisible) { m_Visible = isVisible; }

    Vector3 offset;
    float radius = 2.0f;
    float radiusExtendScale = 0.2f;
    std::int32_t LODLevel = 0;

protected:
    void Awake() override;

    std::int32_t m_CameraLayerCullDistanceIndex = -1; ///< -1: none.
    bool m_IsVisibleSphereDataOnly = true;
    bool m_IsSupportCameraLayerCull = true;
    Ref<Transform> m_ThisTransform;

private:
    Vector3 m_BoundCenter;
    bool m_Visible = false;
};

/// Puts every renderer on its object and below on the distance-cull layer of its class. Particle systems keep their
/// layer. The layer is applied again whenever the component's settings are edited.
class TerrainCustomCameraDistanceCull : public Behaviour
{
    PMR_DESCRIBED;

public:
    enum class DistanceCullType
    {
        None = 0, ///< The default layer.
        LOD0 = 1, ///< The closest class.
        LOD1 = 2,
        LOD2 = 3,
        LOD3 = 4, ///< The farthest class.
    };

    void ApplyDistanceCullLayer();
    /// Moves the objects of the active renderers on this object and below to the layer.
    void Apply(int inputLayer);

    DistanceCullType distanceCullType = DistanceCullType::LOD3;

protected:
    void OnValidate() override;
};

/// Marks an object for occlusion baking.
class TerrainStaticOcclusionCullingFlag : public Behaviour
{
    PMR_DESCRIBED;

public:
    bool occluderStatic = false;
    bool occludeeStatic = false;
};

/// A bake tool's entry point for occlusion data.
class TerrainOcclusionBaker : public Behaviour
{
    PMR_DESCRIBED;

public:
    virtual void BakeOcclusion(bool background) = 0;
};

/// Switches the distance-layer markers in the scene view.
class TerrainMapCameraDistanceLayerDebug : public Behaviour
{
    PMR_DESCRIBED;

public:
    static inline bool enableDrawGizmos = false;
};

/// Data of the distance-layer debug view for one rendered object.
class TerrainMapCameraDistanceLayerDebugRenderObject : public Behaviour
{
    PMR_DESCRIBED;

public:
    const Ref<Camera>& renderingCamera() const { return m_RenderingCamera; }
    void setRenderingCamera(Ref<Camera> camera) { m_RenderingCamera = std::move(camera); }

private:
    Ref<Camera> m_RenderingCamera;
    std::int32_t m_IsRendering = 0;
    Bounds m_Bounds;
};

} // namespace Palomir::SceneSystem::TerrainSupport
