/*
 * Runs a tree as a component that holds its own runner. Start builds the tree from the data asset,
 * if there is one, and plays it; disabling stops the run, enabling begins it anew, and Update
 * ticks it. A tree set through this component comes with a new runner, so m_Action and
 * m_ActionRunner change together.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunnerBehaviour.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionDataSource.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeGraph/NodeGraphUtils.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(ActionRunnerBehaviour, Behaviour, IActionTarget)
{
    PMR_FIELD(m_DataSource);
}

const Ref<ActionRunner>& ActionRunnerBehaviour::runner()
{
    if (!m_ActionRunner)
    {
        ReplaceRunner();
    }
    return m_ActionRunner;
}

void ActionRunnerBehaviour::ReadAction()
{
    m_ActionDataSource = ActionDataSource::CreateFromDataAsset(m_DataSource);
    ReplaceRunner();
    m_Action = m_ActionRunner->SetRootAction(m_ActionDataSource);
}

void ActionRunnerBehaviour::SetRootAction(Ref<BehaviorTreeAction> node)
{
    ReplaceRunner();
    m_Action = std::move(node);
    m_ActionRunner->SetRootAction(m_Action);
}

void ActionRunnerBehaviour::OpenEditor()
{
    if (!m_DataSource)
    {
        return;
    }
    std::string assetFileGuid;
    const bool hasHeader = Guard([&] { assetFileGuid = BinaryReader(m_DataSource->bytes()).ReadString(); });
    if (hasHeader && m_Action)
    {
        NodeGraphUtils::openNodeGraphEditor().InvokeIfSet(assetFileGuid, m_ActionRunner);
    }
}

void ActionRunnerBehaviour::Start()
{
    if (m_DataSource)
    {
        ReadAction();
    }
    // Does nothing if the run has already begun, or if there is no runner with a root.
    Play();
}

void ActionRunnerBehaviour::OnEnable()
{
    Play();
}

void ActionRunnerBehaviour::OnDisable()
{
    // The local reference keeps the runner alive if its completion callback replaces it through
    // SetRootAction.
    if (const Ref<ActionRunner> current = m_ActionRunner)
    {
        current->Stop();
    }
}

void ActionRunnerBehaviour::Update()
{
    if (m_ActionRunner)
    {
        m_ActionRunner->OnUpdate(Time::time(), Time::deltaTime());
    }
}

void ActionRunnerBehaviour::ReplaceRunner()
{
    // Callbacks, context and variables set on the old runner do not carry over, so they must be
    // set after the tree.
    m_ActionRunner = New<ActionRunner>();
    m_ActionRunner->SetOwner(this);
}

void ActionRunnerBehaviour::Play()
{
    if (const Ref<ActionRunner> current = m_ActionRunner)
    {
        current->Play();
    }
}

} // namespace Palomir::AI::BehaviorTree
