/*
 * Gives the dynamic builder its way to the scene's tags through a weak static link set in Awake,
 * and rewrites the tags' area ids so that they carry the scene's id.
 */
#include "SceneSystem/Runtime/Navigation/SceneMeshManager.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Base/Text/Parse.h"

namespace Palomir
{

PMR_REFLECT(SceneMeshManager, Behaviour)
{
    PMR_FIELD(navMeshSourceTagList);
    PMR_FIELD(mapMeshSourceTagList);
}

namespace
{

std::int32_t Prefixed(std::int32_t sceneId, std::int32_t id)
{
    // Joins decimal digits rather than adding: scene 3 and id 40 give 340, and id 0 gives 30.
    return Parse<std::int32_t>(Format("{0}{1}", sceneId, id));
}

} // namespace

Ref<SceneMeshManager> SceneMeshManager::s_Instance()
{
    return m_Instance().Lock();
}

Weak<SceneMeshManager>& SceneMeshManager::m_Instance()
{
    return Immortal<Weak<SceneMeshManager>, SceneMeshManager>();
}

void SceneMeshManager::Awake()
{
    m_Instance() = Weak<SceneMeshManager>(this);
}

void SceneMeshManager::UpdateNavMeshId(std::int32_t sceneId)
{
    for (const Ref<NavMeshSourceTag>& tag : navMeshSourceTagList)
    {
        if (tag)
        {
            // The result overwrites its own input, so a second call with scene 12 turns 125 into
            // 12125.
            tag->id = Prefixed(sceneId, tag->id);
        }
    }
}

void SceneMeshManager::UpdateMapMeshId(std::int32_t sceneId)
{
    for (const Ref<MapMeshSourceTag>& tag : mapMeshSourceTagList)
    {
        if (tag)
        {
            tag->mapAreaId = Prefixed(sceneId, tag->mapAreaId);
        }
    }
}

} // namespace Palomir
