#pragma once

#include "Core/Runtime/Jobs/JobSystemScheduler.h"
#include "Engine/Rendering/CullingGroup.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/ICullingGroupSystem.h"

#include <memory>
#include <vector>

namespace Terrain::VegetationSystem
{

/// Culls a grass component's trunks with one engine culling group tied to the culling camera, one sphere per trunk,
/// and decides when the draw lists are rebuilt: a change of visibility weighs 4 and a change of distance band 1, and
/// the first update at which the weight exceeds 3 rebuilds; the render follows late in the same frame. The job
/// scheduler drives it from the time it starts until it is destroyed. Added on demand by `GrassSystemInstancingBuffer`,
/// which it calls back; once that is gone it does nothing.
class DefaultCullingGroupSystem : public Behaviour,
                                  public ICullingGroupSystem,
                                  public Palomir::JobSystemScheduler::IJobSystemSchedulerUpdateJob
{
    PMR_DESCRIBED;

public:
    static constexpr int CullingGroupDirtyMax = 4;

    /// Every trunk starts invisible in band 0, and so does every sphere of the group.
    void SetGrassTrunkData(const GrassTrunkDataArray& data, const Ref<IGrassSystem>& owner) override;
    void SetCullingGroupBoundingDistances(std::span<const float> distances) override;
    void SetLODSparse(std::span<const int> spares) override;
    void SetCullingCamera(const Ref<Camera>& targetCamera) override;
    int boundingSphereCount() const override { return m_BoundingSphereCount; }
    const std::vector<int>& lodSparse() const override { return m_LodSparse; }
    /// A wire sphere per trunk: green when visible, grey otherwise.
    void DrawGizmos() override;
    bool enabled() const override { return Behaviour::enabled(); }
    void setEnabled(bool value) override { Behaviour::setEnabled(value); }

    /// Rebuilds the draw lists when enough has changed; answers the jobs it scheduled, always 0.
    int OnUpdate() override;
    /// Renders the draw lists after a rebuild that added trunks.
    void OnLateUpdate() override;

    /// Adds the change's weight and hands it to its trunk.
    void OnCullingGroupEventStateChange(const CullingGroupEvent& evt);

    const Ref<CullingGroup>& cullingGroup() const { return m_CullingGroup; }
    const Ref<Camera>& targetCamera() const { return m_TargetCamera; }
    int cullingGroupDirtyCount() const { return m_CullingGroupDirtyCount; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool ShouldUpdate();
    void Rebuild();

    std::shared_ptr<CullingGroup::Spheres> m_BoundingSphereArray; ///< Shared with the culling group.
    Ref<CullingGroup> m_CullingGroup;
    GrassTrunkDataArray m_GrassTrunkDataWithBoundingSphereArray;
    Ref<Camera> m_TargetCamera;
    bool m_RenderDirty = false;
    Ref<IGrassSystem> m_Owner;
    int m_CullingGroupDirtyCount = CullingGroupDirtyMax;
    std::vector<int> m_LodSparse;
    int m_BoundingSphereCount = 0;
    bool m_IsUpdating = false;
    bool m_IsRegistered = false;
};

} // namespace Terrain::VegetationSystem
