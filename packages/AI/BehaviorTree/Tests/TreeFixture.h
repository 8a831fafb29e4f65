/*
 * Gives the behaviour tree tests their building blocks: a scripted leaf, short ways to assemble
 * trees, and helpers that play them. A tree from `Tree` or `Builder` is either run directly
 * through `Play`, or stored by `Publish` and later built from its bytes by name. Playing does not
 * tick; `Tick` does one update, and `RunToEnd` alternates updates with steps of the test clock.
 * `Tree` draws on the global node pool while `Leaf` makes a new node, which matters to tests about
 * reuse.
 */
#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/TaskAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionDataWriter.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionPool.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunnerBuilder.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionTreePool.h"
#include "Base/Collections/Lists.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>
#include <map>

namespace Palomir::AI::BehaviorTree
{

using State = PmrRunningState;
using enum PmrRunningState;
using namespace TestSupport;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A leaf that gives its answers one per tick, the last of them for ever, and counts its hooks.
class Scripted : public TaskAction
{
public:
    // Needs at least one answer, since `OnUpdate` always reads an element.
    explicit Scripted(std::vector<State> answers = {Success}) : m_Answers(std::move(answers)) {}

    void OnEnd() override { ++ends; }
    void OnTimelineStart() override { ++timelineStarts; }
    void OnTimelineEnd() override { ++timelineEnds; }

    int starts = 0;
    int updates = 0;
    int ends = 0;
    int completions = 0;
    int timelineStarts = 0;
    int timelineEnds = 0;
    Action<> onUpdate;

protected:
    void OnStart() override { ++starts; }
    void OnActionRunnerComplete() override { ++completions; }

    State OnUpdate() override
    {
        // The index stops at the last answer: with {Running, Success} the ticks give Running,
        // Success, Success and so on, while `updates` keeps counting.
        const State answer = m_Answers[std::min(updates++, CountOf(m_Answers) - 1)];
        // Runs after the answer is chosen and counted, so the callback sees this tick in
        // `updates`.
        onUpdate.InvokeIfSet();
        return answer;
    }

private:
    std::vector<State> m_Answers;
};

template <class... Answers>
Ref<Scripted> Leaf(Answers... answers)
{
    return New<Scripted>(std::vector<State>{answers...});
}

// The parent may be a pooled node that served before. Children are appended from left to right,
// which is the order a sequence runs them in.
template <class Parent, class... Children>
Ref<Parent> Tree(const Children&... children)
{
    Ref<Parent> parent = ActionPool::Instance()->Alloc<Parent>();
    (parent->Append(children), ...);
    return parent;
}

// Every call returns the same builder, so finish one chain with `Build` before starting the next.
inline ActionRunnerBuilder& Builder()
{
    return ActionRunnerBuilder::globalBuilder();
}

inline Ref<ActionRunner> Play(const Ref<BehaviorTreeAction>& root)
{
    Ref<ActionRunner> runner = ActionRunner::Alloc();
    runner->SetRootAction(root);
    runner->Play();
    return runner;
}

// Passes zero for both times; the clock moves only through `StepFrame`.
inline State Tick(const Ref<ActionRunner>& runner)
{
    return runner->OnUpdate(0.0f, 0.0f);
}

/// The answers of one tick per frame, up to the first that is not Running.
inline std::vector<State> RunToEnd(const Ref<ActionRunner>& runner, float frameSeconds = 0.25f, int maxTicks = 20)
{
    // The first tick comes before any time passes, so n answers span n - 1 frames: four ticks at
    // 0.25 cover 0.75 seconds.
    std::vector<State> answers{Tick(runner)};
    // A run cut off by `maxTicks` ends in Running, which is how callers tell it from a finished
    // one.
    while (answers.back() == Running && CountOf(answers) < maxTicks)
    {
        StepFrame(frameSeconds);
        answers.push_back(Tick(runner));
    }
    return answers;
}

// The pool checks this name against the one it asked for, and raises when they differ.
inline Ref<BehaviorTreeDataSourceAsset> TreeAsset(const std::string& name, Bytes bytes)
{
    auto asset = CreateAsset<BehaviorTreeDataSourceAsset>();
    asset->CreateAsset("guid", "md5", name, std::move(bytes));
    return asset;
}

/// Stores the tree and lets the global tree pool know it by this name.
inline Ref<ActionDataSource> Publish(const std::string& name, const Ref<BehaviorTreeAction>& root,
                                     const OrderedMap<int, Value>& defaults = {})
{
    // Only the written bytes are kept, so later changes to `root` do not reach the published tree.
    return PmrBehaviorTree::actionGroupPool()->CreateActionDataSource(
        TreeAsset(name, ActionDataWriter::Write(*root, defaults)));
}

} // namespace Palomir::AI::BehaviorTree

namespace Palomir
{

// Must stay in the namespace of the enum, where GoogleTest finds it by argument-dependent lookup.
inline void PrintTo(PmrRunningState state, std::ostream* stream)
{
    *stream << ToText(state);
}

} // namespace Palomir
