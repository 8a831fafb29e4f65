/*
 * Gates the tagged meshes by area, gathers those left enabled and starts an asynchronous rebuild
 * of one NavMeshData object from them. OnEnable makes and registers that object and Start fills
 * the build settings, so both come before the first UpdateNavMesh. The meshes reach the builder
 * indirectly: switching a tag changes the static list in NavMeshSourceTag, and Collect reads that
 * list back.
 */
#include "SceneSystem/Runtime/Navigation/NavMeshDynamicBuilder.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "SceneSystem/Runtime/Navigation/SceneMeshManager.h"

namespace Palomir
{

PMR_REFLECT(NavMeshDynamicBuilder, Behaviour)
{
    PMR_FIELD(bounds);
}

namespace
{

constexpr Color k_SourceBoundsColor(0, 1, 0, 1);
constexpr Color k_BoundsColor(1, 0.92156863f, 0.015686275f, 1);

} // namespace

Ref<NavMeshDynamicBuilder> NavMeshDynamicBuilder::s_Instance()
{
    return m_Instance().Lock();
}

Weak<NavMeshDynamicBuilder>& NavMeshDynamicBuilder::m_Instance()
{
    return Immortal<Weak<NavMeshDynamicBuilder>, NavMeshDynamicBuilder>();
}

void NavMeshDynamicBuilder::Awake()
{
    m_Instance() = Weak<NavMeshDynamicBuilder>(this);
}

void NavMeshDynamicBuilder::Start()
{
    defaultBuildSettings = NavMeshBuilder::GetSettingsByID(0);
}

void NavMeshDynamicBuilder::OnEnable()
{
    m_NavMesh = New<NavMeshData>();
    m_NavMeshDataInstance = NavMesh::AddNavMeshData(m_NavMesh);
}

void NavMeshDynamicBuilder::OnDisable()
{
    // Only the registration ends here; the data object stays in m_NavMesh until the next OnEnable
    // replaces it.
    m_NavMeshDataInstance.Remove();
}

void NavMeshDynamicBuilder::UpdateNavMesh(std::int32_t maxFogAreaId, Action<Ref<NavMeshBuildOperation>> complete)
{
    const Ref<SceneMeshManager> manager = SceneMeshManager::s_Instance();
    // Each switch runs the tag's hooks at once, which keeps the mesh list in step. Walked by index, since a hook may
    // change the list; a tag destroyed meanwhile is passed over.
    for (std::size_t index = 0; index < manager->navMeshSourceTagList.size(); ++index)
    {
        const Ref<NavMeshSourceTag> tag = manager->navMeshSourceTagList[index];
        if (tag)
        {
            // The limit is inclusive: with maxFogAreaId 125, tags 124 and 125 are switched on and
            // 126 is switched off.
            tag->setEnabled(maxFogAreaId >= tag->id);
        }
    }
    // Has to follow the loop, because the list it reads holds only the filters of tags that are
    // enabled by now.
    NavMeshSourceTag::Collect(m_SourceList);
    asyncOperation = NavMeshBuilder::UpdateNavMeshDataAsync(m_NavMesh, defaultBuildSettings, m_SourceList, bounds);
    if (complete)
    {
        asyncOperation->completed += std::move(complete);
    }
}

void NavMeshDynamicBuilder::OnDrawGizmosSelected()
{
    if (m_NavMesh)
    {
        Gizmos::color = k_SourceBoundsColor;
        Gizmos::DrawWireCube(m_NavMesh->sourceBounds().center, m_NavMesh->sourceBounds().size());
    }
    Gizmos::color = k_BoundsColor;
    Gizmos::DrawWireCube(bounds.center, bounds.size());
}

} // namespace Palomir
