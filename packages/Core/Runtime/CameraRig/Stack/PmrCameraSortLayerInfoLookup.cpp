/*
 * Keeps a pooled record of layer and order per camera, keyed by instance id, and rewrites a camera
 * stack from these records. Update fills a record and Remove returns it to the pool. Each sort
 * first drops the records of cameras that no longer exist, then orders the rest and appends them
 * behind the default overlays.
 */
#include "Core/Runtime/CameraRig/Stack/PmrCameraSortLayerInfoLookup.h"

#include "Base/Collections/Lists.h"
#include "Base/Compare.h"
#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Core/Runtime/CameraRig/Stack/PmrSortLayerModule.h"
#include "Engine/Rendering/Camera.h"

namespace Palomir
{

using SortInfo = PmrCameraSortLayerInfoLookup::PmrCameraSortLayerInfo;

// A reused record still carries its old layer and order, so the caller must set every field, as
// Update does.
Ref<SortInfo> SortInfo::Get()
{
    return s_Pool().empty() ? New<SortInfo>() : PopLast(s_Pool());
}

void SortInfo::Recycle()
{
    camera = nullptr;
    s_Pool().emplace_back(this);
}

std::vector<Ref<SortInfo>>& SortInfo::s_Pool()
{
    return Immortal<std::vector<Ref<SortInfo>>, SortInfo>();
}

void PmrCameraSortLayerInfoLookup::Update(const Ref<Camera>& camera, int sortLayerIndex, int sortOrder)
{
    // The reference points into the map, so filling an empty info stores the record there. A
    // repeated call overwrites the same record.
    Ref<SortInfo>& info = m_InstanceIDForInfo[camera->instanceId()];
    if (!info)
    {
        info = SortInfo::Get();
    }
    info->camera = camera;
    info->sortLayerIndex = sortLayerIndex;
    info->sortOrderIndex = sortOrder;
}

Ref<SortInfo> PmrCameraSortLayerInfoLookup::Get(const Ref<Camera>& camera) const
{
    return camera ? m_InstanceIDForInfo.GetOrDefault(camera->instanceId()) : nullptr;
}

void PmrCameraSortLayerInfoLookup::Remove(const Ref<Camera>& camera)
{
    if (Get(camera))
    {
        RemoveRecord(camera->instanceId());
    }
}

int PmrCameraSortLayerInfoLookup::SortCameraStack(const Ref<SortInfo>& a, const Ref<SortInfo>& b)
{
    const int byLayer = CompareValues(a->sortLayerIndex, b->sortLayerIndex);
    return byLayer != 0 ? byLayer : CompareValues(a->sortOrderIndex, b->sortOrderIndex);
}

int PmrCameraSortLayerInfoLookup::SortCameraStack(std::vector<Ref<Camera>>& cameraStack)
{
    RebuildSortedList();
    const int defaultCount = PmrCameraLocator::mainCameraService()->overlayMainCameraCount();
    // With 2 default overlays and a stack of 5, the first 2 stay and the rest is rebuilt from
    // records. The clamp keeps a count above the stack's size from adding empty entries.
    cameraStack.resize(std::clamp(defaultCount, 0, CountOf(cameraStack)));

    int renumberedLayer = k_NoLayer;
    for (const Ref<SortInfo>& info : m_CameraSortLayerInfo)
    {
        cameraStack.push_back(info->camera);
        if (info->sortOrderIndex > PmrSortOrderModule::s_MaxSortOrder)
        {
            renumberedLayer = info->sortLayerIndex;
            // The position counts from 1 and includes the default overlays: behind 2 of them, the
            // third recorded camera gets 5. From then on its order is an ordinary one, so later
            // cameras can sort behind it.
            info->sortOrderIndex = CountOf(cameraStack);
        }
    }
    return renumberedLayer;
}

void PmrCameraSortLayerInfoLookup::RemoveRecord(int instanceID)
{
    m_InstanceIDForInfo.At(instanceID)->Recycle();
    m_InstanceIDForInfo.Remove(instanceID);
}

void PmrCameraSortLayerInfoLookup::RebuildSortedList()
{
    m_CameraSortLayerInfo.clear();
    for (const int instanceID : m_InstanceIDForInfo.Keys())
    {
        if (const Ref<SortInfo>& info = m_InstanceIDForInfo.At(instanceID); info->camera)
        {
            m_CameraSortLayerInfo.push_back(info);
        }
        else
        {
            RemoveRecord(instanceID);
        }
    }
    // Stability matters, because the cameras of one component share the same layer and order.
    StableSort(m_CameraSortLayerInfo, [](const auto& a, const auto& b) { return SortCameraStack(a, b) < 0; });
}

} // namespace Palomir
