/*
 * Checks that a player stays sound when it is called back in the middle of its own work, when a
 * build throws halfway, and when a graph holds nothing or has steps of no length. Widget puts a
 * player and an ActingHandler on one object; the sequence from ActInTheMiddle calls that handler
 * between two moves, and the handler runs the test's lambda, which replays, kills, switches or
 * destroys the player. Positions, call counts and tween handles then show what survived. The last
 * test compares the allocations of a rebuild with those of making the same tweens by hand.
 */
#include "GUI/Tests/TweenGraph/TweenGraphFixture.h"

#include "TestSupport/AllocationCounter.h"
#include "Tween/Shortcuts.h"

#include <climits>

namespace Palomir::UITween
{

/// A widget that runs an action whenever a graph calls it.
class ActingHandler : public Behaviour, public ITweenGraphEventHandler
{
    PMR_DESCRIBED;

public:
    Ref<SceneObject> sceneObject() const override { return Behaviour::sceneObject(); }
    // Ignores the first argument and counts before acting, so that an action can tell the first
    // call by calls == 1. With no action set the event is only counted.
    void InvokeTweenGraphEvent(std::string_view, std::string_view name) override
    {
        ++calls;
        if (onEvent)
        {
            onEvent(std::string(name));
        }
    }
    const CanvasGroupInteractableChange& onCanvasGroupInteractableChange() const override { return onChange; }

    std::function<void(const std::string&)> onEvent;
    int calls = 0;
    CanvasGroupInteractableChange onChange;
};

PMR_REFLECT(ActingHandler, Behaviour, ITweenGraphEventHandler)
{
}

/// A node whose build fails, as a node that meets a missing object may.
class FailingNode : public TweenNode
{
    PMR_DESCRIBED;

public:
    // Throws whatever it is given. Hung after a node that builds, it breaks off a build in which
    // tweens exist already.
    Tween Build(Tween, TweenGraph&, const Ref<TweenGraphTarget>&) override
    {
        throw InvalidOperationError("the node cannot be built");
    }

protected:
    InputPort<ParentPort> parentPort{this, "parentPort"};
};

PMR_REFLECT(FailingNode, TweenNode)
{
}

using namespace TestSupport;

namespace
{

/// A sequence that moves x to 1, calls "act" on the widget, then moves x to 2, each move half a second.
void ActInTheMiddle(GraphBuilder& builder)
{
    // The call falls at 0.5 s, with x at 1, and the whole sequence ends at 1.0 s; the times in the
    // tests below rest on this.
    const auto sequence = builder.Add<SequenceNode>(0);
    builder.Hang(builder.entry, sequence);
    builder.Hang(sequence, builder.MoveX(10, 1, {}, 0.5f));
    const auto call = builder.Add<AppendCallbackNode>(20);
    call->functionName = "act";
    SetField(call, "m_CallTarget", true);
    builder.Hang(sequence, call);
    builder.Hang(sequence, builder.MoveX(30, 2, {}, 0.5f));
}

// Sets the fields while the object sleeps and turns the enable action off, so nothing plays until
// a test asks. A null graph leaves the field alone, for group players that are given their group
// afterwards.
template <class TPlayer>
std::pair<Ref<TPlayer>, Ref<ActingHandler>> Widget(const Ref<TweenGraph>& graph)
{
    const auto player = AddAsleep<TPlayer>("Widget");
    if (graph)
    {
        SetField(player, "m_TweenGraph", graph);
    }
    SetField(player, "m_OnEnableEventAction", TweenGraphSceneObjectEventAction::None);
    const auto handler = player->sceneObject()->template AddComponent<ActingHandler>();
    player->sceneObject()->SetActive(true);
    return {player, handler};
}

} // namespace

// In the rebuild case the callback at 0.5 s starts a new sequence with x at 1: its first move
// stays at 1, the second call comes at about 1.0 s and x reaches 2 at about 1.5 s. The 2.25 s of
// stepping leave room for that, and would show a stray second run in the other cases.
TEST(TweenGraphReentry, ACallbackThatReplaysKillsOrDestroysItsOwnGraphLeavesItSound)
{
    struct Case
    {
        const char* what;
        std::function<void(const Ref<TweenGraphPlayerBehaviour>&)> act;
        float endX; ///< Where x stands a while after the callback.
        int calls;  ///< How often the callback ran in that while.
    };
    const std::vector<Case> cases = {
        // A rebuild kills the sequence that is calling; the new build starts from where x stands.
        {"rebuild", [](const auto& player) { player->ForceReplayTween(); }, 2.0f, 2},
        {"kill", [](const auto& player) { player->graphPlayer()->Kill(nullptr); }, 1.0f, 1},
        // Being disabled on its way out rewinds it.
        {"destroy the component", [](const auto& player) { Destroy(player); }, 0.0f, 1},
        {"destroy the object", [](const auto& player) { Destroy(player->sceneObject()); }, 1.0f, 1},
        // The calling step has run already; completing runs only what lies after it.
        {"complete then rewind", [](const auto& player) { player->CompleteThenRewindTween(); }, 0.0f, 1},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        GraphBuilder builder;
        ActInTheMiddle(builder);
        const auto [player, handler] = Widget<TweenGraphPlayerBehaviour>(builder.graph);
        const Ref<Transform> transform = player->transform();
        // The handler holds this lambda and sits on the player's object, so a strong reference
        // would close a cycle. The plain handler pointer is enough, as the lambda is the handler's
        // own member.
        handler->onEvent = [weak = Weak<TweenGraphPlayerBehaviour>(player), act = each.act,
                            handler = handler.Get()](const std::string&) {
            // Only the first call acts, so that a replay does not act again for ever.
            if (const auto held = weak.Lock(); held && handler->calls == 1)
            {
                act(held);
            }
        };
        player->PlayTween();
        StepSeconds(2.25f);
        if (transform)
        {
            EXPECT_NEAR(transform->localPosition().x, each.endX, 1e-3f);
        }
        EXPECT_EQ(handler ? handler->calls : each.calls, each.calls);
        // The case may have destroyed the player already. The frame after this lets the
        // destruction take effect before the next case starts.
        Destroy(player ? player->sceneObject() : nullptr);
        StepFrame();
    }
}

// The move ends at 0.5 s and its callback rebuilds. At 0.75 s the new run is about half done, so x
// is below 1 after one call; by 1.25 s it has ended too, calling a second time, and auto-kill has
// removed it.
TEST(TweenGraphReentry, ACompletionCallbackThatRebuildsItsGraphWithAutoKillPlaysItAgain)
{
    GraphBuilder builder;
    const auto move = builder.MoveX(0, 1, {}, 0.5f);
    builder.Hang(builder.entry, move);
    const auto done = builder.Add<OnCompleteNode>(1);
    done->functionName = "done";
    SetField(done, "m_CallTarget", true);
    builder.Hang(move, done);
    const auto [player, handler] = Widget<TweenGraphPlayerBehaviour>(builder.graph);
    SetField(player, "m_AutoKill", true);
    handler->onEvent = [weak = Weak<TweenGraphPlayerBehaviour>(player), handler = handler.Get()](const std::string&) {
        const auto held = weak.Lock();
        if (held && handler->calls == 1)
        {
            // The completing tween is killed under its own callback, and a new one is built.
            held->transform()->setLocalPosition(Vector3::zero);
            // x went back to zero first because a rebuilt move starts from where x stands: going
            // from 1 to 1, it would not be below 1 at the check.
            held->ForceReplayTween();
        }
    };
    player->PlayTween();
    StepSeconds(0.75f);
    EXPECT_EQ(handler->calls, 1);
    EXPECT_LT(player->transform()->localPosition().x, 1.0f);
    StepSeconds(0.5f);
    EXPECT_EQ(handler->calls, 2);
    EXPECT_NEAR(player->transform()->localPosition().x, 1.0f, 1e-3f);
    EXPECT_FALSE(player->graphPlayer()->entryTweens.at(0).IsActive());
}

TEST(TweenGraphReentry, ACallbackThatSwitchesItsGroupAwayAndBackRestartsTheFirstGraph)
{
    GraphBuilder first("First");
    ActInTheMiddle(first);
    GraphBuilder second("Second");
    second.Hang(second.entry, second.MoveX(0, -5, {}, 0.5f));
    const auto group = New<TweenGraphGroup>();
    group->graphs = {{"first", first.graph}, {"second", second.graph}};
    const auto [player, handler] = Widget<TweenGraphGroupPlayerBehaviour>(nullptr);
    SetField(player, "m_TweenGraphGroup", group);
    // No guard on calls is needed here: the last switch does not play, so the callback is not
    // reached again by itself.
    handler->onEvent = [weak = Weak<TweenGraphGroupPlayerBehaviour>(player)](const std::string&) {
        if (const auto held = weak.Lock())
        {
            held->SwitchGraph("second");
            held->SwitchGraph("first", true, false);
        }
    };
    ASSERT_TRUE(player->SwitchGraph("first", true, true));
    StepSeconds(0.75f);
    // Each switch rewound the graph it left: the first (calling) one, then the second; the switch back plays nothing.
    EXPECT_EQ(player->currentGraphName(), "first");
    // Longer than the whole sequence takes, so a second call or an x other than 0 would show that
    // a tween left behind still ran.
    StepSeconds(2.0f);
    EXPECT_EQ(handler->calls, 1);
    EXPECT_NEAR(player->transform()->localPosition().x, 0.0f, 1e-3f);
    // Played again, the first graph restarts the tweens of its first build and calls once more.
    const Tween built = player->graphPlayer()->entryTweens.at(0);
    player->PlayTween();
    EXPECT_EQ(player->graphPlayer()->entryTweens.at(0), built);
    // Cleared before the replay reaches its call at 0.5 s, or the handler would switch away again
    // and rewind x instead of letting it reach 2.
    handler->onEvent = nullptr;
    StepSeconds(1.5f);
    EXPECT_EQ(handler->calls, 2);
    EXPECT_NEAR(player->transform()->localPosition().x, 2.0f, 1e-3f);
}

// Destroying the component kills its tween, whose callback then calls SwitchGraph on that same
// component for 63 further names. Players are thus added while the component is being torn down,
// and that must neither crash nor run the callback twice.
TEST(TweenGraphReentry, AKillCallbackThatSwitchesADestroyedGroupAroundIsSafe)
{
    GraphBuilder shown("Shown");
    shown.Hang(shown.entry, shown.MoveX(0, 3, {}, 0.5f));
    const auto group = New<TweenGraphGroup>();
    for (int i = 0; i < 64; ++i)
    {
        group->graphs.push_back({"g" + std::to_string(i), shown.graph});
    }
    const auto player = AddAsleep<TweenGraphGroupPlayerBehaviour>("Window");
    SetField(player, "m_TweenGraphGroup", group);
    player->sceneObject()->SetActive(true);
    ASSERT_TRUE(player->SwitchGraph("g0", true, true));
    int kills = 0;
    // Killed as the component goes, the tween files players under many more names.
    player->graphPlayer()->entryTweens.at(0).OnKill([weak = Weak<TweenGraphGroupPlayerBehaviour>(player), &kills] {
        ++kills;
        for (int i = 1; i < 64; ++i)
        {
            weak->SwitchGraph("g" + std::to_string(i), false, false);
        }
    });
    // Runs the callback before it returns, while kills, which the lambda holds by reference, is
    // still in scope.
    DestroyImmediate(player->sceneObject());
    EXPECT_EQ(kills, 1);
}

// The walk over the end values first wakes the child, whose enable action builds the same graph
// for the child's own object. When the walk goes on to the fade it must still write to the window,
// so the nested build may not leave the outer walk without its context.
TEST(TweenGraphReentry, EndValuesThatWakeAPlayerOfTheSameGraphAreAllWritten)
{
    GraphBuilder shown("Shown");
    const auto wake = shown.Add<SetActiveNode>(0);
    wake->sceneObjectName = "Child";
    wake->active = true;
    const auto fade = shown.Add<CanvasGroupDOFade>(10);
    fade->endValue = 0.25f;
    const auto group = New<TweenGraphGroup>();
    group->graphs = {{"shown", shown.graph}};
    const auto window = AddAsleep<TweenGraphGroupPlayerBehaviour>("Window");
    SetField(window, "m_TweenGraphGroup", group);
    SetField(window, "m_OnEnableEventAction", TweenGraphSceneObjectEventAction::None);
    // The child plays the same graph when it wakes, which builds it in the middle of the walk.
    const auto child = TestSupport::AddAsleep<TweenGraphPlayerBehaviour>("Child");
    // Placed below the window so that FetchContext lists it under the name that the wake node
    // looks for.
    child->transform()->SetParent(window->transform(), false);
    SetField(child, "m_TweenGraph", shown.graph);
    window->sceneObject()->SetActive(true);
    window->FetchContext();

    window->SetToEndValue("shown");
    EXPECT_TRUE(child->sceneObject()->activeSelf());
    EXPECT_EQ(child->graphPlayer()->entryTweens.size(), 0u);
    const auto canvasGroup = window->transform()->GetComponent<CanvasGroup>();
    ASSERT_TRUE(canvasGroup);
    EXPECT_EQ(canvasGroup->alpha, 0.25f);
    EXPECT_FALSE(shown.graph->context);
}

// Players are looked up by name, not by graph. The one used on enabling counts as ShownGraph, so
// asking for show makes another player, though the graph is the same, and asking for ShownGraph
// returns the first.
TEST(TweenGraphReentry, TheGroupsFirstPlayerIsFiledUnderTheGraphAssetsName)
{
    GraphBuilder shown("ShownGraph");
    shown.Hang(shown.entry, shown.MoveX(0, 3, {}, 0.5f));
    const auto group = New<TweenGraphGroup>();
    // The same graph under its event name and under its asset's name.
    group->graphs = {{"show", shown.graph}, {"ShownGraph", shown.graph}};
    const auto player = AddAsleep<TweenGraphGroupPlayerBehaviour>("Window");
    SetField(player, "m_TweenGraphGroup", group);
    player->sceneObject()->SetActive(true);
    // Enabled with no graph of its own: it played the group's first graph on its first player.
    ASSERT_EQ(player->tweenGraph(), shown.graph);
    const Ref<TweenGraphPlayer> firstPlayer = player->graphPlayer();
    ASSERT_EQ(firstPlayer->entryTweens.size(), 1u);
    // Playing on enable does not go by a name, so none is current until SwitchGraph is called.
    EXPECT_FALSE(player->currentGraphName().has_value());

    ASSERT_TRUE(player->SwitchGraph("show", true, true));
    EXPECT_NE(player->graphPlayer(), firstPlayer);
    ASSERT_TRUE(player->SwitchGraph("ShownGraph", true, true));
    EXPECT_EQ(player->graphPlayer(), firstPlayer);
}

// The player first is listed under itself and under second, so one walk from it meets it twice and
// logs twice, while both objects still play. If it were not skipped, the walk would go round
// without end.
TEST(TweenGraphReentry, APlayerAmongItsOwnChildrenIsSkipped)
{
    GraphBuilder builder;
    builder.Hang(builder.entry, builder.MoveX(0, 1));
    const auto [first, firstHandler] = Widget<TweenGraphPlayerBehaviour>(builder.graph);
    const auto [second, secondHandler] = Widget<TweenGraphPlayerBehaviour>(builder.graph);
    first->childTweenGraphPlayerBehaviour = {first, second};
    second->childTweenGraphPlayerBehaviour = {first};

    const LogCapture log;
    first->PlayTween();
    // The first reaches itself directly and again through the second.
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("'Widget' is among its own child players"),
                                                   testing::HasSubstr("'Widget' is among its own child players")));
    first->ReplayTween(false, true);
    EXPECT_EQ(log.errors().size(), 4u);
    StepSeconds(1.5f);
    EXPECT_NEAR(first->transform()->localPosition().x, 1.0f, 1e-3f);
    EXPECT_NEAR(second->transform()->localPosition().x, 1.0f, 1e-3f);
    // Out of a walk, the same player plays as ever.
    first->childTweenGraphPlayerBehaviour.clear();
    first->PlayTween();
    EXPECT_EQ(log.errors().size(), 4u);
}

// When the failing node throws, two moves exist already, one from the outer graph and one from the
// child graph, both on x. The exception passes through both builds to the caller, and both graphs
// must be cleared on the way.
TEST(TweenGraphReentry, AFailedBuildLeavesNothingBehindForTheNext)
{
    GraphBuilder child("Child");
    child.Hang(child.entry, child.MoveX(0, 3));
    child.Hang(child.entry, child.Add<FailingNode>(10));
    GraphBuilder builder;
    builder.Hang(builder.entry, builder.MoveX(0, 1));
    const auto inner = builder.Add<TweenChildGraphNode>(10);
    inner->childGraph = child.graph;
    builder.Hang(builder.entry, inner);

    const auto transform = NewTransform();
    const auto context = ContextOf({{"", transform}});
    const auto player = New<TweenGraphPlayer>();
    EXPECT_THROW(player->Play(builder.graph, context, false, false), InvalidOperationError);
    for (const Ref<TweenGraph>& graph : {builder.graph, child.graph})
    {
        EXPECT_TRUE(graph->entryTweens.empty());
        EXPECT_FALSE(graph->context);
        EXPECT_FALSE(graph->player);
    }
    // The tweens made before the failure do not play on their own.
    StepSeconds(1.5f);
    EXPECT_EQ(transform->localPosition().x, 0.0f);

    builder.graph->RemoveNode(inner);
    // The rebuild flag is off, yet this builds anew, because the failed attempt left the player no
    // tweens to restart.
    player->Play(builder.graph, context, false, false);
    ASSERT_EQ(player->entryTweens.size(), 1u);
    StepSeconds(1.5f);
    EXPECT_NEAR(transform->localPosition().x, 1.0f, 1e-3f);
}

TEST(TweenGraphReentry, GraphsWithNothingToPlay)
{
    const auto transform = NewTransform();
    const auto context = ContextOf({{"", transform}});
    const LogCapture log;

    // No entry at all, and an entry with nothing below it.
    const auto empty = New<TweenGraph>();
    GraphBuilder onlyEntry;
    // With no tweens to act on, playing again, restarting and completing must do nothing and log
    // no error.
    for (const Ref<TweenGraph>& graph : {empty, onlyEntry.graph})
    {
        const auto player = New<TweenGraphPlayer>();
        player->Play(graph, context, true, false);
        EXPECT_TRUE(player->entryTweens.empty());
        player->Play(graph, context, true, false);
        player->Restart(context);
        player->CompleteThenRewindTween(context);
        EXPECT_TRUE(player->entryTweens.empty());
    }

    // An empty sequence completes at once and runs its callbacks.
    GraphBuilder emptySequence;
    const auto sequence = emptySequence.Add<SequenceNode>(0);
    emptySequence.Hang(emptySequence.entry, sequence);
    const auto player = New<TweenGraphPlayer>();
    player->Play(emptySequence.graph, context, false, false);
    // Unlike an entry with nothing below it, an empty sequence counts as a tween: it fills one
    // slot and is complete after a frame.
    ASSERT_EQ(player->entryTweens.size(), 1u);
    StepFrame();
    EXPECT_TRUE(player->entryTweens[0].IsComplete());
    EXPECT_TRUE(log.errors().empty());
}

// INT_MAX leaves no room for counting one further, and -1 never runs out, so stepping through
// zero-length loops one by one would take far too long or not return at all.
TEST(TweenGraphReentry, ZeroDurationsAndHugeLoopCounts)
{
    // The most loops there can be, and loops without end.
    for (const int count : {INT_MAX, -1})
    {
        SCOPED_TRACE(count);
        GraphBuilder builder;
        const auto sequence = builder.Add<SequenceNode>(0);
        SetField(sequence, "m_Loops", count);
        builder.Hang(builder.entry, sequence);
        builder.Hang(sequence, builder.MoveX(10, 4, {}, 0.0f));
        const auto interval = builder.Add<AppendIntervalNode>(20);
        interval->interval = 0;
        builder.Hang(sequence, interval);
        const auto loops = builder.Add<SetLoopNode>(31);
        loops->loops = count;
        const auto move = builder.MoveX(30, 8, "other", 0.0f);
        builder.Hang(move, loops);
        builder.Hang(builder.entry, move);

        const auto transform = NewTransform();
        const auto other = NewTransform("other");
        const auto player = New<TweenGraphPlayer>();
        player->Play(builder.graph, ContextOf({{"", transform}, {"other", other}}), false, false);
        ASSERT_EQ(player->entryTweens.size(), 2u);
        StepFrames(3);
        // A zero-length step ends at once; looping it without end must not spin the frame.
        EXPECT_NEAR(transform->localPosition().x, 4.0f, 1e-3f);
        EXPECT_NEAR(other->localPosition().x, 8.0f, 1e-3f);
        EXPECT_TRUE(player->entryTweens[0].IsActive());
        // Both calls work on the tweens already built, so they need no context, and both must
        // return even for endless loops.
        player->CompleteThenRewindTween(nullptr);
        player->Restart(nullptr);
        StepFrames(2);
        player->DestroyTweens();
    }
}

// Both ways make the same amount: 4 sequences of 5 moves, ending at 1 to 5. The bound is the count
// of a direct build in the same run, not a fixed number, so it moves with the tween library's own
// costs.
TEST(TweenGraphReentry, ARebuildAllocatesNoMoreThanMakingItsTweensDirectly)
{
    constexpr int k_Chains = 4;
    constexpr int k_Steps = 5;
    GraphBuilder builder;
    std::vector<Ref<Transform>> transforms;
    const auto context = New<TweenGraphContext>();
    for (int chain = 0; chain < k_Chains; ++chain)
    {
        const std::string name = "t" + std::to_string(chain);
        transforms.push_back(NewTransform(name));
        const auto target = New<TweenGraphTarget>();
        target->name = name;
        target->transform = transforms.back();
        context->targets().push_back(target);
        const auto sequence = builder.Add<SequenceNode>(static_cast<float>(chain));
        builder.Hang(builder.entry, sequence);
        for (int step = 0; step < k_Steps; ++step)
        {
            const auto move = builder.Add<TransformDOLocalMoveX>(static_cast<float>(step));
            move->sceneObjectName = name;
            move->endValue = static_cast<float>(step + 1);
            builder.Hang(sequence, move);
        }
    }
    const auto player = New<TweenGraphPlayer>();
    std::vector<Sequence> sequences;
    // Reserved up front so that push_back adds no allocation to the count for the direct way.
    sequences.reserve(k_Chains);
    // Kills the previous round before making the next, as a rebuild does, so that both ways can
    // reuse recycled tweens.
    const auto makeDirectly = [&] {
        for (const Sequence& sequence : sequences)
        {
            sequence.Kill();
        }
        sequences.clear();
        for (const Ref<Transform>& transform : transforms)
        {
            const Sequence sequence = Tweens::NewSequence();
            sequence.SetTarget(transform);
            for (int step = 0; step < k_Steps; ++step)
            {
                sequence.Append(DOLocalMoveX(transform, static_cast<float>(step + 1), 1.0f).SetRecyclable(true));
            }
            sequence.SetAutoKill(false);
            sequences.push_back(sequence);
        }
    };
    // The first rounds pay for what is allocated once and then reused; counting after them leaves
    // those costs out.
    for (int warm = 0; warm < 3; ++warm)
    {
        player->Play(builder.graph, context, false, true);
        makeDirectly();
        StepFrame();
    }
    std::size_t direct = 0;
    {
        const AllocationCounter allocations;
        makeDirectly();
        direct = allocations.count();
    }
    StepFrame();
    std::size_t rebuilt = 0;
    {
        const AllocationCounter allocations;
        player->Play(builder.graph, context, false, true);
        rebuilt = allocations.count();
    }
    EXPECT_LE(rebuilt, direct);
    player->DestroyTweens();
    makeDirectly();
    // Auto-kill is off for these sequences, so they would outlive the test unless killed by hand.
    for (const Sequence& sequence : sequences)
    {
        sequence.Kill();
    }
}

} // namespace Palomir::UITween
