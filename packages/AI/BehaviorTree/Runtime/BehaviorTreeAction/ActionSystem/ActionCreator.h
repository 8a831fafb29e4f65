#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/BehaviorTreeAction.h"

#include <vector>

namespace Palomir::AI::BehaviorTree
{

/// Makes the game's own node classes for tree files. A class's type id is `PmrUtils::TypeToID` of its type.
class IExternalActionCreator : public virtual Object
{
public:
    /// A new node; empty when the type id is not one of this creator's.
    virtual Ref<BehaviorTreeAction> Create(int typeId) = 0;
};

/// Makes nodes by type id through external creators, of which the first to be added is asked first.
class ActionCreatorBase : public virtual Object
{
public:
    /// Empty when no creator knows the type id.
    virtual Ref<BehaviorTreeAction> Create(int typeId);
    void AddExternalActionCreator(Ref<IExternalActionCreator> creator);

private:
    std::vector<Ref<IExternalActionCreator>> m_ExternalActionCreator;
};

/// Makes the built-in nodes, and leaves only other type ids to the external creators. The `ActionPool` owns one.
class ActionCreator : public ActionCreatorBase
{
public:
    // The type ids of the built-in leaves.
    static constexpr int ChildBehaviorTreeAction = -1077743545;
    static constexpr int ContextDoAction = -380124679;
    static constexpr int ContextDoFunctionAction = 910421366;
    static constexpr int ContextDoUpdateAction = -775163372;
    static constexpr int DoAction = 429102318;
    static constexpr int DoFunctionAction = -207806549;
    static constexpr int DoUpdateAction = 1929415181;
    static constexpr int IdleAction = -730749424;
    static constexpr int LogAction = 257391769;
    static constexpr int QuitAction = -755324896;
    static constexpr int WaitAction = 784911130;
    static constexpr int WaitUntilAction = -1059012700;

    Ref<BehaviorTreeAction> Create(int typeId) override;
};

} // namespace Palomir::AI::BehaviorTree
