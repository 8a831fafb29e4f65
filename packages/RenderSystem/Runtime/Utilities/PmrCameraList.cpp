/*
 * Stores cameras in the order they were added and addresses them by that position. Nothing here
 * removes an entry, so an index stays valid for the life of the list, though the camera behind it
 * may be gone. Lookups and switches tolerate a bad index, while the point conversions go through
 * `At` and raise an error.
 */
#include "RenderSystem/Runtime/Utilities/PmrCameraList.h"

#include "Base/Collections/Lists.h"

namespace Palomir
{

void PmrCameraList::AddCamera(std::span<const Ref<Camera>> cameras)
{
    m_Cameras.insert(m_Cameras.end(), cameras.begin(), cameras.end());
    hasCamera = true;
}

void PmrCameraList::AddCamera(const Ref<Camera>& camera)
{
    m_Cameras.push_back(camera);
    hasCamera = true;
}

Ref<Camera> PmrCameraList::GetCamera(int index) const
{
    return HasCamera(index) ? m_Cameras[static_cast<std::size_t>(index)] : nullptr;
}

bool PmrCameraList::TryGetCamera(int index, Ref<Camera>& camera) const
{
    // `camera` is overwritten even on failure: with two cameras, index 2 sets it to null and
    // returns false. A true result only means that the index is in range; the entry itself may
    // still be empty.
    camera = GetCamera(index);
    return HasCamera(index);
}

void PmrCameraList::Enable(bool enable)
{
    for (const Ref<Camera>& camera : m_Cameras)
    {
        if (camera)
        {
            camera->setEnabled(enable);
        }
    }
}

void PmrCameraList::Enable(int index, bool enable)
{
    if (const Ref<Camera> camera = GetCamera(index))
    {
        camera->setEnabled(enable);
    }
}

Vector3 PmrCameraList::ScreenToWorldPoint(int index, Vector3 screenPosition) const
{
    return At(m_Cameras, index)->ScreenToWorldPoint(screenPosition);
}

Vector3 PmrCameraList::WorldToScreenPoint(int index, Vector3 worldPosition) const
{
    return At(m_Cameras, index)->WorldToScreenPoint(worldPosition);
}

Vector3 PmrCameraList::TransferWorldPosition(int sourceIndex, int targetIndex, Vector3 worldPosition) const
{
    // The source camera's whole screen vector, third component included, is handed to the target
    // camera unchanged.
    return ScreenToWorldPoint(targetIndex, WorldToScreenPoint(sourceIndex, worldPosition));
}

void PmrCameraList::SetCanvasRenderModeToCamera(int index, const Ref<Canvas>& canvas) const
{
    if (HasCamera(index) && canvas)
    {
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = m_Cameras[static_cast<std::size_t>(index)];
    }
}

} // namespace Palomir
