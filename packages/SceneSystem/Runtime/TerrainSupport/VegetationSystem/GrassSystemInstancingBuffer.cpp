/*
 * Draws grass from lists of matrices, one per level and vegetation type, filled from the trunks
 * that the culling system finds visible. SetGrassTrunkData is the entry: it builds the lists,
 * picks the culling system and gives it trunks, camera and distances. From then on the culling
 * system calls back ClearBuffer, AddBuffer for each visible trunk, and Render. Render either
 * records command buffers attached to the target camera or issues immediate draws, which
 * ReplayImmediateDraws repeats in later frames. `m_InstancingCommandBuffer` holds the lists to
 * clear and draw; `m_LOD_InstancingCommandBuffer` finds them by level, then type.
 */
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/GrassSystemInstancingBuffer.h"

#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Application/Application.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/DebugDrawing/ImmediateGui.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Objects/EngineObject.h"
#include "Engine/Rendering/SystemInfo.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSystem.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/DefaultCullingGroupSystem.h"

#include <algorithm>

namespace Terrain::VegetationSystem
{

PMR_REFLECT(GrassSystemInstancingBuffer, Behaviour, IGrassSystem)
{
    PMR_FIELD(vegetationLODSettings);
    PMR_FIELD(maxLOD);
    PMR_FIELD(lodDistance1);
    PMR_FIELD(lodDistance2);
    PMR_FIELD(lodDistance3);
    PMR_FIELD(lodSparse1);
    PMR_FIELD(lodSparse2);
    PMR_FIELD(lodSparse3);
    PMR_FIELD(showGUI);
    PMR_FIELD(m_GrassTrunkArray);
    PMR_FIELD(editorMode);
    PMR_FIELD(renderWithCommandBufferToTargetCamera);
    PMR_FIELD(renderWithInstancingAPI);
    PMR_FIELD(sortTrunkZOrder);
    PMR_FIELD(enableUpdate);
    PMR_FIELD(m_UseMeshRenderer);
    PMR_FIELD(m_DrawGizmos);
    PMR_FIELD(m_DebugMode);
    PMR_FIELD(m_UseGrid);
    PMR_FIELD(m_GridSize);
    PMR_FIELD(m_GridZCount);
    PMR_FIELD(cullWithJobSystem);
    PMR_RUNTIME_FIELD(m_IsDirty);
    PMR_RUNTIME_FIELD(m_HasInitialized);
    PMR_RUNTIME_FIELD(m_RuntimeDistances);
    PMR_RUNTIME_FIELD(m_DebugInstanceRenderCount);
}

namespace
{

constexpr std::string_view k_QueueTag = "Queue";
constexpr std::string_view k_Transparent = "Transparent";
constexpr int k_TypeBoxWidth = 200;
constexpr int k_RowWidth = 300;
constexpr int k_RowHeight = 32;
constexpr int k_PanelTop = 200;

std::string_view TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void GrassSystemInstancingBuffer::Awake()
{
    TerrainQualityGlobalSettings::onQualitySettingsChange() +=
        Bind(this, &GrassSystemInstancingBuffer::SetCullingGroupBoundingDistances);
    m_ListenQualitySettingsChange = true;
    FrameLoop::On(FrameStage::AfterLateUpdate) += Bind(this, &GrassSystemInstancingBuffer::ReplayImmediateDraws);
    m_ListenFrame = true;
    // Without device support both render paths use their non-instanced draw calls.
    if (!SystemInfo::supportsInstancing)
    {
        renderWithInstancingAPI = false;
        EngineLog::Error(Format("GrassSystemInstancingBuffer Device do not support Instancing fallback to "
                                "non-Instancing API"));
    }
}

void GrassSystemInstancingBuffer::OnEnable()
{
    // Does nothing while the lists are not built yet; Initialize attaches them itself. Later
    // enables put back what OnDisable took off the camera.
    InitializeInstancingCommandBuffer();
    m_IsDirty = true;
}

void GrassSystemInstancingBuffer::OnDisable()
{
    FinalizeInstancingCommandBuffer();
}

void GrassSystemInstancingBuffer::OnDestroy()
{
    if (m_ListenFrame)
    {
        FrameLoop::On(FrameStage::AfterLateUpdate) -= Bind(this, &GrassSystemInstancingBuffer::ReplayImmediateDraws);
        m_ListenFrame = false;
    }
    OnLeaveScene();
}

void GrassSystemInstancingBuffer::SetGrassTrunkData(const GrassTrunkDataArray& data)
{
    // Null or empty data changes nothing: trunks handed over earlier stay in use.
    if (!data || data->empty())
    {
        return;
    }
    try
    {
        // The order of the steps matters. Initialize finds the camera and builds the lists.
        // `m_RuntimeDistances` is filled before the quality scale is applied, because an empty
        // vector ends that method early. The distances go out after the trunks, because the
        // default culling system drops them while it has no group.
        Initialize();
        m_GrassTrunkDataArray = data;
        m_GrassTrunkDataWithBoundingSphereArray = data;
        m_Distances = {lodDistance1, lodDistance2, lodDistance3};
        m_RuntimeDistances = m_Distances;
        SetCullingGroupSystem(cullWithJobSystem);
        // With `cullWithJobSystem` set and no system chosen earlier, this raises and the handler
        // below disables the component.
        if (!m_CullingGroupSystem)
        {
            throw NullReferenceError("GrassSystemInstancingBuffer has no culling system");
        }
        m_CullingGroupSystem->SetGrassTrunkData(data, Ref<IGrassSystem>(this));
        m_CullingGroupSystem->SetCullingCamera(m_TargetCamera);
        SetCullingGroupBoundingDistances(TerrainQualityGlobalSettings::currentSetting(),
                                         TerrainQualityGlobalSettings::Mode::QualitySettings);
        UpdateLodSparse();
    }
    catch (const std::exception& error)
    {
        setEnabled(false);
        EngineLog::Exception(error);
    }
}

void GrassSystemInstancingBuffer::Initialize()
{
    // Runs once per component. With `m_UseMeshRenderer` set it builds no lists and looks up no
    // camera, so the methods that walk the lists find them empty.
    if (m_HasInitialized || m_UseMeshRenderer)
    {
        return;
    }
    m_HasInitialized = true;
    m_TargetCamera = Palomir::SceneSystem::TerrainSupport::TerrainSystemLocator::TerrainSystemInstance()->mainCamera();
    if (!m_TargetCamera)
    {
        m_TargetCamera = Camera::main();
    }
    const int typeCount = static_cast<int>(vegetationLODSettings.size());
    m_InstancingCommandBuffer.clear();
    // The table is indexed by level first and type second, and starts with null entries. A
    // negative `maxLOD` counts as 0 and gives an empty table.
    m_LOD_InstancingCommandBuffer.assign(static_cast<size_t>(std::max(maxLOD, 0)),
                                         std::vector<Ref<InstancingCommandBuffer>>(static_cast<size_t>(typeCount)));
    m_VegetationTypeCount = typeCount;
    for (int type = 0; type < typeCount; ++type)
    {
        const std::vector<VegetationLODSettings>& lods = vegetationLODSettings[static_cast<size_t>(type)].lodSettings;
        for (int lod = 0; lod < maxLOD; ++lod)
        {
            // A type with fewer levels than `maxLOD`, all complete, raises here; the caller disables the component.
            const VegetationLODSettings& settings = At(lods, lod);
            if (!settings.instanceMesh || !settings.instanceMaterial)
            {
                // The rest of the type's levels draw the level before; a type without its first level raises.
                const Ref<InstancingCommandBuffer> previous = At(At(m_LOD_InstancingCommandBuffer, lod - 1), type);
                // Example with `maxLOD` 3 and three levels of which only level 0 is complete:
                // levels 1 and 2 both get the list of level 0. With only two levels, level 1 gets
                // it and level 2 keeps its null entry, which draws nothing.
                for (int rest = lod; rest < static_cast<int>(lods.size()) && rest < maxLOD; ++rest)
                {
                    m_LOD_InstancingCommandBuffer[static_cast<size_t>(rest)][static_cast<size_t>(type)] = previous;
                }
                break;
            }
            const Ref<InstancingCommandBuffer> list =
                InstancingCommandBuffer::Get(settings.instanceMesh, settings.instanceMaterial, lod,
                                             Format(" vegetationType : {0} lod: {1}", type, lod));
            // Only newly fetched lists are added here. A level that borrows the one before appears
            // in the table alone, so the borrowed list is not cleared or drawn a second time on
            // its account.
            m_InstancingCommandBuffer.push_back(list);
            m_LOD_InstancingCommandBuffer[static_cast<size_t>(lod)][static_cast<size_t>(type)] = list;
            // Transparent grass has to blend over what is already drawn, so its buffer runs after
            // the alpha pass; the rest runs after the opaque pass.
            list->cameraEvent = settings.instanceMaterial->GetTag(k_QueueTag) == k_Transparent
                                    ? CameraEvent::AfterForwardAlpha
                                    : CameraEvent::AfterForwardOpaque;
        }
    }
    // Sorted before attaching, so that the camera receives the buffers in ascending
    // `commandOrder`; Render and the immediate draws walk the same order.
    std::ranges::sort(m_InstancingCommandBuffer, {},
                      [](const Ref<InstancingCommandBuffer>& list) { return list->commandOrder; });
    InitializeInstancingCommandBuffer();
}

void GrassSystemInstancingBuffer::InitializeInstancingCommandBuffer()
{
    // The flag keeps the buffers from being added to the camera twice, since both Initialize and
    // OnEnable come here.
    if (m_InstancingCommandBuffer.empty() || m_HasAttachCommandBufferToTargetCamera || !m_TargetCamera)
    {
        return;
    }
    m_HasAttachCommandBufferToTargetCamera = true;
    for (const Ref<InstancingCommandBuffer>& list : m_InstancingCommandBuffer)
    {
        m_TargetCamera->AddCommandBuffer(list->cameraEvent, list->commandBuffer);
    }
}

void GrassSystemInstancingBuffer::FinalizeInstancingCommandBuffer()
{
    if (m_InstancingCommandBuffer.empty() || !m_HasAttachCommandBufferToTargetCamera)
    {
        return;
    }
    // Cleared even when the camera is gone, so that a later attach is not refused.
    m_HasAttachCommandBufferToTargetCamera = false;
    if (!m_TargetCamera)
    {
        return;
    }
    for (const Ref<InstancingCommandBuffer>& list : m_InstancingCommandBuffer)
    {
        list->Clear();
        m_TargetCamera->RemoveCommandBuffer(list->cameraEvent, list->commandBuffer);
    }
}

void GrassSystemInstancingBuffer::OnLeaveScene()
{
    // Each step checks its own state first, so OnDestroy can call this again after the scene has
    // been left.
    if (m_ListenQualitySettingsChange)
    {
        TerrainQualityGlobalSettings::onQualitySettingsChange() -=
            Bind(this, &GrassSystemInstancingBuffer::SetCullingGroupBoundingDistances);
        m_ListenQualitySettingsChange = false;
    }
    if (!m_InstancingCommandBuffer.empty())
    {
        for (const Ref<InstancingCommandBuffer>& list : m_InstancingCommandBuffer)
        {
            // Taken off the camera before Recycle gives the list up; otherwise the camera would go
            // on holding the command buffer of a list this component has let go.
            if (m_TargetCamera)
            {
                m_TargetCamera->RemoveCommandBuffer(list->cameraEvent, list->commandBuffer);
            }
            list->Recycle();
        }
        m_InstancingCommandBuffer.clear();
        m_HasAttachCommandBufferToTargetCamera = false;
    }
    // Stops ReplayImmediateDraws, which would otherwise go on issuing draws in each frame.
    m_HasImmediateDraws = false;
    if (m_CullingGroupSystem)
    {
        // The culling system is disabled, not destroyed: the component stays on the object, where
        // SetCullingGroupSystem can find it again.
        m_CullingGroupSystem->setEnabled(false);
    }
}

void GrassSystemInstancingBuffer::SetCullingGroupCamera(const Ref<Camera>& camera)
{
    if (m_CullingGroupSystem)
    {
        m_CullingGroupSystem->SetCullingCamera(camera);
    }
}

// Changes the camera used for culling only. The command buffers stay on `m_TargetCamera`, which
// this leaves alone.
void GrassSystemInstancingBuffer::SetCullingCamera(const Ref<Camera>& camera)
{
    SetCullingGroupCamera(camera);
    SetCullingGroupBoundingDistances(TerrainQualityGlobalSettings::currentSetting(),
                                     TerrainQualityGlobalSettings::Mode::QualitySettings);
}

void GrassSystemInstancingBuffer::SetCullingGroupBoundingDistances(const Ref<TerrainQualitySettings>& level,
                                                                   TerrainQualityGlobalSettings::Mode /*mode*/)
{
    if (m_RuntimeDistances.empty())
    {
        return;
    }
    // Scaled from the unscaled `m_Distances` each time, so repeated quality changes do not
    // compound: a distance of 20 at scale 0.5 gives 10, and a second call at 0.5 gives 10 again,
    // not 5.
    for (size_t i = 0; i < m_RuntimeDistances.size() && i < m_Distances.size(); ++i)
    {
        m_RuntimeDistances[i] = m_Distances[i] * level->vegetationCullGroupDistanceScale;
    }
    m_GlobalSparse = {level->vegetationLodSparse1, level->vegetationLodSparse2, level->vegetationLodSparse3};
    UpdateLodSparse();
    if (m_CullingGroupSystem)
    {
        m_CullingGroupSystem->SetCullingGroupBoundingDistances(m_RuntimeDistances);
    }
}

void GrassSystemInstancingBuffer::UpdateLodSparse()
{
    // Outside play mode the sparse values are neither combined nor passed on.
    if (!Application::isPlaying())
    {
        return;
    }
    const std::array<int, 3> local{lodSparse1, lodSparse2, lodSparse3};
    for (size_t i = 0; i < local.size(); ++i)
    {
        m_RuntimeLODSparse[i] = GetSparse(local[i], m_GlobalSparse[i]);
    }
    if (m_CullingGroupSystem)
    {
        m_CullingGroupSystem->SetLODSparse(m_RuntimeLODSparse);
    }
}

// Combines two thinning periods. A period n leaves out the children at multiples of n and 0 leaves
// out none, so a 0 yields to the other value. Of two positive periods the smaller wins because it
// drops more: local 4 and global 3 give 3, which drops a third of the children instead of a
// quarter.
int GrassSystemInstancingBuffer::GetSparse(int local, int global)
{
    if (local == 0)
    {
        return global;
    }
    if (global == 0)
    {
        return local;
    }
    return std::min(local, global);
}

// Takes edited distances over into the running culling system. The unscaled values go to
// `m_Distances`, from which later quality changes start, and the scaled copy goes to the culling
// system.
void GrassSystemInstancingBuffer::UpdateLodDistance()
{
    for (float* distance : {&lodDistance1, &lodDistance2, &lodDistance3})
    {
        // A distance of exactly 1 becomes 0 in the setting itself, not just in the copy used
        // below.
        if (*distance == 1.0f)
        {
            *distance = 0.0f;
        }
    }
    m_Distances = {lodDistance1, lodDistance2, lodDistance3};
    const Ref<TerrainQualitySettings>& level = TerrainQualityGlobalSettings::currentSetting();
    // Without a quality level the distances are used unscaled.
    const float scale = level ? level->vegetationCullGroupDistanceScale : 1.0f;
    m_RuntimeDistances = m_Distances;
    for (float& distance : m_RuntimeDistances)
    {
        distance *= scale;
    }
    if (m_CullingGroupSystem)
    {
        m_CullingGroupSystem->SetCullingGroupBoundingDistances(m_RuntimeDistances);
    }
}

void GrassSystemInstancingBuffer::AddBuffer(GrassTrunkData& data)
{
    // Bands at or beyond `maxLOD` have no lists: with `maxLOD` 3, trunks in bands 0 to 2 are drawn
    // and a visible trunk in band 3 adds nothing.
    if (data.currentDistanceIndex < maxLOD)
    {
        data.AddToInstancingCommandBuffer(m_LOD_InstancingCommandBuffer, 0);
    }
}

void GrassSystemInstancingBuffer::ClearBuffer()
{
    for (const Ref<InstancingCommandBuffer>& list : m_InstancingCommandBuffer)
    {
        list->Clear();
    }
}

void GrassSystemInstancingBuffer::Render()
{
    if (!enabled())
    {
        return;
    }
    // Counts the lists, not the draw calls or instances; the debug panel shows it as CommandCount.
    m_DebugInstanceRenderCount = static_cast<int>(m_InstancingCommandBuffer.size());
    if (!renderWithCommandBufferToTargetCamera)
    {
        IssueImmediateDraws();
        // Lets ReplayImmediateDraws repeat these draws in the frames until the next rebuild.
        m_HasImmediateDraws = true;
        return;
    }
    for (const Ref<InstancingCommandBuffer>& list : m_InstancingCommandBuffer)
    {
        if (renderWithInstancingAPI)
        {
            list->CommandBufferDrawMeshInstanced();
        }
        else
        {
            list->CommandBufferDrawMesh();
        }
    }
}

void GrassSystemInstancingBuffer::IssueImmediateDraws()
{
    // Stamps the frame, so that the replay at its end does not draw the same lists twice.
    m_ImmediateDrawFrame = Time::frameCount();
    for (const Ref<InstancingCommandBuffer>& list : m_InstancingCommandBuffer)
    {
        if (renderWithInstancingAPI)
        {
            list->GraphicsDrawMeshInstanced();
        }
        else
        {
            list->GraphicsDrawMesh();
        }
    }
}

void GrassSystemInstancingBuffer::ReplayImmediateDraws()
{
    // Immediate draws count for one frame only, so the lists of the last rebuild are issued again in every frame
    // that did not render them, as a camera replays the command buffers on the other path.
    if (!m_HasImmediateDraws || renderWithCommandBufferToTargetCamera || !isActiveAndEnabled() ||
        m_ImmediateDrawFrame == Time::frameCount())
    {
        return;
    }
    IssueImmediateDraws();
}

void GrassSystemInstancingBuffer::SetCullingGroupSystem(bool withJob)
{
    // Leaves `m_CullingGroupSystem` as it is: a system chosen earlier stays, and without one the
    // callers have to deal with null.
    if (withJob)
    {
        // No job-based culling system exists: none is chosen.
        return;
    }
    // An existing component is reused, so repeated calls do not stack up culling systems on the
    // object.
    Ref<DefaultCullingGroupSystem> system = GetComponent<DefaultCullingGroupSystem>();
    if (!system)
    {
        system = sceneObject()->AddComponent<DefaultCullingGroupSystem>();
    }
    m_CullingGroupSystem = system;
}

// Swaps the culling system while running: removes the old one, empties the lists, then sets up the
// new one with the trunks, distances and camera already known. With `withJob` true no system
// follows, and the lists stay empty.
void GrassSystemInstancingBuffer::SetCullingGroupSystemEditor(bool withJob)
{
    if (m_CullingGroupSystem)
    {
        if (const Ref<EngineObject> component = m_CullingGroupSystem.As<EngineObject>())
        {
            // Destroyed at once, so that the component lookup in SetCullingGroupSystem does not
            // find the old component and adds a fresh one.
            DestroyImmediate(component);
        }
        m_CullingGroupSystem = nullptr;
    }
    if (m_GrassTrunkDataWithBoundingSphereArray)
    {
        for (const Ref<GrassTrunkData>& trunk : *m_GrassTrunkDataWithBoundingSphereArray)
        {
            // Reset here as well because, when no new system is chosen, nothing else would clear
            // the flags left by the old one.
            trunk->isVisible = false;
        }
    }
    ClearBuffer();
    SetCullingGroupSystem(withJob);
    if (!m_CullingGroupSystem)
    {
        return;
    }
    if (m_GrassTrunkDataWithBoundingSphereArray)
    {
        m_CullingGroupSystem->SetGrassTrunkData(m_GrassTrunkDataWithBoundingSphereArray, Ref<IGrassSystem>(this));
    }
    // Sent after the trunks, since the new system has no culling group to take distances before
    // that.
    m_CullingGroupSystem->SetCullingGroupBoundingDistances(m_RuntimeDistances);
    m_CullingGroupSystem->SetCullingCamera(m_TargetCamera);
    UpdateLodSparse();
}

// Numbers the cells along x first, with `m_GridZCount` added per step in z. Example: size 10,
// count 5 and a centre at x 23, z 41 give 2 + 4 * 5 = 22. Size 0 answers 0 instead of dividing by
// zero.
int GrassSystemInstancingBuffer::ToGridIndex(Vector3 center) const
{
    if (m_GridSize == 0)
    {
        return 0;
    }
    return ToInt(center.x) / m_GridSize + (ToInt(center.z) / m_GridSize) * m_GridZCount;
}

void GrassSystemInstancingBuffer::OnGUI()
{
    if (showGUI && !m_InstancingCommandBuffer.empty())
    {
        DrawDebugPanel();
    }
}

void GrassSystemInstancingBuffer::DrawDebugPanel()
{
    ImmediateGui::Box(Rect(0, k_PanelTop, k_TypeBoxWidth, k_RowHeight), name());
    // Rows are stacked by advancing `y`: the name box sits at 200, the first toggle at 232, the
    // second at 264, and the lists start at 296.
    int y = k_PanelTop + k_RowHeight;
    if (const bool withJob = ImmediateGui::Toggle(Rect(0, static_cast<float>(y), k_RowWidth, k_RowHeight),
                                                  cullWithJobSystem, "cullWithJobSystem");
        withJob != cullWithJobSystem)
    {
        cullWithJobSystem = withJob;
        // Runs only when the toggle has changed, because it destroys and rebuilds the culling
        // system.
        SetCullingGroupSystemEditor(withJob);
    }
    y += k_RowHeight;
    if (const bool instanced = ImmediateGui::Toggle(Rect(0, static_cast<float>(y), k_RowWidth, k_RowHeight),
                                                    renderWithInstancingAPI, "renderWithInstancingAPI");
        instanced != renderWithInstancingAPI)
    {
        renderWithInstancingAPI = instanced;
        m_IsDirty = true;
    }
    y += k_RowHeight;
    int total = 0;
    int recorded = 0;
    int immediate = 0;
    for (size_t index = 0; index < m_InstancingCommandBuffer.size(); ++index)
    {
        const InstancingCommandBuffer& list = *m_InstancingCommandBuffer[index];
        // The number is the list's position in the sorted order, not its level; with several
        // vegetation types it runs past the highest level.
        std::string text = Format("LOD{0} : ", index);
        for (const Ref<InstancingBuffer>& buffer : list.instancingBufferList)
        {
            text += Format(" {0} ", buffer->instanceCount());
            total += buffer->instanceCount();
        }
        recorded += list.commandBufferDrawMeshInstancedCount;
        immediate += list.graphicsDrawMeshInstancedCount;
        ImmediateGui::Box(Rect(0, static_cast<float>(y), k_RowWidth, k_RowHeight), text);
        y += k_RowHeight;
    }
    ImmediateGui::Box(Rect(0, static_cast<float>(y), k_RowWidth, k_RowHeight),
                      Format("InstanceCount={0}, DC cmd={1} gl={2}", total, recorded, immediate));
    y += k_RowHeight;
    const int spheres = m_CullingGroupSystem ? m_CullingGroupSystem->boundingSphereCount() : 0;
    ImmediateGui::Box(Rect(0, static_cast<float>(y), k_RowWidth, k_RowHeight),
                      Format("CullGroupSphereCount={0}", spheres));
    y += k_RowHeight;
    ImmediateGui::Box(Rect(0, static_cast<float>(y), k_RowWidth, k_RowHeight),
                      Format("CommandCount={0}, Dirty={1}", m_DebugInstanceRenderCount, TrueOrFalse(m_IsDirty)));
}

void GrassSystemInstancingBuffer::OnDrawGizmos()
{
    if (m_UseGrid)
    {
        const float size = static_cast<float>(m_GridSize);
        for (size_t index = 0; index < m_GridLeftBottomPosition.size(); ++index)
        {
            const bool listed = std::ranges::find(m_GridIndexes, static_cast<int>(index)) != m_GridIndexes.end();
            Gizmos::color = listed ? Color::white : Color(0.5f, 0.5f, 0.5f, 1.0f);
            const Vector3 corner = m_GridLeftBottomPosition[index];
            // Stored positions are cell corners while the cube is drawn around its centre, hence
            // the half size added in x and z: size 10 and corner (20, 0, 40) give the centre (25,
            // 0, 45).
            Gizmos::DrawWireCube(corner + Vector3(size * 0.5f, 0.0f, size * 0.5f), Vector3(size, size, size));
        }
    }
    if (m_DrawGizmos && m_CullingGroupSystem)
    {
        m_CullingGroupSystem->DrawGizmos();
    }
}

// Copies the trunk's child matrices into the lists of its current band, one list per vegetation
// type, leaving out the children that the band's sparse value drops. Matrices are written straight
// into free slots of the lists and counted when a cursor closes. A band without a row in the table
// adds nothing.
void GrassTrunkData::AddToInstancingCommandBuffer(const InstancingCommandBufferTable& lists, int /*unused*/)
{
    const int band = currentDistanceIndex;
    if (band < 0 || static_cast<size_t>(band) >= lists.size())
    {
        return;
    }
    const std::vector<Ref<InstancingCommandBuffer>>& byType = lists[static_cast<size_t>(band)];
    const Ref<IGrassSystem> system = owner();
    const std::vector<int>* sparse = system ? &system->lodSparse() : nullptr;
    // A band without a sparse entry, or a trunk without an owner, keeps all its children.
    const int n =
        sparse != nullptr && static_cast<size_t>(band) < sparse->size() ? (*sparse)[static_cast<size_t>(band)] : 0;
    // A cursor into each type's list for the walk, so that a child costs one store; the table keeps the lists alive.
    // At one level no two types share a list.
    struct Cursor
    {
        InstancingCommandBuffer* list;
        Matrix4x4* begin;
        Matrix4x4* next;
        Matrix4x4* end;

        // Takes the list's current free slots. The span may be empty; then `next` equals `end` and
        // the first matrix goes through AddMatrix4x4.
        void Open()
        {
            const std::span<Matrix4x4> free = list->FreeSlots();
            begin = free.data();
            next = begin;
            end = begin + free.size();
        }

        // Tells the list how many slots were written since Open; until then it does not know of
        // them.
        void Close() const { list->FillSlots(static_cast<int>(next - begin)); }
    };
    std::array<Cursor, GrassTrunkData::k_MaxType + 1> cursors; // Only the first `typeCount` are read.
    // Bounds the walk by both the table's row and the cursor array; children of a type beyond
    // either are skipped.
    const size_t typeCount = std::min(byType.size(), cursors.size());
    for (size_t type = 0; type < typeCount; ++type)
    {
        cursors[type].list = byType[type].Get();
        if (cursors[type].list != nullptr)
        {
            cursors[type].Open();
        }
    }
    // A countdown in place of `i % n`: the children at multiples of n are left out, child 0 among them. A negative
    // value has the same multiples as its magnitude.
    const unsigned period = n < 0 ? 0U - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    // Both arrays are read without a bounds check, so they must hold at least `childCount`
    // entries.
    const Matrix4x4* matrices = m_GrassMatrix.data();
    const std::uint8_t* types = m_GrassType.data();
    const int count = childCount;
    unsigned untilSkip = 0;
    for (int i = 0; i < count; ++i)
    {
        if (period != 0)
        {
            // With n = 3, child 0 is dropped and the counter set to 2; children 1 and 2 count it
            // down to 0, and child 3 is dropped again. With n = 1 the counter stays at 0 and all
            // children are dropped.
            if (untilSkip == 0)
            {
                untilSkip = period - 1;
                continue;
            }
            --untilSkip;
        }
        const size_t type = types[i];
        if (type >= typeCount)
        {
            continue;
        }
        Cursor& cursor = cursors[type];
        // A level the type does not have is null in the table; its children are not drawn in this
        // band.
        if (cursor.list == nullptr)
        {
            continue;
        }
        if (cursor.next != cursor.end)
        {
            *cursor.next++ = matrices[i];
            continue;
        }
        // The slots are used up. The written ones are reported first, so that AddMatrix4x4 appends
        // behind them, and the cursor is then opened again because the list's free slots have
        // changed.
        cursor.Close();
        cursor.list->AddMatrix4x4(matrices[i]);
        cursor.Open();
    }
    // Reports the matrices written since each cursor was last opened; without this the tail of
    // each list would not be counted.
    for (size_t type = 0; type < typeCount; ++type)
    {
        if (cursors[type].list != nullptr)
        {
            cursors[type].Close();
        }
    }
}

} // namespace Terrain::VegetationSystem
