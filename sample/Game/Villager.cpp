/*
 * Runs a villager's duty from spawn to despawn. Awake builds the actor and the state machine once;
 * SetOut then starts a duty by changing to "Walk", whose entry calls StartDuty. In a frame the
 * actor is ticked first and the machine second, which asks UpdateDuty whether anything still runs;
 * once nothing does, "Home" calls EndDuty, which gives the pooled instance back. The states hold
 * no data of their own and work on the villager's members.
 */
#include "Villager.h"

#include "AI/FSM/Runtime/States/PmrFSMState.h"
#include "ActorSystem/Runtime/ActorModules/ActionRunnerModule.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Clocks/PmrTime.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"

namespace Sample
{

using namespace Palomir;
using AI::BehaviorTree::ActionRunner;

// The reflected fields are the settings of a villager; the other members are left out because
// Awake, SetOut and StartDuty fill them at run time.
PMR_REFLECT(Villager, Behaviour)
{
    PMR_FIELD(m_Title);
    PMR_FIELD(m_Tree);
    PMR_FIELD(m_Story);
    PMR_FIELD(m_Speed);
    PMR_FIELD(m_WalksToDestination);
    PMR_FIELD(m_Destination);
    PMR_FIELD(m_Nodes);
}

namespace
{

/// The machine that holds a villager's states. It does nothing of its own.
class DutyMachine final : public PmrFSMMachine
{
    void OnInitialize() override {}
    void OnFirstEnter() override {}
    void OnEnter() override {}
    void OnLeave() override {}
    bool OnUpdate(float, float) override { return false; }
};

/// A state of a villager, whose hooks do nothing unless it says otherwise.
class VillagerState : public PmrFSMState<Villager>
{
protected:
    void OnInitialize() override {}
    void OnFirstEnter() override {}
    void OnEnter() override {}
    void OnLeave() override {}
    bool OnUpdate(float, float) override { return false; }
    bool RemoveSelfState() override { return ChangeParentState(""); }
};

class WalkState final : public VillagerState
{
    void OnEnter() override { context()->StartDuty(); }

    bool OnUpdate(float time, float deltaTime) override
    {
        // While UpdateDuty answers true, the `||` stops there and the state stays; the first false
        // makes the change to "Home".
        return context()->UpdateDuty(time, deltaTime) || ChangeParentState("Home");
    }
};

class HomeState final : public VillagerState
{
    void OnEnter() override { context()->EndDuty(); }
};

using ActionRunnerModule = ActorSystem::ActionRunnerModule<VillagerActor>;

} // namespace

void Villager::Awake()
{
    m_Actor = New<VillagerActor>();
    m_Actor->setLocalTime(New<PmrReadonlyEngineTime>());
    // WalkModule steps by the actor's speed and FollowPath measures a step by m_Speed, so the two
    // must be equal for the arrival test to fit the walk.
    m_Actor->speed = m_Speed;
    m_Actor->CacheTransformNodes(this, sceneObject(), m_Nodes);
    m_Actor->GetOrNewModule<WalkModule>();
    m_Actor->GetOrNewModule<ActionRunnerModule>();

    m_Duty = New<DutyMachine>();
    m_Duty->Initialize("Duty", Ref<Object>(this));
    m_Duty->AddState("Walk", New<WalkState>());
    m_Duty->AddState("Home", New<HomeState>());
    m_Duty->Enter();
}

void Villager::SetOut(Ref<PooledAsset> instance, std::string call)
{
    // On the first spawn the count is 1 and Awake's actor is fresh. From the second on, OnRespawn
    // answers the OnDespawn of the last EndDuty, and it must do so before "Walk" uses the actor
    // again.
    if (instance->SpawnCount() > 1)
    {
        m_Actor->OnRespawn();
    }
    m_Instance = std::move(instance);
    m_Call = std::move(call);
    // This comes last because entering "Walk" runs StartDuty, which reads m_Call.
    m_Duty->ChangeState("Walk");
}

void Villager::Update()
{
    const Ref<IPmrTime> clock = m_Actor->localTime();
    m_Actor->OnUpdate(clock->time(), clock->deltaTime());
    m_Duty->Update(clock->time(), clock->deltaTime());
}

void Villager::LateUpdate()
{
    const Ref<IPmrTime> clock = m_Actor->localTime();
    m_Actor->OnLateUpdate(clock->time(), clock->deltaTime());
    m_Actor->OnGroundLateUpdate();
}

void Villager::StartDuty()
{
    m_Actor->setIsMoving(true);
    if (!m_Tree.empty())
    {
        const Ref<ActionRunner> runner = TreeRunner();
        runner->SetOwner(this);
        runner->rootActionRecycleMode = ActionRunner::ActionRecycleMode::RecycleActionTree;
        runner->SetRootAction(m_Tree);
        // The call can differ from one spawn to the next, so it is set on each duty, before Play
        // starts the tree.
        runner->SetSharedVariable(k_CallVariable, m_Call);
        runner->Play();
    }
    if (m_Story)
    {
        m_Story->Play();
    }
    if (m_WalksToDestination)
    {
        if (!m_Path)
        {
            m_Path = New<NavMeshPathEx>();
        }
        // The first corner is where he stands; the next one is the first to walk to.
        m_Path->FindPath(m_Actor->GetLocation(), m_Destination, false);
        // False means that there is no corner to walk to, and the path then does not prolong the
        // duty.
        m_IsOnHisWay = m_Path->MoveToNextNode(m_Corner);
        EngineLog::Info(Format("{0} has a path of {1} corners", m_Title, m_Path->corners().size()));
        m_Actor->FaceTo(m_Corner);
    }
}

bool Villager::UpdateDuty(float time, float deltaTime)
{
    // The three answers are worked out before they are joined. Within one `||` expression a
    // running tree would keep FollowPath from being called, and he would walk past his corner.
    const bool treeRuns = !m_Tree.empty() && TreeRunner()->OnUpdate(time, deltaTime) == PmrRunningState::Running;
    const bool storyRuns = m_Story && m_Story->PlayState == PmrAnimatorPlayState::Playing;
    const bool walks = m_IsOnHisWay && FollowPath(deltaTime);
    return treeRuns || storyRuns || walks;
}

bool Villager::FollowPath(float deltaTime)
{
    const Vector3 at = m_Actor->GetLocation();
    // Only the distance over the ground counts: with a difference in height left in, he might
    // never come within a step of the corner.
    const Vector3 toCorner(m_Corner.x - at.x, 0.0f, m_Corner.z - at.z);
    // At 1 m/s and 0.02 s a step is 0.02 m: with 0.03 m left he walks on, and with 0.01 m left he
    // is put on the corner.
    if (toCorner.magnitude() > m_Speed * deltaTime)
    {
        return true;
    }
    // Within a step of the corner: he stands on it, and turns to the next.
    m_Actor->SetPosXYZ(Vector3(m_Corner.x, at.y, m_Corner.z));
    // MoveToNextNode writes to m_Corner, so the corner just reached is copied for the log.
    const Vector3 corner = m_Corner;
    m_IsOnHisWay = m_Path->MoveToNextNode(m_Corner);
    EngineLog::Info(
        Format("{0} {1} ({2:F2}, {3:F2})", m_Title, m_IsOnHisWay ? "passes" : "reaches", corner.x, corner.z));
    if (m_IsOnHisWay)
    {
        m_Actor->FaceTo(m_Corner);
    }
    return m_IsOnHisWay;
}

void Villager::EndDuty()
{
    EngineLog::Info(
        Format("{0} goes home after {1:F0} m (actor {2})", m_Title, m_Actor->GetLocation().z, m_Actor->actorID()));
    m_Actor->StopMovement();
    // The tree goes back to its pool here.
    m_Actor->OnDespawn();
    // The member is emptied before Despawn runs, so the villager no longer holds the instance
    // while it returns to the pool.
    std::exchange(m_Instance, nullptr)->Despawn();
}

Ref<ActionRunner> Villager::TreeRunner() const
{
    return m_Actor->GetActorModule<ActionRunnerModule>()->mainActionRunner();
}

} // namespace Sample
