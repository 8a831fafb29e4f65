#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunner.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionTargetComponent.h"
#include "PoolSystem/Runtime/PooledAssets/PooledAsset.h"

namespace Sample
{

/// A pooled character, who walks for as long as his behaviour tree runs and then goes back to the pool.
class Sentry : public Palomir::AI::BehaviorTree::ActionTargetComponent<>
{
    PMR_DESCRIBED;

public:
    /// The tree's shared variable for what he calls out.
    static constexpr int k_CallVariable = 1;

    void BeginPatrol(Engine::Ref<Palomir::PooledAsset> instance, const std::string& post);

protected:
    void Update() override;

private:
    void EndPatrol();

    std::string m_Tree;
    float m_Speed = 1.0f; ///< Metres per second.

    Engine::Ref<Palomir::PooledAsset> m_Instance;
    Engine::Ref<Palomir::AI::BehaviorTree::ActionRunner> m_Runner; ///< Empty while he is off duty.
};

} // namespace Sample
