/*
 * Builds state machines from one small JSON graph and checks them mostly through the trace that
 * the probe states write. The fixture reads the graph anew for each test, so a test may edit or
 * reconnect its nodes. Some tests register creators and let the application behaviour build the
 * graph in a stepped frame; others call Build, which goes straight to the entry machine without a
 * player. Creators are found by the names in the nodes, so what is registered decides which state
 * classes come out.
 */
#include "AI/FSM/Runtime/Graph/PmrFSMStateGraph.h"
#include "AI/FSM/Runtime/Graph/PrmFSMStateFactory.h"
#include "AI/FSM/Runtime/Players/PmrAppStateMachineBehaviour.h"
#include "AI/FSM/Tests/Probes.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Documents/Documents.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{

struct ProbeNode : PmrAIStateNode
{
};

PMR_REFLECT(ProbeNode, PmrAIStateNode)
{
}

namespace
{

// Tests pick nodes by their place in m_Nodes: 0 is the entry, 1 App, 2 Login, 3 World and 4 Town.
// Reordering the list changes what Node returns.
constexpr std::string_view k_Graph = R"({
    "$type": "Palomir.AppGameStateFSMGraph",
    "m_Nodes": [
        {"$type": "Palomir.PmrFSMEntryNode", "$id": "entry"},
        {"$type": "Palomir.PmrFSMMachineNode", "$id": "app", "m_Name": "Game", "m_StateName": "App",
         "m_StateCreatorName": "Machine", "m_DefaultStateName": "Login"},
        {"$type": "Palomir.ProbeNode", "$id": "login", "m_StateName": "Login", "m_StateCreatorName": "State",
         "updateInterval": 0.5},
        {"$type": "Palomir.PmrFSMMachineNode", "$id": "world", "m_StateName": "World", "m_StateCreatorName": "Machine"},
        {"$type": "Palomir.ProbeNode", "$id": "town", "m_StateName": "Town", "m_StateCreatorName": "State"}],
    "m_Connections": [
        {"from": {"$ref": "entry"}, "output": "m_Child", "to": {"$ref": "app"}, "input": "m_Parent"},
        {"from": {"$ref": "app"}, "output": "m_States", "to": {"$ref": "login"}, "input": "m_Parent"},
        {"from": {"$ref": "app"}, "output": "m_States", "to": {"$ref": "world"}, "input": "m_Parent"},
        {"from": {"$ref": "world"}, "output": "m_States", "to": {"$ref": "town"}, "input": "m_Parent"}]
})";

class StateGraph : public testing::Test
{
protected:
    template <class State>
    static void Register(const char* name)
    {
        // The node is ignored and each call makes a new state, so App and World get separate
        // machines from the one name Machine.
        PrmFSMStateFactory::Register(name, [](const Ref<PmrFSMNode>&) { return New<State>(); });
    }

    Ref<PmrAppStateMachineBehaviour> StartApplication(bool autoStart) const
    {
        Register<ProbeMachine>("Machine");
        Register<ProbeState<SceneObject>>("State");
        auto player = PmrAppStateMachineBehaviour::Instance();
        TestSupport::SetField(player, "m_FSMGraph", graph);
        TestSupport::SetField(player, "m_Context", player->sceneObject());
        TestSupport::SetField(player, "m_AutoStart", autoStart);
        // The graph, the context and the start flag must be in place before this frame, in which
        // an auto-started player builds, enters and updates its machine.
        TestSupport::StepFrame();
        return player;
    }

    Ref<IPmrFSMState> Build() const { return graph->entryMachine()->Build(nullptr, nullptr); }
    Ref<PmrFSMNode> Node(int index) const { return graph->nodes().at(index).Cast<PmrFSMNode>(); }

    // Declared before graph, so the capture already exists while the asset is read.
    TestSupport::LogCapture log;
    Ref<PmrFSMStateGraph> graph = Documents::ReadAsset(k_Graph, "App.asset").Cast<PmrFSMStateGraph>();
};

TEST_F(StateGraph, TheApplicationBuildsEntersAndTicksItsMachine)
{
    const auto player = StartApplication(true);
    const auto machine = player->root();
    EXPECT_EQ(TakeTrace(), "!App+App~App");
    EXPECT_TRUE(machine->Peek() == machine);

    // App stops updating itself, so only Login's updates show. With an interval of 0.5, four
    // frames of 0.2 s give just one, once 0.6 s have passed.
    machine->setEnableSelfUpdate(false);
    player->ChangeState(machine->defaultStateName());
    TestSupport::StepFrames(4, 0.2f);
    EXPECT_EQ(TakeTrace(), "!Login+Login~Login");
    // The interval is changed on the node while its state is running, and the next frame updates
    // Login.
    Node(2)->updateInterval = 0;
    TestSupport::StepFrame();
    player->SendFSMMessage(FSMMessage(5));
    EXPECT_EQ(TakeTrace(), "~Login?App?Login");
    EXPECT_TRUE(machine->Peek()->contextObject() == player->sceneObject());

    EXPECT_TRUE(player->ChangeStateFullPath("World/Town"));
    // The path given to the player starts below the root, while the full name includes the root.
    EXPECT_EQ(machine->Peek()->fullStateName(), "App/World/Town");
    EXPECT_FALSE(machine->Peek()->contextObject());
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(StateGraph, WithoutAutoStartNothingIsBuilt)
{
    const auto player = StartApplication(false);

    EXPECT_FALSE(player->HasStateMachine());
    EXPECT_THROW(player->ChangeState("Login"), NullReferenceError);
}

TEST_F(StateGraph, MissingCreatorsAreLoggedAndIdleStatesStandIn)
{
    const auto machine = Build();

    EXPECT_TRUE(machine.Is<PmrFSMMachineNode::PmrFSMMachineIdle>());
    EXPECT_TRUE(machine->GetState("World")->GetState("Town").Is<PmrFSMNode::PmrStateIdle>());
    EXPECT_EQ(log.Count("PmrFSMMachineNode.name=Game m_StateCreatorName=Machine"), 1);
    // App, Login, World and Town each name a creator that this test does not register, which makes
    // four errors; the entry node names none.
    EXPECT_EQ(log.errors().size(), 4U);
}

TEST_F(StateGraph, TheLastCreatorOfANameCountsAndAMachineNodeNeedsAMachine)
{
    Register<ProbeMachine>("Machine");
    // This takes the place of the first creator, so App's machine node receives a plain state,
    // which cannot be cast to a machine.
    Register<ProbeState<>>("Machine");

    EXPECT_THROW(Build(), CastError);
}

TEST_F(StateGraph, ACycleRaisesAndLeavesTheGraphUsable)
{
    // App holds World and World now holds App, so following the connections would never end.
    graph->Connect(Node(3), "m_States", Node(1), "m_Parent");
    EXPECT_THROW(Build(), InvalidOperationError);

    graph->Disconnect(Node(3), "m_States", Node(1), "m_Parent");
    // Login below World closes no circle, so the same graph builds again after the failure.
    graph->Connect(Node(3), "m_States", Node(2), "m_Parent");
    EXPECT_TRUE(Build()->GetState("World")->HasState("Login"));
}

TEST_F(StateGraph, EditorToolsSeeTheLiveStates)
{
    const auto player = StartApplication(true);
    std::string opened;
    NodeGraph::openInEditor() = [&](const Ref<NodeGraph>& shown) { opened += shown == graph ? "graph " : "other "; };
    FSMUtils::openReadOnlyView() = [&](const Ref<IPmrFSMMachinePlayer>&, const std::string& name) { opened += name; };

    player->OpenGraphEditor();
    player->OpenReadOnlyGraph();

    // Game is the node's m_Name; the state made from it is called App.
    EXPECT_EQ(opened, "graph Game");
    EXPECT_TRUE(Node(1)->runtimeState == player->root());
    EXPECT_TRUE(Node(4)->runtimeState == player->root()->GetState("World")->GetState("Town"));
}

} // namespace

} // namespace Palomir
