/*
 * Looks up cameras by tag and switches groups of objects. `RequireCamera` relies on `FindCamera`
 * and turns its empty result into an error, so its callers need no test of their own.
 */
#include "Core/Runtime/CameraRig/CameraRigUtils.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"
#include "Engine/Rendering/Camera.h"

namespace Palomir
{

Ref<Camera> CameraRigUtils::FindCamera(std::string_view tag)
{
    // The list is kept for its storage: the default services search again at every read, in every frame.
    auto& cameras = Immortal<std::vector<Ref<Camera>>, CameraRigUtils>();
    Camera::GetAllCameras(cameras);
    for (const Ref<Camera>& camera : cameras)
    {
        if (camera->sceneObject()->CompareTag(tag))
        {
            // One list serves all calls and the next search refills it, so the caller gets a `Ref`
            // of its own, not a reference into the list.
            return camera;
        }
    }
    return nullptr;
}

Ref<Camera> CameraRigUtils::RequireCamera(std::string_view tag)
{
    Ref<Camera> camera = FindCamera(tag);
    if (!camera)
    {
        throw Error(Format("Unable to find Camera tag : {0}", tag));
    }
    return camera;
}

void CameraRigUtils::SetActive(const std::vector<Ref<SceneObject>>& objects, bool active)
{
    for (const Ref<SceneObject>& object : objects)
    {
        if (object)
        {
            object->SetActive(active);
        }
    }
}

} // namespace Palomir
