/*
 * Plays graphs built in code and checks what their nodes do to transforms, images, groups and
 * handlers, and how building copes with cycles, nested graphs and refused links. Tests of
 * callbacks and messages use Stage, a player component whose object also carries a recording
 * handler and named events; the others play on a bare TweenGraphPlayer over a context. Play builds
 * the tweens and applies start placements at once, while the rest of the effects come with the
 * frames stepped afterwards. A node hung below the entry that builds nothing still leaves an empty
 * Tween in entryTweens, which is how skipped nodes are recognised.
 */
#include "GUI/Tests/TweenGraph/TweenGraphFixture.h"

#include "Engine/Canvas/Selectable.h"

namespace Palomir::UITween
{

/// A widget's side of the callbacks: it records what reaches it.
class RecordingHandler : public Behaviour, public ITweenGraphEventHandler
{
    PMR_DESCRIBED;

public:
    // Answers for the interface with the component's own object.
    Ref<SceneObject> sceneObject() const override { return Behaviour::sceneObject(); }
    void InvokeTweenGraphEvent(std::string_view type, std::string_view name) override
    {
        // Copied into a string, because the views need not outlive the call. Entries read
        // "type:name".
        events.push_back(std::string(type) + ":" + std::string(name));
    }
    const CanvasGroupInteractableChange& onCanvasGroupInteractableChange() const override { return onChange; }

    std::vector<std::string> events;
    CanvasGroupInteractableChange onChange;
};

PMR_REFLECT(RecordingHandler, Behaviour, ITweenGraphEventHandler)
{
}

using namespace TestSupport;

namespace
{

/// A player component whose object is also a handler, with a named event that appends to `trace`.
struct Stage
{
    // Fields are filled while the object sleeps, and it is activated last, so that the player
    // wakes with its graph and events in place.
    explicit Stage(GraphBuilder& builder)
    {
        player = AddAsleep<TweenGraphPlayerBehaviour>("Widget");
        SetField(player, "m_TweenGraph", builder.graph);
        // Waking must not start the graph; the tests do that themselves with PlayTween().
        SetField(player, "m_OnEnableEventAction", TweenGraphSceneObjectEventAction::None);
        handler = player->sceneObject()->AddComponent<RecordingHandler>();
        PmrNamedEngineEvent named;
        named.name = "Shine";
        // The event keeps a pointer to this Stage's `trace`, so a Stage has to stay where it was
        // built for as long as the event can fire.
        named.engineEvent += [trace = &trace] { *trace += 's'; };
        // Put in twice under one name: a single call has to raise both, which leaves "ss" in the
        // trace.
        SetField(player, "m_NamedEngineEvent", std::vector<PmrNamedEngineEvent>{named, named});
        player->sceneObject()->SetActive(true);
    }

    Ref<TweenGraphPlayerBehaviour> player;
    Ref<RecordingHandler> handler;
    std::string trace;
};

// Makes a callback node. With `callTarget` true the name goes to the handler on the target; with
// false it is looked up among the named events.
template <class T>
Ref<T> Callback(GraphBuilder& builder, float y, std::string functionName, bool callTarget)
{
    const auto node = builder.Add<T>(y);
    node->functionName = std::move(functionName);
    SetField(node, "m_CallTarget", callTarget);
    return node;
}

} // namespace

TEST(TweenGraphNodes, CallbackNodesReachTheHandlerAndTheNamedEventGroup)
{
    GraphBuilder builder;
    const auto sequence = builder.Add<SequenceNode>(0);
    builder.Hang(builder.entry, sequence);
    // The sequence runs like this: the move ends at 0.5, "Shine" follows after its delay at 0.75,
    // and "done" comes right behind it.
    const auto move = builder.MoveX(10, 1, {}, 0.5f);
    builder.Hang(sequence, move);
    builder.Hang(move, Callback<OnCompleteNode>(builder, 11, "moved", true));
    const auto early = Callback<AppendCallbackNode>(builder, 20, "Shine", false);
    early->delay = 0.25f;
    builder.Hang(sequence, early);
    builder.Hang(sequence, Callback<AppendCallbackNode>(builder, 30, "done", true));
    // Hangs below the entry and so runs beside the sequence. It has not fired by 0.8 s, where the
    // event list is compared in full, and has by 1.1 s.
    const auto delayed = Callback<DelayedCallNode>(builder, 40, "later", true);
    builder.Hang(builder.entry, delayed);

    Stage stage(builder);
    stage.player->PlayTween();
    // At 0.6 s the move is complete, but the delay of "Shine" is not over.
    StepSeconds(0.6f);
    EXPECT_THAT(stage.handler->events, testing::ElementsAre("OnComplete:moved"));
    EXPECT_EQ(stage.trace, "");
    StepSeconds(0.2f);
    EXPECT_EQ(stage.trace, "ss");
    EXPECT_THAT(stage.handler->events, testing::ElementsAre("OnComplete:moved", "SequenceCallback:done"));
    EXPECT_EQ(early->functionTargetSceneObject(), stage.player->sceneObject());
    StepSeconds(0.3f);
    EXPECT_THAT(stage.handler->events, testing::Contains("SequenceCallback:later"));
}

TEST(TweenGraphNodes, CallbackNodesNeedAGroupOnTheTarget)
{
    GraphBuilder builder;
    builder.Hang(builder.entry, Callback<DelayedCallNode>(builder, 0, "x", false));
    const auto player = New<TweenGraphPlayer>();
    player->Play(builder.graph, ContextOf({{"", NewTransform()}}), false, false);
    // The node keeps its place in the list, but what it built is the empty Tween.
    ASSERT_EQ(player->entryTweens.size(), 1u);
    EXPECT_EQ(player->entryTweens[0], Tween());
}

TEST(TweenGraphNodes, AppendNodesOnlyHangBelowSequences)
{
    GraphBuilder builder;
    const auto interval = builder.Add<AppendIntervalNode>(0);
    const auto move = builder.MoveX(10, 1);
    // An interval means nothing outside a sequence, so the link is refused quietly: no node
    // appears below the entry.
    builder.Hang(builder.entry, interval);
    EXPECT_TRUE(builder.entry->GetOutputNodes().empty());
    const auto sequence = builder.Add<SequenceNode>(20);
    builder.Hang(sequence, interval);
    EXPECT_EQ(sequence->GetOutputNodes().size(), 1u);
    // A later connection elsewhere drops all of them.
    builder.graph->Connect(move, "parammeterPort", interval, "parentPort");
    EXPECT_TRUE(sequence->GetOutputNodes().empty());
}

TEST(TweenGraphNodes, ACycleIsLoggedAndSkipped)
{
    GraphBuilder builder;
    const auto outer = builder.Add<SequenceNode>(0, "outer");
    const auto inner = builder.Add<SequenceNode>(10, "inner");
    builder.Hang(builder.entry, outer);
    builder.Hang(outer, builder.MoveX(5, 3));
    builder.Hang(outer, inner);
    // Closes the loop. `outer` is still being built when `inner` reaches it, so that one link is
    // skipped while the move to 3 beside it plays on.
    builder.Hang(inner, outer);

    // Capturing starts before Play because the cycle is found while building.
    const LogCapture log;
    const auto transform = NewTransform();
    const auto player = New<TweenGraphPlayer>();
    player->Play(builder.graph, ContextOf({{"", transform}}), false, false);
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("'outer' of 'Graph' leads back to itself")));
    StepSeconds(2);
    EXPECT_NEAR(transform->localPosition().x, 3.0f, 1e-3f);
}

TEST(TweenGraphNodes, ChildGraphsJoinTheirParentAndAGraphInsideItselfIsSkipped)
{
    GraphBuilder child("Child");
    child.Hang(child.entry, child.MoveX(0, 2));
    // The child graph contains itself, so wherever it is used this node gets skipped with an
    // error. The outer graph uses it twice, hence two errors.
    const auto self = child.Add<TweenChildGraphNode>(10);
    self->childGraph = child.graph;
    child.Hang(child.entry, self);

    GraphBuilder builder;
    const auto sequence = builder.Add<SequenceNode>(0);
    builder.Hang(builder.entry, sequence);
    builder.Hang(sequence, builder.MoveX(10, 1));
    const auto inSequence = builder.Add<TweenChildGraphNode>(20);
    inSequence->childGraph = child.graph;
    builder.Hang(sequence, inSequence);
    const auto atEntry = builder.Add<TweenChildGraphNode>(30);
    atEntry->childGraph = child.graph;
    builder.Hang(builder.entry, atEntry);

    const LogCapture log;
    const auto transform = NewTransform();
    const auto player = New<TweenGraphPlayer>();
    player->Play(builder.graph, ContextOf({{"", transform}}), false, false);
    EXPECT_THAT(log.errors(), testing::Each(testing::HasSubstr("the graph 'Child' is already being built")));
    EXPECT_EQ(log.errors().size(), 2u);
    // The child's entries below the entry come first: its move, then its skipped self, then the outer graph's two.
    ASSERT_EQ(player->entryTweens.size(), 4u);
    EXPECT_NE(player->entryTweens[0], Tween());
    EXPECT_EQ(player->entryTweens[1], Tween());
    // The slot of `atEntry` is empty, since its child's tweens have joined the list on their own
    // at the front.
    EXPECT_EQ(player->entryTweens[3], Tween());
    // This move to 2 runs beside the sequence on the same transform. Once it is gone, the sequence
    // alone is seen: x = 1 after its own move, then 2 after the child's.
    player->entryTweens[0].Kill();
    StepSeconds(1);
    EXPECT_NEAR(transform->localPosition().x, 1.0f, 1e-3f);
    StepSeconds(1);
    EXPECT_NEAR(transform->localPosition().x, 2.0f, 1e-3f);
}

TEST(TweenGraphNodes, GraphsThatContainEachOtherEndWithTheirLastReference)
{
    GraphBuilder first("First");
    GraphBuilder second("Second");
    const auto self = first.Add<TweenChildGraphNode>(0);
    // Two cycles are made here: a graph that holds itself, and a pair that hold each other. Each
    // gives one error when played.
    self->childGraph = first.graph;
    first.Hang(first.entry, self);
    const auto toSecond = first.Add<TweenChildGraphNode>(10);
    toSecond->childGraph = second.graph;
    first.Hang(first.entry, toSecond);
    const auto back = second.Add<TweenChildGraphNode>(0);
    back->childGraph = first.graph;
    second.Hang(second.entry, back);

    const LogCapture log;
    const auto player = New<TweenGraphPlayer>();
    player->Play(first.graph, ContextOf({{"", NewTransform()}}), false, false);
    EXPECT_EQ(log.errors().size(), 2u);

    const Weak<TweenGraph> firstAlive = first.graph;
    const Weak<TweenGraph> secondAlive = second.graph;
    // The new builders let go of the old graphs. The nodes and the player are still held by this
    // test, so none of them may keep a graph alive.
    first = GraphBuilder();
    second = GraphBuilder();
    EXPECT_FALSE(firstAlive.Lock());
    EXPECT_FALSE(secondAlive.Lock());
    // A node whose graph has gone builds nothing.
    EXPECT_EQ(self->Build({}, *New<TweenGraph>(), nullptr), Tween());
}

TEST(TweenGraphNodes, StartPlacementsAndVariants)
{
    const auto rect = RectTransform::Of(*NewTransform("rect"));
    rect->sizeDelta = {100, 40};
    const auto plain = NewTransform("plain");
    plain->setLocalPosition({5, 6, 7});

    GraphBuilder builder;
    const auto anchorY = builder.Add<RectTransformDOAnchorPosY>(0);
    anchorY->sceneObjectName = "rect";
    // Places the element at its negative height, pushed further by the offset: -(40 + 10) = -50.
    anchorY->initialMode = DOAnchorPosIntialMode::NegSizeDelta;
    anchorY->initialOffset = 10;
    anchorY->endValue = 0;
    builder.Hang(builder.entry, anchorY);
    const auto variant = builder.Add<TransformDOLocalMoveX_Variant>(10);
    variant->sceneObjectName = "plain";
    variant->initialBeginValue = true;
    variant->beginValue = 1;
    // The same as the begin value, so the placement is all that this node can show.
    variant->endValue = 1;
    builder.Hang(builder.entry, variant);
    const auto fade = builder.Add<CanvasGroupSetFade>(20);
    fade->fadeValue = 0.5f;
    fade->delay = 1;
    builder.Hang(builder.entry, fade);

    const auto own = NewTransform("own");
    const auto player = New<TweenGraphPlayer>();
    player->Play(builder.graph, ContextOf({{"", own}, {"rect", rect}, {"plain", plain}}), false, false);
    EXPECT_EQ(rect->anchoredPosition.y, -50.0f);
    // x is the begin value and y is kept, but z goes from 7 to 0.
    EXPECT_EQ(plain->localPosition(), Vector3(1, 6, 0));
    // The object was created without a group and the context's first target has no other name, so
    // the fade node found its default target and gave it one.
    const auto group = own->GetComponent<CanvasGroup>();
    EXPECT_EQ(group->alpha, 0.5f);
    // The fade value already shows after Play, in spite of the delay. Raising alpha here proves
    // that the node writes it again once the second has passed.
    group->alpha = 1;
    StepSeconds(1.5f);
    EXPECT_EQ(group->alpha, 0.5f);
}

TEST(TweenGraphNodes, SiblingAndReparentNodesMoveTransforms)
{
    const auto parent = NewTransform("parent");
    std::vector<Ref<Transform>> children;
    for (int i = 0; i < 5; ++i)
    {
        children.push_back(SceneObject::Create("c" + std::to_string(i), parent)->transform());
    }
    // The index counts back from the end: with five children the last place is 4, so 0 gives 4 and
    // -1 gives 3.
    const std::tuple<int, int> cases[] = {{-1, 3}, {0, 4}};
    for (const auto& [index, expected] : cases)
    {
        GraphBuilder builder;
        const auto node = builder.Add<TransformSetSiblingNode>(0);
        node->siblingIndex = index;
        builder.Hang(builder.entry, node);
        // The player is a temporary and gone after this statement; the move made in the next frame
        // does not depend on it.
        New<TweenGraphPlayer>()->Play(builder.graph, ContextOf({{"", children[0]}}), false, false);
        StepFrame();
        EXPECT_EQ(children[0]->GetSiblingIndex(), expected);
        // Back to the front, so the next case starts from the same order.
        children[0]->SetAsFirstSibling();
    }

    const auto home = NewTransform("home");
    home->setLocalPosition({10, 0, 0});
    for (const bool before : {true, false})
    {
        const auto moved = NewTransform("moved");
        // A scale other than one, so that the check at the end shows the scale being reset in both
        // orders.
        moved->setLocalScale({2, 2, 2});
        GraphBuilder builder;
        const auto node = builder.Add<TransformReparentNode>(0);
        node->parentName = "home";
        node->worldPositionStays = true;
        node->resetLocalTransform = true;
        node->resetLocalTransformBeforeReparent = before;
        builder.Hang(builder.entry, node);
        New<TweenGraphPlayer>()->Play(builder.graph, ContextOf({{"", moved}, {"home", home}}), false, false);
        StepFrame();
        EXPECT_EQ(moved->parent(), home);
        // Reset first, the world position is kept from the origin; reset after, it is the parent's own.
        EXPECT_EQ(moved->localPosition(), before ? Vector3(-10, 0, 0) : Vector3::zero);
        EXPECT_EQ(moved->localScale(), Vector3::one);
    }
}

TEST(TweenGraphNodes, InteractableNodesTellTheWidget)
{
    GraphBuilder builder;
    const auto node = builder.Add<CanvasGroupSetInteractable>(0);
    node->sendMessageToWidget = true;
    builder.Hang(builder.entry, node);
    const auto selectable = builder.Add<SelectableSetInteractable>(10);
    builder.Hang(builder.entry, selectable);
    Stage stage(builder);
    // Added after the Stage woke but before PlayTween(), so the node has to find it when the graph
    // is played.
    const auto control = stage.player->sceneObject()->AddComponent<Selectable>();
    std::vector<std::string> changes;
    stage.handler->onChange = [&](Ref<CanvasGroup>, bool before, bool after) {
        // Written as before and after: "10" is a change from interactable to not. Neither node
        // sets a value, so switching off is their default.
        changes.push_back(std::to_string(before) + std::to_string(after));
    };
    stage.player->PlayTween();
    StepFrame();
    EXPECT_THAT(changes, testing::ElementsAre("10"));
    EXPECT_FALSE(control->interactable);
}

} // namespace Palomir::UITween

#include "Core/Runtime/UI/ISpriteMaterialGroupOwner.h"
#include "Engine/Rendering/Material.h"

namespace Palomir::UITween
{

/// Records what it was asked to apply.
class RecordingOwner : public Behaviour, public ISpriteMaterialGroupOwner
{
    PMR_DESCRIBED;

public:
    // Only notes the request and leaves the image alone, so a sprite or material seen on it comes
    // from the other nodes.
    void Apply(const std::string& groupId, const std::string& materialId, const Ref<Image>& image) override
    {
        applied.push_back(groupId + "/" + materialId + (image ? "+image" : ""));
    }

    std::vector<std::string> applied;
};

PMR_REFLECT(RecordingOwner, Behaviour, ISpriteMaterialGroupOwner)
{
}

TEST(TweenGraphNodes, MaterialAndSpriteNodesChangeTheImage)
{
    // The owner sits on the parent of the icon, so the sprite material node has to look upwards
    // from its target to find it.
    const auto window = SceneObject::Create("window");
    const auto owner = window->AddComponent<RecordingOwner>();
    const auto icon = SceneObject::Create("icon", window->transform());
    const auto image = icon->AddComponent<Image>();
    const auto replacement = New<Material>();
    const auto sprite = New<Sprite>();

    GraphBuilder builder;
    const auto sequence = builder.Add<SequenceNode>(0);
    builder.Hang(builder.entry, sequence);
    // Must come before the keyword node: the keyword is expected on the replacement, not on the
    // material the image had before.
    const auto change = builder.Add<MaterialDOChange>(10);
    change->material = replacement;
    builder.Hang(sequence, change);
    const auto keyword = builder.Add<MaterialDOEnableKeyword>(20);
    keyword->keyword = "GRAY";
    keyword->enableFlag = true;
    builder.Hang(sequence, keyword);
    const auto group = builder.Add<ImageDOSetSpriteMaterialGroup>(30);
    group->spriteMaterialGroupID = "quality";
    group->spriteMaterialID = "gold";
    builder.Hang(sequence, group);
    const auto overrideSprite = builder.Add<ImageDOSetOverrideSprite>(40);
    overrideSprite->sprite = sprite;
    builder.Hang(sequence, overrideSprite);

    const auto player = New<TweenGraphPlayer>();
    player->Play(builder.graph, ContextOf({{"", icon->transform()}}), false, false);
    // Play alone changes nothing; the nodes act when the sequence runs, and without delays one
    // frame is enough for the four of them.
    EXPECT_NE(image->material(), replacement);
    StepFrame();
    EXPECT_EQ(image->material(), replacement);
    EXPECT_TRUE(replacement->IsKeywordEnabled("GRAY"));
    EXPECT_THAT(owner->applied, testing::ElementsAre("quality/gold+image"));
    EXPECT_EQ(image->overrideSprite(), sprite);
}

TEST(TweenGraphNodes, WithAutoKillAReplayWithoutRebuildShowsNothing)
{
    GraphBuilder builder;
    builder.Hang(builder.entry, builder.MoveX(0, 2, {}, 0.5f));
    const auto transform = NewTransform();
    const auto context = ContextOf({{"", transform}});
    const auto player = New<TweenGraphPlayer>();
    // The third argument is auto-kill and the fourth asks for a rebuild.
    player->Play(builder.graph, context, true, false);
    StepSeconds(1);
    EXPECT_EQ(transform->localPosition().x, 2.0f);
    // Set back to zero, so that a replay would show as movement.
    transform->setLocalPosition(Vector3::zero);
    // The tweens were killed when they ended, and without a rebuild there is nothing left to play:
    // x stays 0. The last Play builds them again and reaches 2.
    player->Play(builder.graph, context, true, false);
    StepSeconds(1);
    EXPECT_EQ(transform->localPosition().x, 0.0f);
    player->Play(builder.graph, context, true, true);
    StepSeconds(1);
    EXPECT_EQ(transform->localPosition().x, 2.0f);
}

} // namespace Palomir::UITween
