#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/ITerrainSceneComponent.h"
#include "SceneSystem/Runtime/TerrainSupport/MeshCloud/DepthCamera.h"

namespace Palomir::SceneSystem::TerrainSupport::MeshCloud
{

/// Chooses, when the scene is exported or its settings are edited, the objects that the depth camera below it draws:
/// those with a renderer that reaches down to the fog plane near the plane's centre. The choice is kept with the scene
/// and shared with the depth camera.
class HeightFogMeshCloudSettings : public Behaviour, public ITerrainSceneExportListener
{
    PMR_DESCRIBED;

public:
    static constexpr int k_LoadOrder = 0;

    const std::string& name() const override { return Behaviour::name(); }
    int loadOrder() const override { return k_LoadOrder; }
    bool isOn() const override { return true; }
    /// Does nothing.
    void SetCullingGroupCamera(const Ref<Camera>& camera);
    /// Does nothing.
    void OnBeforeSceneExport() override;
    void OnAfterSceneExport() override;

    /// Chooses every renderer, under the objects to search (on active objects), whose bounds reach the fog plane's
    /// bottom b: centre.y - extent.y - `m_RenderDepthOffset` <= b <= centre.y + extent.y, within
    /// `m_RenderDepthRadius` of the plane's centre across x and z. Each chosen renderer adds its object; the depth
    /// camera among its children gets the list. Without a plane renderer nothing is chosen.
    void FilterSceneObjects();

    /// The larger horizontal half size of the plane's renderer; -1 without a plane or renderer.
    float planeRadius() const;
    /// What the editor shows beside it.
    std::string affectedRendererText() const;

    const Ref<RenderSceneObjectList>& filteredSceneObjects() const { return m_FilteredSceneObjects; }

protected:
    void OnValidate() override;

private:
    Ref<DepthCamera> FindDepthCamera() const;

    std::vector<Ref<SceneObject>> m_RenderingSceneObjects; ///< Searched with everything below them.
    Ref<SceneObject> m_Plane;                              ///< The fog plane, with its renderer.
    float m_RenderDepthRadius = 300.0f;
    float m_RenderDepthOffset = 1.0f;
    Ref<RenderSceneObjectList> m_FilteredSceneObjects = New<RenderSceneObjectList>();
};

} // namespace Palomir::SceneSystem::TerrainSupport::MeshCloud
