#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/BoundingSphereData.h"

namespace Palomir::SceneSystem::SceneEditor
{

/// Marks an object for culling by sphere: a centre fixed when the component is created (its position plus `offset`)
/// and a radius. Its users write `visible`. Moving the object afterwards does not move the centre.
class SEVisibleSphere : public Behaviour, public TerrainSupport::ITerrainVisibleSphere
{
    PMR_DESCRIBED;

public:
    float sphereRadius() const override { return radius; }
    Vector3 sphereCenter() const override { return boundCenter; }
    bool isSupportCameraLayerCull() const override { return m_IsSupportCameraLayerCull; }
    bool isVisibleSphereDataOnly() const override { return m_IsVisibleSphereDataOnly; }
    int cameraLayerCullDistanceIndex() const override { return m_CameraLayerCullDistanceIndex; }
    void setCameraLayerCullDistanceIndex(int index) override { m_CameraLayerCullDistanceIndex = index; }
    virtual bool visible() const { return m_Visible; }
    virtual void setVisible(bool isVisible) { m_Visible = isVisible; }
    bool IsVisibleSphereDataOnly() const { return isVisibleSphereDataOnly(); }

    /// Draws the spheres in the scene view.
    static inline bool enableDrawGizmos = false;

    Vector3 offset;
    float radius = 2.0f;
    float radiusExtend = 1.0f; ///< Kept for the sphere's users.
    std::int32_t LODLevel = 0;
    Vector3 boundCenter;

protected:
    /// A data-only sphere keeps its transform and fixes its centre.
    void Awake() override;
    void OnDrawGizmos() override;

    std::int32_t m_CameraLayerCullDistanceIndex = -1; ///< -1: none.
    bool m_IsVisibleSphereDataOnly = true;
    bool m_IsSupportCameraLayerCull = true;
    Ref<Transform> m_ThisTransform;
    bool m_Visible = false;
};

} // namespace Palomir::SceneSystem::SceneEditor
