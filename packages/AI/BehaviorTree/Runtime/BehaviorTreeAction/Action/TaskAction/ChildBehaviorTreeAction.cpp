/*
 * Runs another tree, found by name in the tree pool, as if it were a single node of this one. The
 * first awake fetches the tree and later awakes reuse it, passing on this node's runner and
 * target. Ticks, restarts and resets go on to its root, and recycling gives the root back to the
 * pool. Awakes nest when a sub-tree holds sub-trees of its own, and AwakingSubTree watches over
 * that nesting.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/ChildBehaviorTreeAction.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionTreePool.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/RootActionData.h"
#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"

#include <utility>

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(ChildBehaviorTreeAction, TaskAction, IParentAction)
{
    PMR_FIELD(dataSourceName);
}

namespace
{

/// One link in the chain of sub-trees that are being awoken inside one another. It refuses a chain without an end.
class AwakingSubTree
{
public:
    // Walks outward from the innermost open link. If A awakes B and B awakes A again, the walk
    // from the new link passes B, finds A and raises.
    explicit AwakingSubTree(const std::string& name) : m_Name(name), m_Outer(s_Innermost)
    {
        int depth = 0;
        for (const AwakingSubTree* link = m_Outer; link != nullptr; link = link->m_Outer)
        {
            if (link->m_Name == name)
            {
                throw FormatError(Format("The tree \"{0}\" holds itself as a sub-tree.", name));
            }
            // With 16 links already open, the walk counts to 16 and refuses the seventeenth.
            if (++depth == k_MaxDepth)
            {
                throw FormatError(Format("The sub-tree \"{0}\" lies more than {1} trees deep.", name, k_MaxDepth));
            }
        }
        // Set last, because a constructor that throws runs no destructor to set it back.
        s_Innermost = this;
    }

    // The destructor of a copy would set s_Innermost back a second time.
    AwakingSubTree(const AwakingSubTree&) = delete;
    AwakingSubTree& operator=(const AwakingSubTree&) = delete;
    ~AwakingSubTree() { s_Innermost = m_Outer; }

private:
    static constexpr int k_MaxDepth = 16;
    // One chain serves the whole process, so awakes have to come from one thread at a time.
    static inline const AwakingSubTree* s_Innermost = nullptr;

    // A reference is enough: the name belongs to the node, and the link is a local of that node's
    // OnAwake.
    const std::string& m_Name;
    const AwakingSubTree* m_Outer;
};

} // namespace

void ChildBehaviorTreeAction::OnAwake()
{
    // The link lives until OnAwake returns, so sub-trees awoken by the DOAwake below find it in
    // the chain.
    const AwakingSubTree link(dataSourceName);
    if (!m_RootAction)
    {
        const Ref<ActionTreePool> pool = PmrBehaviorTree::actionGroupPool();
        m_ActionSource = pool->GetActionDataSource(dataSourceName);
        m_RootAction = pool->Get(m_ActionSource, m_AllActions);
    }
    m_RootAction->DOAwake(m_ActionRunner.Lock(), m_TargetObject.Lock());
}

PmrRunningState ChildBehaviorTreeAction::OnUpdate()
{
    // The local reference keeps the root alive even if the tick empties m_RootAction.
    const Ref<BehaviorTreeAction> root = m_RootAction;
    const PmrRunningState status = root->DOUpdate();
    if (IsSuccessOrFailure(status))
    {
        // The root has no parent node to end it through UpdateChildAction, so that duty falls to
        // this node.
        root->OnEnd();
    }
    return status;
}

void ChildBehaviorTreeAction::Restart()
{
    if (m_RootAction)
    {
        m_RootAction->Restart();
    }
    TaskAction::Restart();
}

void ChildBehaviorTreeAction::OnReset()
{
    OnResetSelf();
    if (m_RootAction)
    {
        m_RootAction->OnReset();
    }
}

void ChildBehaviorTreeAction::Recycle()
{
    TaskAction::Recycle();
    ReleaseSubTree();
}

void ChildBehaviorTreeAction::ResetAndRecycle()
{
    TaskAction::ResetAndRecycle();
    ReleaseSubTree();
}

void ChildBehaviorTreeAction::ReleaseSubTree()
{
    m_ActionSource = nullptr;
    m_AllActions.clear();
    // The member is emptied before Free, so a second release finds no root and gives nothing back
    // twice.
    if (const Ref<BehaviorTreeAction> root = std::exchange(m_RootAction, nullptr))
    {
        PmrBehaviorTree::actionGroupPool()->Free(root);
    }
}

void ChildBehaviorTreeAction::WriteActionData(RootActionData& data) const
{
    data.Write(dataSourceName);
}

void ChildBehaviorTreeAction::ReadActionData(RootActionData& data)
{
    data.Read(dataSourceName);
}

} // namespace Palomir::AI::BehaviorTree
