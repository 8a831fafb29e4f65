/*
 * Builds behaviour trees from chained calls around two pieces of state: the root, and a stack of
 * the parents still open. New parents come from `OpenParent`, which makes the node the root or a
 * child of the stack's top and then pushes it. New leaves come from `AddLeaf`, which only appends
 * to that top. `End` pops one parent, and the upper-case statements are combinations of these
 * calls. A chain finishes with `Build`, which hands the root over, or `Clear`, which recycles it.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunnerBuilder.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/ConditionalSequenceAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/ContextConditionalSequenceAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/ParallelAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/SelectorAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Decorator/RepeaterAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/DoAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/QuitAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/WaitAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionPool.h"
#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Commands/IPmrEasyTask.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"

#include <utility>

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT_ENUM(ActionRunnerBuilder::SyntaxToken, IF, ELSEIF, ELSE, LOOP, WHILE, END);

namespace
{

template <class Node>
Ref<Node> AllocWithDefaults()
{
    Ref<Node> node = ActionPool::Instance()->Alloc<Node>();
    // A pooled node may still hold the settings of an earlier use, and callers such as `Sequence`
    // set nothing afterwards, so the defaults must be in place before the node is handed out.
    node->RestoreDefaults();
    return node;
}

} // namespace

const std::vector<std::string>& ActionRunnerBuilder::s_Tabs()
{
    std::vector<std::string>& texts = Immortal<std::vector<std::string>, ActionRunnerBuilder>();
    // Filled on the first call only: entry 0 is one space and entry 63 is 64 spaces.
    if (texts.empty())
    {
        texts.reserve(k_TabCount);
        for (int index = 0; index < k_TabCount; ++index)
        {
            texts.emplace_back(index + 1, ' ');
        }
    }
    return texts;
}

ActionRunnerBuilder& ActionRunnerBuilder::globalBuilder()
{
    return Immortal<ActionRunnerBuilder>();
}

ParentAction& ActionRunnerBuilder::openParent() const
{
    if (m_ParentActionStack.empty())
    {
        throw InvalidOperationError("The builder has no open parent: its stack is empty.");
    }
    return *m_ParentActionStack.back();
}

template <class Node>
Ref<Node> ActionRunnerBuilder::AddLeaf()
{
    // Looked up before the allocation, so that a call with no open parent raises without taking a
    // node from the pool.
    ParentAction& parent = openParent();
    Ref<Node> node = AllocWithDefaults<Node>();
    parent.Append(node);
    return node;
}

template <class Node>
Ref<Node> ActionRunnerBuilder::OpenParent()
{
    // With a root in place the new parent must be somebody's child, so it takes the leaf's route,
    // which raises when the stack is empty; that is how a second root is refused. After
    // `Sequence().Selector()` the root is the sequence, and the stack holds the sequence with the
    // selector on top.
    Ref<Node> node = m_RootTask ? AddLeaf<Node>() : AllocWithDefaults<Node>();
    if (!m_RootTask)
    {
        m_RootTask = node;
    }
    m_ParentActionStack.push_back(node);
    return node;
}

ActionRunnerBuilder& ActionRunnerBuilder::Sequence()
{
    OpenParent<SequenceAction>();
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::Selector()
{
    OpenParent<SelectorAction>();
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::Parallel()
{
    OpenParent<ParallelAction>();
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::AlwaysSuccessSequence()
{
    OpenParent<AlwaysSuccessSequenceAction>();
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::ConditionalSequence(ConditionFunc func, bool childrenAlwaysSuccess)
{
    const auto node = OpenParent<ConditionalSequenceAction>();
    node->condtionFunc = std::move(func);
    node->childrenAlwaysSuccess = childrenAlwaysSuccess;
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::ConditionalSequence(ContextConditionFunc func, bool childrenAlwaysSuccess)
{
    const auto node = OpenParent<ContextConditionalSequenceAction>();
    node->condtionFunc = std::move(func);
    node->childrenAlwaysSuccess = childrenAlwaysSuccess;
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::Repeater(int count)
{
    const auto node = OpenParent<RepeaterAction>();
    // `Repeater(-1)` sets only the flag and leaves `count` at its default, while `Repeater(3)`
    // clears the flag and stores 3.
    node->repeatForever = count == k_Forever;
    if (count != k_Forever)
    {
        node->count = count;
    }
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::End()
{
    openParent(); // Raises when there is none.
    m_ParentActionStack.pop_back();
    return *this;
}

// The node is taken as it is, without restoring its defaults. It is not pushed on the stack, so
// even when it is a parent, the nodes that follow become its siblings and not its children.
ActionRunnerBuilder& ActionRunnerBuilder::Append(const Ref<BehaviorTreeAction>& newAction)
{
    openParent().Append(newAction);
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::Wait(float time)
{
    AddLeaf<WaitAction>()->waitTime = time;
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::WaitNextFrame()
{
    AddLeaf<WaitNextFrameAction>();
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::WaitUntil(float time, ConditionFunc func)
{
    const auto node = AddLeaf<WaitUntilAction>();
    node->waitTime = time;
    node->setOnCondtionFunc(std::move(func));
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::WaitUntil(float time, ContextConditionFunc func)
{
    const auto node = AddLeaf<WaitUntilAction>();
    node->waitTime = time;
    node->setOnContextCondtionFunc(std::move(func));
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::Update(StatusFunc onUpdate)
{
    AddLeaf<DoUpdateAction>()->setOnUpdate(std::move(onUpdate));
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::Update(ContextStatusFunc onUpdate)
{
    AddLeaf<ContextDoUpdateAction>()->setOnUpdate(std::move(onUpdate));
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::Update(Ref<IPmrEasyTask> task)
{
    return Update([task = std::move(task)] { return task->Update(); });
}

ActionRunnerBuilder& ActionRunnerBuilder::Condition(ConditionFunc func)
{
    AddLeaf<DoFunctionAction>()->setOnFunction(std::move(func));
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::Condition(ContextConditionFunc func)
{
    AddLeaf<ContextDoFunctionAction>()->onFunction = std::move(func);
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::Do(Action<> action)
{
    AddLeaf<DoAction>()->setOnAction(std::move(action));
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::Do(ContextCallback action)
{
    AddLeaf<ContextDoAction>()->onAction = std::move(action);
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::Quit(PmrRunningState quitRunningState)
{
    AddLeaf<QuitAction>()->quitRunningState = quitRunningState;
    return *this;
}

ActionRunnerBuilder& ActionRunnerBuilder::Quit(Action<> beforeAction, PmrRunningState quitRunningState)
{
    // These are two sibling leaves, so they run in this order only where the open parent runs its
    // children in order.
    return Do(std::move(beforeAction)).Quit(quitRunningState);
}

ActionRunnerBuilder& ActionRunnerBuilder::Log(std::string msg)
{
    return Do([msg = std::move(msg)] { EngineLog::Info(msg); });
}

ActionRunnerBuilder& ActionRunnerBuilder::LogFunc(Func<std::string()> msgFunc)
{
    return Do([msgFunc = std::move(msgFunc)] { EngineLog::Info(msgFunc()); });
}

ActionRunnerBuilder& ActionRunnerBuilder::TimeLog(std::string msg)
{
    return TimeLogFunc([msg = std::move(msg)] { return msg; });
}

ActionRunnerBuilder& ActionRunnerBuilder::TimeLogFunc(Func<std::string()> msgFunc)
{
    // The parent's type and the indent are fixed now, while the stack still shows where the leaf
    // sits; the time and the message are read when the leaf runs. With three parents open, entry 3
    // gives four spaces.
    std::string parent = Format(R"( "ParentAction":"{0}"{1})", openParent().GetType().name(),
                                At(s_Tabs(), CountOf(m_ParentActionStack)));
    return LogFunc([parent = std::move(parent), msgFunc = std::move(msgFunc)] {
        return Format("[TimeLog:{0}]{1}{2}", Time::time(), parent, msgFunc());
    });
}

// Closes the branch before it, which brings the selector of `IF` back to the top, and opens a
// parent without a condition as the next choice. `IF(isHungry).Do(eat).ELSE().Do(sleep).END()`
// thus gives a selector over a conditional sequence with `eat` and an always-succeeding sequence
// with `sleep`.
ActionRunnerBuilder& ActionRunnerBuilder::ELSE(bool useAlwaysSuccessSequence)
{
    End();
    return useAlwaysSuccessSequence ? AlwaysSuccessSequence() : Sequence();
}

ActionRunnerBuilder& ActionRunnerBuilder::LOOP(int count)
{
    return Repeater(count).Sequence();
}

// Pops two levels because each statement opens two: selector and branch for `IF`, repeater and
// sequence for `LOOP`, repeater and conditional sequence for `WHILE`.
ActionRunnerBuilder& ActionRunnerBuilder::END()
{
    return End().End();
}

Ref<ParentAction> ActionRunnerBuilder::Build()
{
    // The exchange leaves the root null, so that the next parent to be opened starts a new tree.
    return std::exchange(m_RootTask, nullptr);
}

Ref<ParentAction> ActionRunnerBuilder::Build(std::string actionName)
{
    m_RootTask->name = std::move(actionName);
    return Build();
}

void ActionRunnerBuilder::Clear()
{
    // `Build` does not touch the stack, so it is emptied here; a parent left on it would adopt
    // leaves meant for the next tree. Without a root nothing is recycled.
    m_ParentActionStack.clear();
    if (const Ref<ParentAction> root = Build())
    {
        root->ResetAndRecycle();
    }
}

} // namespace Palomir::AI::BehaviorTree
