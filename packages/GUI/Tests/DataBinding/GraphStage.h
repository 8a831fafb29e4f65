#pragma once

#include "Base/Text/Format.h"
#include "Engine/Documents/Documents.h"
#include "Engine/Scenes/Instantiate.h"
#include "GUI/Runtime/DataBinding/PmrDataBindingConditionNode.h"
#include "GUI/Runtime/DataBinding/PmrDataBindingEventBaseNode.h"
#include "GUI/Runtime/DataBinding/PmrDataSourceServiceLocator.h"
#include "GUI/Runtime/DataBinding/PmrEngineEventBaseNode.h"
#include "TestSupport/Frames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Palomir::DataBindingTests
{

/// Writes its id into the trace each time it is entered, through an input that takes no values.
class EnterRecorder : public PmrGraphBaseNode
{
    PMR_DESCRIBED;

public:
    static std::vector<std::string>& Trace();

    void EnterNode(std::string_view portName) override
    {
        PmrGraphBaseNode::EnterNode(portName);
        Trace().push_back(id());
    }

    PmrDataNodePortInput enterPort{"enterPort"};
};

/// A source node and a condition node of subclasses, which take every step of a change through the nodes' virtual
/// calls, with the holds: the walk that the plain node types may cut short where it would change nothing.
class GeneralIntNode : public PmrDataBindingIntNode
{
    PMR_DESCRIBED;
};

class GeneralIntConditionNode : public PmrDataBindingIntConditionNode
{
    PMR_DESCRIBED;
};

/// A panel whose data-binding graph is read from a template, as content has it, and then made live. The global data
/// sources are fresh defaults.
struct GraphStage
{
    GraphStage() { PmrDataSourceServiceLocator::InitializeDefaultDataSources(); }

    /// `nodes` is the JSON of the node list; `graphFields` more members of the graph component, each followed by a
    /// comma. The panel starts within the call unless `start` is false.
    Ref<PmrDataBindingGraphBehaviour> Load(const std::string& nodes, const std::string& graphFields = "",
                                           bool start = true)
    {
        const std::string text =
            R"({"m_Name": "Panel", "$components": [{"$type": "Palomir.PmrDataBindingGraphBehaviour", )" + graphFields +
            R"( "m_Nodes": )" + nodes + "}]}";
        const Ref<SceneObject> stored = Documents::ReadAsset(text, "Panel.prefab").Cast<SceneObject>();
        panel = Instantiate(stored);
        Destroy(stored);
        graph = panel->GetComponent<PmrDataBindingGraphBehaviour>();
        if (start)
        {
            TestSupport::StepFrame();
        }
        return graph;
    }

    template <class T>
    Ref<T> Node(std::string_view id) const
    {
        Ref<AnimationGraphNode> node;
        EXPECT_TRUE(graph->GetNodeByID(id, node)) << id;
        return node.As<T>();
    }

    /// Makes the integer condition node of that id write "<id> <value>" into `fired` each time it fires.
    void Record(std::string_view id)
    {
        const auto node = Node<PmrDataBindingIntConditionNode>(id);
        node->conditionEvent().onSuccess += [this, name = std::string(id)] { fired.push_back(name); };
    }

    /// The ids of the recorders entered so far.
    const std::vector<std::string>& entered() const { return EnterRecorder::Trace(); }

    Ref<SceneObject> panel;
    Ref<PmrDataBindingGraphBehaviour> graph;
    std::vector<std::string> fired;
};

/// The JSON of a recorder.
inline std::string Recorder(std::string_view id)
{
    return Format(R"({{"$type": "Palomir.DataBindingTests.EnterRecorder", "m_Id": "{0}"}})", id);
}

/// The JSON of a list of the ids in `ids`, which are separated by commas.
inline std::string JsonList(std::string_view ids)
{
    std::string text = "[";
    std::string_view rest = ids;
    while (!rest.empty())
    {
        const size_t comma = rest.find(',');
        text += (text.size() > 1 ? ", \"" : "\"") + std::string(rest.substr(0, comma)) + "\"";
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return text + "]";
}

/// The JSON of an integer source node bound to `key`, whose ports lead to the given node ids.
inline std::string IntSource(std::string_view id, std::string_view key, std::string_view onChange,
                             std::string_view onInitialize = "", std::string_view onIncrease = "",
                             std::string_view onDecrease = "", std::string_view more = "")
{
    return Format(R"({{"$type": "Palomir.PmrDataBindingIntNode", "m_Id": "{0}", "m_DataId": "{1}", {6}
        "dataChangePort": {{"m_Connections": {2}}}, "dataInitializePort": {{"m_Connections": {3}}},
        "dataIncreasePort": {{"m_Connections": {4}}}, "dataDecreasePort": {{"m_Connections": {5}}}}})",
                  id, key, JsonList(onChange), JsonList(onInitialize), JsonList(onIncrease), JsonList(onDecrease),
                  more);
}

/// The JSON of an integer condition node that always fires.
inline std::string IntCondition(std::string_view id, std::string_view condition = "")
{
    return Format(R"({{"$type": "Palomir.PmrDataBindingIntConditionNode", "m_Id": "{0}" {1}}})", id, condition);
}

} // namespace Palomir::DataBindingTests
