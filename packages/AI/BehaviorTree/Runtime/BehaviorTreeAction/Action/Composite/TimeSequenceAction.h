#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/CompositeAction.h"
#include "Engine/Maths/Vector3.h"

#include <vector>

namespace Palomir::AI::BehaviorTree
{

/// Runs its children one at a time, each inside its window of game time. It fails when a child fails, and succeeds one
/// tick after the last child has finished or been cut. A child without a window raises `RangeError`.
class TimeSequenceAction : public CompositeAction
{
public:
    void OnResetSelf() override;
    void WriteActionData(RootActionData& data) const override;
    void ReadActionData(RootActionData& data) override;

    /// One window per child, in seconds after this node's start: x begins it and y cuts it, unless y is 0.
    std::vector<Vector3> actionTime;

protected:
    void OnStart() override;
    PmrRunningState OnUpdateChildrenInternal() override;

    /// Begins the first child when its window opens with the node's start.
    void ExecuteFirstAction();

    static bool IsStartTimeArrive(const Vector3& actTime);
    static bool IsStartTimeArrive(const Vector3& actTime, float elapsed);
    static bool IsEndTimeArrive(const Vector3& actTime, float elapsed);

private:
    void BeginChild(int index);
    PmrRunningState UpdateCurrentChild(float elapsed);
    PmrRunningState AwaitNextChild(float elapsed);

    int m_CurrentChildActionIndex = 0;
    bool m_HasFirstChildBegun = false;
    float m_StartTime = 0.0f;
    Ref<BehaviorTreeAction> m_CurrentAction;
};

} // namespace Palomir::AI::BehaviorTree
