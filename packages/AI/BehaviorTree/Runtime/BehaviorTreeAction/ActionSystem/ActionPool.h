#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/ParentAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionCreator.h"
#include "Base/Callbacks/FunctionRef.h"
#include "Base/Collections/OrderedMap.h"
#include "Base/Reflection/Value.h"
#include "Core/Runtime/Checksums/PmrUtils.h"
#include "Core/Runtime/Singletons/Singleton.h"

namespace Palomir::AI::BehaviorTree
{

/// The free nodes of the process, one stack per type id. Stacks never shrink. A node comes out with the settings it
/// went in with, and nothing checks that it is freed only once.
class ActionPool : public SingletonManager<ActionPool>
{
public:
    /// Makes the node of a type id, or gives none.
    using Creator = FunctionRef<Ref<BehaviorTreeAction>(int typeId)>;

    struct ActionStack
    {
        ActionList nodes;
        int totalCount = 0; ///< How many nodes the pool has made for this type id.
    };

    /// A free node, or else a new one from the creator. Raises `KeyError` when that gives none.
    Ref<BehaviorTreeAction> Alloc(int typeId, Creator creator);
    Ref<BehaviorTreeAction> Alloc(const Type& type, Creator creator);
    /// With the pool's own `Create` as the creator.
    Ref<BehaviorTreeAction> Alloc(int typeId);

    template <std::derived_from<BehaviorTreeAction> T>
    Ref<T> Alloc(Creator creator)
    {
        static const int s_TypeId = PmrUtils::TypeToID(TypeOf<T>());
        return Alloc(s_TypeId, creator).template Cast<T>();
    }

    /// Serves any node class, also one that no creator knows.
    template <std::derived_from<BehaviorTreeAction> T>
    Ref<T> Alloc()
    {
        return Alloc<T>([](int) { return New<T>(); });
    }

    void Free(Ref<BehaviorTreeAction> node);

    /// A new node from the pool's `ActionCreator`; empty for an unknown type id.
    Ref<BehaviorTreeAction> Create(int typeId);
    void SetActionCreator(Ref<ActionCreator> creator) { m_ActionCreator = std::move(creator); }
    /// Lets tree files hold the game's own node classes.
    void AddExternalActionCreator(Ref<IExternalActionCreator> creator);

    void OnCreate() override {}
    void GetSummary(std::string& text) override;

private:
    OrderedMap<int, ActionStack> freeCache;
    Ref<ActionCreator> m_ActionCreator = New<ActionCreator>();
};

} // namespace Palomir::AI::BehaviorTree
