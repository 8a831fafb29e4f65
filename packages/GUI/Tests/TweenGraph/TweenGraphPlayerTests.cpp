/*
 * Checks that node graphs, drawn with GraphBuilder or read from document text, turn into the right
 * tweens and play on the right transforms. A player builds a graph against a context that maps
 * names to targets, keeps the resulting tweens in entryTweens and leaves the graph itself without
 * tweens or context. Comparing those handles across two plays tells a restart from a rebuild.
 * Components are made asleep so that their fields are set before SetActive(true) runs the enable
 * action. Time is moved on with StepSeconds, and positions are then compared with values worked
 * out from the node settings.
 */
#include "GUI/Tests/TweenGraph/TweenGraphFixture.h"

#include "Engine/Documents/Documents.h"

namespace Palomir::UITween
{

using namespace TestSupport;

// The nodes are hung as c, a, nobody, b, but the first argument of MoveX, the node's height,
// decides the order of entryTweens: 10, 15, 20, 30 give a, nobody, b, c.
TEST(TweenGraphPlayers, EntryChainsBecomeEntryTweensInVerticalOrder)
{
    GraphBuilder builder;
    const auto a = NewTransform("a");
    const auto b = NewTransform("b");
    const auto c = NewTransform("c");
    // Drawn in another order than they stand.
    builder.Hang(builder.entry, builder.MoveX(30, 3, "c"));
    builder.Hang(builder.entry, builder.MoveX(10, 1, "a"));
    // No target has this name, yet the node keeps its slot as a default Tween. That makes the size
    // 4 and puts the gap at index 1, between a at 10 and b at 20.
    const auto missing = builder.MoveX(15, 9, "nobody");
    builder.Hang(builder.entry, missing);
    builder.Hang(builder.entry, builder.MoveX(20, 2, "b"));

    const auto player = New<TweenGraphPlayer>();
    const auto context = ContextOf({{"a", a}, {"b", b}, {"c", c}});
    player->Play(builder.graph, context, false, false);
    ASSERT_EQ(player->entryTweens.size(), 4u);
    EXPECT_EQ(player->entryTweens[1], Tween());
    StepSeconds(0.5f);
    EXPECT_NEAR(a->localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(b->localPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(c->localPosition().x, 1.5f, 1e-4f);

    // Played again, the same tweens restart; rebuilt, they are new ones.
    const Tween first = player->entryTweens[0];
    player->Play(builder.graph, context, false, false);
    EXPECT_EQ(player->entryTweens[0], first);
    EXPECT_EQ(a->localPosition().x, 0.0f);
    // The last argument asks for a rebuild: the old tween is killed, so the handle kept in first
    // goes inactive and the new one differs from it.
    player->Play(builder.graph, context, false, true);
    EXPECT_NE(player->entryTweens[0], first);
    EXPECT_FALSE(first.IsActive());
    // Several players may build from one graph, so a build must leave no tweens and no context on
    // it; the results stay with the player.
    EXPECT_TRUE(builder.graph->entryTweens.empty());
    EXPECT_FALSE(builder.graph->context);
}

TEST(TweenGraphPlayers, APlayerComponentPlaysOnEnableAndRewindsOnDisable)
{
    GraphBuilder builder;
    const auto sequence = builder.Add<SequenceNode>(10);
    builder.Hang(builder.entry, sequence);
    builder.Hang(sequence, builder.MoveX(40, 2));
    builder.Hang(sequence, builder.MoveX(20, 1));
    const auto interval = builder.Add<AppendIntervalNode>(30);
    interval->interval = 0.5f;
    builder.Hang(sequence, interval);

    const auto component = AddAsleep<TweenGraphPlayerBehaviour>("Panel");
    // The graph must be in place before the object wakes, because the enable action, left as it
    // comes, plays it at once.
    SetField(component, "m_TweenGraph", builder.graph);
    component->sceneObject()->SetActive(true);
    const auto transform = component->transform();
    StepSeconds(1.0f);
    EXPECT_NEAR(transform->localPosition().x, 1.0f, 1e-3f);
    StepSeconds(1.0f);
    EXPECT_NEAR(transform->localPosition().x, 1.5f, 1e-3f);

    // Disabling rewinds x to 0 but keeps the tweens, so waking again restarts the same handle
    // instead of building anew.
    const Tween built = component->graphPlayer()->entryTweens.at(0);
    component->sceneObject()->SetActive(false);
    EXPECT_EQ(transform->localPosition().x, 0.0f);
    component->sceneObject()->SetActive(true);
    EXPECT_EQ(component->graphPlayer()->entryTweens.at(0), built);
    StepSeconds(3.0f);
    EXPECT_NEAR(transform->localPosition().x, 2.0f, 1e-3f);
}

// Playing the parent also plays the players in its child list, each with its own graph on its own
// transform. The ends differ, 1 and 2 for the children and 5 for the parent, so a graph played on
// the wrong object would show.
TEST(TweenGraphPlayers, ChildPlayersFollowInReverseOrderWithTheParentsValues)
{
    const auto makeChild = [](float to) {
        GraphBuilder builder;
        builder.Hang(builder.entry, builder.MoveX(0, to));
        const auto child = AddAsleep<TweenGraphPlayerBehaviour>("Child");
        SetField(child, "m_TweenGraph", builder.graph);
        // Without an enable action a child stands still when woken, so the movement seen later can
        // only come from the parent.
        SetField(child, "m_OnEnableEventAction", TweenGraphSceneObjectEventAction::None);
        child->sceneObject()->SetActive(true);
        return child;
    };
    const auto first = makeChild(1);
    const auto second = makeChild(2);
    GraphBuilder builder;
    builder.Hang(builder.entry, builder.MoveX(0, 5));
    const auto parent = AddAsleep<TweenGraphPlayerBehaviour>("Parent");
    SetField(parent, "m_TweenGraph", builder.graph);
    parent->childTweenGraphPlayerBehaviour = {first, second};
    parent->sceneObject()->SetActive(true);
    parent->PlayTween(true, true);
    StepSeconds(2);
    EXPECT_EQ(first->transform()->localPosition().x, 1.0f);
    EXPECT_EQ(second->transform()->localPosition().x, 2.0f);
    // With auto-kill the children's tweens are gone once complete.
    EXPECT_FALSE(first->graphPlayer()->entryTweens.at(0).IsActive());
}

// Each name gets a player of its own, and leaving a graph keeps its tweens. Switching open, close,
// open therefore comes back to the handle built first, and the close tween stays active in the
// background.
TEST(TweenGraphPlayers, AGroupSwitchesBetweenNamedGraphsWithoutRebuilding)
{
    GraphBuilder open("Open");
    open.Hang(open.entry, open.MoveX(0, 10));
    GraphBuilder close("Close");
    close.Hang(close.entry, close.MoveX(0, -10));
    const auto group = New<TweenGraphGroup>();
    group->graphs = {{"open", open.graph}, {"close", close.graph}};

    const auto component = AddAsleep<TweenGraphGroupPlayerBehaviour>("Window");
    SetField(component, "m_TweenGraphGroup", group);
    SetField(component, "m_OnEnableEventAction", TweenGraphSceneObjectEventAction::None);
    component->sceneObject()->SetActive(true);
    const auto transform = component->transform();

    EXPECT_TRUE(component->SwitchGraph("open", true, true));
    StepSeconds(0.5f);
    EXPECT_NEAR(transform->localPosition().x, 5.0f, 1e-3f);
    const Tween opening = component->graphPlayer()->entryTweens.at(0);

    component->SwitchGraph("close");
    EXPECT_EQ(component->currentGraphName(), "close");
    StepSeconds(0.25f);
    const Tween closing = component->graphPlayer()->entryTweens.at(0);

    component->SwitchGraph("open");
    EXPECT_EQ(component->graphPlayer()->entryTweens.at(0), opening);
    StepSeconds(2);
    EXPECT_NEAR(transform->localPosition().x, 10.0f, 1e-3f);
    EXPECT_TRUE(closing.IsActive());

    // With the handler as it comes, an unknown name returns false and leaves the current graph
    // chosen. With ThrowException the same call throws instead.
    EXPECT_FALSE(component->SwitchGraph("missing", true, true));
    EXPECT_EQ(component->currentGraphName(), "open");
    SetField(component, "m_GraphNotFoundHandler", TweenGraphGroupPlayerBehaviour::GraphNotFoundHandler::ThrowException);
    EXPECT_THROW(component->SwitchGraph("missing", true, true), FileNotFoundError);
}

// SetToEndValue writes the end values of a graph's nodes straight onto their targets. It goes
// through the nodes themselves, not the connections, and neither changes which graph is current
// nor disturbs the one that plays.
TEST(TweenGraphPlayers, EndValuesShowWithoutPlaying)
{
    GraphBuilder shown("Shown");
    const auto scale = shown.Add<TransformDOScale>(0);
    scale->endValue = {2, 2, 2};
    shown.Hang(shown.entry, scale);
    // Connected to nothing, and set all the same.
    const auto fade = shown.Add<CanvasGroupDOFade>(10);
    fade->endValue = 0.25f;
    // The name finds no target, so there is nothing to write to; the walk must pass over this node
    // and still reach the rotate node.
    const auto moveOther = shown.Add<TransformDOLocalMove>(20);
    moveOther->sceneObjectName = "nobody";
    const auto warned = shown.Add<TransformDORotate>(30);

    GraphBuilder current("Current");
    current.Hang(current.entry, current.MoveX(0, 4));
    const auto group = New<TweenGraphGroup>();
    group->graphs = {{"current", current.graph}, {"shown", shown.graph}};
    const auto component = AddAsleep<TweenGraphGroupPlayerBehaviour>("Window");
    SetField(component, "m_TweenGraphGroup", group);
    component->sceneObject()->SetActive(true);
    component->SwitchGraph("current");

    const LogCapture log;
    component->SetToEndValue("shown");
    const auto transform = component->transform();
    EXPECT_EQ(transform->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(transform->GetComponent<CanvasGroup>()->alpha, 0.25f);
    EXPECT_EQ(component->currentGraphName(), "current");
    // A node type that does not implement this is logged with its full type name rather than
    // throwing, so the other nodes still get their values.
    EXPECT_THAT(log.messages(), testing::Contains(testing::HasSubstr(
                                    "未实现 SetToEndValue For Type Palomir.UITween.TransformDORotate")));
    EXPECT_FALSE(shown.graph->context);
    StepSeconds(2);
    EXPECT_NEAR(transform->localPosition().x, 4.0f, 1e-3f);
}

// Play reports a missing context or graph as a logged error and returns, so the caller gets no
// exception. The first two calls each lack one of the two and so add one message each.
TEST(TweenGraphPlayers, MissingContextOrGraphIsLogged)
{
    const LogCapture log;
    const auto player = New<TweenGraphPlayer>();
    player->Play(GraphBuilder().graph, nullptr, false, false);
    player->Play(nullptr, New<TweenGraphContext>(), false, false);
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("TweenGraphPlayer => context == null"),
                                                   testing::HasSubstr("TweenGraphPlayer => graph == null")));
    // A context without targets builds nothing, silently.
    player->Play(GraphBuilder().graph, New<TweenGraphContext>(), false, false);
    EXPECT_TRUE(player->entryTweens.empty());
    EXPECT_EQ(log.errors().size(), 2u);
}

// The sequence runs its one-second move twice. At 1.5 s the second loop is half done, and with the
// linear ease y is 4 × 0.5 = 2.
TEST(TweenGraphPlayers, AGraphReadFromADocumentPlays)
{
    // Connections name their ends by the $id given in m_Nodes and by port name. The ease node
    // hangs from the move's parammeterPort, so it changes that tween rather than adding a step to
    // the sequence.
    constexpr std::string_view k_Graph = R"({
        "$type": "Palomir.UITween.TweenGraph",
        "m_Nodes": [
            {"$type": "Palomir.UITween.EntryNode", "$id": "entry"},
            {"$type": "Palomir.UITween.SequenceNode", "$id": "seq", "m_Position": {"x": 0, "y": 10}, "m_Loops": 2},
            {"$type": "Palomir.UITween.TransformDOLocalMoveY", "$id": "up", "m_Position": {"x": 0, "y": 20},
             "endValue": 4, "duration": 1},
            {"$type": "Palomir.UITween.SetEaseNode", "$id": "ease", "ease": "Linear"}],
        "m_Connections": [
            {"from": {"$ref": "entry"}, "output": "childrenPort", "to": {"$ref": "seq"}, "input": "parentPort"},
            {"from": {"$ref": "seq"}, "output": "childrenPort", "to": {"$ref": "up"}, "input": "parentPort"},
            {"from": {"$ref": "up"}, "output": "parammeterPort", "to": {"$ref": "ease"},
             "input": "parammeterParentPort"}]
    })";
    const auto graph = Documents::ReadAsset(k_Graph, "Up.asset").Cast<TweenGraph>();
    const auto transform = NewTransform();
    const auto player = New<TweenGraphPlayer>();
    player->Play(graph, ContextOf({{"", transform}}), false, false);
    StepSeconds(1.5f);
    // The second loop starts again from the start value.
    EXPECT_NEAR(transform->localPosition().y, 2.0f, 1e-3f);
    EXPECT_EQ(graph->graphName(), graph->name());
}

} // namespace Palomir::UITween

namespace Palomir::UITween
{

// FetchContext lists the component's own object first and then what lies below it, sleeping
// objects included: root and child make two targets. Warmup builds the tweens without letting them
// run, and PlayTween then sets them going.
TEST(TweenGraphPlayers, FetchedContextsNameEveryObjectBelowAndWarmupPauses)
{
    GraphBuilder builder;
    builder.Hang(builder.entry, builder.MoveX(0, 4, "child"));
    const auto component = TestSupport::AddAsleep<TweenGraphPlayerBehaviour>("root");
    const auto child = SceneObject::Create("child", component->transform());
    child->SetActive(false);
    TestSupport::SetField(component, "m_TweenGraph", builder.graph);
    TestSupport::SetField(component, "m_OnEnableEventAction", TweenGraphSceneObjectEventAction::None);
    component->sceneObject()->SetActive(true);
    component->FetchContext();
    ASSERT_EQ(component->tweenGraphContext()->targets().size(), 2u);
    EXPECT_EQ(component->tweenGraphContext()->First()->transform, component->transform());

    component->Warmup();
    // Long enough for the whole one-second move, so x still at 0 shows that the warmed-up tween is
    // paused.
    TestSupport::StepSeconds(1);
    EXPECT_EQ(child->transform()->localPosition().x, 0.0f);
    component->PlayTween();
    TestSupport::StepSeconds(2);
    EXPECT_NEAR(child->transform()->localPosition().x, 4.0f, 1e-3f);
}

// The call falls due 0.5 s into the sequence, but its object is destroyed before time moves. The
// node must notice this when it is called, log a single error and not throw.
TEST(TweenGraphPlayers, AReflectionCallOnAGoneObjectIsLogged)
{
    GraphBuilder builder;
    const auto sequence = builder.Add<SequenceNode>(0);
    builder.Hang(builder.entry, sequence);
    const auto call = builder.Add<TweenReflectionInvokeMethodNode>(10);
    call->typeName = "Palomir.UITween.TweenGraphPlayerBehaviour";
    call->methodName = "PlayTween";
    call->delay = 0.5f;
    builder.Hang(sequence, call);
    const auto root = SceneObject::Create("root");
    root->AddComponent<PmrNamedEngineEventBehaviour>();
    const auto player = New<TweenGraphPlayer>();
    player->Play(builder.graph, ContextOf({{"", root->transform()}}), false, false);
    const Tween built = player->entryTweens.at(0);

    const TestSupport::LogCapture log;
    // Kept alive by another target, the sequence outlives the object it calls.
    const auto keeper = SceneObject::Create("keeper");
    built.SetTarget(keeper);
    DestroyImmediate(root);
    TestSupport::StepSeconds(1);
    EXPECT_THAT(log.errors(), testing::ElementsAre(
                                  testing::HasSubstr("TweenReflectionInvokeMethodNode => targetGameObject is null")));
}

} // namespace Palomir::UITween

namespace Palomir::UITween
{

// Bad types, ports and references are found on reading, before a player sees the graph, while a
// loop among well-formed connections is found on building: it is logged once and the remaining
// nodes play.
TEST(TweenGraphPlayers, BadGraphDocumentsAreRefusedAndCyclicOnesPlayWhatIsNotACycle)
{
    // Doubled braces are literal ones for Format, while {0} and {1} take the extra nodes and
    // connections. Those fragments start with a comma because they follow the last element of a
    // list, and they use single braces because Format does not parse its arguments.
    const auto document = [](std::string_view nodes, std::string_view connections) {
        return Format(R"({{"$type": "Palomir.UITween.TweenGraph", "m_Nodes": [
            {{"$type": "Palomir.UITween.EntryNode", "$id": "entry"}},
            {{"$type": "Palomir.UITween.SequenceNode", "$id": "seq", "m_Position": {{"x": 0, "y": 10}}}},
            {{"$type": "Palomir.UITween.TransformDOLocalMoveY", "$id": "up", "m_Position": {{"x": 0, "y": 20}},
             "endValue": 4, "duration": 1}}{0}],
            "m_Connections": [
            {{"from": {{"$ref": "entry"}}, "output": "childrenPort", "to": {{"$ref": "seq"}}, "input": "parentPort"}},
            {{"from": {{"$ref": "seq"}}, "output": "childrenPort", "to": {{"$ref": "up"}}, "input": "parentPort"}}{1}]}})",
                      nodes, connections);
    };
    // An unknown node type, a port that the node lacks, an input used as an output, and a connection to no node.
    const std::vector<std::string> refused = {
        document(R"(, {"$type": "Palomir.UITween.NoSuchNode", "$id": "odd"})", ""),
        document("",
                 R"(, {"from": {"$ref": "seq"}, "output": "nowhere", "to": {"$ref": "up"}, "input": "parentPort"})"),
        document("",
                 R"(, {"from": {"$ref": "up"}, "output": "parentPort", "to": {"$ref": "seq"}, "input": "parentPort"})"),
        document(
            "",
            R"(, {"from": {"$ref": "seq"}, "output": "childrenPort", "to": {"$ref": "gone"}, "input": "parentPort"})"),
    };
    for (const std::string& text : refused)
    {
        SCOPED_TRACE(text);
        EXPECT_THROW(Documents::ReadAsset(text, "Bad.asset"), FormatError);
    }

    // A sequence that holds itself: the loop is skipped and the move still plays.
    const auto graph = Documents::ReadAsset(document("", R"(, {"from": {"$ref": "seq"}, "output": "childrenPort",
        "to": {"$ref": "seq"}, "input": "parentPort"})"),
                                            "Cycle.asset")
                           .Cast<TweenGraph>();
    const auto transform = NewTransform();
    const auto player = New<TweenGraphPlayer>();
    const TestSupport::LogCapture log;
    player->Play(graph, ContextOf({{"", transform}}), false, false);
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("leads back to itself")));
    TestSupport::StepSeconds(1.5f);
    EXPECT_NEAR(transform->localPosition().y, 4.0f, 1e-3f);
}

} // namespace Palomir::UITween
