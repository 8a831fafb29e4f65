#pragma once

#include "Base/Callbacks/Event.h"

#include <string>

namespace Palomir::AI::BehaviorTree
{

class ActionRunner;
class BehaviorTreeGraph;

/// The hooks through which editor tools show and export trees. Each is empty until a tool installs it; the client calls
/// only the first two.
class NodeGraphUtils
{
public:
    using RunnerHook = Action<const std::string&, const Ref<ActionRunner>&>;
    using ShowTreeHook = Action<const Ref<ActionRunner>&, const std::string&>;

    /// Takes the GUID of a tree's asset and the runner to watch.
    static RunnerHook& openNodeGraphEditor();
    /// Takes a runner and its debug name.
    static ShowTreeHook& showTree();

    static RunnerHook& bindGraph();
    static Action<const std::string&>& saveGraphByGUID();
    static Action<const Ref<BehaviorTreeGraph>&>& behaviorTreeGraphGenerateshCodeAndData();
    static Action<const std::string&>& behaviorTreeGraphGenerateshCodeAndDataByPath();
    static Func<bool()>& isNodeEditorWindowFocus();
};

/// An event for editor tools to raise and listen to; the client does neither.
class EditorRuntimeUtilities : public virtual Object
{
public:
    Event<> EventActive;
};

} // namespace Palomir::AI::BehaviorTree
