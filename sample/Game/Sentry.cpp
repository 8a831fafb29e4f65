/*
 * Runs one patrol of a pooled sentry. BeginPatrol keeps the instance and starts a runner on his
 * tree, Update walks him forward and steps the runner, and EndPatrol returns both once the tree
 * stops running, so that he can be sent out again.
 */
#include "Sentry.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Scenes/Transform.h"

namespace Sample
{

using namespace Palomir;
using AI::BehaviorTree::ActionRunner;

PMR_REFLECT(Sentry, Behaviour)
{
    PMR_FIELD(m_Tree);
    PMR_FIELD(m_Speed);
}

void Sentry::BeginPatrol(Ref<PooledAsset> instance, const std::string& post)
{
    m_Instance = std::move(instance);
    m_Runner = ActionRunner::Alloc(this, ActionRunner::ActionRecycleMode::RecycleActionTree);
    m_Runner->SetRootAction(m_Tree);
    m_Runner->SetSharedVariable(k_CallVariable, Format("  \"All is well at the {0}!\"", post));
    m_Runner->Play();
}

void Sentry::Update()
{
    if (!m_Runner)
    {
        return;
    }
    transform()->setPosition(transform()->position() + Vector3::forward * (m_Speed * Time::deltaTime()));
    if (m_Runner->OnUpdate(Time::time(), Time::deltaTime()) != PmrRunningState::Running)
    {
        EndPatrol();
    }
}

void Sentry::EndPatrol()
{
    EngineLog::Info(Format("A sentry goes home after {0:F0} m", transform()->position().z));
    // Each member is emptied before its object is given back, so Update finds no runner from here
    // on.
    std::exchange(m_Runner, nullptr)->Recycle();
    std::exchange(m_Instance, nullptr)->Despawn();
}

} // namespace Sample
