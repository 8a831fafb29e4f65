/*
 * Loads node graphs from JSON, sets values in the global data source and checks which nodes are
 * entered, in which order and with what state. A source node listens to one key: a change walks
 * its change port's connections, then those of its rise or fall port, while a start or a re-enable
 * after a change walks the initialize port. EnterRecorder's trace is one shared list, so tests
 * empty it before the part they check. The later tests edit lists and destroy nodes from inside a
 * walk, and compare the plain nodes with a small model or with subclasses that take every step.
 */
#include "Base/Errors.h"
#include "Base/Json/Json.h"
#include "Base/Objects/Lifetime.h"
#include "GUI/Runtime/Widgets/PmrWindowBehaviour.h"
#include "GUI/Tests/DataBinding/GraphStage.h"
#include "TestSupport/Authoring.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <typeinfo>

namespace Palomir::DataBindingTests
{

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DataBindingGraph, AReadGraphReportsItsValueOnStartAndEachChange)
{
    GraphStage stage;
    // The value is set before the load, so the read at start finds 5 and the initialize port has
    // something to report.
    PmrDataSourceServiceLocator::SetGlobalData("gold", 5);
    // IntSource takes the node's id, its key and then the ids that the change, initialize, rise
    // and fall ports lead to. A connection is made by naming the target's id.
    stage.Load("[" + IntSource("gold", "gold", "changed", "initialized") + ", " + IntCondition("changed") + ", " +
               IntCondition("initialized") + "]");
    stage.Record("changed");
    stage.Record("initialized");
    EXPECT_TRUE(stage.graph->Initialized());
    EXPECT_TRUE(stage.fired.empty()) << "the first read happened at start, before the recorders";

    PmrDataSourceServiceLocator::SetGlobalData("gold", 6);
    // An equal value is not a change, so this line is silent. The next one passes true, which
    // raises the change for an equal value too, giving two entries in all.
    PmrDataSourceServiceLocator::SetGlobalData("gold", 6);
    PmrDataSourceServiceLocator::SetGlobalData("gold", 6, true);
    EXPECT_THAT(stage.fired, ElementsAre("changed", "changed"));
    EXPECT_TRUE(stage.Node<AnimationGraphNode>("changed")->playing());
    EXPECT_TRUE(stage.Node<AnimationGraphNode>("initialized")->playing()) << "entered at start";
}

TEST(DataBindingGraph, ChangesCompareWithTheValueOfTheLastInitialisation)
{
    GraphStage stage;
    PmrDataSourceServiceLocator::SetGlobalData("gold", 5);
    stage.Load("[" + IntSource("gold", "gold", "", "", "up", "down") + ", " + Recorder("up") + ", " + Recorder("down") +
               "]");
    // The baseline stays at the 5 read at start. 7 and then 6 are both above it and count as
    // rises, though 6 is below 7; 5 equals it and takes neither port; 3 is a fall.
    for (const int value : {7, 6, 5, 3})
    {
        PmrDataSourceServiceLocator::SetGlobalData("gold", value);
        // Pushed after the set, so a port's entry stands in front of the number that caused it.
        EnterRecorder::Trace().push_back(std::to_string(value));
    }
    EXPECT_THAT(stage.entered(), ElementsAre("up", "7", "up", "6", "5", "down", "3"));
    // A change does not move the baseline, which still holds the 5 from the start although the
    // source is now at 3.
    EXPECT_EQ(stage.Node<PmrDataBindingIntNode>("gold")->cachedValue(), 5);
}

TEST(DataBindingGraph, AChangeWhileDisabledWaitsForTheNextEnable)
{
    GraphStage stage;
    PmrDataSourceServiceLocator::SetGlobalData("gold", 1);
    stage.Load("[" + IntSource("gold", "gold", "changed", "initialized") + ", " + IntCondition("changed") + ", " +
               IntCondition("initialized") + "]");
    stage.Record("changed");
    stage.Record("initialized");

    stage.graph->setEnabled(false);
    // The change is not passed on now but marks the node, so the next enable reads the value again
    // and enters the initialize port once.
    PmrDataSourceServiceLocator::SetGlobalData("gold", 2);
    EXPECT_THAT(stage.fired, IsEmpty());
    stage.graph->setEnabled(true);
    EXPECT_THAT(stage.fired, ElementsAre("initialized"));
    EXPECT_EQ(stage.Node<PmrDataBindingIntNode>("gold")->cachedValue(), 2);
    // The read has cleared the mark, so switching off and on without a change in between enters
    // nothing.
    stage.graph->setEnabled(false);
    stage.graph->setEnabled(true);
    EXPECT_THAT(stage.fired, ElementsAre("initialized")) << "nothing changed in between";

    // A change heard while enabled marks the node too.
    PmrDataSourceServiceLocator::SetGlobalData("gold", 3);
    stage.graph->setEnabled(false);
    stage.graph->setEnabled(true);
    // The 3 enters the change port at once and, because it also set the mark, the initialize port
    // on the next enable.
    EXPECT_THAT(stage.fired, ElementsAre("initialized", "changed", "initialized"));
}

// Extra members given to IntSource go into the node's JSON. With the flag false the node passes a
// change on even while its graph is off, and the mark still makes the next enable read.
TEST(DataBindingGraph, ANodeToldToHearChangesWhileDisabledStillReadsAgainOnEnable)
{
    GraphStage stage;
    PmrDataSourceServiceLocator::SetGlobalData("gold", 1);
    stage.Load("[" +
               IntSource("gold", "gold", "changed", "initialized", "", "",
                         R"("m_DontTriggerDataChangeEventWhenDisable": false,)") +
               ", " + IntCondition("changed") + ", " + IntCondition("initialized") + "]");
    stage.Record("changed");
    stage.Record("initialized");
    stage.graph->setEnabled(false);
    PmrDataSourceServiceLocator::SetGlobalData("gold", 2);
    stage.graph->setEnabled(true);
    EXPECT_THAT(stage.fired, ElementsAre("changed", "initialized"));
}

TEST(DataBindingGraph, RunTimeKeysFollowTheGroupIdMode)
{
    struct Case
    {
        const char* mode;
        std::string expected;
    };
    // With group "g" and key "k" the prefix mode gives "gk" and the postfix mode "kg", while None
    // gives no run time key.
    for (const Case& test : {Case{"RuntimePrefix", "gk"}, Case{"RuntimePosfix", "kg"}, Case{"None", ""}})
    {
        GraphStage stage;
        // Both possible keys hold a value before the load, so whichever one the mode builds can be
        // read at start.
        PmrDataSourceServiceLocator::SetGlobalData("gk", 1);
        PmrDataSourceServiceLocator::SetGlobalData("kg", 1);
        // The flag makes the node take its key from the graph, which builds it from this id, the
        // group id and the mode.
        stage.Load("[" + IntSource("k", "k", "", "initialized", "", "", R"("m_GenerateDataIdFromGraphPlayer": true,)") +
                       ", " + IntCondition("initialized") + "]",
                   Format(R"("m_DataSourceGroupId": "g", "m_DataSourceIdMode": "{0}",)", test.mode));
        EXPECT_EQ(stage.Node<PmrDataBindingIntNode>("k")->dataId(), test.expected) << test.mode;
        EXPECT_EQ(stage.graph->GetRuntimeDataId("k"), test.expected);
        stage.Record("initialized");
        PmrDataSourceServiceLocator::SetGlobalData(test.expected, 2);
        stage.graph->setEnabled(false);
        stage.graph->setEnabled(true);
        // The change port leads nowhere, so a node with a key fires once: the change marked it and
        // the enable read it. A node without a key heard nothing and has no mark.
        EXPECT_EQ(stage.fired.size(), test.expected.empty() ? 0u : 1u) << test.mode;
        EXPECT_TRUE(PmrDataSourceServiceLocator::dataSourceService()->intDataSource()->dataEvents().empty() ==
                    test.expected.empty())
            << "a node without a key does not listen";
    }
}

TEST(DataBindingGraph, TheRemappingModeReportsAMissingMapOrEntry)
{
    GraphStage stage;
    stage.Load("[]", R"("m_DataSourceIdMode": "RuntimeRemapping",)");
    // EXPECT_THROW checks just the type, so the inner try compares the text and then throws the
    // same error on for the macro to see.
    EXPECT_THROW(
        {
            try
            {
                stage.graph->GetRuntimeDataId("k");
            }
            catch (const KeyError& error)
            {
                EXPECT_STREQ(error.what(), "m_DataSourceIdRemapping is null");
                throw;
            }
        },
        KeyError);
    stage.graph->dataSourceIdRemapping().Set("k", "mapped");
    EXPECT_EQ(stage.graph->GetRuntimeDataId("k"), "mapped");
    try
    {
        stage.graph->GetRuntimeDataId("other");
        // Reached only if the lookup did not throw, which would otherwise let the test pass
        // without checking the text.
        ADD_FAILURE();
    }
    catch (const KeyError& error)
    {
        EXPECT_STREQ(error.what(), "dataId other Not Found");
    }
}

TEST(DataBindingGraph, RebindingLeavesTheSourceAndKeyItListenedTo)
{
    GraphStage stage;
    // The false at the end keeps the load from starting the graph, so the remapping can be filled
    // in before the frame below initialises it. A start without the entry would raise the error
    // checked in the test above.
    stage.Load("[" + IntSource("k", "k", "changed", "", "", "", R"("m_GenerateDataIdFromGraphPlayer": true,)") + ", " +
                   IntCondition("changed") + "]",
               R"("m_DataSourceIdMode": "RuntimeRemapping",)", false);
    stage.graph->dataSourceIdRemapping().Set("k", "old");
    TestSupport::StepFrame();
    stage.Record("changed");
    // "k" is mapped to "old", so a set of "old" is what the node hears; nothing is stored under
    // "k" itself.
    PmrDataSourceServiceLocator::SetGlobalData("old", 1);
    EXPECT_EQ(stage.fired.size(), 1u);

    // The key and the whole service are replaced before the rebind, so the node has to take its
    // listener off at the old place, which the graph's present settings no longer lead to.
    stage.graph->dataSourceIdRemapping().Set("k", "new");
    // The old service is held here because the locator lets go of it on the next line.
    const Ref<IDataSourceService> oldService = PmrDataSourceServiceLocator::dataSourceService();
    PmrDataSourceServiceLocator::InitializeDefaultDataSources();
    stage.graph->RebindDataSource();
    // Two ways in which a leftover listener would show: the old key in the old source, and the old
    // key in the new source.
    oldService->intDataSource()->Set("old", 2);
    PmrDataSourceServiceLocator::SetGlobalData("old", 3);
    EXPECT_EQ(stage.fired.size(), 1u) << "neither the old source nor the old key drives it";
    // The entry for "old" stays in the old source; it is its list of listeners that has to be
    // empty.
    EXPECT_TRUE(oldService->intDataSource()->dataEvents().At("old")->items().empty());
    PmrDataSourceServiceLocator::SetGlobalData("new", 4);
    EXPECT_EQ(stage.fired.size(), 2u);
}

TEST(DataBindingGraph, RebindingBeforeTheFirstInitialisationDoesNothing)
{
    GraphStage stage;
    stage.Load("[" + IntSource("k", "k", "changed") + ", " + IntCondition("changed") + "]", "", false);
    // The graph has not been started, so there is no binding to renew. A rebind that did its work
    // here would leave a listener under "k".
    stage.graph->RebindDataSource();
    EXPECT_FALSE(stage.graph->Initialized());
    EXPECT_TRUE(PmrDataSourceServiceLocator::dataSourceService()->intDataSource()->dataEvents().empty());
}

TEST(DataBindingGraph, ANodeThatListensOnlyOnEnableStaysIdleUntilRebound)
{
    GraphStage stage;
    PmrDataSourceServiceLocator::SetGlobalData("k", 1);
    // With both flags off the node neither reads at start nor listens, so the change to 2 sets no
    // mark and the re-enable has nothing to read.
    stage.Load("[" +
               IntSource("k", "k", "changed", "initialized", "", "",
                         R"("m_AutoListenDataChangeOnStart": false, "m_InitializeDataOnStart": false,)") +
               ", " + IntCondition("changed") + ", " + IntCondition("initialized") + "]");
    stage.Record("changed");
    stage.Record("initialized");
    PmrDataSourceServiceLocator::SetGlobalData("k", 2);
    stage.graph->setEnabled(false);
    stage.graph->setEnabled(true);
    EXPECT_THAT(stage.fired, IsEmpty());
    // The rebind runs the node's start again, which enters the initialize port although the flag
    // for the first start is off.
    stage.graph->RebindDataSource();
    EXPECT_THAT(stage.fired, ElementsAre("initialized")) << "a start reads the value; it still does not listen";
}

TEST(DataBindingGraph, ADestroyedGraphStopsListening)
{
    GraphStage stage;
    stage.Load("[" + IntSource("k", "k", "changed") + ", " + IntCondition("changed") + "]");
    // Held across the destruction so that the list of listeners can still be looked at afterwards.
    const auto events = PmrDataSourceServiceLocator::dataSourceService()->intDataSource()->dataEvents().At("k");
    EXPECT_EQ(events->items().size(), 1u);
    Destroy(stage.panel);
    // Destroy takes effect as the frame ends, so the listener is looked for after this step.
    TestSupport::StepFrame();
    EXPECT_TRUE(events->items().empty());
}

// The int source leads to a string event node and a float condition node. Both are entered and
// play, but neither can take the int, so the typed event and the condition's success stay silent.
TEST(DataBindingGraph, ANodeThatTakesNoValuesOfThePortsTypeIsEnteredWithoutOne)
{
    GraphStage stage;
    stage.Load("[" + IntSource("k", "k", "text,float") +
               R"(, {"$type": "Palomir.EngineEventStringNode", "m_Id": "text"},
                    {"$type": "Palomir.PmrDataBindingFloatConditionNode", "m_Id": "float"}])");
    int calls = 0;
    // One counter serves both nodes: a call from either would make it nonzero.
    stage.Node<EngineEventStringNode>("text")->onEnterEvent += [&](std::string) { ++calls; };
    stage.Node<PmrDataBindingFloatConditionNode>("float")->conditionEvent().onSuccess += [&] { ++calls; };
    PmrDataSourceServiceLocator::SetGlobalData("k", 1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(stage.Node<AnimationGraphNode>("text")->playing());
    EXPECT_TRUE(stage.Node<AnimationGraphNode>("float")->playing());
}

TEST(DataBindingGraph, InitialisationOrdersByPriorityAndMapsEachIdOnce)
{
    GraphStage stage;
    // The auto-play node stands second in the document but has to come last in the order, since
    // its play needs the other nodes in place; the group comes first.
    stage.Load(R"([{"$type": "Engine.AnimationGroupNode", "m_Id": "group"},
                   {"$type": "Engine.AutoPlayNode", "m_Id": "auto", "eventName": "open"},
                   {"$type": "Palomir.PmrDataBindingIntConditionNode", "m_Id": "a"}])",
               "", false);
    std::vector<std::string> plays;
    // Listens before Initialize, as the auto-play node raises its event from inside that call.
    stage.graph->OnPlayEvent += [&](std::string_view name) { plays.emplace_back(name); };
    stage.graph->Initialize();
    std::vector<std::string> order;
    for (const Ref<AnimationGraphNode>& node : stage.graph->GetNodes())
    {
        order.push_back(node->id());
    }
    EXPECT_THAT(order, ElementsAre("group", "a", "auto"));
    EXPECT_THAT(plays, ElementsAre("open")) << "the auto-play node plays once the others are ready";

    GraphStage twice;
    // Both calls stand inside the checked statement, so the duplicate id may be reported by either
    // of them.
    EXPECT_THROW(twice.Load(R"([{"$type": "Palomir.PmrDataBindingIntConditionNode", "m_Id": "a"},
                                {"$type": "Palomir.PmrDataBindingIntConditionNode", "m_Id": "a"}])",
                            "", false);
                 twice.graph->Initialize(), DuplicateKeyError);
}

TEST(DataBindingGraph, PlayInitialisesOnceResetsTheNodesAndRaisesItsEvent)
{
    GraphStage stage;
    stage.Load("[" + IntSource("k", "k", "c") + ", " + IntCondition("c") + "]", R"("activateSceneObjectOnPlay": true,)",
               false);
    // The panel is off and the graph not started, so the first Play has to do both: switch its
    // object on, as the document asks, and initialise.
    stage.panel->SetActive(false);
    std::vector<std::string> plays;
    stage.graph->OnPlayEvent += [&](std::string_view name) { plays.emplace_back(name); };
    stage.graph->Play("open");
    EXPECT_TRUE(stage.panel->activeSelf());
    EXPECT_TRUE(stage.graph->Initialized());
    // Put into the playing state by hand, so that the second Play has something to reset. A Play
    // that initialised again instead of resetting would not be told apart by this check alone.
    stage.Node<AnimationGraphNode>("c")->setPlaying(true);
    stage.graph->Play("open");
    EXPECT_FALSE(stage.Node<AnimationGraphNode>("c")->playing());
    // Two plays give two events, the second without a new initialisation to trigger it.
    EXPECT_THAT(plays, ElementsAre("open", "open"));
}

TEST(DataBindingGraph, APlaysCallbackIsStoredBeforeItsEventAndHearsEveryLaterCompletion)
{
    GraphStage stage;
    // The group has the event name "open" and no animation, so a play of that name completes
    // inside the Play call itself.
    stage.Load(R"([{"$type": "Engine.AnimationGroupNode", "m_Id": "group", "eventName": "open"}])");
    std::vector<std::string> completions;
    // Because the completion comes before Play returns, a callback stored after the event was
    // raised would miss it.
    stage.graph->Play("open", [&] { completions.push_back("first"); });
    EXPECT_THAT(completions, ElementsAre("first")) << "a group without an animation completes at once";
    // A play without a callback keeps the stored one, which is therefore heard a second time.
    stage.graph->Play("open");
    EXPECT_THAT(completions, ElementsAre("first", "first"));
    // A new callback takes the place of the stored one: the third play adds "second" and no third
    // "first".
    stage.graph->Play("open", [&] { completions.push_back("second"); });
    EXPECT_THAT(completions, ElementsAre("first", "first", "second"));
}

TEST(DataBindingGraph, DataPortsConnectOnlyPortsOfOneValueType)
{
    const PmrDataNodePortOutput plainOut("out");
    const PmrDataNodePortInput plainIn("in");
    const PmrDataNodePortOutputOf<int> intOut("out");
    const PmrDataNodePortInputOf<int> intIn("in");
    const PmrDataNodePortInputOf<float> floatIn("in");
    // A port of the base type, without any data type: it connects with the untyped data port and
    // is refused by the typed one.
    const AnimationGraphPort baseIn("in", true);
    struct Case
    {
        const AnimationGraphPort& self;
        const AnimationGraphPort& other;
        bool connects;
    };
    // The pairs of equal type stand in both directions, so the answer must not depend on which
    // port asks. int to float and typed to untyped are refused in the same way.
    for (const Case& test : {Case{plainOut, plainIn, true}, Case{plainIn, plainOut, true}, Case{intOut, intIn, true},
                             Case{intIn, intOut, true}, Case{intOut, floatIn, false}, Case{intOut, plainIn, false},
                             Case{plainOut, intIn, false}, Case{intOut, baseIn, false}, Case{plainOut, baseIn, true}})
    {
        EXPECT_EQ(NodePortTypeConstraintUtils::CanConnectToConstraint(test.self, test.other), test.connects)
            << test.self.name() << " " << test.other.name();
        // The port's own method must agree with the utility on each pair, since either can be
        // asked.
        EXPECT_EQ(test.self.CanConnectTo(test.other), test.connects);
    }
    // The int condition node counts as taking int values and not float ones, which is the question
    // behind a typed connection.
    EXPECT_TRUE(NodePortTypeConstraintUtils::IsIEvalDataNode<int>(TypeOf<PmrDataBindingIntConditionNode>()));
    EXPECT_FALSE(NodePortTypeConstraintUtils::IsIEvalDataNode<float>(TypeOf<PmrDataBindingIntConditionNode>()));
}

TEST(DataBindingGraph, EditingTheNodeListLeavesTheIdMap)
{
    GraphStage stage;
    // The load starts the graph, so the id map is built now, with "a" as its one entry.
    stage.Load("[" + IntCondition("a") + "]", R"("currentSelectedID": "a",)");
    EXPECT_EQ(stage.graph->CurrentSelectedID(), "a");
    int changes = 0;
    stage.graph->OnNodesChange += [&] { ++changes; };
    const auto added = New<PmrDataBindingIntConditionNode>();
    added->setId("b");
    EXPECT_TRUE(stage.graph->TryAddNode(added));
    // A node that is not in the list gives false and raises no change.
    EXPECT_FALSE(stage.graph->TryRemoveNode(New<PmrDataBindingIntConditionNode>()));
    const Ref<AnimationGraphNode> first = stage.graph->GetNodes()[0];
    EXPECT_TRUE(stage.graph->TryRemoveNode(first));
    stage.graph->SetCurrentSelectedID("b");
    // The add, the successful removal and the new selection make three; the failed removal adds
    // nothing.
    EXPECT_EQ(changes, 3);
    Ref<AnimationGraphNode> found;
    // The map still answers "a" after its removal from the list and does not know "b" after its
    // addition: edits of the list do not reach it.
    EXPECT_TRUE(stage.graph->GetNodeByID("a", found));
    EXPECT_FALSE(stage.graph->GetNodeByID("b", found));
    // The lookup of "a" had filled this reference, so its being empty shows that a failed lookup
    // clears it.
    EXPECT_FALSE(found);
}

TEST(DataBindingGraph, FollowsTheNearestWindowWhenAskedTo)
{
    GraphStage stage;
    stage.Load("[]");
    stage.graph->InitializeEnableStates();
    EXPECT_TRUE(stage.graph->enabled()) << "no window: nothing";

    const Ref<SceneObject> windowObject = SceneObject::Create("Window");
    RectTransform::Of(*windowObject->transform());
    const auto window = windowObject->AddComponent<PmrWindowBehaviour>();
    // The graph finds its window by going up the parents, so the panel has to hang below the
    // window before the states are initialised again.
    stage.panel->transform()->SetParent(windowObject->transform());
    window->setEnabled(false);
    stage.graph->InitializeEnableStates();
    EXPECT_FALSE(stage.graph->enabled()) << "a disabled window disables the graph at once";
    // From here on the graph follows the window's events: shown means enabled, hidden means
    // disabled.
    window->onShow();
    EXPECT_TRUE(stage.graph->enabled());
    window->onHide();
    EXPECT_FALSE(stage.graph->enabled());
}

TEST(DataBindingGraph, OpenGraphCallsTheToolsHookWhenThereIsOne)
{
    GraphStage stage;
    stage.Load("[]");
    // Called before the test sets a hook, to show that opening does not depend on one.
    stage.graph->OpenGraph();
    Ref<PmrDataBindingGraphBehaviour> opened;
    PmrDataBindingGraphBehaviour::setOpenGraphWindow(
        [&](const Ref<PmrDataBindingGraphBehaviour>& graph) { opened = graph; });
    stage.graph->OpenGraph();
    EXPECT_EQ(opened, stage.graph);
}

/// Loads a source of "k" whose change port leads to `connections`, among an event node "a" and the recorders "x", "b"
/// and "c", and sets "k" to 1; when "a" hears 1 it edits the change port and sets "k" to 2 from inside the walk.
/// Answers what "a" heard.
std::vector<int> WalkWithANestedChange(GraphStage& stage, std::string_view connections,
                                       const std::function<void(PmrDataNodePortOutputOf<int>&)>& edit)
{
    // "x", "b" and "c" are loaded in any case, whether or not the change port names them, so that
    // an edit can connect them without adding nodes.
    stage.Load("[" + IntSource("k", "k", connections) + R"(, {"$type": "Palomir.EngineEventIntNode", "m_Id": "a"}, )" +
               Recorder("x") + ", " + Recorder("b") + ", " + Recorder("c") + "]");
    const auto source = stage.Node<PmrDataBindingIntNode>("k");
    std::vector<int> heard;
    stage.Node<EngineEventIntNode>("a")->onEnterEvent += [&](int value) {
        heard.push_back(value);
        // Acting on 1 alone ends the nesting: the inner change brings a 2, which is recorded and
        // does nothing more.
        if (value == 1)
        {
            // The edit comes before the set, so the inner walk already runs over the new list
            // while the outer one is still at "a".
            edit(source->dataChangePort);
            PmrDataSourceServiceLocator::SetGlobalData("k", 2);
        }
    };
    // Empties what the load may have entered, so the trace holds just the two walks.
    EnterRecorder::Trace().clear();
    PmrDataSourceServiceLocator::SetGlobalData("k", 1);
    // The listener refers to this call's locals.
    stage.Node<EngineEventIntNode>("a")->onEnterEvent.Clear();
    return heard;
}

TEST(DataBindingGraph, AWalkGoesOnOverConnectionsThatANestedChangeResolvedAgain)
{
    GraphStage stage;
    // Grows the list that the outer walk is on, and walks it again from inside.
    const std::vector<int> heard = WalkWithANestedChange(stage, "a,x", [](PmrDataNodePortOutputOf<int>& port) {
        port.AddConnection("b");
        port.AddConnection("c");
    });
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    // The inner walk, for 2, finishes first: "a" and then x, b, c. The outer walk for 1 goes on
    // after "a" over the grown list and enters x, b, c again.
    EXPECT_EQ(stage.entered(), (std::vector<std::string>{"x", "b", "c", "x", "b", "c"}));
}

TEST(DataBindingGraph, AWalkOfOneConnectionFollowsTheListThatANestedChangeLeft)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> removed;
        std::vector<std::string> added;
        std::vector<int> heard;
        std::vector<std::string> entered;
    };
    // In the first case the inner walk enters b and c, and the outer one goes on to them as well.
    // In the second the inner walk enters x, but the outer one is past index 0 of a list of one,
    // so x is entered once. In the third nothing is left for either.
    for (const Case& test : {
             Case{"grown past one", {}, {"b", "c"}, {1, 2}, {"b", "c", "b", "c"}},
             Case{"replaced by another", {"a"}, {"x"}, {1}, {"x"}},
             Case{"emptied", {"a"}, {}, {1}, {}},
         })
    {
        GraphStage stage;
        const std::vector<int> heard = WalkWithANestedChange(stage, "a", [&](PmrDataNodePortOutputOf<int>& port) {
            for (const std::string& id : test.removed)
            {
                port.RemoveConnection(id);
            }
            for (const std::string& id : test.added)
            {
                port.AddConnection(id);
            }
        });
        EXPECT_EQ(heard, test.heard) << test.name;
        EXPECT_EQ(stage.entered(), test.entered) << test.name;
    }
}

/// Random graphs of two sources whose listeners edit the sources' change lists and change values from inside a walk,
/// played through the graph and through a plain walk that reads the current list again after every call.
TEST(DataBindingGraph, WalksEditedFromInsideFollowThePlainWalkOfTheCurrentList)
{
    // "ghost" has no node, so it can stand in a list and be edited while a walk passes over it.
    const std::vector<std::string> ids{"e0", "e1", "c0", "c1", "r0", "ghost"};
    const std::vector<std::string> keys{"k0", "k1"};
    // The steps draw a number from 0 to 4 and cast it to this type, so the values have to stay
    // five in a row from 0.
    enum class Edit
    {
        None,
        Remove,
        Add,
        Clear,
        Set,
    };
    // Which members are used depends on the edit: Add and Remove take a source and an id, Set
    // takes a source and a value, Clear takes just the source.
    struct Step
    {
        Edit edit;
        int source;
        int id;
        int value;
    };
    // A set from inside a walk starts another walk, whose listeners take further steps. The limit
    // bounds how deep and how long that goes on.
    constexpr int nestedSetLimit = 3;
    for (unsigned seed = 0; seed < 300; ++seed)
    {
        // The standard fixes the numbers mt19937 gives for a seed, and pick takes a plain
        // remainder instead of a library distribution, so a seed reported by a failure replays the
        // same run.
        std::mt19937 random(seed);
        const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
        std::vector<std::vector<std::string>> initial(keys.size());
        for (std::vector<std::string>& list : initial)
        {
            // Up to four draws, with repeats dropped, give a list of at most four different ids;
            // it may also be empty.
            for (int draw = pick(5); draw > 0; --draw)
            {
                const std::string& id = ids[pick(static_cast<int>(ids.size()))];
                if (std::ranges::find(list, id) == list.end())
                {
                    list.push_back(id);
                }
            }
        }
        std::vector<Step> steps(40);
        for (Step& step : steps)
        {
            // The expressions in a braced list are evaluated from left to right, so the draws keep
            // their order. The last gives values from -2 to 3, on both sides of the conditions'
            // limit of 0.
            step = {static_cast<Edit>(pick(5)), pick(2), pick(static_cast<int>(ids.size())), pick(6) - 2};
        }
        std::vector<std::pair<int, int>> sets(4);
        for (auto& [source, value] : sets)
        {
            source = pick(2);
            value = pick(6) - 2;
        }

        // The graph. The condition nodes hold for values above 0.
        const auto join = [](const std::vector<std::string>& list) {
            std::string text;
            for (const std::string& id : list)
            {
                text += (text.empty() ? "" : ",") + id;
            }
            return text;
        };
        // The condition's own value is the left operand: Less with 0 holds when 0 is less than the
        // incoming value, which the model below writes as value > 0.
        const std::string above0 = R"(, "m_DataValueConditionEvent": {"conditionValue": 0, "opCode": "Less"})";
        GraphStage stage;
        stage.Load("[" + IntSource("s0", "k0", join(initial[0])) + ", " + IntSource("s1", "k1", join(initial[1])) +
                   R"(, {"$type": "Palomir.EngineEventIntNode", "m_Id": "e0"})" +
                   R"(, {"$type": "Palomir.EngineEventIntNode", "m_Id": "e1"}, )" + IntCondition("c0", above0) + ", " +
                   IntCondition("c1", above0) + ", " + Recorder("r0") + "]");
        const std::vector<Ref<PmrDataBindingIntNode>> sources{stage.Node<PmrDataBindingIntNode>("s0"),
                                                              stage.Node<PmrDataBindingIntNode>("s1")};
        // The recorder "r0" writes to this same list, so its entries fall into place among the
        // lines that the listeners push.
        std::vector<std::string>& trace = EnterRecorder::Trace();
        size_t next = 0;
        int nestedSets = 0;
        // Takes the next step from one shared queue, whichever listener calls. The model takes
        // from the same queue, so one call too many or too few shifts the steps that follow and
        // shows in the trace.
        const auto act = [&] {
            if (next == steps.size())
            {
                return;
            }
            const Step& step = steps[next++];
            PmrDataNodePortOutputOf<int>& port = sources[step.source]->dataChangePort;
            switch (step.edit)
            {
            case Edit::Remove:
                port.RemoveConnection(ids[step.id]);
                break;
            case Edit::Add:
                port.AddConnection(ids[step.id]);
                break;
            case Edit::Clear:
                port.ClearConnections();
                break;
            case Edit::Set:
                // A set beyond the limit still uses up its step, and the model has to do the same
                // to stay aligned.
                if (nestedSets < nestedSetLimit)
                {
                    ++nestedSets;
                    PmrDataSourceServiceLocator::SetGlobalData(keys[step.source], step.value);
                }
                break;
            case Edit::None:
                break;
            }
        };
        for (const char* id : {"e0", "e1"})
        {
            stage.Node<EngineEventIntNode>(id)->onEnterEvent += [&, id](int value) {
                trace.push_back(Format("{0}:{1}", id, value));
                act();
            };
        }
        for (const char* id : {"c0", "c1"})
        {
            // The success event carries no value, so a condition is recorded by its id alone and
            // is silent when the value is 0 or less.
            stage.Node<PmrDataBindingIntConditionNode>(id)->conditionEvent().onSuccess += [&, id] {
                trace.push_back(Format("{0}!", id));
                act();
            };
        }
        // Entries made during the load are not part of the model, so they are dropped here.
        trace.clear();
        for (const auto& [source, value] : sets)
        {
            PmrDataSourceServiceLocator::SetGlobalData(keys[source], value);
        }
        const std::vector<std::string> heard = trace;

        // The plain walk, over copies of the lists.
        std::vector<std::vector<std::string>> lists = initial;
        // A key without a value yet hears its first one, whatever it is.
        std::vector<std::optional<int>> values(keys.size());
        std::vector<std::string> expected;
        // The queue and the count of nested sets start over, so the model goes through the very
        // same steps.
        next = 0;
        nestedSets = 0;
        // Leaves out "ghost", so positions count just the nodes that exist. With ghost, e0, c0 the
        // walk's index 0 is e0.
        const auto current = [&](int source) {
            std::vector<std::string> found;
            std::ranges::copy_if(lists[source], std::back_inserter(found),
                                 [](const std::string& id) { return id != "ghost"; });
            return found;
        };
        // Declared ahead of its body because actOnModel and set call each other.
        std::function<void(int, int)> set;
        const auto actOnModel = [&] {
            if (next == steps.size())
            {
                return;
            }
            const Step& step = steps[next++];
            std::vector<std::string>& list = lists[step.source];
            const std::string& id = ids[step.id];
            switch (step.edit)
            {
            case Edit::Remove:
                std::erase(list, id);
                break;
            case Edit::Add:
                // Adding an id that is already on the list changes nothing, and the graph's port
                // has to behave the same.
                if (std::ranges::find(list, id) == list.end())
                {
                    list.push_back(id);
                }
                break;
            case Edit::Clear:
                list.clear();
                break;
            case Edit::Set:
                if (nestedSets < nestedSetLimit)
                {
                    ++nestedSets;
                    set(step.source, step.value);
                }
                break;
            case Edit::None:
                break;
            }
        };
        set = [&](int source, int value) {
            // An equal value starts no walk. An optional without a value equals no int, so the
            // first set of a key goes through even when it is 0.
            if (values[source] == value)
            {
                return;
            }
            values[source] = value;
            std::vector<std::string> walked = current(source);
            // The index moves on while the list is read again after each call. If e0 at index 0
            // takes itself off e0, e1, c0, the list becomes e1, c0 and index 1 is c0, so e1 is
            // passed over in this walk.
            for (size_t index = 0; index < walked.size(); ++index)
            {
                if (walked[index] == "r0")
                {
                    expected.push_back("r0");
                }
                walked = current(source);
                // The list may have become shorter than the index, and a recorder has nothing more
                // to do once its entry is written.
                if (index >= walked.size() || walked[index] == "r0")
                {
                    continue;
                }
                const std::string& id = walked[index];
                if (id[0] == 'e')
                {
                    expected.push_back(Format("{0}:{1}", id, value));
                    // A nested set runs a walk of its own with its own list, while this one goes
                    // on with the value it was called with, even if the key holds a newer one by
                    // then.
                    actOnModel();
                }
                else if (value > 0)
                {
                    expected.push_back(id + "!");
                    actOnModel();
                }
                walked = current(source);
            }
        };
        for (const auto& [source, value] : sets)
        {
            set(source, value);
        }
        ASSERT_EQ(heard, expected) << "seed " << seed;
        // Takes the graph down before the locals go that its listeners refer to.
        Destroy(stage.panel);
    }
}

namespace
{

/// What a step of the plain-against-general runs does, with three numbers drawn for it.
enum class RouteEdit
{
    // This has to stay the first value: the draw of steps writes 0 for a change of a value.
    Set,
    AddConnection,
    RemoveConnection,
    ClearConnections,
    WriteListThroughDescription,
    ResetCondition,
    Play,
    SetCondition,
    ToggleSuccessListener,
    TogglePlayingListener,
    ToggleEnabled,
    ToggleDontTrigger,
    StopListening,
    Rebind,
    ReadOntoSource,
    ReadOntoCondition,
    AssignPort,
    DestroyNode,
    EndFrame,
    // Not a step but the number of steps, which bounds the draw; a new kind of step belongs above
    // it.
    Count,
};

// a picks a source or a condition, b a port, value or operator, and c an id or a flag. Each is
// reduced by a remainder where it is used as an index, so the numbers must not be negative.
struct RouteStep
{
    RouteEdit edit;
    int a;
    int b;
    int c;
};

/// Plays `steps` on a graph of two sources and three conditions, made of the plain node types or of subclasses that
/// take every step, and answers what it heard: entries, successes, playing changes and values, the steps that raised
/// the null-reference error (a step on a destroyed node, or a change that reached one), then each node's state. The
/// conditions' success listeners and the engine event node run the next of `inner` from inside a walk; the frame
/// ends, running the destructors of the nodes destroyed so far, only between steps.
std::vector<std::string> PlayRouteSteps(bool plain, const std::vector<std::vector<std::string>>& lists,
                                        const std::vector<std::pair<int, int>>& conditions,
                                        const std::vector<RouteStep>& steps, const std::vector<RouteStep>& inner)
{
    // The two sources are among the ids, so a port can also lead to a source node, and "ghost"
    // leads to none.
    const std::vector<std::string> ids{"c0", "c1", "c2", "r0", "e0", "ghost", "s0", "s1"};
    const std::vector<std::string> keys{"k0", "k1"};
    // The order counts: the lists are stored as source times 4 plus port, and the port lookup and
    // the AssignPort step further down number the ports in the same way.
    const char* const portNames[] = {"dataChangePort", "dataIncreasePort", "dataDecreasePort", "dataInitializePort"};
    const char* const opCodes[] = {"Always", "Less", "LEqual", "Equal", "Greater", "GEqual"};
    // Writes the ids as a JSON array: a and b give ["a", "b"], and no ids give [].
    const auto list = [](const std::vector<std::string>& entries) {
        std::string text;
        for (const std::string& id : entries)
        {
            text += (text.empty() ? "\"" : ", \"") + id + "\"";
        }
        return "[" + text + "]";
    };
    std::string nodes;
    for (int source = 0; source < 2; ++source)
    {
        std::string ports;
        for (int port = 0; port < 4; ++port)
        {
            // Doubled braces are literal ones for Format, so the JSON objects come out with single
            // braces.
            ports += Format(R"(, "{0}": {{"m_Connections": {1}}})", portNames[port], list(lists[source * 4 + port]));
        }
        // The type name is the one thing that differs between the two documents, so a difference
        // in what is heard comes from the node classes.
        nodes +=
            Format(R"({{"$type": "{0}", "m_Id": "s{1}", "m_DataId": "k{1}"{2}}}, )",
                   plain ? "Palomir.PmrDataBindingIntNode" : "Palomir.DataBindingTests.GeneralIntNode", source, ports);
    }
    for (int condition = 0; condition < 3; ++condition)
    {
        nodes += Format(R"({{"$type": "{0}", "m_Id": "c{1}", "m_DataValueConditionEvent": {{"conditionValue": {2},
                           "opCode": "{3}"}}}}, )",
                        plain ? "Palomir.PmrDataBindingIntConditionNode"
                              : "Palomir.DataBindingTests.GeneralIntConditionNode",
                        condition, conditions[condition].first, opCodes[conditions[condition].second]);
    }
    nodes += Recorder("r0") + R"(, {"$type": "Palomir.EngineEventIntNode", "m_Id": "e0"})";

    GraphStage stage;
    // "k0" has a value before the load and "k1" has none, so one source starts with a first read
    // and the other without.
    PmrDataSourceServiceLocator::SetGlobalData("k0", 0);
    stage.Load("[" + nodes + "]");
    // References held from before the steps: they read as empty once the node is destroyed, which
    // the checks at the end rely on.
    const std::vector<Ref<PmrDataBindingIntNode>> sources{stage.Node<PmrDataBindingIntNode>("s0"),
                                                          stage.Node<PmrDataBindingIntNode>("s1")};
    std::vector<Ref<PmrDataBindingIntConditionNode>> conditionNodes;
    for (const char* id : {"c0", "c1", "c2"})
    {
        conditionNodes.push_back(stage.Node<PmrDataBindingIntConditionNode>(id));
        // The two kinds must really take the two paths.
        EXPECT_EQ(conditionNodes.back()->quietTest() != nullptr, plain);
    }
    // Looks at the listener really registered: the plain source uses a listener type of its own
    // and the general one the common type. Without this check both runs could take the same path
    // and agree for nothing.
    const auto listener = PmrDataSourceServiceLocator::dataSourceService()->intDataSource()->dataEvents().At("k0");
    const IDataEventListener<int>& firstListener = *listener->items().front().Get();
    EXPECT_EQ(typeid(firstListener) != typeid(PmrDataBindingIntNode::DataEventListener), plain);

    std::vector<std::string>& trace = EnterRecorder::Trace();
    trace.clear();
    size_t nextInner = 0;
    std::vector<bool> hearsSuccess(3, false);
    std::vector<bool> hearsPlaying(3, false);
    std::function<void(const RouteStep&)> apply;
    bool inWalk = false;
    // Takes each inner step at most once, which also ends the nesting: six inner steps allow at
    // most six calls from inside walks.
    const auto runInner = [&] {
        if (nextInner < inner.size())
        {
            // The old flag is put back instead of false, because an inner step can start a walk
            // whose listener comes through here again.
            const bool wasInWalk = std::exchange(inWalk, true);
            apply(inner[nextInner++]);
            inWalk = wasInWalk;
        }
    };
    // The actions are made once and kept, since taking one off with -= needs the same action that
    // += put on.
    std::vector<Action<>> successListeners;
    std::vector<Action<AnimationGraphNode&, bool>> playingListeners;
    for (int condition = 0; condition < 3; ++condition)
    {
        successListeners.emplace_back([&, condition] {
            trace.push_back(Format("c{0}!", condition));
            runInner();
        });
        playingListeners.emplace_back([&, condition](AnimationGraphNode&, bool playing) {
            trace.push_back(Format("c{0}{1}", condition, playing ? "+" : "-"));
        });
    }
    stage.Node<EngineEventIntNode>("e0")->onEnterEvent += [&](int value) {
        trace.push_back(Format("e0:{0}", value));
        runInner();
    };
    // Assigned after the listeners are made: runInner reaches it through the std::function
    // declared above, and nothing runs it before the first step.
    apply = [&](const RouteStep& step) {
        // Each reads its node only when the step uses it, and raises when that is destroyed.
        const auto source = [&]() -> PmrDataBindingIntNode& { return *sources[step.a % 2]; };
        const auto condition = [&]() -> PmrDataBindingIntConditionNode& { return *conditionNodes[step.a % 3]; };
        const auto port = [&]() -> AnimationGraphPort& {
            AnimationGraphPort* ports[] = {&source().dataChangePort, &source().dataIncreasePort,
                                           &source().dataDecreasePort, &source().dataInitializePort};
            return *ports[step.b % 4];
        };
        const std::string& id = ids[step.c % ids.size()];
        switch (step.edit)
        {
        case RouteEdit::Set:
            // Values run from -2 to 3. The last argument is true for one c in five, which raises a
            // change even when the value is equal.
            PmrDataSourceServiceLocator::SetGlobalData(keys[step.a % 2], step.b % 6 - 2, step.c % 5 == 0);
            break;
        case RouteEdit::AddConnection:
            port().AddConnection(id);
            break;
        case RouteEdit::RemoveConnection:
            port().RemoveConnection(id);
            break;
        case RouteEdit::ClearConnections:
            port().ClearConnections();
            break;
        // Writes the list through the field's address, past the port's own methods, so a kept
        // route has to notice an edit nobody announced. The second id comes from the first five,
        // the conditions, the recorder and the event node. With c = 24 both ids are c0, so a
        // repeated id occurs too.
        case RouteEdit::WriteListThroughDescription:
            *static_cast<std::vector<std::string>*>(
                TypeOf<AnimationGraphPort>().GetField("m_Connections")->address(&port())) = {id, ids[(step.c + 1) % 5]};
            break;
        case RouteEdit::ResetCondition:
            condition().Reset();
            break;
        case RouteEdit::Play:
            stage.graph->Play("again");
            break;
        case RouteEdit::SetCondition:
            // The operand runs from -1 to 2, and one c in three also sets an expression, so a
            // condition can change between quiet and not quiet while it is on a route.
            condition().conditionEvent().opCode = static_cast<CompareOpCode>(step.b % 6);
            condition().conditionEvent().conditionValue = step.c % 4 - 1;
            condition().conditionEvent().expression = step.c % 3 == 0 ? "1" : "";
            break;
        case RouteEdit::ToggleSuccessListener:
            // The flag flips before the node is reached, so a raise on a destroyed condition
            // leaves it flipped, alike in both runs.
            hearsSuccess[step.a % 3] = !hearsSuccess[step.a % 3];
            if (hearsSuccess[step.a % 3])
            {
                condition().conditionEvent().onSuccess += successListeners[step.a % 3];
            }
            else
            {
                condition().conditionEvent().onSuccess -= successListeners[step.a % 3];
            }
            break;
        case RouteEdit::TogglePlayingListener:
            hearsPlaying[step.a % 3] = !hearsPlaying[step.a % 3];
            if (hearsPlaying[step.a % 3])
            {
                condition().onPlayingChanged += playingListeners[step.a % 3];
            }
            else
            {
                condition().onPlayingChanged -= playingListeners[step.a % 3];
            }
            break;
        case RouteEdit::ToggleEnabled:
            stage.graph->setEnabled(!stage.graph->enabled());
            break;
        case RouteEdit::ToggleDontTrigger:
            // Reads the flag and writes back its opposite by field name, so the change reaches the
            // node without any method of it being called.
            TestSupport::SetField(
                sources[step.a % 2], "m_DontTriggerDataChangeEventWhenDisable",
                !TestSupport::GetField<bool>(sources[step.a % 2], "m_DontTriggerDataChangeEventWhenDisable"));
            break;
        case RouteEdit::StopListening:
            // Leaves the source loaded but deaf: later sets pass it by until a Rebind step starts
            // it again.
            source().UnListenDataChangeEvent();
            break;
        case RouteEdit::Rebind:
            stage.graph->RebindDataSource();
            break;
        case RouteEdit::ReadOntoSource:
            // The document names one port and one flag, so an overwrite replaces that port's list
            // with a single id and leaves the node's other members as they are.
            Json::Overwrite(
                Format(R"({{"{0}": {{"m_Connections": ["{1}"]}}, "m_DontTriggerDataChangeEventWhenDisable": {2}}})",
                       portNames[step.b % 4], id, step.c % 2 == 0 ? "true" : "false"),
                source());
            break;
        case RouteEdit::ReadOntoCondition:
            Json::Overwrite(Format(R"({{"m_DataValueConditionEvent": {{"conditionValue": {0}, "opCode": "{1}"}}}})",
                                   step.c % 4 - 1, opCodes[step.b % 6]),
                            condition());
            break;
        case RouteEdit::AssignPort:
        {
            // The port is copied from the other source, so a route that came along with it would
            // lead from the wrong node's list.
            PmrDataBindingIntNode& other = *sources[(step.a + 1) % 2];
            switch (step.b % 4)
            {
            case 0:
                source().dataChangePort = other.dataChangePort;
                break;
            case 1:
                source().dataIncreasePort = other.dataIncreasePort;
                break;
            case 2:
                source().dataDecreasePort = other.dataDecreasePort;
                break;
            default:
                source().dataInitializePort = other.dataInitializePort;
                break;
            }
            break;
        }
        case RouteEdit::DestroyNode:
        {
            Ref<AnimationGraphNode> node;
            // "ghost" is not found, and a node destroyed by an earlier step reads as empty; in
            // both cases there is nothing to mark.
            if (stage.graph->GetNodeByID(id, node) && node)
            {
                Lifetime::MarkDestroyed(*node);
            }
            break;
        }
        case RouteEdit::EndFrame:
            // Ending the frame runs the destructors of marked nodes, which must not happen while a
            // walk further up the stack may still be on one of them.
            if (!inWalk)
            {
                TestSupport::StepFrame();
            }
            break;
        case RouteEdit::Count:
            break;
        }
    };
    for (const RouteStep& step : steps)
    {
        // A raise from inside a walk leaves it without restoring the flag.
        inWalk = false;
        try
        {
            apply(step);
        }
        catch (const NullReferenceError&)
        {
            // The text names the node's class, which the two kinds do not share.
            trace.push_back("raised");
        }
        // Marks the end of a step, so a line heard one step early or late makes the traces differ
        // even when the order of the lines is the same.
        trace.push_back("|");
    }
    for (int index = 0; index < 3; ++index)
    {
        if (conditionNodes[index])
        {
            // The listeners refer to locals of this function. They are cleared while those still
            // exist, and just on nodes that are not destroyed, since reaching a destroyed one
            // raises.
            conditionNodes[index]->conditionEvent().onSuccess.Clear();
            conditionNodes[index]->onPlayingChanged.Clear();
        }
    }
    if (const auto eventNode = stage.Node<EngineEventIntNode>("e0"))
    {
        eventNode->onEnterEvent.Clear();
    }
    std::vector<std::string> heard = trace;
    for (const Ref<PmrDataBindingIntNode>& source : sources)
    {
        if (source)
        {
            // The baseline and the mark for a new read are compared too, so a skipped step that
            // was silent but left another state is found.
            heard.push_back(Format("{0} {1} {2}", source->id(), source->cachedValue(),
                                   TestSupport::GetField<bool>(source, "m_DataDirtyFlag")));
        }
    }
    for (const char* id : {"c0", "c1", "c2", "r0", "e0", "s0", "s1"})
    {
        const auto node = stage.Node<AnimationGraphNode>(id);
        // A destroyed node is reported as such instead of left out, so both runs have to agree on
        // which nodes are gone.
        heard.push_back(node ? Format("{0} {1}", id, node->playing()) : Format("{0} destroyed", id));
    }
    Destroy(stage.panel);
    return heard;
}

} // namespace

/// Random graphs whose ports, conditions, playing flags, listeners, baselines and flags change, and whose nodes are
/// destroyed, between changes and from inside them, played by the plain node types, which skip what would change
/// nothing and keep their routes, and by subclasses that take every step: both hear the same, in the same order, raise
/// alike and end in the same state.
TEST(DataBindingGraph, PlainNodesHearWhatNodesTakingEveryStepHear)
{
    for (unsigned seed = 0; seed < 150; ++seed)
    {
        std::mt19937 random(seed);
        const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
        // The same names in the same order as in PlayRouteSteps, so a drawn connection names a
        // node of its graph or "ghost".
        const std::vector<std::string> ids{"c0", "c1", "c2", "r0", "e0", "ghost", "s0", "s1"};
        // Eight lists: four ports for each of the two sources.
        std::vector<std::vector<std::string>> lists(8);
        for (std::vector<std::string>& list : lists)
        {
            // Mostly one connection, the case a route keeps in place.
            for (int draw = pick(4) == 0 ? pick(4) : 1; draw > 0; --draw)
            {
                const std::string& id = ids[pick(static_cast<int>(ids.size()))];
                if (std::ranges::find(list, id) == list.end())
                {
                    list.push_back(id);
                }
            }
        }
        std::vector<std::pair<int, int>> conditions(3);
        for (auto& [value, opCode] : conditions)
        {
            // Operands run from -1 to 2, inside the range of the values that are set, so
            // comparisons come out both ways.
            value = pick(4) - 1;
            opCode = pick(6);
        }
        const auto draw = [&](size_t count) {
            std::vector<RouteStep> steps(count);
            for (RouteStep& step : steps)
            {
                // Half of the steps are changes of a value.
                const int edit = pick(2) == 0 ? 0 : pick(static_cast<int>(RouteEdit::Count));
                // 6, 12 and 60 are multiples of nearly all the divisors used on a, b and c, such
                // as 2 and 3, 4 and 6, or 2 to 5, so those remainders come equally often; the
                // eight ids are the one exception.
                step = {static_cast<RouteEdit>(edit), pick(6), pick(12), pick(60)};
            }
            return steps;
        };
        // Both lists are drawn before either run, so the two runs are given the same steps.
        const std::vector<RouteStep> steps = draw(60);
        const std::vector<RouteStep> inner = draw(6);
        const std::vector<std::string> general = PlayRouteSteps(false, lists, conditions, steps, inner);
        const std::vector<std::string> plain = PlayRouteSteps(true, lists, conditions, steps, inner);
        ASSERT_EQ(plain, general) << "seed " << seed;
    }
}

/// A connected node that is destroyed reads as empty, so once the change list is edited, resolving it raises the
/// null-reference error on every change, also where the route kept from before the edit led to a node that plays
/// already and would take the value quietly.
TEST(DataBindingGraph, AChangeListNamingADestroyedNodeRaisesOnEveryChangeAfterAnEdit)
{
    for (const bool plain : {true, false})
    {
        GraphStage stage;
        stage.Load(Format(R"([{{"$type": "{0}", "m_Id": "s", "m_DataId": "k",
                              "dataChangePort": {{"m_Connections": ["c"]}}}}, {{"$type": "{1}", "m_Id": "c"}}, {2}])",
                          plain ? "Palomir.PmrDataBindingIntNode" : "Palomir.DataBindingTests.GeneralIntNode",
                          plain ? "Palomir.PmrDataBindingIntConditionNode"
                                : "Palomir.DataBindingTests.GeneralIntConditionNode",
                          Recorder("r")));
        const Ref<PmrDataBindingIntNode> source = stage.Node<PmrDataBindingIntNode>("s");
        const Ref<AnimationGraphNode> condition = stage.Node<AnimationGraphNode>("c");
        // The first change makes the condition play and sets up the route that the edit below has
        // to make stale.
        PmrDataSourceServiceLocator::SetGlobalData("k", 1);
        ASSERT_TRUE(condition->playing());
        Lifetime::MarkDestroyed(*condition);
        // The edit is what forces the list to be resolved again, and the resolving then meets the
        // destroyed "c".
        source->dataChangePort.AddConnection("r");
        EnterRecorder::Trace().clear();
        // Two different values, so each is a change: an error on the first alone would mean that a
        // broken route was kept.
        for (const int value : {2, 3})
        {
            EXPECT_THROW(PmrDataSourceServiceLocator::SetGlobalData("k", value), NullReferenceError)
                << (plain ? "plain " : "general ") << value;
        }
        // "c" stands before "r" on the list, so the raise comes before the recorder is reached.
        EXPECT_THAT(EnterRecorder::Trace(), IsEmpty());
        Destroy(stage.panel);
    }
}

/// A connected node that is destroyed, before a change or by a call out of its walk, reads as empty without an edit of
/// any list, whether the frame has ended since and run its destructor or not. A walk raises the null-reference error
/// where it reaches it, after entering the nodes before it, as a walk that looks each id up does when it enters it.
/// Once it is taken off the list, a change goes through again.
TEST(DataBindingGraph, AChangeReachingADestroyedNodeRaisesWhereTheWalkReachesIt)
{
    struct Case
    {
        const char* name;
        // The two lists are written as ids with commas between them and turned into JSON arrays
        // below.
        const char* onChange;
        const char* onIncrease;
        const char* destroyed;
        bool fromInside; ///< Destroyed by the first change, when it enters the event node "e".
        // What the changes to 2 and to 3 each enter before they raise.
        std::vector<std::string> enteredByEachChange;
        // What the change to 4 enters after the destroyed node has been taken off both lists.
        std::vector<std::string> enteredOnceTakenOff;
    };
    // In the second case the walk enters r1, raises at c and does not reach r2; once c is off the
    // list it enters both. In the rise case the change list goes through and the raise comes at
    // "up", after r1.
    const std::vector<Case> cases{
        {"alone on the change list", "c", "", "c", false, {}, {}},
        {"among others on the change list", "r1,c,r2", "", "c", false, {"r1"}, {"r1", "r2"}},
        {"a recorder on the change list", "c,r1", "", "r1", false, {}, {}},
        {"on the rise list", "c", "r1,up", "up", false, {"r1"}, {"r1"}},
        {"from inside the walk", "e,r1,c,r2", "", "c", true, {"r1"}, {"r1", "r2"}},
    };
    // Without the frame's end the node is marked but its destructor has not run; with it the
    // destructor has. Both must look the same to a walk.
    for (const bool endFrame : {false, true})
    {
        for (const bool plain : {true, false})
        {
            for (const Case& test : cases)
            {
                const std::string name = Format("{0}, {1}{2}", test.name, plain ? "plain" : "general",
                                                endFrame ? ", after the frame's end" : "");
                GraphStage stage;
                stage.Load(Format(R"([{{"$type": "{0}", "m_Id": "s", "m_DataId": "k",
                                      "dataChangePort": {{"m_Connections": {2}}},
                                      "dataIncreasePort": {{"m_Connections": {3}}}}},
                                      {{"$type": "{1}", "m_Id": "c"}}, {4}, {5}, {6},
                                      {{"$type": "Palomir.EngineEventIntNode", "m_Id": "e"}}])",
                                  plain ? "Palomir.PmrDataBindingIntNode" : "Palomir.DataBindingTests.GeneralIntNode",
                                  plain ? "Palomir.PmrDataBindingIntConditionNode"
                                        : "Palomir.DataBindingTests.GeneralIntConditionNode",
                                  JsonList(test.onChange), JsonList(test.onIncrease), Recorder("r1"), Recorder("r2"),
                                  Recorder("up")));
                const Ref<PmrDataBindingIntNode> source = stage.Node<PmrDataBindingIntNode>("s");
                const Ref<AnimationGraphNode> destroyed = stage.Node<AnimationGraphNode>(test.destroyed);
                // Resolves the lists and takes the route; the condition node then plays and takes changes quietly.
                PmrDataSourceServiceLocator::SetGlobalData("k", 1);
                if (test.fromInside)
                {
                    stage.Node<EngineEventIntNode>("e")->onEnterEvent += [&](int) {
                        // "e" is entered again by the second change, when the node is already
                        // destroyed and the reference reads as empty.
                        if (destroyed)
                        {
                            Lifetime::MarkDestroyed(*destroyed);
                        }
                    };
                }
                else
                {
                    Lifetime::MarkDestroyed(*destroyed);
                }
                for (const int value : {2, 3})
                {
                    // A node destroyed from inside is still alive before the change to 2, so its
                    // frame ends just before the 3. A node destroyed outside gets a frame's end
                    // before both changes.
                    if (endFrame && (value == 3 || !test.fromInside))
                    {
                        TestSupport::StepFrame();
                    }
                    EnterRecorder::Trace().clear();
                    EXPECT_THROW(PmrDataSourceServiceLocator::SetGlobalData("k", value), NullReferenceError)
                        << name << " " << value;
                    EXPECT_EQ(EnterRecorder::Trace(), test.enteredByEachChange) << name << " " << value;
                }
                // Taken off both ports without asking which one named it; the port that did not
                // keeps its list.
                source->dataChangePort.RemoveConnection(test.destroyed);
                source->dataIncreasePort.RemoveConnection(test.destroyed);
                EnterRecorder::Trace().clear();
                EXPECT_NO_THROW(PmrDataSourceServiceLocator::SetGlobalData("k", 4)) << name;
                EXPECT_EQ(EnterRecorder::Trace(), test.enteredOnceTakenOff) << name;
                // The listener refers to this round's locals, so it goes before they do.
                stage.Node<EngineEventIntNode>("e")->onEnterEvent.Clear();
                Destroy(stage.panel);
            }
        }
    }
}

namespace
{

/// Plays seven values of one type through a plain source whose change enters a plain condition node, and answers what
/// the source's rise and fall ports entered. The fifth value arrives while the graph is off and is read again on
/// enable, which makes it the baseline of the last two.
template <class T>
std::vector<std::string> RisesAndFallsOfAPlainSource(const char* typeName, const std::vector<T>& values)
{
    GraphStage stage;
    // Set before the load, so the first value is the baseline for the three changes that follow.
    PmrDataSourceServiceLocator::SetGlobalData("k", values[0]);
    stage.Load(Format(R"([{{"$type": "Palomir.PmrDataBinding{0}Node", "m_Id": "s", "m_DataId": "k",
                          "dataChangePort": {{"m_Connections": ["c"]}}, "dataIncreasePort": {{"m_Connections": ["up"]}},
                          "dataDecreasePort": {{"m_Connections": ["down"]}}}},
                          {{"$type": "Palomir.PmrDataBinding{0}ConditionNode", "m_Id": "c"}}, {1}, {2}])",
                      typeName, Recorder("up"), Recorder("down")));
    EnterRecorder::Trace().clear();
    for (size_t index = 1; index < values.size(); ++index)
    {
        // The graph is off just while the value at index 4 arrives. At index 5 it is switched on
        // first, which reads that value as the new baseline, and then the next value is set.
        stage.graph->setEnabled(index != 4);
        PmrDataSourceServiceLocator::SetGlobalData("k", values[index]);
    }
    EXPECT_TRUE(stage.Node<AnimationGraphNode>("c")->playing()) << typeName;
    std::vector<std::string> heard = EnterRecorder::Trace();
    Destroy(stage.panel);
    return heard;
}

} // namespace

/// The plain sources of every type, whose changes mostly reach a condition node that plays already and has nothing to
/// call, compare each change with the baseline of the last initialisation.
TEST(DataBindingGraph, PlainSourcesOfEveryTypeTellRisesAndFallsFromTheLastBaseline)
{
    // With 1, 3, 2, 0, 5, 4, 6 the baseline is 1: 3 and 2 rise and 0 falls. 5 comes while the
    // graph is off and becomes the baseline, so 4 falls and 6 rises.
    const std::vector<std::string> expected{"up", "up", "down", "down", "up"};
    EXPECT_EQ(RisesAndFallsOfAPlainSource<int>("Int", {1, 3, 2, 0, 5, 4, 6}), expected);
    // These values differ just above bit 40, so their low 32 bits are all zero and a comparison
    // cut down to an int would find them equal.
    EXPECT_EQ(RisesAndFallsOfAPlainSource<std::int64_t>("Long", {std::int64_t{1} << 40, std::int64_t{3} << 40,
                                                                 std::int64_t{2} << 40, 0, std::int64_t{5} << 40,
                                                                 std::int64_t{4} << 40, std::int64_t{6} << 40}),
              expected);
    // Most of these values would become 0 if they were cut to whole numbers, so the comparison has
    // to be made on floats.
    EXPECT_EQ(RisesAndFallsOfAPlainSource<float>("Float", {0.1f, 0.3f, 0.2f, -1.0f, 0.5f, 0.4f, 0.6f}), expected);
    // Strings are compared by their text: with "b" as the baseline, "d" and "c" rise and "a"
    // falls.
    EXPECT_EQ(RisesAndFallsOfAPlainSource<std::string>("String", {"b", "d", "c", "a", "f", "e", "g"}), expected);
}

/// A change that passes over a quiet condition node and reaches one whose success stops the source listening and
/// destroys it goes on as the full walk does: the source, held from the first call out, still tells its rise.
TEST(DataBindingGraph, ASourceDestroyedFromInsideItsChangeFinishesItAsTheFullWalkDoes)
{
    // The first entry is the plain run and the second the general one.
    std::vector<std::vector<std::string>> heard;
    for (const bool plain : {true, false})
    {
        GraphStage stage;
        const std::string condition =
            plain ? "Palomir.PmrDataBindingIntConditionNode" : "Palomir.DataBindingTests.GeneralIntConditionNode";
        stage.Load(Format(R"([{{"$type": "{0}", "m_Id": "s", "m_DataId": "k",
                              "dataChangePort": {{"m_Connections": ["quiet", "loud", "after"]}},
                              "dataIncreasePort": {{"m_Connections": ["up"]}}}},
                              {{"$type": "{1}", "m_Id": "quiet"}}, {{"$type": "{1}", "m_Id": "loud"}}, {2}, {3}])",
                          plain ? "Palomir.PmrDataBindingIntNode" : "Palomir.DataBindingTests.GeneralIntNode",
                          condition, Recorder("after"), Recorder("up")));
        const Ref<PmrDataBindingIntNode> source = stage.Node<PmrDataBindingIntNode>("s");
        // Makes both conditions play before the listener is added, so "quiet" has nothing left to
        // do on the next change and can be passed over.
        PmrDataSourceServiceLocator::SetGlobalData("k", 1);
        EnterRecorder::Trace().clear();
        stage.Node<PmrDataBindingIntConditionNode>("loud")->conditionEvent().onSuccess += [&] {
            EnterRecorder::Trace().push_back("loud");
            // Stops listening before the mark: once the source is destroyed the reference reads as
            // empty, and a call through it would raise.
            source->UnListenDataChangeEvent();
            Lifetime::MarkDestroyed(*source);
        };
        PmrDataSourceServiceLocator::SetGlobalData("k", 2);
        // The source no longer listens, so this change must add nothing to the trace.
        PmrDataSourceServiceLocator::SetGlobalData("k", 3);
        heard.push_back(EnterRecorder::Trace());
        stage.Node<PmrDataBindingIntConditionNode>("loud")->conditionEvent().onSuccess.Clear();
        Destroy(stage.panel);
    }
    // "after" and "up" are entered after the source was destroyed, which shows that the running
    // change is finished and not cut off.
    EXPECT_THAT(heard[0], ElementsAre("loud", "after", "up"));
    EXPECT_EQ(heard[0], heard[1]);
}

/// Orderings around a destroyed node on the change list "r1, c, r2", for both kinds of nodes: a node added under the
/// destroyed one's id is not in the id map, so the list still raises; a document that reads a new list onto the port
/// lets changes through again; a success callback that destroys the source and a later node makes the walk raise there,
/// and the destroyed source hears nothing more; a node that the walk has passed, destroyed and taken off the list from
/// inside, is not reached again; a destroyed graph hears nothing once the frame has ended.
TEST(DataBindingGraph, DestroyedNodesRaiseUntilTheListLeavesThemWhateverTheOrdering)
{
    enum class Ordering
    {
        AddedAgainUnderItsId,
        ListReadFromADocument,
        SourceDestroyedFromASuccess,
        PassedNodeTakenOffFromASuccess,
        GraphDestroyed,
    };
    for (const bool plain : {true, false})
    {
        for (const Ordering ordering :
             {Ordering::AddedAgainUnderItsId, Ordering::ListReadFromADocument, Ordering::SourceDestroyedFromASuccess,
              Ordering::PassedNodeTakenOffFromASuccess, Ordering::GraphDestroyed})
        {
            // The ordering appears in a failure's text as its number, counted from 0 in the order
            // of the enum.
            const std::string name = Format("{0} {1}", plain ? "plain" : "general", static_cast<int>(ordering));
            GraphStage stage;
            stage.Load(Format(R"([{{"$type": "{0}", "m_Id": "s", "m_DataId": "k",
                                  "dataChangePort": {{"m_Connections": ["r1", "c", "r2"]}}}},
                                  {{"$type": "{1}", "m_Id": "c"}}, {2}, {3}])",
                              plain ? "Palomir.PmrDataBindingIntNode" : "Palomir.DataBindingTests.GeneralIntNode",
                              plain ? "Palomir.PmrDataBindingIntConditionNode"
                                    : "Palomir.DataBindingTests.GeneralIntConditionNode",
                              Recorder("r1"), Recorder("r2")));
            const Ref<PmrDataBindingIntNode> source = stage.Node<PmrDataBindingIntNode>("s");
            const Ref<PmrDataBindingIntConditionNode> condition = stage.Node<PmrDataBindingIntConditionNode>("c");
            const Ref<AnimationGraphNode> r1 = stage.Node<AnimationGraphNode>("r1");
            const Ref<AnimationGraphNode> r2 = stage.Node<AnimationGraphNode>("r2");
            // Resolves the list and takes the route.
            PmrDataSourceServiceLocator::SetGlobalData("k", 1);
            EnterRecorder::Trace().clear();
            switch (ordering)
            {
            case Ordering::AddedAgainUnderItsId:
            {
                Lifetime::MarkDestroyed(*condition);
                // The frame's end runs the destructor, so the new node takes the id when the old
                // one is really gone.
                TestSupport::StepFrame();
                const auto added = New<PmrDataBindingIntConditionNode>();
                added->setId("c");
                EXPECT_TRUE(stage.graph->TryAddNode(added));
                // The new "c" is in the node list but not in the id map, so the walk still meets
                // the destroyed node, after r1 and before r2.
                EXPECT_THROW(PmrDataSourceServiceLocator::SetGlobalData("k", 2), NullReferenceError) << name;
                EXPECT_THAT(EnterRecorder::Trace(), ElementsAre("r1")) << name;
                break;
            }
            case Ordering::ListReadFromADocument:
                Lifetime::MarkDestroyed(*condition);
                TestSupport::StepFrame();
                // The new list names r2 alone, so the destroyed "c" is no longer reached, and r1
                // is not entered either.
                Json::Overwrite(R"({"dataChangePort": {"m_Connections": ["r2"]}})", *source);
                EXPECT_NO_THROW(PmrDataSourceServiceLocator::SetGlobalData("k", 2)) << name;
                EXPECT_THAT(EnterRecorder::Trace(), ElementsAre("r2")) << name;
                break;
            case Ordering::SourceDestroyedFromASuccess:
                // Both are marked while the walk is at "c", its second entry. The walk goes on
                // although its source is destroyed, and raises at r2.
                condition->conditionEvent().onSuccess += [&] {
                    Lifetime::MarkDestroyed(*source);
                    Lifetime::MarkDestroyed(*r2);
                };
                EXPECT_THROW(PmrDataSourceServiceLocator::SetGlobalData("k", 2), NullReferenceError) << name;
                EXPECT_THAT(EnterRecorder::Trace(), ElementsAre("r1")) << name;
                TestSupport::StepFrame();
                EnterRecorder::Trace().clear();
                // The destroyed source must have left the data source, so the change finds nobody
                // to raise or to enter a node.
                EXPECT_NO_THROW(PmrDataSourceServiceLocator::SetGlobalData("k", 3)) << name;
                EXPECT_THAT(EnterRecorder::Trace(), IsEmpty()) << name;
                break;
            case Ordering::PassedNodeTakenOffFromASuccess:
                condition->conditionEvent().onSuccess += [&] {
                    // The next change brings the success again, when r1 is already destroyed and
                    // reads as empty.
                    if (r1)
                    {
                        Lifetime::MarkDestroyed(*r1);
                        source->dataChangePort.RemoveConnection("r1");
                    }
                };
                // The walk goes on over the new list "c, r2" after "c", its second entry, so it ends there.
                EXPECT_NO_THROW(PmrDataSourceServiceLocator::SetGlobalData("k", 2)) << name;
                EXPECT_THAT(EnterRecorder::Trace(), ElementsAre("r1")) << name;
                TestSupport::StepFrame();
                EnterRecorder::Trace().clear();
                EXPECT_NO_THROW(PmrDataSourceServiceLocator::SetGlobalData("k", 3)) << name;
                // The list is now c, r2. The condition succeeds without doing anything more, and
                // r2, which the shift had passed over in the walk before, is entered.
                EXPECT_THAT(EnterRecorder::Trace(), ElementsAre("r2")) << name;
                break;
            case Ordering::GraphDestroyed:
                Destroy(stage.panel);
                TestSupport::StepFrame();
                EXPECT_NO_THROW(PmrDataSourceServiceLocator::SetGlobalData("k", 2)) << name;
                EXPECT_THAT(EnterRecorder::Trace(), IsEmpty()) << name;
                // The panel is already destroyed, so the shared cleanup after the switch is
                // skipped.
                continue;
            }
            // Two of the orderings destroyed the condition, and reaching it then would raise.
            if (condition)
            {
                condition->conditionEvent().onSuccess.Clear();
            }
            Destroy(stage.panel);
        }
    }
}

} // namespace Palomir::DataBindingTests
