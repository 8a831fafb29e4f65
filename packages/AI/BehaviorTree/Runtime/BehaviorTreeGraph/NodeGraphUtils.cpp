/*
 * Keeps the editor hooks in one Hooks object and hands out references to its members. The same
 * accessor serves to install a hook and to call it, which works because Immortal<Hooks>() gives
 * the same object each time.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeGraph/NodeGraphUtils.h"

#include "Base/Objects/Lifetime.h"

namespace Palomir::AI::BehaviorTree
{

namespace
{

// Local to this source file, so other code reaches the hooks only through the accessors.
struct Hooks
{
    NodeGraphUtils::RunnerHook openNodeGraphEditor;
    NodeGraphUtils::ShowTreeHook showTree;
    NodeGraphUtils::RunnerHook bindGraph;
    Action<const std::string&> saveGraphByGUID;
    Action<const Ref<BehaviorTreeGraph>&> generate;
    Action<const std::string&> generateByPath;
    Func<bool()> isNodeEditorWindowFocus;
};

} // namespace

NodeGraphUtils::RunnerHook& NodeGraphUtils::openNodeGraphEditor()
{
    return Immortal<Hooks>().openNodeGraphEditor;
}

NodeGraphUtils::ShowTreeHook& NodeGraphUtils::showTree()
{
    return Immortal<Hooks>().showTree;
}

NodeGraphUtils::RunnerHook& NodeGraphUtils::bindGraph()
{
    return Immortal<Hooks>().bindGraph;
}

Action<const std::string&>& NodeGraphUtils::saveGraphByGUID()
{
    return Immortal<Hooks>().saveGraphByGUID;
}

// Has a slot apart from the ByPath variant, so installing one leaves the other as it was.
Action<const Ref<BehaviorTreeGraph>&>& NodeGraphUtils::behaviorTreeGraphGenerateshCodeAndData()
{
    return Immortal<Hooks>().generate;
}

Action<const std::string&>& NodeGraphUtils::behaviorTreeGraphGenerateshCodeAndDataByPath()
{
    return Immortal<Hooks>().generateByPath;
}

Func<bool()>& NodeGraphUtils::isNodeEditorWindowFocus()
{
    return Immortal<Hooks>().isNodeEditorWindowFocus;
}

} // namespace Palomir::AI::BehaviorTree
