/*
 * Files each camera in two maps, by name and by group, and answers queries by key from them.
 * Removal takes entries out of the lists but leaves the keys, so a query for a key whose cameras
 * have all gone still succeeds with nothing in it. The group map also drives the mutex, which
 * calls back into the cameras it walks. Listed references can become empty, so the walks test each
 * before use.
 */
#include "Core/Runtime/CameraRig/PmrCameraLookupService.h"

#include "Base/Collections/Lists.h"
#include "Base/Compare.h"

namespace Palomir
{

int PmrCameraLookupService::AddCamera(const Ref<IPmrCamera>& camera)
{
    m_NameForCamera[camera->name()].push_back(camera);
    CameraList& group = m_GroupForCamera[camera->group()];
    group.push_back(camera);
    return CountOf(group);
}

void PmrCameraLookupService::RemoveCamera(const Ref<IPmrCamera>& camera)
{
    Remove(m_GroupForCamera, camera->group(), camera);
    Remove(m_NameForCamera, camera->name(), camera);
}

bool PmrCameraLookupService::TryGetCameras(std::string_view name, const CameraList*& list) const
{
    list = Find(m_NameForCamera, name);
    return list != nullptr;
}

bool PmrCameraLookupService::TryGetCamerasByGroup(std::string_view group, const CameraList*& list) const
{
    list = Find(m_GroupForCamera, group);
    return list != nullptr;
}

bool PmrCameraLookupService::TryGetActiveCameras(std::string_view name, CameraList& result, bool sortPriority) const
{
    return AppendActive(Find(m_NameForCamera, name), result, sortPriority);
}

bool PmrCameraLookupService::TryGetActiveCamerasByGroup(std::string_view group, CameraList& result,
                                                        bool sortPriority) const
{
    return AppendActive(Find(m_GroupForCamera, group), result, sortPriority);
}

void PmrCameraLookupService::UpdatePriorityMutexGroup(std::string_view group)
{
    const CameraList* list = Find(m_GroupForCamera, group);
    if (list == nullptr)
    {
        return;
    }
    // Stays true until the first active component takes the turn. With components that are off, on
    // and on, the cameras are set to off, on and off.
    bool isFree = true;
    // Over a copy: switching a camera may wake or destroy others of the group.
    for (const Ref<IPmrCamera>& camera : CameraList(*list))
    {
        if (camera)
        {
            const bool isActive = camera->isActiveAndEnabled();
            camera->SetCameraEnable(isFree && isActive);
            isFree = isFree && !isActive;
        }
    }
}

int PmrCameraLookupService::SortPriority(const Ref<IPmrCamera>& a, const Ref<IPmrCamera>& b)
{
    // The arguments are swapped to put high priorities first: 5 for `a` and 2 for `b` compares 2
    // with 5, which is negative.
    return CompareValues(b->priority(), a->priority());
}

const PmrCameraLookupService::CameraList* PmrCameraLookupService::Find(const CameraLists& lists, std::string_view key)
{
    const auto entry = lists.find(key);
    return entry != lists.end() ? &entry->second : nullptr;
}

void PmrCameraLookupService::Remove(CameraLists& lists, std::string_view key, const Ref<IPmrCamera>& camera)
{
    // One entry goes from the list, so a camera that was added twice must be removed twice.
    if (const auto entry = lists.find(key); entry != lists.end() && RemoveFirst(entry->second, camera))
    {
        return;
    }
    // A camera that was renamed after it registered is still listed under its old name.
    for (auto& [oldKey, list] : lists)
    {
        RemoveFirst(list, camera);
    }
}

bool PmrCameraLookupService::AppendActive(const CameraList* list, CameraList& result, bool sortPriority)
{
    if (list == nullptr)
    {
        return false;
    }
    std::ranges::copy_if(*list, std::back_inserter(result),
                         [](const Ref<IPmrCamera>& camera) { return camera && camera->IsCameraActiveAndEnabled(); });
    if (sortPriority)
    {
        // The stable sort keeps cameras of equal priority in their present order. The comparison
        // reads both priorities unchecked, so entries that the caller already had in `result` must
        // not be empty.
        StableSort(result, [](const auto& a, const auto& b) { return SortPriority(a, b) < 0; });
    }
    return true;
}

} // namespace Palomir
