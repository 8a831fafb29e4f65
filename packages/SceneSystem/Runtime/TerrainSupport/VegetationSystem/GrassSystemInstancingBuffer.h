#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/GrassTrunk.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/ICullingGroupSystem.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/InstancingCommandBuffer.h"

#include <array>
#include <vector>

namespace Terrain::VegetationSystem
{

/// Draws a map's grass as instanced meshes. The grass listener hands it the profile's vegetation settings and trunks
/// once the map has loaded; it then keeps one draw list for each level of detail and vegetation type, and a culling
/// system on the same object (added on demand) tells it when to empty them, add the visible trunks and render.
///
/// Each level of detail thins its trunks by a sparse value, the stronger of the component's and the quality level's,
/// and the level's vegetation distance scale scales the band distances. On the command-buffer path the draws are
/// recorded into command buffers that stay attached to the culling camera, which replays them every frame; on the
/// immediate path the last rebuild is issued again in every frame. A failure while taking the trunks disables the
/// component and is logged; nothing is drawn then.
class GrassSystemInstancingBuffer : public Behaviour, public IGrassSystem
{
    PMR_DESCRIBED;

public:
    using TerrainQualitySettings = Palomir::SceneSystem::TerrainSupport::TerrainQualitySettings;
    using TerrainQualityGlobalSettings = Palomir::SceneSystem::TerrainSupport::TerrainQualityGlobalSettings;

    /// The entry from the grass listener; an empty array changes nothing.
    void SetGrassTrunkData(const GrassTrunkDataArray& data);
    /// Hands the camera to the culling system.
    void SetCullingGroupCamera(const Ref<Camera>& camera);
    /// The same, then applies the current quality level again.
    void SetCullingCamera(const Ref<Camera>& camera);
    /// The quality listener: scales the distances and takes the level's sparse values. The mode is not used.
    void SetCullingGroupBoundingDistances(const Ref<TerrainQualitySettings>& level,
                                          TerrainQualityGlobalSettings::Mode mode);
    /// Meets the component's sparse values with the level's and hands them to the culling system; only while the
    /// application plays.
    void UpdateLodSparse();
    /// 0 takes the other; otherwise the smaller, the stronger thinning.
    static int GetSparse(int local, int global);
    /// An editing aid: a distance of exactly 1 becomes 0, then the distances are rebuilt, scaled and handed on.
    void UpdateLodDistance();

    // What the culling system and the trunks see.
    void SetDirty() override { m_IsDirty = true; }
    const std::vector<int>& lodSparse() const override { return m_RuntimeLODSparse; }
    int vegetationTypeCount() const override { return m_VegetationTypeCount; }
    void setVegetationTypeCount(int value) override { m_VegetationTypeCount = value; }
    /// Adds the trunk when its band is below `maxLOD`.
    void AddBuffer(GrassTrunkData& data) override;
    void ClearBuffer() override;
    /// Renders every draw list; only while the component is enabled.
    void Render() override;
    bool drawGizmos() const override { return m_DrawGizmos; }
    bool debugMode() const override { return m_DebugMode; }

    /// Once, and only without `useMeshRenderer`: takes the camera and builds the draw lists.
    void Initialize();
    /// Attaches the command buffers to the camera when they exist and are not attached.
    void InitializeInstancingCommandBuffer();
    /// Detaches and clears the command buffers.
    void FinalizeInstancingCommandBuffer();
    /// Stops listening, gives the draw lists back to the pool and switches the culling system off.
    void OnLeaveScene();
    /// Without the job flag, the `DefaultCullingGroupSystem` of this object, added when missing; with it, none.
    void SetCullingGroupSystem(bool withJob);
    /// The debug panel's switch: replaces the culling system at once and hands the new one everything.
    void SetCullingGroupSystemEditor(bool withJob);
    /// The grid cell of a centre; no caller.
    int ToGridIndex(Vector3 center) const;

    bool isDirty() const { return m_IsDirty; }
    bool useMeshRenderer() const { return m_UseMeshRenderer; }
    void setUseMeshRenderer(bool value) { m_UseMeshRenderer = value; }
    void setDrawGizmos(bool value) { m_DrawGizmos = value; }
    void setDebugMode(bool value) { m_DebugMode = value; }
    const std::vector<float>& runtimeDistances() const { return m_RuntimeDistances; }
    const GrassTrunkDataArray& grassTrunkDataWithBoundingSphereArray() const
    {
        return m_GrassTrunkDataWithBoundingSphereArray;
    }
    const InstancingCommandBufferTable& lodInstancingCommandBuffer() const { return m_LOD_InstancingCommandBuffer; }
    const std::vector<Ref<InstancingCommandBuffer>>& instancingCommandBuffers() const
    {
        return m_InstancingCommandBuffer;
    }
    const Ref<ICullingGroupSystem>& cullingGroupSystem() const { return m_CullingGroupSystem; }
    const Ref<Camera>& targetCamera() const { return m_TargetCamera; }
    bool hasInitialized() const { return m_HasInitialized; }
    bool hasAttachCommandBufferToTargetCamera() const { return m_HasAttachCommandBufferToTargetCamera; }
    int debugInstanceRenderCount() const { return m_DebugInstanceRenderCount; }

    std::vector<VegetationSettings> vegetationLODSettings;
    int maxLOD = 3;
    float lodDistance1 = 30.0f; ///< World units: the outer distance of level 0.
    float lodDistance2 = 60.0f;
    float lodDistance3 = 90.0f;
    int lodSparse1 = 0; ///< 0 thins nothing.
    int lodSparse2 = 10;
    int lodSparse3 = 5;
    bool showGUI = false;
    bool editorMode = false; ///< Not used at run time.
    bool renderWithCommandBufferToTargetCamera = true;
    bool renderWithInstancingAPI = true; ///< Cleared when the device cannot draw instanced.
    bool sortTrunkZOrder = false;        ///< Not used at run time.
    bool enableUpdate = false;           ///< Not used at run time.
    bool cullWithJobSystem = false;      ///< Names a job-based culling system that does not exist.

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnGUI() override;
    void OnDrawGizmos() override;

private:
    struct SortedTrunk
    {
        float distance = 0.0f;
        int index = 0;
    };

    void ApplyQualityLevel();
    void IssueImmediateDraws();
    /// Issues the last rebuild again in a frame in which it was not rendered, on the immediate path.
    void ReplayImmediateDraws();
    void DrawDebugPanel();

    InstancingCommandBufferTable m_LOD_InstancingCommandBuffer;
    std::array<int, 3> m_GlobalSparse{};
    std::vector<int> m_RuntimeLODSparse = std::vector<int>(3);
    GrassTrunkDataArray m_GrassTrunkDataArray;
    GrassTrunkDataArray m_GrassTrunkDataWithBoundingSphereArray;
    std::vector<Ref<GrassTrunk>> m_GrassTrunkArray;
    bool m_IsDirty = false;
    bool m_HasInitialized = false;
    bool m_HasAttachCommandBufferToTargetCamera = false;
    int m_VegetationTypeCount = 0;
    std::vector<Ref<InstancingCommandBuffer>> m_InstancingCommandBuffer;
    Ref<Camera> m_TargetCamera;
    bool m_UseMeshRenderer = false;
    std::vector<VegetationGrid> m_VegetationGridArray;
    bool m_DrawGizmos = false;
    bool m_DebugMode = false;
    bool m_UseGrid = false;
    int m_GridSize = 0;
    int m_GridZCount = 0;
    std::vector<Vector3> m_GridLeftBottomPosition;
    std::array<int, 9> m_GridIndexes{};
    int m_CenterIndex = -1;
    std::vector<SortedTrunk> m_SortedTrunk;
    bool m_ListenQualitySettingsChange = false;
    std::vector<float> m_RuntimeDistances;
    std::vector<float> m_Distances;
    Ref<ICullingGroupSystem> m_CullingGroupSystem;
    int m_DebugInstanceRenderCount = 0;
    bool m_HasImmediateDraws = false; ///< A render on the immediate path has lists to issue again.
    int m_ImmediateDrawFrame = -1;    ///< The frame whose immediate draws were issued last.
    bool m_ListenFrame = false;
};

} // namespace Terrain::VegetationSystem
