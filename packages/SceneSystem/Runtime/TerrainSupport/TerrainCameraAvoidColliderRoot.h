#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/ITerrainSceneComponent.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// The root of the colliders that the camera avoids. When the scene is exported only its colliders stay: the meshes
/// that drew them are removed.
class TerrainCameraAvoidColliderRoot : public Behaviour, public ITerrainSceneExportListener
{
    PMR_DESCRIBED;

public:
    static constexpr int k_LoadOrder = 0;

    const std::string& name() const override { return Behaviour::name(); }
    int loadOrder() const override { return k_LoadOrder; }
    bool isOn() const override { return m_On; }
    /// Does nothing.
    void SetCullingGroupCamera(const Ref<Camera>& camera);
    void OnBeforeSceneExport() override;
    /// Destroys at once every mesh renderer and then every mesh filter on its object and below, inactive ones too.
    void OnAfterSceneExport() override;

    bool isAfterSceneLoaded = false;

private:
    bool m_IsRuntimeScene = false;
    bool m_On = true;
};

} // namespace Palomir::SceneSystem::TerrainSupport
