/*
 * Prepares a map when it wakes, registers it when it starts, and then serves camera,
 * level-of-detail and spawning requests until it is destroyed. Waking has a fixed order: the
 * terrain settings are found first, the roots are copied out of them, and the light step then
 * reads those roots. Camera calls by index or for the scene default end in the overload that takes
 * a camera, which fills in missing targets before activation. Spawning runs as a routine that
 * outlives the call that began it, so teardown has to stop it as well as undo the registration.
 */
#include "SceneSystem/Runtime/Behaviour/PmrRuntimeSceneMapBehaviour.h"

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "AssetPackageSupport/Runtime/Handles/AssetPackageExtends.h"
#include "Base/Errors.h"
#include "Base/IO/Path.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/CameraRig/RigMapCamera.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Scenes/Scene.h"
#include "RenderSystem/Runtime/Utilities/PmrSceneTagAndLayer.h"
#include "SceneSystem/Runtime/SceneEditor/AreaTrigger.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"
#include "SceneSystem/Runtime/TemplateSettings/PmrSceneMapTemplateSettingsBehaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapSettings.h"
#include "SceneSystem/Runtime/Utils/PendingAssetHandle.h"

namespace Palomir
{

using SceneSystem::TerrainSupport::TerrainMapSettings;

PMR_REFLECT(PmrRuntimeSceneMapBehaviour, Behaviour)
{
    PMR_FIELD(m_NavRoot);
    PMR_FIELD(m_ArtworkRoot);
    PMR_FIELD(m_GridMapSize);
    PMR_FIELD(streamingLoadRoot);
    PMR_FIELD(m_RuntimeLightRoot);
    PMR_FIELD(m_Audio3DRoot);
    PMR_FIELD(m_MovieCameraRoot);
    PMR_FIELD(m_SelectiveObstacleRoot);
    PMR_FIELD(m_SceneVcam);
    PMR_FIELD(m_VirtualCameraArray);
    PMR_FIELD(m_TargetGroup);
    PMR_FIELD(m_AreaTriggerMgr);
    PMR_FIELD(m_SceneLODRoot);
    PMR_FIELD(m_DetectgroundWhenStand);
    PMR_FIELD(gridSampleRange);
    PMR_FIELD(m_TerrainMapSettings);
    PMR_FIELD(m_SceneName);
    PMR_FIELD(m_ScenePath);
    PMR_FIELD(m_MainSceneMapTemplateSettings);
}

namespace
{

constexpr const char* k_EditorOnlyTag = "EditorOnly";

// An object that belongs to no scene gives an empty name instead of failing, so the log lines
// built from it can still be written.
std::string SceneNameOf(const SceneObject& object)
{
    const Ref<Scene> scene = object.scene();
    return scene ? scene->name() : std::string();
}

std::string ScenePathOf(const SceneObject& object)
{
    const Ref<Scene> scene = object.scene();
    return scene ? scene->path() : std::string();
}

} // namespace

void PmrRuntimeSceneMapBehaviour::setMapSettings(Ref<TerrainMapSettings> settings)
{
    m_TerrainMapSettings = std::move(settings);
}

void PmrRuntimeSceneMapBehaviour::setMainSceneMapTemplateSettings(Ref<PmrMainSceneMapTemplateSettings> settings)
{
    m_MainSceneMapTemplateSettings = std::move(settings);
}

// Only stores the two texts. The message logged in Awake takes its name and path from the scene
// object itself, so it does not depend on this having been called.
void PmrRuntimeSceneMapBehaviour::SetDebugInfo(std::string sceneName, std::string scenePath)
{
    m_SceneName = std::move(sceneName);
    m_ScenePath = std::move(scenePath);
}

void PmrRuntimeSceneMapBehaviour::Awake()
{
    // Settings that were assigned beforehand win; the search runs only when there are none.
    if (!m_TerrainMapSettings)
    {
        m_TerrainMapSettings = Scenes::FindFirst<TerrainMapSettings>();
    }
    // Has to come before the light step below, which picks its root from the fields filled in
    // here.
    TakeRootsFromMapSettings();
    PmrDebug::Log(Format("成功加载场景 {0} {1}", SceneNameOf(*sceneObject()), ScenePathOf(*sceneObject())));
    ShowLightOnInvisibleLayers();
}

// Replaces the artwork and level-of-detail roots with those of the settings. The navigation and
// light roots are replaced only when the settings name one, so otherwise they keep the value they
// had. With no settings, all four stay untouched.
void PmrRuntimeSceneMapBehaviour::TakeRootsFromMapSettings()
{
    const Ref<TerrainMapSettings> settings = m_TerrainMapSettings;
    if (!settings)
    {
        return;
    }
    m_ArtworkRoot = settings->sceneObject();
    if (settings->navMeshRoot)
    {
        m_NavRoot = settings->navMeshRoot->sceneObject();
    }
    else
    {
        PmrDebug::LogError("场景无法找到NavRoot : " + SceneNameOf(*sceneObject()));
    }
    if (settings->dynamicLightRoot)
    {
        m_RuntimeLightRoot = settings->dynamicLightRoot->sceneObject();
    }
    // All four entries are copied, empty ones included, so a root's position in the list stays its
    // detail index. After this the highest index is 3.
    const std::array<Ref<Transform>, 4>& lodRoots = settings->mapLODRoot();
    m_SceneLODRoot.assign(lodRoots.begin(), lodRoots.end());
}

// Removes the layers of SCENE_INVISIBLE_MASK from the culling mask of one light, the one the child
// search returns, and leaves the other bits alone. For example, a mask of binary 1111 with an
// invisible mask of 0100 becomes 1011.
void PmrRuntimeSceneMapBehaviour::ShowLightOnInvisibleLayers() const
{
    // Without a runtime light root the light is looked for under the whole artwork root.
    const Ref<SceneObject> lightRoot = m_RuntimeLightRoot ? m_RuntimeLightRoot : m_ArtworkRoot;
    if (!lightRoot)
    {
        return;
    }
    if (const Ref<Light> light = lightRoot->GetComponentInChildren<Light>(true))
    {
        light->cullingMask &= ~PmrSceneTagAndLayer::SCENE_INVISIBLE_MASK();
    }
}

void PmrRuntimeSceneMapBehaviour::Start()
{
    const Ref<PmrRuntimeSceneMapBehaviour> self(this);
    SceneSystemLocator::SetMainRuntimeSceneMapBehaviour(self);
    SceneSystemLocator::AddRuntimeSceneMapBehaviour(self);
}

void PmrRuntimeSceneMapBehaviour::OnDestroy()
{
    SceneSystemLocator::SetMainRuntimeSceneMapBehaviour(nullptr);
    SceneSystemLocator::RemoveRuntimeSceneMapBehaviour(Ref<PmrRuntimeSceneMapBehaviour>(this));
    // The member is emptied before the handles are released, so code reached from the release no
    // longer finds these settings on the map, and they are released here once.
    if (const Ref<PmrMainSceneMapTemplateSettings> settings = std::exchange(m_MainSceneMapTemplateSettings, nullptr))
    {
        settings->ReleaseLoadedHandles();
    }
    // Ends spawns still waiting for their template, so neither the clone nor the callback of such
    // a spawn happens after the map is gone.
    StopAllRoutines();
}

void PmrRuntimeSceneMapBehaviour::SetLOD(std::int32_t index)
{
    if (index < 0 || index >= static_cast<std::int32_t>(m_SceneLODRoot.size()))
    {
        return;
    }
    // Levels are cumulative: with four roots, index 1 leaves roots 0 and 1 active and turns 2 and
    // 3 off. An empty entry is skipped but still counts as a position.
    for (std::size_t root = 0; root < m_SceneLODRoot.size(); ++root)
    {
        if (const Ref<Transform> lodRoot = m_SceneLODRoot[root])
        {
            lodRoot->sceneObject()->SetActive(static_cast<std::int32_t>(root) <= index);
        }
    }
}

// With no roots this passes -1, which SetLOD ignores.
void PmrRuntimeSceneMapBehaviour::SetHighestLOD()
{
    SetLOD(static_cast<std::int32_t>(m_SceneLODRoot.size()) - 1);
}

void PmrRuntimeSceneMapBehaviour::SetLowestLOD()
{
    SetLOD(0);
}

// FindMember gives a negative result for a transform that is not in the group. Adding a member
// again therefore changes nothing, and its first weight and radius stay in force.
void PmrRuntimeSceneMapBehaviour::AdddTarget(const Ref<Component>& creature, float weight, float radius)
{
    if (creature && m_TargetGroup && m_TargetGroup->FindMember(creature->transform()) < 0)
    {
        m_TargetGroup->AddMember(creature->transform(), weight, radius);
    }
}

void PmrRuntimeSceneMapBehaviour::RemoveTarget(const Ref<Component>& creature)
{
    if (creature && m_TargetGroup)
    {
        m_TargetGroup->RemoveMember(creature->transform());
    }
}

void PmrRuntimeSceneMapBehaviour::EnableNavMeshObstacle()
{
    for (const Ref<NavMeshObstacle>& obstacle : GetComponentsInChildren<NavMeshObstacle>(true))
    {
        obstacle->sceneObject()->SetActive(true);
    }
}

void PmrRuntimeSceneMapBehaviour::ActiveVirtualCamera(std::int32_t index,
                                                      const Ref<VirtualCameraBase>& globalVirtualCamera)
{
    // Over a copy: activating a camera runs its hooks, which may change the array.
    const std::vector<Ref<VirtualCameraBase>> cameras = m_VirtualCameraArray;
    // Cameras are handled in array order, so with three cameras and index 1, camera 0 is turned
    // off, camera 1 is activated and its action called, and only then is camera 2 turned off. Code
    // in the action can still see later cameras active.
    for (std::size_t position = 0; position < cameras.size(); ++position)
    {
        const Ref<VirtualCameraBase>& camera = cameras[position];
        if (static_cast<std::int32_t>(position) == index)
        {
            // An empty entry at the chosen index is ignored by the overload, which leaves no
            // camera of the array active.
            ActiveVirtualCamera(camera, globalVirtualCamera);
        }
        else if (camera)
        {
            camera->sceneObject()->SetActive(false);
        }
    }
}

void PmrRuntimeSceneMapBehaviour::ActiveVirtualCamera(const Ref<VirtualCameraBase>& sceneVcam,
                                                      const Ref<VirtualCameraBase>& globalVirtualCamera)
{
    if (!sceneVcam)
    {
        return;
    }
    // Only a missing target is filled in, and it stays on the scene camera afterwards. A later
    // call with a different global camera does not replace it.
    if (!sceneVcam->follow && globalVirtualCamera)
    {
        sceneVcam->follow = globalVirtualCamera->follow;
    }
    // The target group takes precedence over the global camera here, whereas the follow target
    // above never comes from the group.
    if (!sceneVcam->lookAt)
    {
        if (m_TargetGroup)
        {
            sceneVcam->lookAt = m_TargetGroup->transform();
        }
        else if (globalVirtualCamera)
        {
            sceneVcam->lookAt = globalVirtualCamera->lookAt;
        }
    }
    // Activated after its targets are set, so hooks that run on activation already find them.
    sceneVcam->sceneObject()->SetActive(true);
    // Calls a local copy, so the action may reassign or clear the member while it runs.
    if (const Action<> action = ActiveVirtualCameraAction)
    {
        action();
    }
}

void PmrRuntimeSceneMapBehaviour::ActiveSceneDefaultVirtualCamera(const Ref<VirtualCameraBase>& globalVirtualCamera)
{
    ActiveVirtualCamera(m_SceneVcam, globalVirtualCamera);
}

void PmrRuntimeSceneMapBehaviour::SpawnSceneObject(std::string assetPath, std::string parentPath,
                                                   SpawnCallback callback, Ref<Object> userData)
{
    StartRoutine(
        SpawnSceneObjectRoutine(std::move(assetPath), std::move(parentPath), std::move(callback), std::move(userData)));
}

// The parameters are taken by value because the routine is suspended during the load. References
// would point at arguments of SpawnSceneObject that no longer exist when it resumes.
Routine PmrRuntimeSceneMapBehaviour::SpawnSceneObjectRoutine(std::string assetPath, std::string parentPath,
                                                             SpawnCallback callback, Ref<Object> userData)
{
    // Released should this map be destroyed, stopping the routine, before the template arrives.
    PendingAssetHandle pending(AssetPackageInterface::LoadAssetAsync<SceneObject>(assetPath));
    co_await pending.handle();
    // From here the handle no longer belongs to the pending guard, so each branch below must deal
    // with it: success passes it on to the clone, failure releases it.
    const Ref<AssetHandle> handle = pending.Take();
    Ref<SceneObject> clone;
    if (handle->hasSucceeded())
    {
        // The parent is looked up after the load, so the path is matched against the hierarchy as
        // it is then, not as it was when the spawn was requested.
        const Ref<SceneObject> parent = parentPath.empty() ? sceneObject() : SceneObject::Find(parentPath);
        clone = AssetPackageExtends::CloneAssetReferencedSceneObject(handle, parent ? parent->transform() : nullptr,
                                                                     false, false);
    }
    else
    {
        // The error text is read from the handle before the handle is released.
        PmrDebug::LogError(Format("Can not spawn {0}: {1}", assetPath, handle->lastError()));
        handle->Release();
    }
    // Reached on success and on failure alike, so a caller tells them apart by whether the clone
    // is empty.
    if (callback)
    {
        callback(userData, clone);
    }
}

// Matches on the bare file name, so "Maps/Extra/Cave.asset" looks for an object called "Cave".
// Folder and extension play no part, and only the first match is destroyed.
void PmrRuntimeSceneMapBehaviour::UnloadSceneMapTemplateSettings(std::string_view assetPath)
{
    const std::string name = Path::GetFileNameWithoutExtension(assetPath);
    for (const Ref<PmrSceneMapTemplateSettingsBehaviour>& holder :
         GetComponentsInChildren<PmrSceneMapTemplateSettingsBehaviour>())
    {
        if (holder->sceneObject()->name() == name)
        {
            Destroy(holder->sceneObject());
            return;
        }
    }
}

void PmrRuntimeSceneMapBehaviour::OnSceneExport()
{
    // The camera check is skipped as soon as a scene camera is set. Cameras below a RigMapCamera
    // and those tagged EditorOnly are allowed to stay unreferenced.
    if (!m_SceneVcam)
    {
        for (const Ref<VirtualCameraBase>& camera : Scenes::FindAll<VirtualCameraBase>(true))
        {
            if (!camera->GetComponentInParent<RigMapCamera>(true) && camera->sceneObject()->tag() != k_EditorOnlyTag)
            {
                throw InvalidOperationError(Format("The scene has the virtual camera {0}, which the map behaviour does "
                                                   "not reference.",
                                                   camera->sceneObject()->name()));
            }
        }
    }
    // Target groups have no such exemption: with no group set, a single one in the scene, even an
    // inactive one, stops the export.
    if (!m_TargetGroup)
    {
        if (const std::vector<Ref<TargetGroup>> groups = Scenes::FindAll<TargetGroup>(true); !groups.empty())
        {
            throw InvalidOperationError(Format("The scene has the target group {0}, which the map behaviour does not "
                                               "reference.",
                                               groups.front()->sceneObject()->name()));
        }
    }
    // Comes after both checks, so a scene that fails one of them leaves the settings' enabled
    // state as it was.
    if (m_TerrainMapSettings)
    {
        m_TerrainMapSettings->setEnabled(true);
    }
}

} // namespace Palomir
