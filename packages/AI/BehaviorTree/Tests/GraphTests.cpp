/*
 * Checks the authoring side of a tree: graph assets, their nodes, and the action that a node
 * carries. A graph is cloned with its nodes and settings, a node accepts only actions of its own
 * class, and the entry reports the state of the runner assigned to it.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/WaitAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeGraph/ActionNode.h"
#include "AI/BehaviorTree/Tests/TreeFixture.h"
#include "Engine/Scenes/Instantiate.h"

namespace Palomir::AI::BehaviorTree
{

namespace
{

class WaitNode : public TaskNode<WaitAction>
{
};

} // namespace

PMR_REFLECT(WaitNode, ActionNode<WaitAction>)
{
}

TEST(TreeGraph, ACloneHasItsOwnNodesWithTheirSettings)
{
    const auto graph = CreateAsset<BehaviorTreeGraph>();
    const auto node = graph->AddNode<WaitNode>();
    node->Action()->waitTime.SetSharedValue(7, 2.5f);
    node->setGraphSharedVariable({{.variableName = "patience", .dataType = PmrDataType::TypeFloat, .floatValue = 3}});

    const auto copy = Instantiate(graph)->FindNode<WaitNode>();
    EXPECT_NE(copy->Action(), node->Action());
    EXPECT_EQ(copy->Action()->waitTime.variableID(), 7);
    EXPECT_EQ(copy->Action()->waitTime.localValue(), 2.5f);
    // The data type picks the field that is read: TypeFloat takes floatValue, so 3 comes back as
    // 3.0f. An object variable with nothing set gives an empty value.
    EXPECT_EQ(graph->m_GraphSharedVariable.at(0).GetValue(), Value(3.0f));
    EXPECT_FALSE(GraphSharedVariable{.dataType = PmrDataType::TypeObject}.GetValue().hasValue());
}

TEST(TreeGraph, NodesRefuseActionsOfAnotherClass)
{
    for (const Ref<BehaviorTreeNode>& node : std::vector<Ref<BehaviorTreeNode>>{New<WaitNode>(), New<EntryNode>()})
    {
        EXPECT_TRUE(node->actionObject());
        // A refused action also clears the one the node was made with.
        node->setActionObject(Leaf(Success));
        EXPECT_FALSE(node->actionObject());
    }
}

TEST(TreeGraph, TheEntryShowsItsRunnersStatus)
{
    const auto entry = New<EntryAction>();
    EXPECT_EQ(entry->actionStatus(), Inactive);

    const auto runner = Play(Leaf(Running));
    entry->actionRunner = runner;
    EXPECT_EQ(entry->actionStatus(), Running);
}

} // namespace Palomir::AI::BehaviorTree
