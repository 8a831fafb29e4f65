#pragma once

#include "Base/Callbacks/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Camera;
class EngineObject;
} // namespace Engine

namespace Palomir
{

/// The usual reasons to switch the scene camera, in their order of precedence.
enum class CameraStateType
{
    Loading = 0,
    CutScene = 1,
    UIActorScene = 2,
    FromLua = 3,
    BlurScreenShot = 4,
    BlurScreen = 5,
    Active = 6,
};

/// One reason for a camera to be on or off. States are told apart by `id` alone.
struct CameraState
{
    CameraStateType stateType = CameraStateType::Loading;
    std::string id;
    int priority = 0; ///< The lowest number decides.
    bool enableFlag = false;

    /// "CutScene", or "CutScene_12345".
    static std::string GetID(CameraStateType type);
    static std::string GetID(CameraStateType type, std::string_view instanceID);

    /// The type's usual priority and flag. Raises `RangeError` for a value that is no type.
    static CameraState GetCameraState(CameraStateType type);
    static CameraState GetCameraState(CameraStateType type, std::string_view instanceID);
};

/// Lets several parts of the game keep a camera off without fighting over its flag: each pushes a state and pops it
/// with the same id, and the state of the lowest priority number decides. Among equals, the earlier one does. It
/// begins with the `Active` state, and leaves the camera alone until the first push or pop.
class CameraStateModule : public virtual Object
{
public:
    /// Without a camera it still keeps its list, and logs an error at every push and pop.
    explicit CameraStateModule(Ref<Camera> camera);

    /// Each adds the state, or changes the flag of the one that has its id.
    void Push(CameraStateType type, bool enableFlag);
    void Push(CameraStateType type, const Ref<EngineObject>& object, bool enableFlag);
    void Push(CameraStateType type, int instanceID, bool enableFlag);
    void Push(CameraStateType type, std::string_view instanceID, bool enableFlag);

    /// Adds a state of the caller's own, or changes the priority and the flag of the one that has the id.
    void Push(std::string_view stringID, int priority, bool enableFlag);

    /// Each brings the camera in line with the top state, even when there was nothing to remove.
    void Pop(CameraStateType type);
    void Pop(CameraStateType type, int instanceID);
    void Pop(CameraStateType type, std::string_view instanceID);
    void Pop(std::string_view id);

    /// Each gives a copy of the state, or the empty state and false.
    bool TryGetCameraState(CameraStateType type, CameraState& state) const;
    bool TryGetCameraState(CameraStateType type, std::string_view instanceID, CameraState& state) const;
    bool TryGetCameraState(std::string_view id, CameraState& state) const;

    /// Logs a warning that shows the state beside the top one.
    void LogState(const CameraState& state, std::string_view what) const;

    /// Raised with the new flag after the module has switched the camera.
    Event<bool> onCameraEnableChanged;

private:
    static const CameraState& s_DefaultCameraState();

    /// The state's position, or -1.
    int IndexOfState(std::string_view id) const;
    void PushTyped(CameraState state, bool enableFlag);
    /// The listed state that has this one's id; it is added when there is none.
    CameraState& FindOrAdd(CameraState state);
    void SortAndEvaluate();
    void EvaluateTop();

    std::vector<CameraState> m_PriorityList;
    bool m_MissingCamera;
    Ref<Camera> m_Owner;
};

} // namespace Palomir
