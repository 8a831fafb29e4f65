/*
 * Decides from a list of named states whether a camera is enabled. A push finds or adds a state by
 * its id, sets its flag and sorts the list by ascending priority; a pop removes a state. Both end
 * in `EvaluateTop`, which applies the flag of the front state, the one with the lowest number, to
 * the camera and reports a change. `Active`, present from the start with the highest possible
 * number, is the fallback when other states are gone.
 */
#include "Core/Runtime/CameraRig/CameraStateModule.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Rendering/Camera.h"

#include <array>
#include <limits>

namespace Palomir
{

PMR_REFLECT_ENUM(CameraStateType, Loading, CutScene, UIActorScene, FromLua, BlurScreenShot, BlurScreen, Active);

namespace
{

struct StateDefaults
{
    int priority;
    // A push replaces this with its own flag. It counts where a state is used just as
    // `GetCameraState` returns it, as the constructor does with `Active`.
    bool enableFlag;
};

// The enum's value is the index, so the rows must stay in its order and a new type needs a row.
// With `Loading` (0) and `CutScene` (100) both pushed, the flag of `Loading` decides.
constexpr std::array<StateDefaults, 7> k_DefaultsByType{{
    {0, false},                              // Loading
    {100, false},                            // CutScene
    {200, false},                            // UIActorScene
    {300, false},                            // FromLua
    {400, true},                             // BlurScreenShot
    {500, false},                            // BlurScreen
    {std::numeric_limits<int>::max(), true}, // Active
}};

} // namespace

std::string CameraState::GetID(CameraStateType type)
{
    return TypeOf<CameraStateType>().EnumName(static_cast<int>(type));
}

std::string CameraState::GetID(CameraStateType type, std::string_view instanceID)
{
    // `CutScene` with instance 7 becomes "CutScene_7", so several instances of one type can be
    // listed side by side, and a pop must name the same instance.
    return Format("{0}_{1}", GetID(type), instanceID);
}

CameraState CameraState::GetCameraState(CameraStateType type)
{
    const StateDefaults defaults = At(k_DefaultsByType, static_cast<int>(type));
    return {type, GetID(type), defaults.priority, defaults.enableFlag};
}

CameraState CameraState::GetCameraState(CameraStateType type, std::string_view instanceID)
{
    CameraState state = GetCameraState(type);
    state.id = GetID(type, instanceID);
    return state;
}

// `m_MissingCamera` lets `EvaluateTop` tell a module made without a camera, which it logs as an
// error, from one whose camera has gone since. Nothing is evaluated here, so the camera keeps its
// state until the first push or pop.
CameraStateModule::CameraStateModule(Ref<Camera> camera)
    : m_PriorityList{CameraState::GetCameraState(CameraStateType::Active)},
      m_MissingCamera(!camera),
      m_Owner(std::move(camera))
{
}

void CameraStateModule::Push(CameraStateType type, bool enableFlag)
{
    PushTyped(CameraState::GetCameraState(type), enableFlag);
}

void CameraStateModule::Push(CameraStateType type, const Ref<EngineObject>& object, bool enableFlag)
{
    Push(type, object->instanceId(), enableFlag);
}

void CameraStateModule::Push(CameraStateType type, int instanceID, bool enableFlag)
{
    Push(type, std::to_string(instanceID), enableFlag);
}

void CameraStateModule::Push(CameraStateType type, std::string_view instanceID, bool enableFlag)
{
    PushTyped(CameraState::GetCameraState(type, instanceID), enableFlag);
}

void CameraStateModule::Push(std::string_view stringID, int priority, bool enableFlag)
{
    // The reference points into the list, so both fields must be written before the sort moves the
    // elements. Unlike a typed push, this one also changes the priority of a state already listed.
    CameraState& state = FindOrAdd({.id = std::string(stringID)});
    state.priority = priority;
    state.enableFlag = enableFlag;
    SortAndEvaluate();
}

void CameraStateModule::Pop(CameraStateType type)
{
    Pop(CameraState::GetID(type));
}

void CameraStateModule::Pop(CameraStateType type, int instanceID)
{
    Pop(type, std::to_string(instanceID));
}

void CameraStateModule::Pop(CameraStateType type, std::string_view instanceID)
{
    Pop(CameraState::GetID(type, instanceID));
}

void CameraStateModule::Pop(std::string_view id)
{
    if (const int index = IndexOfState(id); index >= 0)
    {
        RemoveAt(m_PriorityList, index);
    }
    // Runs even when the id was not found, so a pop also undoes a change made to the camera from
    // elsewhere.
    EvaluateTop();
}

bool CameraStateModule::TryGetCameraState(CameraStateType type, CameraState& state) const
{
    return TryGetCameraState(CameraState::GetID(type), state);
}

bool CameraStateModule::TryGetCameraState(CameraStateType type, std::string_view instanceID, CameraState& state) const
{
    return TryGetCameraState(CameraState::GetID(type, instanceID), state);
}

bool CameraStateModule::TryGetCameraState(std::string_view id, CameraState& state) const
{
    const int index = IndexOfState(id);
    // A miss overwrites `state` too, with the default one, so only the result tells whether the id
    // was found.
    state = index >= 0 ? m_PriorityList[index] : s_DefaultCameraState();
    return index >= 0;
}

void CameraStateModule::LogState(const CameraState& state, std::string_view what) const
{
    // The list can be empty, since `Active` can be popped like other states.
    const CameraState& top = m_PriorityList.empty() ? s_DefaultCameraState() : m_PriorityList.front();
    PmrDebug::LogWarningFormat("CameraState:{0} current = ({1},{2}) ; top = ({3},{4})", what, state.id,
                               state.enableFlag, top.id, top.enableFlag);
}

const CameraState& CameraStateModule::s_DefaultCameraState()
{
    return Immortal<CameraState, CameraStateModule>();
}

int CameraStateModule::IndexOfState(std::string_view id) const
{
    const auto found = std::ranges::find(m_PriorityList, id, &CameraState::id);
    return found != m_PriorityList.end() ? static_cast<int>(found - m_PriorityList.begin()) : -1;
}

void CameraStateModule::PushTyped(CameraState state, bool enableFlag)
{
    FindOrAdd(std::move(state)).enableFlag = enableFlag;
    SortAndEvaluate();
}

// For an id already listed the new `state` is dropped and the stored one keeps its priority. This
// also keeps ids unique, which `IndexOfState` counts on when it stops at the first match.
CameraState& CameraStateModule::FindOrAdd(CameraState state)
{
    const int index = IndexOfState(state.id);
    return index >= 0 ? m_PriorityList[index] : m_PriorityList.emplace_back(std::move(state));
}

void CameraStateModule::SortAndEvaluate()
{
    // A stable sort keeps equal priorities in the order they were added: of "CutScene_1" and
    // "CutScene_2", both at 100, the one pushed first decides until it is popped.
    StableSort(m_PriorityList, [](const CameraState& a, const CameraState& b) { return a.priority < b.priority; });
    EvaluateTop();
}

void CameraStateModule::EvaluateTop()
{
    if (m_MissingCamera)
    {
        EngineLog::Error("Missing Camera");
        return;
    }
    if (!m_Owner || m_PriorityList.empty())
    {
        return;
    }
    const bool enable = m_PriorityList.front().enableFlag;
    // Comparing first keeps `onCameraEnableChanged` to real changes, and it is called after the
    // camera has its new state.
    if (m_Owner->enabled() != enable)
    {
        m_Owner->setEnabled(enable);
        onCameraEnableChanged(enable);
    }
}

} // namespace Palomir
