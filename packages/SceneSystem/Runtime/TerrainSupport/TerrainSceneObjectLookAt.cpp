#include "SceneSystem/Runtime/TerrainSupport/TerrainSceneObjectLookAt.h"

#include "Base/Reflection/Reflect.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSupportSystem.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainSceneObjectLookAt, Behaviour)
{
}

void TerrainSceneObjectLookAt::Start()
{
    m_CachedTransform = transform();
}

void TerrainSceneObjectLookAt::Update()
{
    if (!TerrainSupportSystem::hasTargetMapCameraTransform)
    {
        return;
    }
    // The flag stays up when the camera's object is destroyed; the transform then reads as empty.
    if (const Ref<Transform>& camera = TerrainSupportSystem::targetMapCameraTransform())
    {
        m_CachedTransform->LookAt(camera->position(), Vector3::up);
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport
