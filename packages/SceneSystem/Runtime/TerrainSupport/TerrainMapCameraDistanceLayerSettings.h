#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/ITerrainSceneComponent.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapCameraDistanceLayerProfile.h"

#include <string>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// A map scene's choice of distance-layer profile. It registers with the global settings when it starts, which then
/// apply the most recently registered one, and unregisters when destroyed.
class TerrainMapCameraDistanceLayerSettings : public Behaviour, public ITerrainSceneExportListener
{
    PMR_DESCRIBED;

public:
    static constexpr int k_LoadOrder = 2000;

    const std::string& name() const override { return Behaviour::name(); }
    int loadOrder() const override { return k_LoadOrder; }
    bool isOn() const override { return enabled(); }
    void OnBeforeSceneExport() override {}
    void OnAfterSceneExport() override {}

    /// The profile; without one set, a local profile of defaults is made and kept, with a warning.
    const Ref<TerrainMapCameraDistanceLayerProfile>& cameraDistanceLayerProfile();

    bool disableCameraDistanceLayerEditorInPreview = false;
    std::string settingName;
    std::vector<float> defaultLayerDistance = std::vector<float>(32);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Ref<TerrainMapCameraDistanceLayerProfile> m_CameraDistanceLayerProfile;
    std::vector<Ref<SceneObject>> m_TargetRoots;
    int m_SkipLayerMask = 0;
    bool m_EditorMode = false;
};

} // namespace Palomir::SceneSystem::TerrainSupport
