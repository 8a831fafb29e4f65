/*
 * Records a sort layer and order for a component's cameras in a table shared by all instances,
 * then rebuilds the base camera's stack from that table. Waking and enabling each draw a number
 * from the layer's counter, give it to the component's cameras and sort the whole stack again.
 * Destruction takes the cameras out of both the stack and the table.
 */
#include "Core/Runtime/CameraRig/Stack/PmrCameraAdditionalDataBehaviour.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Core/Runtime/CameraRig/Stack/PmrCameraSortLayerInfoLookup.h"
#include "Core/Runtime/CameraRig/Stack/PmrSortLayerModule.h"
#include "Engine/Rendering/PipelineCameraData.h"

namespace Palomir
{

PMR_REFLECT(PmrCameraAdditionalDataBehaviour, Behaviour)
{
    PMR_FIELD(m_SortLayerIndex);
    PMR_FIELD(m_Cameras);
}

namespace
{

struct SortState
{
    Ref<PmrSortLayerModule> layers = New<PmrSortLayerModule>();
    Ref<PmrCameraSortLayerInfoLookup> places = New<PmrCameraSortLayerInfoLookup>();
};

} // namespace

const Ref<PmrSortLayerModule>& PmrCameraAdditionalDataBehaviour::cameraLayerModule()
{
    return Immortal<SortState>().layers;
}

const Ref<PmrCameraSortLayerInfoLookup>& PmrCameraAdditionalDataBehaviour::cameraSortLayerInfo()
{
    return Immortal<SortState>().places;
}

int PmrCameraAdditionalDataBehaviour::nextSortOrder() const
{
    // With a fresh counter, waking draws 0 and enabling then draws 1, so gaps between orders are
    // normal.
    return cameraLayerModule()->GetSortOrderModule(m_SortLayerIndex)->nextSortOrder();
}

void PmrCameraAdditionalDataBehaviour::SortByOrder(int layerIndex, int sortOrder)
{
    m_SortLayerIndex = layerIndex;
    SortByOrder(sortOrder);
}

void PmrCameraAdditionalDataBehaviour::SortByOrder(int sortOrder)
{
    const Ref<PipelineCameraData> data = GetCameraData();
    // This leaves before anything is recorded: the number already drawn is spent, and the cameras
    // wait for a later call to get a place.
    if (!data || data->cameraStack.empty())
    {
        return;
    }
    for (const Ref<Camera>& camera : m_Cameras)
    {
        if (camera)
        {
            cameraSortLayerInfo()->Update(camera, m_SortLayerIndex, sortOrder);
        }
    }
    SortCameraStack(data->cameraStack);
}

void PmrCameraAdditionalDataBehaviour::SortCameraStack(std::vector<Ref<Camera>>& stack)
{
    const int layer = cameraSortLayerInfo()->SortCameraStack(stack);
    if (layer != PmrCameraSortLayerInfoLookup::k_NoLayer)
    {
        // With 5 cameras in the sorted stack, the renumbered camera has an order of at most 5; the
        // layer's next number is 6, which sorts behind it.
        cameraLayerModule()->GetSortOrderModule(layer)->Reset(CountOf(stack) + 1);
    }
}

std::string PmrCameraAdditionalDataBehaviour::CameraDepth() const
{
    std::string text;
    for (const Ref<Camera>& camera : m_Cameras)
    {
        if (const auto info = cameraSortLayerInfo()->Get(camera))
        {
            text += Format("{0} sortLayerIndex : {1} sortOrderIndex : {2};\n", camera->name(), info->sortLayerIndex,
                           info->sortOrderIndex);
        }
    }
    return text;
}

void PmrCameraAdditionalDataBehaviour::OnDestroy()
{
    if (m_IsApplicationQuit)
    {
        return;
    }
    const Ref<PipelineCameraData> data = GetCameraData();
    for (const Ref<Camera>& camera : m_Cameras)
    {
        if (data)
        {
            RemoveFirst(data->cameraStack, camera);
        }
        // This is needed even without a base camera: a camera that outlives the component would
        // otherwise return to the stack at the next sort.
        cameraSortLayerInfo()->Remove(camera);
    }
}

Ref<PipelineCameraData> PmrCameraAdditionalDataBehaviour::GetCameraData()
{
    const Ref<Camera> baseCamera = PmrCameraLocator::mainCameraService()->mainBaseCamera();
    return baseCamera ? baseCamera->GetComponent<PipelineCameraData>() : nullptr;
}

} // namespace Palomir
