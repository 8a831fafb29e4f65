// Writes the sentries' behaviour tree to the file that its one argument names.

#include "../Game/Villager.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/LogAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionDataWriter.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionPool.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunnerBuilder.h"
#include "Base/IO/File.h"

using namespace Palomir;
using namespace Palomir::AI::BehaviorTree;

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        return EXIT_FAILURE;
    }
    const auto call = ActionPool::Instance()->Alloc<LogAction>();
    // The text is bound to the variable that Villager::StartDuty sets before it plays the tree, so
    // one tree file serves villagers with different calls. Both sides share the constant and must
    // keep doing so.
    call->text.SetSharedValue(Sample::Villager::k_CallVariable, "");
    // The steps run in order: a wait of 0.5, the call, and another 0.5, after which the tree is
    // done.
    const auto patrol =
        ActionRunnerBuilder::globalBuilder().Sequence().Wait(0.5f).Append(call).Wait(0.5f).End().Build();
    File::WriteAllBytes(argv[1], ActionDataWriter::Write(*patrol));
    return EXIT_SUCCESS;
}
