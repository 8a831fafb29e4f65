/*
 * Drives a command that owns a runner through Execute, Stop and End. The command answers with its
 * tree's result, or with Success once its duration has passed.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/PmrCommandWithActionRunner.h"
#include "AI/BehaviorTree/Tests/TreeFixture.h"

namespace Palomir::AI::BehaviorTree
{

namespace
{

class TreeCommand : public PmrCommandWithActionRunner<int>
{
public:
    TreeCommand(const Ref<BehaviorTreeAction>& root, float duration)
    {
        setActionRunner(Play(root));
        m_CommandDuration = duration;
        immediateUpdateAfterStart = true;
    }

    bool CanInterrupt(const Ref<IPmrCommand>&) override { return true; }
    bool CanExecute() override { return true; }

protected:
    void OnComplete(State) override {}
};

TEST(RunnerCommand, EndsWithItsTreeOrAfterItsDuration)
{
    EXPECT_EQ(New<TreeCommand>(Leaf(Failure), 2)->Execute(0, 1), Failure);

    const auto command = New<TreeCommand>(Leaf(Running), 2);
    // The leaf never finishes. With a duration of 2 the first two steps still answer Running, and
    // the third ends the command.
    for (const State expected : {Running, Running, Success})
    {
        EXPECT_EQ(command->Execute(0, 1), expected);
    }
}

TEST(RunnerCommand, StopsItsRunnerOnlyOnceItHasStarted)
{
    const auto command = New<TreeCommand>(Leaf(Running), 2);
    // Before the first Execute, Stop leaves the runner as the constructor's Play set it, so it
    // still reads Running.
    command->Stop(nullptr);
    EXPECT_EQ(command->actionRunnerState(), Running);

    command->Execute(0, 1);
    command->End();
    EXPECT_EQ(command->actionRunnerState(), Inactive);
}

} // namespace

} // namespace Palomir::AI::BehaviorTree
