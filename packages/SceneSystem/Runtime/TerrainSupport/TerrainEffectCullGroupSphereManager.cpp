/*
 * Turns the stored sphere records into one engine culling group and routes the group's events back
 * to the records. The records, the bounding spheres and the event indexes run in parallel, so the
 * order of the records must not change while a group is live. Band limits flow from the authored
 * distances through the quality scale into the runtime list and on to the group.
 * `OnAfterSceneLoaded` builds the group, enabling and disabling pause it, and `OnDestroy` ends it.
 * The remaining methods serve scene preparation, export and drawing.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainEffectCullGroupSphereManager.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Objects/EngineObject.h"
#include "Engine/Scenes/Scene.h"

#include <algorithm>

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainEffectCullGroupSphereManager, Behaviour, ITerrainSceneLoadedListener, ITerrainSceneExportListener)
{
    PMR_FIELD(m_MaxRadius);
    PMR_FIELD(m_Roots);
    PMR_FIELD(m_TerrainCullGroupSphere);
    PMR_FIELD(m_TerrainCullGroupSphereData);
    PMR_FIELD(m_Distances);
    PMR_FIELD(editorMode);
    // Stored under the name of the once-flag, which the listener contract's accessors take in code.
    description.AddField("isAfterSceneLoaded", TypeOf<bool>(), true, false,
                         [](void* self) -> void* { return &static_cast<Self*>(self)->m_IsAfterSceneLoaded; });
    PMR_FIELD(m_On);
}

// A quality change that arrives before the group is built is dropped by the handler; nothing is
// lost, because the build applies the current level itself. The flag tells `OnDestroy` that there
// is a subscription to remove.
void TerrainEffectCullGroupSphereManager::Awake()
{
    TerrainQualityGlobalSettings::onQualitySettingsChange() +=
        Bind(this, &TerrainEffectCullGroupSphereManager::SetCullingGroupBoundingDistances);
    m_ListenQualitySettingsChange = true;
}

void TerrainEffectCullGroupSphereManager::OnAfterSceneLoaded(bool /*isRuntimeScene*/)
{
    // Comes before the test for records, so that a reload of a map without any also ends without
    // the old group.
    DisposeCullingGroup();
    if (m_TerrainCullGroupSphereData.empty())
    {
        return;
    }
    m_BoundingSpheres = std::make_shared<CullingGroup::Spheres>();
    m_BoundingSpheres->reserve(m_TerrainCullGroupSphereData.size());
    // A record that did not load keeps its place with an empty sphere, so that the others keep their indexes and
    // still cull; its events are passed over.
    for (const Ref<TerrainCullGroupSphereData>& record : m_TerrainCullGroupSphereData)
    {
        m_BoundingSpheres->push_back(record ? BoundingSphere{record->position(), record->radius()} : BoundingSphere{});
    }
    const Ref<Camera> camera = FindCamera();
    // Leaves no group behind; the methods that use the group test for that.
    if (!camera)
    {
        return;
    }
    m_CullingGroup = New<CullingGroup>();
    EngineLog::Warning("TerrainCullGroupSphereManager new CullingGroup");
    m_CullingGroup->SetBoundingSpheres(m_BoundingSpheres);
    // The count includes the empty spheres of missing records, so an event's index addresses the
    // record list directly.
    m_CullingGroup->SetBoundingSphereCount(static_cast<int>(m_TerrainCullGroupSphereData.size()));
    // The copy must come before the scaling call below, which overwrites the elements in place and
    // returns at once while the runtime list is empty.
    m_RuntimeDistances = m_Distances;
    SetCullingGroupBoundingDistances(TerrainQualityGlobalSettings::currentSetting(),
                                     TerrainQualityGlobalSettings::Mode::QualitySettings);
    m_CullingGroup->SetDistanceReferencePoint(camera->transform());
    m_CullingGroup->onStateChanged = Bind(this, &TerrainEffectCullGroupSphereManager::OnCullingGroupStateChanged);
    m_CullingGroup->targetCamera = camera;
}

// Prefers the camera service and falls back to the engine's main camera when there is no service
// or it has no camera. The result can still be empty, which the caller tests.
Ref<Camera> TerrainEffectCullGroupSphereManager::FindCamera()
{
    if (const Ref<IPmrMainCameraService> service = PmrCameraLocator::mainCameraService())
    {
        if (const Ref<Camera> camera = service->mainCamera())
        {
            return camera;
        }
    }
    return Camera::main();
}

void TerrainEffectCullGroupSphereManager::OnCullingGroupStateChanged(const CullingGroupEvent& event)
{
    // The tooling's `Restore` may have dropped the records under a live group: a sphere without one is passed over.
    const auto index = static_cast<std::size_t>(event.index);
    // A negative index becomes a huge unsigned value in the cast, so this one comparison rejects
    // both ends of the range.
    if (index >= m_TerrainCullGroupSphereData.size())
    {
        return;
    }
    if (const Ref<TerrainCullGroupSphereData> record = m_TerrainCullGroupSphereData[index])
    {
        record->OnCullingGroupStateChanged(event);
    }
}

// Runs as the handler of quality changes and directly from the build. It scales from the authored
// distances, not from the last result, so changes do not add up: 50 m at scale 0.5 gives 25 m, and
// a later scale of 2 gives 100 m, not 50 m.
void TerrainEffectCullGroupSphereManager::SetCullingGroupBoundingDistances(const Ref<TerrainQualitySettings>& level,
                                                                           TerrainQualityGlobalSettings::Mode /*mode*/)
{
    if (m_RuntimeDistances.empty() || !m_CullingGroup)
    {
        return;
    }
    // Without a quality level (none set, or it was destroyed) the distances stay as they are: the group is still set
    // up whole, rather than left without its reference point and callback.
    if (!level)
    {
        m_CullingGroup->SetBoundingDistances(m_RuntimeDistances);
        return;
    }
    // The runtime list was copied from the authored one, so both have the same length.
    for (std::size_t i = 0; i < m_RuntimeDistances.size() && i < m_Distances.size(); ++i)
    {
        m_RuntimeDistances[i] = m_Distances[i] * level->cullGroupDistanceScale;
    }
    m_CullingGroup->SetBoundingDistances(m_RuntimeDistances);
}

void TerrainEffectCullGroupSphereManager::SetCullingGroupCamera(const Ref<Camera>& camera)
{
    // Before the build this has no effect, and the build then looks up a camera by itself.
    if (m_CullingGroup)
    {
        m_CullingGroup->targetCamera = camera;
    }
}

void TerrainEffectCullGroupSphereManager::OnEnable()
{
    // Once the application quits, the group is left in the state it has.
    if (m_IsQuitted)
    {
        return;
    }
    if (m_CullingGroup)
    {
        m_CullingGroup->enabled = true;
    }
}

void TerrainEffectCullGroupSphereManager::OnDisable()
{
    if (m_IsQuitted)
    {
        return;
    }
    if (m_CullingGroup)
    {
        m_CullingGroup->enabled = false;
    }
}

void TerrainEffectCullGroupSphereManager::OnApplicationQuit()
{
    m_IsQuitted = true;
}

void TerrainEffectCullGroupSphereManager::OnDestroy()
{
    if (m_ListenQualitySettingsChange)
    {
        // Names the same object and method as the subscription in `Awake`, so that the two match.
        // Unlike enabling and disabling, this cleanup also runs after a quit.
        TerrainQualityGlobalSettings::onQualitySettingsChange() -=
            Bind(this, &TerrainEffectCullGroupSphereManager::SetCullingGroupBoundingDistances);
        m_ListenQualitySettingsChange = false;
    }
    DisposeCullingGroup();
}

void TerrainEffectCullGroupSphereManager::DisposeCullingGroup()
{
    if (m_CullingGroup)
    {
        m_CullingGroup->Dispose();
        // Clearing the reference makes the other methods see that there is no group, and makes a
        // second call do nothing.
        m_CullingGroup = nullptr;
    }
}

void TerrainEffectCullGroupSphereManager::Check() const
{
    for (std::size_t i = 0; i < m_TerrainCullGroupSphereData.size(); ++i)
    {
        // The record's place in the list goes into the error message, so that a log line leads
        // back to its entry.
        m_TerrainCullGroupSphereData[i]->Check(static_cast<int>(i));
    }
}

void TerrainEffectCullGroupSphereManager::Check(std::vector<Ref<ParticleSystem>>& particleSystems) const
{
    for (const Ref<TerrainCullGroupSphereData>& record : m_TerrainCullGroupSphereData)
    {
        for (const Ref<ParticleSystem>& held : record->particleSystems)
        {
            // Erases every equal entry, duplicates included: with A held by a record, the list A,
            // B, A becomes B. What is left at the end belongs to no record.
            std::erase(particleSystems, held);
        }
    }
}

void TerrainEffectCullGroupSphereManager::Restore()
{
    // The records must be restored before the list is cleared, since they hold the references to
    // the systems. Each also destroys the sphere behaviours on its systems' objects; the search
    // below takes the active ones that remain.
    for (const Ref<TerrainCullGroupSphereData>& record : m_TerrainCullGroupSphereData)
    {
        record->Restore();
    }
    m_TerrainCullGroupSphereData.clear();
    for (const Ref<TerrainCullGroupSphere>& sphere : Scenes::FindAll<TerrainCullGroupSphere>(false))
    {
        DestroyImmediate(sphere);
    }
}

void TerrainEffectCullGroupSphereManager::AutoEffectOptimization()
{
}

void TerrainEffectCullGroupSphereManager::GenerateGroupData()
{
}

void TerrainEffectCullGroupSphereManager::OnBeforeSceneExport()
{
}

void TerrainEffectCullGroupSphereManager::OnAfterSceneExport()
{
    // The spheres are gathered before anything is destroyed. When one root lies below another, a
    // sphere is listed twice, and the test before the destruction passes over the second entry.
    std::vector<Ref<TerrainCullGroupSphere>> spheres;
    for (const Ref<Transform>& root : m_Roots)
    {
        if (root)
        {
            const std::vector<Ref<TerrainCullGroupSphere>> below =
                root->GetComponentsInChildren<TerrainCullGroupSphere>(true);
            spheres.insert(spheres.end(), below.begin(), below.end());
        }
    }
    for (const Ref<TerrainCullGroupSphereData>& record : m_TerrainCullGroupSphereData)
    {
        record->BecomeInVisible();
    }
    for (const Ref<TerrainCullGroupSphere>& sphere : spheres)
    {
        if (sphere)
        {
            DestroyImmediate(sphere);
        }
    }
    editorMode = false;
}

void TerrainEffectCullGroupSphereManager::OnDrawGizmos()
{
    if (!editorMode)
    {
        return;
    }
    for (const Ref<TerrainCullGroupSphereData>& record : m_TerrainCullGroupSphereData)
    {
        record->DrawGizmos();
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport
