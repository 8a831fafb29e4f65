#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunner.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionTargetComponent.h"
#include "AI/FSM/Runtime/States/PmrFSMMachine.h"
#include "AI/TimeSequence/Runtime/Animators/PmrTimeSequenceAnimatorPlayer.h"
#include "PoolSystem/Runtime/PooledAssets/PooledAsset.h"
#include "SceneSystem/Runtime/Navigation/NavMeshPathEx.h"
#include "VillagerActor.h"

namespace Sample
{

/// A pooled villager, the hero or a sentry. Once spawned he sets out, walks for as long as his duty lasts (his
/// behaviour tree, his story and his way to a destination along the map's paths, of those that he has), and then goes
/// back to the pool. A state machine of two states,
/// "Walk" and "Home", takes him through it; his actor and its modules stay with him from one spawn to the next.
class Villager : public Palomir::AI::BehaviorTree::ActionTargetComponent<>
{
    PMR_DESCRIBED;

public:
    /// The tree's shared variable for what he calls out.
    static constexpr int k_CallVariable = 1;

    void SetOut(Engine::Ref<Palomir::PooledAsset> instance, std::string call);

    /// @name For his states
    /// @{
    void StartDuty();
    /// Ticks his tree and steers him along his path, and answers whether any of his duties still runs.
    bool UpdateDuty(float time, float deltaTime);
    void EndDuty();
    /// @}

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    Engine::Ref<Palomir::AI::BehaviorTree::ActionRunner> TreeRunner() const;
    /// Whether he is still on his way: turns him to the next corner once he reaches one.
    bool FollowPath(float deltaTime);

    std::string m_Title;                                         ///< How the story names him.
    std::string m_Tree;                                          ///< Empty for one who follows no tree.
    Engine::Ref<Palomir::PmrTimeSequenceAnimatorPlayer> m_Story; ///< Optional.
    float m_Speed = 1.0f;                                        ///< Metres per second.
    bool m_WalksToDestination = false;                           ///< Along a path over the map's surface.
    Engine::Vector3 m_Destination;
    Palomir::ActorNodeTrans m_Nodes;

    Engine::Ref<VillagerActor> m_Actor;
    Engine::Ref<Palomir::PmrFSMMachine> m_Duty;
    Engine::Ref<Palomir::PooledAsset> m_Instance; ///< Empty while he is at home.
    std::string m_Call;
    Engine::Ref<Palomir::NavMeshPathEx> m_Path;
    Engine::Vector3 m_Corner; ///< The corner he walks to.
    bool m_IsOnHisWay = false;
};

} // namespace Sample
