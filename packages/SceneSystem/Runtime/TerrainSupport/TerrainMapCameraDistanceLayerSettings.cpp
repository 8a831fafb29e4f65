/*
 * Registers a scene's camera distance settings with the global behaviour on start and withdraws
 * them on destruction. With no live global behaviour at start, it only marks itself as being in
 * editor mode.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapCameraDistanceLayerSettings.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Scenes/Scene.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapCameraDistanceLayerGlobalSettings.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainMapCameraDistanceLayerSettings, Behaviour, ITerrainSceneExportListener)
{
    PMR_FIELD(m_CameraDistanceLayerProfile);
    PMR_FIELD(disableCameraDistanceLayerEditorInPreview);
    PMR_FIELD(settingName);
    PMR_FIELD(defaultLayerDistance);
    PMR_FIELD(m_TargetRoots);
    PMR_FIELD(m_SkipLayerMask);
    PMR_FIELD(m_EditorMode);
}

const Ref<TerrainMapCameraDistanceLayerProfile>& TerrainMapCameraDistanceLayerSettings::cameraDistanceLayerProfile()
{
    // The created profile is kept, so later calls return the same object without another warning.
    // It carries the class defaults, such as 50 for the closest cull layer.
    if (!m_CameraDistanceLayerProfile)
    {
        m_CameraDistanceLayerProfile = CreateAsset<TerrainMapCameraDistanceLayerProfile>();
        EngineLog::Warning("Create local TerrainMapCameraDistanceLayerProfile in runtime");
    }
    return m_CameraDistanceLayerProfile;
}

void TerrainMapCameraDistanceLayerSettings::Start()
{
    // The name has to be filled in before Add, which applies the level at once and may copy
    // settingName as the active name.
    if (settingName.empty())
    {
        if (const Ref<Scene> scene = Scenes::activeScene())
        {
            settingName = scene->name();
        }
    }
    if (const Ref<TerrainMapCameraDistanceLayerGlobalSettings> global =
            TerrainMapCameraDistanceLayerGlobalSettings::singleton())
    {
        global->Add(Ref(this));
    }
    else
    {
        m_EditorMode = true;
    }
}

void TerrainMapCameraDistanceLayerSettings::OnDestroy()
{
    // The global behaviour may be gone already, and then there is no list to leave.
    if (const Ref<TerrainMapCameraDistanceLayerGlobalSettings> global =
            TerrainMapCameraDistanceLayerGlobalSettings::singleton())
    {
        global->Remove(Ref(this));
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport
