#pragma once

#include "Base/Objects/Ref.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Camera;
}

namespace Palomir
{

/// A camera that can be found by name or by group.
class IPmrCamera : public virtual Object
{
public:
    virtual Ref<Camera> targetCamera() const = 0;
    virtual const std::string& group() const = 0;
    virtual const std::string& name() const = 0;
    /// The state of the registering component, not of its target camera.
    virtual bool isActiveAndEnabled() const = 0;
    virtual int priority() const = 0;

    virtual bool IsCameraActiveAndEnabled() const = 0;
    virtual void SetCameraEnable(bool flag) = 0;
};

/// The registered cameras by name and by group, each list in the order of registration. A camera must remove itself
/// before it is destroyed.
class PmrCameraLookupService : public virtual Object
{
public:
    using CameraList = std::vector<Ref<IPmrCamera>>;

    /// Answers how many entries the camera's group now has. Adding a camera twice lists it twice.
    int AddCamera(const Ref<IPmrCamera>& camera);
    /// Also finds a camera that has been renamed since it was added.
    void RemoveCamera(const Ref<IPmrCamera>& camera);

    /// These two give the live list, which lasts as long as the lookup; false for a key that was never registered.
    bool TryGetCameras(std::string_view name, const CameraList*& list) const;
    bool TryGetCamerasByGroup(std::string_view group, const CameraList*& list) const;

    /// These two append the key's cameras that are switched on, then sort all of `result` if asked to; false for a key
    /// that was never registered.
    bool TryGetActiveCameras(std::string_view name, CameraList& result, bool sortPriority) const;
    bool TryGetActiveCamerasByGroup(std::string_view group, CameraList& result, bool sortPriority) const;

    /// Switches on the group's first camera whose component is active, whatever its priority, and all others off.
    void UpdatePriorityMutexGroup(std::string_view group);

    /// Negative when `a` has the higher priority.
    static int SortPriority(const Ref<IPmrCamera>& a, const Ref<IPmrCamera>& b);

private:
    /// A node map, since its lists are handed out and must not move.
    using CameraLists = std::map<std::string, CameraList, std::less<>>;

    static const CameraList* Find(const CameraLists& lists, std::string_view key);
    static void Remove(CameraLists& lists, std::string_view key, const Ref<IPmrCamera>& camera);
    static bool AppendActive(const CameraList* list, CameraList& result, bool sortPriority);

    CameraLists m_NameForCamera;
    CameraLists m_GroupForCamera;
};

} // namespace Palomir
