/*
 * Turns a type id into a new node. Built-in classes are looked up in a table from id to
 * constructor function, and ids that it lacks go to the external creators in the order they were
 * added. The first node that comes back is used, and an empty result means that nobody knew the
 * id.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionCreator.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/ConditionalSequenceAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/ContextConditionalSequenceAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/ParallelAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/SelectorAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/TimeSequenceAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Decorator/RepeaterAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Decorator/ReturnFailureAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/ChildBehaviorTreeAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/DoAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/LogAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/QuitAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/WaitAction.h"
#include "Base/Collections/HashMap.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Value.h"
#include "Core/Runtime/Checksums/PmrUtils.h"

namespace Palomir::AI::BehaviorTree
{

namespace
{

/// The constructors of some node classes, by type id.
template <class... Nodes>
struct CreatorTable
{
    // Gives all the constructors one signature, so that the table can hold them as plain function
    // pointers.
    template <class Node>
    static Ref<BehaviorTreeAction> Make()
    {
        return New<Node>();
    }

    // Expands to one pair per listed class: `WaitAction` gives its type id and
    // `&Make<WaitAction>`. A class that is left out of the list, such as `WaitNextFrameAction`, is
    // not made here, and its id goes on to the external creators.
    HashMap<int, Ref<BehaviorTreeAction> (*)()> byTypeId{{PmrUtils::TypeToID(TypeOf<Nodes>()), &Make<Nodes>}...};
};

using BuiltInCreators =
    CreatorTable<SequenceAction, SelectorAction, AlwaysSuccessSequenceAction, ConditionalSequenceAction,
                 ContextConditionalSequenceAction, ParallelAction, ParallelCompleteAction, ParallelSuccessBreakAction,
                 ParallelFailureBreakAction, RepeaterAction, ReturnFailureAction, ChildBehaviorTreeAction,
                 TimeSequenceAction, DoAction, ContextDoAction, DoFunctionAction, ContextDoFunctionAction,
                 DoUpdateAction, ContextDoUpdateAction, IdleAction, LogAction, QuitAction, WaitAction, WaitUntilAction>;

} // namespace

Ref<BehaviorTreeAction> ActionCreatorBase::Create(int typeId)
{
    // The index and the size read anew each round keep this walk valid even if a creator adds
    // another from inside its `Create`; iterators would dangle once the vector grows.
    for (std::size_t index = 0; index < m_ExternalActionCreator.size(); ++index)
    {
        if (Ref<BehaviorTreeAction> node = m_ExternalActionCreator[index]->Create(typeId))
        {
            return node;
        }
    }
    return nullptr;
}

void ActionCreatorBase::AddExternalActionCreator(Ref<IExternalActionCreator> creator)
{
    // The place in the list matters when two creators know the same id: the later one is reached
    // only if the earlier one answers empty.
    m_ExternalActionCreator.push_back(std::move(creator));
}

Ref<BehaviorTreeAction> ActionCreator::Create(int typeId)
{
    // The table comes first, so an external creator cannot replace a built-in class under its id.
    const auto make = Immortal<BuiltInCreators>().byTypeId.GetOrDefault(typeId);
    return make != nullptr ? make() : ActionCreatorBase::Create(typeId);
}

} // namespace Palomir::AI::BehaviorTree
