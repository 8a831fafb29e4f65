#include "SceneSystem/Runtime/SceneEditor/AreaTrigger.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "SceneSystem/Runtime/Behaviour/SceneObjectBehaviour.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"

#include <limits>

namespace Palomir::SceneSystem::SceneEditor
{

PMR_REFLECT_ENUM(TriggerType, None, Script, BehaviourTree, CameraEffect);
PMR_REFLECT_ENUM(TriggerState, Enter, Inside, Leave, OutSide, Dead, Other);

PMR_REFLECT(AreaTrigger, Behaviour)
{
    PMR_FIELD(triggetType);
    PMR_FIELD(cameraEffectName);
    PMR_FIELD(_totalUseCount);
    PMR_FIELD(_eventID);
    PMR_FIELD(_triggerSize);
    PMR_FIELD(_dynamicObj);
    PMR_RUNTIME_FIELD(_triggerState);
    PMR_RUNTIME_FIELD(_curUseCount);
    PMR_RUNTIME_FIELD(_index);
}

PMR_REFLECT(AreaTriggerManager, Behaviour)
{
    PMR_FIELD(_showTriggers);
    PMR_RUNTIME_FIELD(_enableTriggerSys);
}

namespace
{

/// Where `OnLeaveScene` puts the player: outside every trigger.
const Vector3 k_FarAway{-10000.0f, -10000.0f, -10000.0f};
const Color k_GizmoColor{1.0f, 0.5f, 0.5f, 0.5f};

} // namespace

void AreaTrigger::Awake()
{
    _curUseCount = 0;
    this_transform = transform();
}

TriggerState AreaTrigger::CheckEventState(Vector3 mainPos)
{
    // A live behaviour is on an active object, which spares a pass over many triggers a look at each object.
    if (!isActiveAndEnabled() && !sceneObject()->activeInHierarchy())
    {
        return TriggerState::OutSide;
    }
    if (_triggerState == TriggerState::Dead)
    {
        return TriggerState::Dead;
    }
    const bool inside = _triggerSize > Vector3::Distance(this_transform->position(), mainPos);
    if (inside)
    {
        // A Leave seen inside again is a new entry, so that a use that is left raises its Enter.
        if (_triggerState != TriggerState::OutSide && _triggerState != TriggerState::Leave)
        {
            _triggerState = TriggerState::Inside;
            return TriggerState::Inside;
        }
        if (_curUseCount < _totalUseCount)
        {
            _triggerState = TriggerState::Enter;
            Report(TriggerState::Enter);
            ++_curUseCount;
            return TriggerState::Enter;
        }
        return Die();
    }
    // An Enter seen outside is left as from Inside, so that a single check inside still gets its Leave.
    if (_triggerState != TriggerState::Inside && _triggerState != TriggerState::Enter)
    {
        _triggerState = TriggerState::OutSide;
        return TriggerState::OutSide;
    }
    _triggerState = TriggerState::Leave;
    Report(TriggerState::Leave);
    if (_curUseCount < _totalUseCount)
    {
        return TriggerState::Leave;
    }
    return Die();
}

void AreaTrigger::Report(TriggerState state)
{
    if (triggetType == TriggerType::BehaviourTree)
    {
        EnableBehavior(_eventID);
    }
    else if (triggetType == TriggerType::Script && _areaMgr)
    {
        const Ref<AreaTriggerManager> manager = _areaMgr;
        manager->SendMessageToScript(state, _eventID, _index);
    }
}

TriggerState AreaTrigger::Die()
{
    if (_areaMgr && _areaMgr->subscriptionCount() > 0)
    {
        _areaMgr->RemoveCheckEventState(Bind(this, &AreaTrigger::CheckEventState));
    }
    _triggerState = TriggerState::Dead;
    return TriggerState::Dead;
}

void AreaTrigger::ResetTrigger(std::int32_t index)
{
    _index = index;
    _triggerState = TriggerState::OutSide;
    _curUseCount = 0;
}

void AreaTrigger::MaxTotalUseCount()
{
    _totalUseCount = std::numeric_limits<std::int32_t>::max();
}

void AreaTrigger::EnableBehavior(std::int32_t /*id*/)
{
    if (_dynamicObj)
    {
        const Ref<DynamicObjBase> dynamicObj = _dynamicObj;
        dynamicObj->SetObjActive(true);
    }
}

void AreaTrigger::DisableBehavior()
{
}

void AreaTrigger::OnLeaveScene()
{
    CheckEventState(k_FarAway);
}

void AreaTrigger::OnDrawGizmos()
{
    if (Application::isPlaying() && !(_areaMgr && _areaMgr->showTriggers()))
    {
        return;
    }
    Gizmos::color = k_GizmoColor;
    Gizmos::DrawSphere(transform()->position(), _triggerSize);
}

void AreaTriggerManager::Subscribe(const Ref<AreaTrigger>& trigger, std::int32_t index)
{
    _onAreaCheck.Edit().emplace_back(Bind(trigger, &AreaTrigger::CheckEventState));
    trigger->_areaMgr = Ref<AreaTriggerManager>(this);
    trigger->ResetTrigger(index);
    _areaTriggerMaps->Add(index, trigger);
}

void AreaTriggerManager::Init()
{
    _onAreaCheck.Clear();
    const std::vector<Ref<AreaTrigger>> triggers = GetComponentsInChildren<AreaTrigger>();
    if (triggers.empty())
    {
        _enableTriggerSys = false;
        return;
    }
    _areaTriggerMaps.emplace();
    for (size_t k = 0; k < triggers.size(); ++k)
    {
        Subscribe(triggers[k], static_cast<std::int32_t>(k));
    }
    _enableTriggerSys = true;
}

void AreaTriggerManager::AddTrigger(const Ref<SceneObject>& triggerRoot)
{
    _addtionTriggerNode.push_back(triggerRoot);
    triggerRoot->transform()->SetParent(transform(), false);
    const std::vector<Ref<AreaTrigger>> triggers = triggerRoot->GetComponentsInChildren<AreaTrigger>();
    if (!_areaTriggerMaps)
    {
        _areaTriggerMaps.emplace();
    }
    const auto count = static_cast<std::int32_t>(_areaTriggerMaps->size());
    for (size_t k = 0; k < triggers.size(); ++k)
    {
        Subscribe(triggers[k], count + static_cast<std::int32_t>(k));
    }
    if (!triggers.empty())
    {
        _enableTriggerSys = true;
    }
}

void AreaTriggerManager::ClearTrigger()
{
    _enableTriggerSys = false;
    _onAreaCheck.Clear();
    _areaTriggerMaps.reset();
    const std::vector<Ref<SceneObject>> roots = std::move(_addtionTriggerNode);
    _addtionTriggerNode.clear();
    for (const Ref<SceneObject>& root : roots)
    {
        if (root)
        {
            DestroyImmediate(root);
        }
    }
}

void AreaTriggerManager::Update()
{
    AreaCheck();
}

void AreaTriggerManager::AreaCheck()
{
    if (!_enableTriggerSys || _onAreaCheck.empty())
    {
        return;
    }
    const Ref<IMapManagerService> mapManager = SceneSystemLocator::mapManagerService();
    if (!mapManager->isSceneReadyInGameLogic())
    {
        return;
    }
    const Ref<IGameEntityService> entities = SceneSystemLocator::gameEntityService();
    if (!entities)
    {
        return;
    }
    const Vector3 mainPos = entities->mainPlayerWorldPosition();
    // Triggers unsubscribe as they die and handlers may clear them all; the snapshot keeps this pass as it began. A
    // handler may also destroy the manager, after which the pass reads nothing of it.
    const Ref<AreaTriggerManager> self = this;
    std::size_t index = 0;
    for (const CheckEvent& check : _onAreaCheck.Snapshot())
    {
        if (self)
        {
            PrefetchAhead(index++);
        }
        if (check)
        {
            check(mainPos);
        }
    }
}

void AreaTriggerManager::PrefetchAhead(std::size_t index) const
{
    // Each trigger and its transform lie apart in memory, so a pass over many waits on each one's first read. The
    // subscriptions follow the stored order until triggers die, so the triggers stored a few places ahead are most
    // likely the next ones checked: their memory is asked for now, first the trigger's, then, once that has come, its
    // transform's. Only memory is asked for, and a guess that is wrong costs nothing but the asking.
    const auto prefetch = [](const Detail::Lifeline* lifeline) {
        const char* const bytes = reinterpret_cast<const char*>(lifeline);
        for (std::size_t offset = 0; offset < k_PrefetchedBytes; offset += k_CacheLineBytes)
        {
            __builtin_prefetch(bytes + offset);
        }
        __builtin_prefetch(bytes + k_PrefetchedBytes - 1);
    };
    if (!_areaTriggerMaps)
    {
        return;
    }
    const std::size_t count = _areaTriggerMaps->size();
    if (index + k_PrefetchDistance < count)
    {
        prefetch(_areaTriggerMaps->EntryAt(static_cast<std::int64_t>(index + k_PrefetchDistance)).second.identity());
    }
    if (index + k_PrefetchDistance / 2 < count)
    {
        const Ref<AreaTrigger>& trigger =
            _areaTriggerMaps->EntryAt(static_cast<std::int64_t>(index + k_PrefetchDistance / 2)).second;
        if (const AreaTrigger* const near = trigger.Get())
        {
            prefetch(near->this_transform.identity());
        }
    }
}

void AreaTriggerManager::RemoveCheckEventState(const CheckEvent& checkEvent)
{
    std::ptrdiff_t position = -1;
    {
        // Let go of the view before editing, so that outside a pass the list is edited in place.
        const auto current = _onAreaCheck.Snapshot();
        const auto found = std::find(current.begin(), current.end(), checkEvent);
        position = found != current.end() ? found - current.begin() : -1;
    }
    if (position >= 0)
    {
        std::vector<CheckEvent>& checks = _onAreaCheck.Edit();
        checks.erase(checks.begin() + position);
    }
    if (_onAreaCheck.empty())
    {
        _enableTriggerSys = false;
    }
}

void AreaTriggerManager::SendMessageToScript(TriggerState type, std::int32_t eventID, std::int32_t index)
{
    const Ref<IMapManagerService> mapManager = SceneSystemLocator::mapManagerService();
    mapManager->OnAreaTriggerEvent(static_cast<std::int32_t>(type), eventID, index);
}

Ref<AreaTrigger> AreaTriggerManager::FindTrigger(std::int32_t index) const
{
    if (!_areaTriggerMaps)
    {
        return nullptr;
    }
    const Ref<AreaTrigger>* trigger = _areaTriggerMaps->Find(index);
    return trigger != nullptr ? *trigger : nullptr;
}

void AreaTriggerManager::EnableBehavior(std::int32_t triggerIndex, std::int32_t behaviorID)
{
    if (const Ref<AreaTrigger> trigger = FindTrigger(triggerIndex))
    {
        trigger->EnableBehavior(behaviorID);
    }
}

void AreaTriggerManager::DisableBehavior(std::int32_t index)
{
    // Looked up for symmetry with `EnableBehavior`; switching off is left to the dynamic object's own timer.
    FindTrigger(index);
}

} // namespace Palomir::SceneSystem::SceneEditor
