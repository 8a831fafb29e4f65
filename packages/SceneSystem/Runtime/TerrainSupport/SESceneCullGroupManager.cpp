/*
 * Bakes a scene's renderers, animators and particle systems into groups, then switches each group
 * on or off at run time as the camera moves. In the bake, InitializeOctree gathers records with
 * Fetch, clusters them in repeated octree passes and stores the resulting groups, each with a
 * sphere. At run time Start launches SetUpCulling, which hands the spheres to a culling group in
 * list order. StateChanged finds the group again by the sphere's index, so list and spheres have
 * to keep the same order. A group remembers the state of each kind of member and touches the
 * members only when that state changes.
 */
#include "SceneSystem/Runtime/TerrainSupport/SESceneCullGroupManager.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Octree/PointOctree.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Objects/EngineObject.h"
#include "Engine/Particles/ParticleSystemRenderer.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Routines/Wait.h"

#include <algorithm>

namespace Palomir::SceneSystem::SceneEditor
{

PMR_REFLECT(SESceneCullLOD)
{
    PMR_FIELD(distance);
    PMR_FIELD(cullAnimator);
    PMR_FIELD(cullParticleSystem);
    PMR_FIELD(cullRenderer);
}

PMR_REFLECT(SESceneCullGroup_Editor)
{
    PMR_FIELD(renderer);
    PMR_FIELD(particleSystem);
    PMR_FIELD(animator);
    PMR_FIELD(bounds);
}

PMR_REFLECT(SESceneCullGroup)
{
    PMR_FIELD(name);
    PMR_FIELD(renderers);
    PMR_FIELD(particleSystem);
    PMR_FIELD(animator);
    PMR_FIELD(packedBounds);
    PMR_FIELD(bounds_editor);
    PMR_FIELD(renderers_editor);
    PMR_FIELD(particleSystem_editor);
    PMR_FIELD(animator_editor);
    PMR_FIELD(gizmosColor);
    PMR_FIELD(m_RenderersEnabled);
    PMR_FIELD(m_ParticleSystemEnabled);
    PMR_FIELD(m_AnimatorEnabled);
    PMR_FIELD(m_Enabled);
    PMR_FIELD(m_FirstTimeCull);
}

// Left out are the culling group, its spheres and the target camera, which SetUpCulling builds at
// each start, and the octree, which serves only the bake.
PMR_REFLECT(SESceneCullGroupManager, Behaviour)
{
    PMR_FIELD(ignore);
    PMR_FIELD(target);
    PMR_FIELD(drawGizmos);
    PMR_FIELD(cullAnimator);
    PMR_FIELD(cullParticleSystem);
    PMR_FIELD(cullRenderer);
    PMR_FIELD(cellSizePass1);
    PMR_FIELD(maxRadiusPass1);
    PMR_FIELD(cellSizePass2);
    PMR_FIELD(maxRadiusPass2);
    PMR_FIELD(m_SESceneCullGroup);
    PMR_FIELD(m_UnManagedSceneObjects);
    PMR_FIELD(m_FindInput);
    PMR_FIELD(m_FindResult);
    PMR_FIELD(m_SESceneCullLOD);
    PMR_FIELD(UsePointOctree);
}

namespace
{

constexpr Color k_OnColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color k_OffColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float k_LodGreen = 0.92156863f;
constexpr float k_LodBlue = 0.015686275f;

template <class T>
bool HasLive(const std::vector<Ref<T>>& members)
{
    return std::any_of(members.begin(), members.end(), [](const Ref<T>& member) { return member != nullptr; });
}

template <class T>
bool OnObject(const std::vector<Ref<T>>& members, const Ref<SceneObject>& sceneObject)
{
    return std::any_of(members.begin(), members.end(),
                       [&](const Ref<T>& member) { return member && member->sceneObject() == sceneObject; });
}

template <class T>
void AddPresent(std::vector<Ref<T>>& list, const Ref<T>& member)
{
    if (member)
    {
        list.push_back(member);
    }
}

/// Reports each member of a group that no longer exists.
template <class T>
void ReportMissing(const std::vector<Ref<T>>& members, const std::string& message, std::size_t group)
{
    for (const Ref<T>& member : members)
    {
        if (!member)
        {
            EngineLog::Error(message + std::to_string(group));
        }
    }
}

} // namespace

SESceneCullGroup::SESceneCullGroup() = default;

// The early return compares with the remembered flag, not with the renderers themselves. A
// renderer that other code switched keeps that state until the flag next changes. The animator and
// particle switches work the same way.
void SESceneCullGroup::SetRendererEnable(bool enable)
{
    if (m_RenderersEnabled == enable)
    {
        return;
    }
    m_RenderersEnabled = enable;
    for (const Ref<Renderer>& renderer : renderers)
    {
        if (renderer)
        {
            renderer->setEnabled(enable);
        }
    }
}

void SESceneCullGroup::SetAnimatorEnable(bool enable)
{
    if (m_AnimatorEnabled == enable)
    {
        return;
    }
    m_AnimatorEnabled = enable;
    for (const Ref<Animator>& member : animator)
    {
        if (member)
        {
            member->setEnabled(enable);
        }
    }
}

void SESceneCullGroup::SetParticleSystemEnabled(bool enable)
{
    if (m_ParticleSystemEnabled == enable)
    {
        return;
    }
    m_ParticleSystemEnabled = enable;
    for (const Ref<ParticleSystem>& system : particleSystem)
    {
        if (!system)
        {
            continue;
        }
        if (enable)
        {
            system->Play(false);
        }
        else
        {
            system->Stop(false, ParticleStopMode::StopEmitting);
        }
    }
}

// Unlike SetEnable, this does not stop when m_Enabled already matches. A group under an LOD counts
// as enabled while its animators may be off, so SetEnable(true) would leave them off; this call
// brings them back. The per-kind flags keep repeated calls cheap.
void SESceneCullGroup::ForceEnable(bool enable)
{
    m_Enabled = enable;
    SetParticleSystemEnabled(enable);
    SetAnimatorEnable(enable);
    SetRendererEnable(enable);
    gizmosColor = enable ? k_OnColor : k_OffColor;
}

void SESceneCullGroup::SetEnable(bool enable)
{
    if (enable != m_Enabled)
    {
        ForceEnable(enable);
    }
}

void SESceneCullGroup::MarkEnable(bool enable)
{
    m_Enabled = enable;
}

// The group counts as enabled even if the record culls every kind, so a later invisible event
// still runs ForceEnable(false). For the colour, t = 0.5 halves green to about 0.46, and t = 1
// leaves pure red.
void SESceneCullGroup::SetLOD(const SESceneCullLOD& lod, float t)
{
    m_Enabled = true;
    SetAnimatorEnable(!lod.cullAnimator);
    SetParticleSystemEnabled(!lod.cullParticleSystem);
    SetRendererEnable(!lod.cullRenderer);
    const float remaining = 1.0f - std::clamp(t, 0.0f, 1.0f);
    gizmosColor = Color(1.0f, k_LodGreen * remaining, k_LodBlue * remaining, 1.0f);
}

// One accessor serves all managers. It is returned by reference, so assigning to the result
// installs a new one.
SESceneCullGroupManager::cameraAccessorDelegate& SESceneCullGroupManager::cameraAccessor()
{
    static cameraAccessorDelegate s_Accessor;
    return s_Accessor;
}

// Messages use the old index, names the new one. If group 1 of 0, 1 and 2 is dropped, an unnamed
// group 2 becomes "1", while its missing members are reported under 2. Groups that already have a
// name keep it.
void SESceneCullGroupManager::FixMe()
{
    std::vector<Ref<SESceneCullGroup>> kept;
    for (std::size_t j = 0; j < m_SESceneCullGroup.size(); ++j)
    {
        const Ref<SESceneCullGroup>& group = m_SESceneCullGroup[j];
        if (!group)
        {
            EngineLog::Error("missing + all removed " + std::to_string(j));
            continue;
        }
        ReportMissing(group->animator, "missing + animator ", j);
        ReportMissing(group->renderers, "missing + renderers ", j);
        ReportMissing(group->particleSystem, "missing + particleSystem ", j);
        if (!HasLive(group->animator) && !HasLive(group->renderers) && !HasLive(group->particleSystem))
        {
            EngineLog::Error("missing + all removed " + std::to_string(j));
            continue;
        }
        if (group->name.empty())
        {
            group->name = Format("{0}", kept.size());
        }
        kept.push_back(group);
    }
    m_SESceneCullGroup = std::move(kept);
}

// Runs one pass, then up to three more while records remain. Each pass replaces the records with
// those left in the trunk, so a record that found a group is not clustered twice. Records still
// left after the last pass join no group. The old groups are replaced even when nothing was
// gathered, for instance without a target.
void SESceneCullGroupManager::InitializeOctree()
{
    DefaultCullLOD();
    std::vector<SESceneCullGroup_Editor> records = Fetch();
    const std::size_t gathered = records.size();
    std::vector<Ref<SESceneCullGroup>> groups;
    for (int pass = 0; pass <= k_MaxExtraPasses; ++pass)
    {
        if (pass > 0 && records.empty())
        {
            break;
        }
        std::vector<Ref<SESceneCullGroup>> found =
            UsePointOctree ? ParsePointOctree(records) : ParseBoundOcttree(records);
        groups.insert(groups.end(), found.begin(), found.end());
    }
    std::size_t renderers = 0;
    for (const Ref<SESceneCullGroup>& group : groups)
    {
        renderers += group->renderers.size();
    }
    // Logged as an error so that the bake's count stands out in the tooling's console.
    EngineLog::Error(Format("{0} / {1}", renderers, gathered));
    m_SESceneCullGroup = std::move(groups);
    // The tree was needed only to form the groups, which hold their own references to the members.
    m_BoundsOctree = nullptr;
}

void SESceneCullGroupManager::DefaultCullLOD()
{
    if (!m_SESceneCullLOD.empty())
    {
        return;
    }
    // The values are distance, then animators, particle systems and renderers. Neither record
    // culls renderers, so with these defaults they go off only past the second band or when the
    // group becomes invisible.
    m_SESceneCullLOD = {{40.0f, true, false, false}, {80.0f, true, true, false}};
}

std::vector<SESceneCullGroup_Editor> SESceneCullGroupManager::Fetch() const
{
    std::vector<Ref<Renderer>> ignored;
    for (const Ref<SceneObject>& root : ignore)
    {
        if (root)
        {
            const std::vector<Ref<Renderer>> below = root->GetComponentsInChildren<Renderer>(false);
            ignored.insert(ignored.end(), below.begin(), below.end());
        }
    }
    std::vector<SESceneCullGroup_Editor> records;
    if (!target)
    {
        return records;
    }
    for (const Ref<Renderer>& renderer : target->GetComponentsInChildren<Renderer>(false))
    {
        if (std::find(ignored.begin(), ignored.end(), renderer) != ignored.end())
        {
            continue;
        }
        SESceneCullGroup_Editor record;
        record.renderer = renderer;
        record.animator = renderer->GetComponent<Animator>();
        record.bounds = GatheredBounds(renderer);
        if (renderer.As<ParticleSystemRenderer>())
        {
            record.particleSystem = renderer->GetComponent<ParticleSystem>();
            if (record.particleSystem)
            {
                record.particleSystem->Simulate(0.0f);
            }
            // Read again after Simulate, so that the box reflects the simulated system rather than
            // its state before.
            record.bounds = renderer->bounds();
        }
        // This comes after the box is measured because it may clear the renderer. With the
        // header's defaults renderers are not managed, so a plain mesh without an animator is
        // dropped here.
        if (KeepManaged(record))
        {
            records.push_back(record);
        }
    }
    return records;
}

// Particle renderers, and renderers whose mesh is absent or not readable, use their own box. The
// others use a mesh collider's box, and a collider already on the object is preferred, whatever
// mesh it holds.
Bounds SESceneCullGroupManager::GatheredBounds(const Ref<Renderer>& renderer) const
{
    if (renderer.As<ParticleSystemRenderer>())
    {
        return renderer->bounds();
    }
    Ref<Mesh> mesh;
    if (const Ref<SkinnedMeshRenderer> skinned = renderer.As<SkinnedMeshRenderer>())
    {
        mesh = skinned->sharedMesh;
    }
    else if (const Ref<MeshFilter> filter = renderer->GetComponent<MeshFilter>())
    {
        mesh = filter->sharedMesh;
    }
    if (!mesh || !mesh->isReadable)
    {
        return renderer->bounds();
    }
    if (const Ref<MeshCollider> collider = renderer->GetComponent<MeshCollider>())
    {
        return collider->bounds();
    }
    // The collider exists only to be measured. It is destroyed at once so that the bake leaves no
    // extra component on the scene object.
    const Ref<MeshCollider> temporary = renderer->sceneObject()->AddComponent<MeshCollider>();
    temporary->sharedMesh = mesh;
    const Bounds bounds = temporary->bounds();
    DestroyImmediate(temporary);
    return bounds;
}

bool SESceneCullGroupManager::KeepManaged(SESceneCullGroup_Editor& record) const
{
    if (!cullAnimator)
    {
        record.animator = nullptr;
    }
    if (!cullParticleSystem)
    {
        record.particleSystem = nullptr;
    }
    if (!cullRenderer)
    {
        record.renderer = nullptr;
    }
    return record.animator || record.particleSystem || record.renderer;
}

template <class Leaves>
std::vector<Ref<SESceneCullGroup>> SESceneCullGroupManager::GroupLeaves(const Leaves& leaves) const
{
    std::vector<Ref<SESceneCullGroup>> groups;
    for (const auto& leaf : leaves)
    {
        if (leaf->children.empty())
        {
            continue;
        }
        const auto group = New<SESceneCullGroup>();
        group->bounds_editor = leaf->bounds;
        const Vector3 centre = leaf->bounds.center;
        // The radius is half the leaf's x size, so a leaf 10 m wide gives a sphere of radius 5 at
        // its centre. The y and z sizes play no part.
        group->packedBounds = Vector4(centre.x, centre.y, centre.z, leaf->bounds.size().x * 0.5f);
        for (const SESceneCullGroup_Editor& record : leaf->children)
        {
            AddPresent(group->renderers_editor, record.renderer);
            AddPresent(group->particleSystem_editor, record.particleSystem);
            AddPresent(group->animator_editor, record.animator);
        }
        // Records from Fetch already lack the unmanaged kinds. Clearing them here keeps the rule
        // for records that a caller passes to the public parse methods directly.
        if (!cullAnimator)
        {
            group->animator_editor.clear();
        }
        if (!cullParticleSystem)
        {
            group->particleSystem_editor.clear();
        }
        if (!cullRenderer)
        {
            group->renderers_editor.clear();
        }
        if (group->renderers_editor.empty() && group->particleSystem_editor.empty() && group->animator_editor.empty())
        {
            continue;
        }
        // The switches work on these lists; the gathering lists are not consulted at run time.
        group->renderers = group->renderers_editor;
        group->particleSystem = group->particleSystem_editor;
        group->animator = group->animator_editor;
        groups.push_back(group);
    }
    return groups;
}

// Each call builds a fresh tree around the manager's own position and files every record by its
// whole box. On return the records hold only the trunk, so a caller that needs the full list has
// to copy it first.
std::vector<Ref<SESceneCullGroup>>
SESceneCullGroupManager::ParseBoundOcttree(std::vector<SESceneCullGroup_Editor>& records)
{
    m_BoundsOctree = New<BoundsOctree<SESceneCullGroup_Editor>>(k_InitialOctreeSize, transform()->position(),
                                                                k_MinOctreeNodeSize, k_Looseness);
    for (const SESceneCullGroup_Editor& record : records)
    {
        m_BoundsOctree->Add(record, record.bounds);
    }
    BoundsOctree<SESceneCullGroup_Editor>::Node::FlattenList leaves;
    std::vector<SESceneCullGroup_Editor> trunk;
    m_BoundsOctree->Flatten(0.0f, leaves, trunk);
    records = std::move(trunk);
    return GroupLeaves(leaves);
}

std::vector<Ref<SESceneCullGroup>>
SESceneCullGroupManager::ParsePointOctree(std::vector<SESceneCullGroup_Editor>& records)
{
    const auto octree =
        New<PointOctree<SESceneCullGroup_Editor>>(k_InitialOctreeSize, transform()->position(), k_MinOctreeNodeSize);
    for (const SESceneCullGroup_Editor& record : records)
    {
        // Only the centre decides the place, so a large renderer is filed just like a small one at
        // the same spot.
        octree->Add(record, record.bounds.center);
    }
    PointOctree<SESceneCullGroup_Editor>::Node::FlattenList leaves;
    std::vector<SESceneCullGroup_Editor> trunk;
    octree->Flatten(0.0f, leaves, trunk);
    records = std::move(trunk);
    return GroupLeaves(leaves);
}

// Earlier groups have first pick, since a taken record leaves the list. With contains set, a
// record is taken when its centre lies in the group's box; otherwise it is enough that the boxes
// intersect. In the intersecting case encapsulate grows the group's box at once, so records tested
// later may be taken that the original box would have missed. Only the gathering lists and the box
// change; the sphere and the run-time lists stay as they were.
void SESceneCullGroupManager::CheckInterSection(const std::vector<Ref<SESceneCullGroup>>& gridBounds,
                                                std::vector<SESceneCullGroup_Editor>& cullGroup_editor, float maxRadius,
                                                bool checkMaxRadius, bool contains, bool encapsulate)
{
    for (const Ref<SESceneCullGroup>& group : gridBounds)
    {
        // Counting down lets the current record be erased without skipping one, as only records
        // already tested move.
        for (std::size_t i = cullGroup_editor.size(); i-- > 0;)
        {
            const SESceneCullGroup_Editor& record = cullGroup_editor[i];
            // The radius is the box's half diagonal. A box of 2 by 4 by 4 has extents (1, 2, 2)
            // and radius 3, so a limit of 3 still admits it. Records over the limit stay in the
            // list.
            if (checkMaxRadius && record.bounds.extents.magnitude() > maxRadius)
            {
                continue;
            }
            bool taken = false;
            if (contains)
            {
                taken = group->bounds_editor.Contains(record.bounds.center);
                if (taken && encapsulate)
                {
                    group->bounds_editor.Encapsulate(record.bounds.center);
                }
            }
            else
            {
                taken = group->bounds_editor.Intersects(record.bounds);
                if (taken && encapsulate)
                {
                    group->bounds_editor.Encapsulate(record.bounds);
                }
            }
            if (!taken)
            {
                continue;
            }
            AddPresent(group->particleSystem_editor, record.particleSystem);
            AddPresent(group->renderers_editor, record.renderer);
            AddPresent(group->animator_editor, record.animator);
            cullGroup_editor.erase(cullGroup_editor.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// If several groups match, all are renamed and the last becomes the result. With a null input or
// no match, the earlier result stays.
void SESceneCullGroupManager::setFindInput(Ref<SceneObject> sceneObject)
{
    m_FindInput = std::move(sceneObject);
    if (!m_FindInput)
    {
        return;
    }
    for (const Ref<SESceneCullGroup>& group : m_SESceneCullGroup)
    {
        if (group && (OnObject(group->animator, m_FindInput) || OnObject(group->particleSystem, m_FindInput) ||
                      OnObject(group->renderers, m_FindInput)))
        {
            m_FindResult = group;
            group->name = m_FindInput->name();
        }
    }
}

void SESceneCullGroupManager::Start()
{
    StartRoutine(SetUpCulling());
}

Ref<Camera> SESceneCullGroupManager::FindCamera()
{
    const cameraAccessorDelegate& accessor = cameraAccessor();
    return accessor ? accessor() : Camera::main();
}

// Runs as a routine because the camera may appear later than the manager; it looks again each
// frame until one is found.
Routine SESceneCullGroupManager::SetUpCulling()
{
    if (m_SESceneCullGroup.empty())
    {
        co_return;
    }
    for (m_TargetCamera = FindCamera(); !m_TargetCamera; m_TargetCamera = FindCamera())
    {
        co_await NextFrame();
    }
    m_BoundingSpheres = std::make_shared<CullingGroup::Spheres>();
    m_BoundingSpheres->reserve(m_SESceneCullGroup.size());
    for (const Ref<SESceneCullGroup>& group : m_SESceneCullGroup)
    {
        // A missing group still gets a sphere, because skipping it would shift the index of every
        // sphere after it.
        const Vector4 packed = group ? group->packedBounds : Vector4();
        m_BoundingSpheres->push_back({Vector3(packed.x, packed.y, packed.z), packed.w});
    }
    m_CullingGroup = New<CullingGroup>();
    m_CullingGroup->SetBoundingSpheres(m_BoundingSpheres);
    m_CullingGroup->SetBoundingSphereCount(static_cast<int>(m_BoundingSpheres->size()));
    m_CullingGroup->SetBoundingDistances(k_BoundingDistances);
    m_CullingGroup->SetDistanceReferencePoint(m_TargetCamera->transform());
    m_CullingGroup->targetCamera = m_TargetCamera;
    m_CullingGroup->onStateChanged = Bind(this, &SESceneCullGroupManager::StateChanged);
}

void SESceneCullGroupManager::StateChanged(const CullingGroupEvent& event)
{
    // The repair step may have dropped groups under a live culling group: a sphere without one is passed over.
    const auto index = static_cast<std::size_t>(event.index);
    if (index >= m_SESceneCullGroup.size() || !m_SESceneCullGroup[index])
    {
        return;
    }
    const Ref<SESceneCullGroup> group = m_SESceneCullGroup[index];
    group->setFirstTimeCull(false);
    // Visibility goes before distance: an invisible group is switched off in any band, and its
    // band is not looked at.
    if (event.hasBecomeInvisible())
    {
        if (group->enabled())
        {
            group->ForceEnable(false);
        }
        return;
    }
    const int band = event.currentDistance;
    // Band n uses record n - 1. With two records, band 1 takes record 0 at t = 0.5, band 2 takes
    // record 1 at t = 1, and band 3 reaches the last branch, which switches the whole group off.
    // Band 0 needs no record, so the division is never reached with a count of zero.
    const int lodCount = static_cast<int>(m_SESceneCullLOD.size());
    if (band == 0)
    {
        group->ForceEnable(true);
    }
    else if (band <= lodCount)
    {
        if (event.hasBecomeVisible())
        {
            group->MarkEnable(true);
        }
        group->SetLOD(m_SESceneCullLOD[static_cast<std::size_t>(band - 1)],
                      static_cast<float>(band) / static_cast<float>(lodCount));
    }
    else
    {
        group->ForceEnable(false);
    }
}

void SESceneCullGroupManager::OnDestroy()
{
    // There is no culling group if the set-up ended early or was still waiting for a camera. Its
    // callback is bound to this manager, so it is disposed of along with it.
    if (m_CullingGroup)
    {
        m_CullingGroup->Dispose();
        m_CullingGroup = nullptr;
    }
}

void SESceneCullGroupManager::OnDrawGizmos()
{
    if (!drawGizmos)
    {
        return;
    }
    for (const Ref<SESceneCullGroup>& group : m_SESceneCullGroup)
    {
        if (group)
        {
            Gizmos::color = group->gizmosColor;
            // This is the same sphere that SetUpCulling hands to the culling group, so the drawing
            // shows what is really tested.
            Gizmos::DrawWireSphere(Vector3(group->packedBounds.x, group->packedBounds.y, group->packedBounds.z),
                                   group->packedBounds.w);
        }
    }
}

} // namespace Palomir::SceneSystem::SceneEditor
