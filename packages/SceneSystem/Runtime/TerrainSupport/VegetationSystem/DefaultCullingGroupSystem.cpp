/*
 * Turns the culling events of one sphere per grass trunk into rebuilds of the owner's draw lists.
 * Events mark the trunk and add to a weight; OnUpdate compares the weight with a threshold and,
 * once it is over, has the owner clear its lists and take in the visible trunks; OnLateUpdate then
 * asks the owner to render. Sphere i stands for trunk i throughout, which is how an event finds
 * its trunk. Nothing is rebuilt until SetCullingCamera has received a camera.
 */
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/DefaultCullingGroupSystem.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Log/EngineLog.h"

namespace Terrain::VegetationSystem
{

PMR_REFLECT(DefaultCullingGroupSystem, Behaviour, ICullingGroupSystem)
{
    PMR_RUNTIME_FIELD(m_BoundingSphereCount);
    PMR_RUNTIME_FIELD(m_CullingGroupDirtyCount);
    PMR_RUNTIME_FIELD(m_RenderDirty);
    PMR_RUNTIME_FIELD(m_IsUpdating);
}

namespace
{

/// A visibility change outweighs three band changes.
constexpr int k_BandChangeWeight = 1;
// The test is strictly greater: three band changes make 1 + 1 + 1 = 3 and wait, a fourth makes 4
// and rebuilds, and a single visibility change gets there alone.
constexpr int k_RebuildAbove = 3;

} // namespace

// Only stores the new state: the trunk enters or leaves the draw lists at the next rebuild, which
// reads `isVisible` to pick it and `currentDistanceIndex` to choose its level.
void GrassTrunkData::OnCullingGroupEventStateChangeInstancingBuffer(const CullingGroupEvent& evt)
{
    isVisible = evt.isVisible;
    currentDistanceIndex = evt.currentDistance;
    if (const Ref<IGrassSystem> system = owner())
    {
        system->SetDirty();
    }
}

void DefaultCullingGroupSystem::Start()
{
    Palomir::JobSystemScheduler::Instance()->AddUpdateJob(Ref<IJobSystemSchedulerUpdateJob>(this));
    m_IsRegistered = true;
}

void DefaultCullingGroupSystem::OnDestroy()
{
    // The flag is set only by Start, so an object destroyed before it started does not ask the
    // scheduler to remove a job it never added.
    if (m_IsRegistered)
    {
        Palomir::JobSystemScheduler::Instance()->RemoveUpdateJob(Ref<IJobSystemSchedulerUpdateJob>(this));
        m_IsRegistered = false;
    }
    if (m_CullingGroup)
    {
        m_CullingGroup->Dispose();
        m_CullingGroup = nullptr;
    }
}

void DefaultCullingGroupSystem::SetGrassTrunkData(const GrassTrunkDataArray& data, const Ref<IGrassSystem>& owner)
{
    m_GrassTrunkDataWithBoundingSphereArray = data;
    m_Owner = owner;
    // Null data counts as no trunks: the group is then left with zero spheres.
    const size_t count = data ? data->size() : 0;
    m_BoundingSphereArray = std::make_shared<CullingGroup::Spheres>(count);
    m_BoundingSphereCount = static_cast<int>(count);
    for (size_t i = 0; i < count; ++i)
    {
        GrassTrunkData& trunk = *(*data)[i];
        // The trunk needs its owner to report changes and to look up the sparse values when it
        // fills the lists.
        trunk.setOwner(owner);
        // The profile's trunks are shared and parsed once, so they may carry an earlier map's culling state; the
        // group's spheres start afresh below, and so do they.
        trunk.isVisible = false;
        trunk.currentDistanceIndex = 0;
        (*m_BoundingSphereArray)[i] = {trunk.centerPos, trunk.radius()};
    }
    // One group serves all later calls, so the callback is bound once.
    if (!m_CullingGroup)
    {
        EngineLog::Warning("GrassSystemInstancingBuffer new CullingGroup");
        m_CullingGroup = New<CullingGroup>();
        m_CullingGroup->onStateChanged = Bind(this, &DefaultCullingGroupSystem::OnCullingGroupEventStateChange);
    }
    // Dropping the count to none first makes every sphere start invisible in band 0.
    m_CullingGroup->SetBoundingSphereCount(0);
    m_CullingGroup->SetBoundingSpheres(m_BoundingSphereArray);
    m_CullingGroup->SetBoundingSphereCount(m_BoundingSphereCount);
    // Hands a camera kept from an earlier call to a group created just now; with none yet this
    // returns at once.
    SetCullingCamera(m_TargetCamera);
}

void DefaultCullingGroupSystem::SetCullingCamera(const Ref<Camera>& targetCamera)
{
    // A null camera is ignored and the previous one stays.
    if (!targetCamera)
    {
        return;
    }
    m_TargetCamera = targetCamera;
    if (m_CullingGroup)
    {
        m_CullingGroup->targetCamera = targetCamera;
        m_CullingGroup->SetDistanceReferencePoint(targetCamera->transform());
    }
    m_IsUpdating = true;
}

void DefaultCullingGroupSystem::SetCullingGroupBoundingDistances(std::span<const float> distances)
{
    // Distances sent before SetGrassTrunkData has created the group are dropped, so callers send
    // them afterwards.
    if (m_CullingGroup)
    {
        m_CullingGroup->SetBoundingDistances(distances);
    }
}

void DefaultCullingGroupSystem::SetLODSparse(std::span<const int> spares)
{
    m_LodSparse.assign(spares.begin(), spares.end());
}

void DefaultCullingGroupSystem::OnCullingGroupEventStateChange(const CullingGroupEvent& evt)
{
    const bool visibilityChanged = evt.isVisible != evt.wasVisible;
    m_CullingGroupDirtyCount += visibilityChanged ? CullingGroupDirtyMax : k_BandChangeWeight;
    // An index outside the current array reaches no trunk, though its weight has been counted.
    if (!m_GrassTrunkDataWithBoundingSphereArray || evt.index < 0 ||
        static_cast<size_t>(evt.index) >= m_GrassTrunkDataWithBoundingSphereArray->size())
    {
        return;
    }
    (*m_GrassTrunkDataWithBoundingSphereArray)[static_cast<size_t>(evt.index)]
        ->OnCullingGroupEventStateChangeInstancingBuffer(evt);
}

bool DefaultCullingGroupSystem::ShouldUpdate()
{
    if (!m_IsUpdating)
    {
        return false;
    }
    if (!m_TargetCamera || !m_TargetCamera->isActiveAndEnabled())
    {
        // Rebuild as soon as the camera is back.
        m_CullingGroupDirtyCount = CullingGroupDirtyMax;
        return false;
    }
    if (m_CullingGroupDirtyCount > k_RebuildAbove)
    {
        m_CullingGroupDirtyCount = 0;
        return true;
    }
    return false;
}

int DefaultCullingGroupSystem::OnUpdate()
{
    // The grass component hands its trunks and draws them; without it there is nothing to rebuild.
    if (!m_Owner)
    {
        return 0;
    }
    if (ShouldUpdate())
    {
        Rebuild();
    }
    return 0;
}

void DefaultCullingGroupSystem::Rebuild()
{
    const Ref<IGrassSystem> owner = m_Owner;
    owner->ClearBuffer();
    bool added = false;
    if (m_GrassTrunkDataWithBoundingSphereArray)
    {
        for (const Ref<GrassTrunkData>& trunk : *m_GrassTrunkDataWithBoundingSphereArray)
        {
            if (trunk->isVisible)
            {
                owner->AddBuffer(*trunk);
                added = true;
            }
        }
    }
    // With no visible trunk the lists stay empty and no render is requested.
    if (added)
    {
        m_RenderDirty = true;
    }
}

void DefaultCullingGroupSystem::OnLateUpdate()
{
    if (!m_RenderDirty)
    {
        return;
    }
    // Cleared even when the owner is gone, so the request is not kept.
    m_RenderDirty = false;
    if (const Ref<IGrassSystem> owner = m_Owner)
    {
        owner->Render();
    }
}

void DefaultCullingGroupSystem::DrawGizmos()
{
    if (!m_GrassTrunkDataWithBoundingSphereArray)
    {
        return;
    }
    for (const Ref<GrassTrunkData>& trunk : *m_GrassTrunkDataWithBoundingSphereArray)
    {
        Gizmos::color = trunk->isVisible ? Color(0.0f, 1.0f, 0.0f, 0.5f) : Color(0.5f, 0.5f, 0.5f, 0.5f);
        Gizmos::DrawWireSphere(trunk->centerPos, trunk->radius());
    }
}

} // namespace Terrain::VegetationSystem
