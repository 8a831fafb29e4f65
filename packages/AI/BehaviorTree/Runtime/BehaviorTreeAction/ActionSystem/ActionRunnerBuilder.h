#pragma once

#include "Base/Collections/SmallList.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/ActionCallbacks.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/ParentAction.h"
#include "Base/Text/Format.h"

#include <string>
#include <vector>

namespace Palomir
{
class IPmrEasyTask;
}

namespace Palomir::AI::BehaviorTree
{

/// Writes a tree of pooled nodes as one chain of calls:
///
///     builder.Sequence()
///                .Wait(0.5f)
///                .IF(isHungry).Do(eat).ELSE().Do(sleep).END()
///            .End().Build();
///
/// Opening a parent makes it the one that further nodes join, until `End`. Adding a leaf or closing with no parent open
/// raises `InvalidOperationError`, and so does a second root. Every use must finish with `Build` or `Clear`, or the
/// next user inherits its tree.
class ActionRunnerBuilder
{
public:
    /// The words of the control vocabulary.
    enum class SyntaxToken
    {
        IF = 0,
        ELSEIF = 1,
        ELSE = 2,
        LOOP = 3,
        WHILE = 4,
        END = 5,
    };

    /// The count of a `Repeater` or a `LOOP` that has no end.
    static constexpr int k_Forever = -1;

    static ActionRunnerBuilder& globalBuilder();

    // Parents, each closed by `End`.

    ActionRunnerBuilder& Sequence();
    ActionRunnerBuilder& Selector();
    ActionRunnerBuilder& Parallel();
    ActionRunnerBuilder& AlwaysSuccessSequence();
    ActionRunnerBuilder& ConditionalSequence(ConditionFunc func, bool childrenAlwaysSuccess = true);
    ActionRunnerBuilder& ConditionalSequence(ContextConditionFunc func, bool childrenAlwaysSuccess = true);
    ActionRunnerBuilder& Repeater(int count);
    ActionRunnerBuilder& End();

    // Parents that `builderAction(builder, args...)` fills, and that close themselves.

    template <class Fill, class... Args>
    ActionRunnerBuilder& Sequence(Fill&& builderAction, Args&&... args)
    {
        builderAction(Sequence(), std::forward<Args>(args)...);
        return End();
    }

    template <class Fill, class... Args>
    ActionRunnerBuilder& Selector(Fill&& builderAction, Args&&... args)
    {
        builderAction(Selector(), std::forward<Args>(args)...);
        return End();
    }

    template <class Fill, class... Args>
    ActionRunnerBuilder& Parallel(Fill&& builderAction, Args&&... args)
    {
        builderAction(Parallel(), std::forward<Args>(args)...);
        return End();
    }

    template <class Predicate, class Fill, class... Args>
    ActionRunnerBuilder& WHILE(Predicate condition, Fill&& builderAction, Args&&... args)
    {
        builderAction(WHILE(std::move(condition)), std::forward<Args>(args)...);
        return END();
    }

    // Leaves.

    /// Adds a ready node of any class.
    ActionRunnerBuilder& Append(const Ref<BehaviorTreeAction>& newAction);

    /// Seconds of game time.
    ActionRunnerBuilder& Wait(float time);
    ActionRunnerBuilder& WaitNextFrame();
    /// Asks the condition every `time` seconds.
    ActionRunnerBuilder& WaitUntil(float time, ConditionFunc func);
    ActionRunnerBuilder& WaitUntil(float time, ContextConditionFunc func);
    ActionRunnerBuilder& Update(StatusFunc onUpdate);
    ActionRunnerBuilder& Update(ContextStatusFunc onUpdate);
    /// The leaf keeps the task alive.
    ActionRunnerBuilder& Update(Ref<IPmrEasyTask> task);
    ActionRunnerBuilder& Condition(ConditionFunc func);
    ActionRunnerBuilder& Condition(ContextConditionFunc func);
    ActionRunnerBuilder& Do(Action<> action);
    ActionRunnerBuilder& Do(ContextCallback action);
    ActionRunnerBuilder& Quit(PmrRunningState quitRunningState = PmrRunningState::Success);
    ActionRunnerBuilder& Quit(Action<> beforeAction, PmrRunningState quitRunningState = PmrRunningState::Success);

    // Leaves that write to the engine's log. The `TimeLog` ones put the game time and their parent in front, indented
    // by depth, and raise `RangeError` under 64 or more open parents.

    ActionRunnerBuilder& Log(std::string msg);
    ActionRunnerBuilder& TimeLog(std::string msg);
    ActionRunnerBuilder& TimeLogFunc(Func<std::string()> msgFunc);

    template <class... Args>
    ActionRunnerBuilder& LogFormat(std::string fmt, const Args&... args)
    {
        return LogFunc(FormatLater(std::move(fmt), args...));
    }

    template <class... Args>
    ActionRunnerBuilder& TimeLogFormat(std::string fmt, const Args&... args)
    {
        return TimeLogFunc(FormatLater(std::move(fmt), args...));
    }

    // The control vocabulary, each statement closed by `END`. A condition may take the runner's context.

    /// Runs the first branch whose condition holds, and fails when there is none. By default a branch succeeds even
    /// when a child of it fails; without `useConditionalSequence` that failure moves on to the next branch.
    template <class Predicate>
    ActionRunnerBuilder& IF(Predicate func, bool useConditionalSequence = true)
    {
        return Selector().OpenBranch(std::move(func), useConditionalSequence);
    }

    template <class Predicate>
    ActionRunnerBuilder& ELSEIF(Predicate func, bool useConditionalSequence = true)
    {
        return End().OpenBranch(std::move(func), useConditionalSequence);
    }

    ActionRunnerBuilder& ELSE(bool useAlwaysSuccessSequence = true);

    /// Runs its body `count` times but at least once, and fails as soon as that does.
    ActionRunnerBuilder& LOOP(int count);

    /// Ends in Failure, not Success, when the condition turns false.
    template <class Predicate>
    ActionRunnerBuilder& WHILE(Predicate func)
    {
        return Repeater(k_Forever).ConditionalSequence(std::move(func));
    }

    ActionRunnerBuilder& END();

    /// Gives the root and forgets it. Parents that were not closed stay open, which only `Clear` undoes.
    Ref<ParentAction> Build();
    Ref<ParentAction> Build(std::string actionName);
    /// Abandons the tree and returns its nodes to the pool.
    void Clear();

private:
    template <class Predicate>
    ActionRunnerBuilder& OpenBranch(Predicate func, bool useConditionalSequence)
    {
        return useConditionalSequence ? ConditionalSequence(std::move(func)) : Sequence().Condition(std::move(func));
    }

    /// Keeps a copy of the arguments, also of a text that is only viewed.
    template <class... Args>
    static Func<std::string()> FormatLater(std::string fmt, const Args&... args)
    {
        return [fmt = std::move(fmt), ... kept = std::conditional_t<TextLike<Args>, std::string, Args>(args)] {
            return Format(fmt, kept...);
        };
    }

    template <class Node>
    Ref<Node> OpenParent();
    template <class Node>
    Ref<Node> AddLeaf();

    static constexpr int k_TabCount = 64;

    /// The indents of time logs: entry i is i + 1 spaces, for a leaf under i open parents.
    static const std::vector<std::string>& s_Tabs();

    ParentAction& openParent() const;
    ActionRunnerBuilder& LogFunc(Func<std::string()> msgFunc);

    SmallList<Ref<ParentAction>, 4> m_ParentActionStack; ///< Inside the builder for trees up to four parents deep.
    Ref<ParentAction> m_RootTask;
};

} // namespace Palomir::AI::BehaviorTree
