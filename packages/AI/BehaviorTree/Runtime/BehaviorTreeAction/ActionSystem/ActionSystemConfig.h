#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/BehaviorTreeAction.h"
#include "Base/Callbacks/Delegate.h"
#include "Core/Runtime/Singletons/Singleton.h"

namespace Palomir::AI::BehaviorTree
{

class ActionManager;

/// Reserved for setting up trees by number. There is no such table of trees, so it sets up nothing.
class ActionSystemConfig : public Singleton<ActionSystemConfig>
{
public:
    /// Raises `NotImplementedError`.
    bool SetupCommon(const Ref<ActionManager>& proxy, int behaviorid);
    /// Answers false: no tree has that number.
    bool SetupCommon(const Ref<ActionRunner>& actionRunner, int behaviorid);
};

class ActionUtils
{
public:
    /// The place where a tool could name a node after its callback. A client keeps no such names.
    template <class Signature>
    static void SetDebugName(const Ref<BehaviorTreeAction>& node, const Func<Signature>& function)
    {
    }
};

} // namespace Palomir::AI::BehaviorTree
