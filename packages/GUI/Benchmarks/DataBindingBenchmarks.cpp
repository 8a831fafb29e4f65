#include "BenchmarkSupport/Compare.h"
#include "Engine/Documents/Documents.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Scenes/Instantiate.h"
#include "GUI/Runtime/DataBinding/PmrDataBindingConditionNode.h"
#include "GUI/Runtime/DataBinding/PmrDataBindingEventBaseNode.h"
#include "GUI/Runtime/DataBinding/PmrDataSourceServiceLocator.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Palomir
{
namespace
{

constexpr int k_SourceCount = 1000;

/// A panel whose graph has that many source nodes of the key "gold", each wired to a condition node of its own.
Ref<SceneObject> LoadPanel()
{
    std::string nodes;
    for (int index = 0; index < k_SourceCount; ++index)
    {
        nodes += Format(R"({0}{{"$type": "Palomir.PmrDataBindingIntNode", "m_Id": "s{1}", "m_DataId": "gold",
                           "dataChangePort": {{"m_Connections": ["c{1}"]}}}},
                          {{"$type": "Palomir.PmrDataBindingIntConditionNode", "m_Id": "c{1}",
                           "m_DataValueConditionEvent": {{"conditionValue": 0, "opCode": "Less"}}}})",
                        index == 0 ? "" : ",", index);
    }
    const std::string text =
        R"({"m_Name": "Panel", "$components": [{"$type": "Palomir.PmrDataBindingGraphBehaviour", "m_Nodes": [)" +
        nodes + "]}]}";
    const Ref<SceneObject> stored = Documents::ReadAsset(text, "Panel.prefab").Cast<SceneObject>();
    const Ref<SceneObject> panel = Instantiate(stored);
    Destroy(stored);
    FrameLoop::Step(0.02f);
    return panel;
}

void SetHeardBy1000Sources(benchmark::State& state)
{
    PmrDataSourceServiceLocator::InitializeDefaultDataSources();
    const Ref<SceneObject> panel = LoadPanel();
    int value = 1;
    PmrDataSourceServiceLocator::SetGlobalData("gold", value);
    for (auto _ : state)
    {
        PmrDataSourceServiceLocator::SetGlobalData("gold", ++value);
    }
    Destroy(panel);
    FrameLoop::Step(0.02f);
}

// A plain emulation of the chain that a change takes through a graph, call for call: the source walks its listeners;
// each listener calls its node's DataChanged, which checks the graph and calls OnDataValueChanged; that walks the
// change port, entering each connected node with the port's name and handing it the value, where the condition makes
// its Less test; then the value is compared with the baseline, and a rise walks the increase port (which has no
// connections here, as in the graph above).
namespace Emulation
{

struct Node
{
    virtual ~Node() = default;
    virtual void Enter(std::string_view /*port*/) { isPlaying = true; }

    bool isPlaying = false;
};

struct Target
{
    virtual ~Target() = default;
    virtual void SetValue(const int& value) = 0;
};

struct Port
{
    void Perform(const int* value) const
    {
        for (const auto& [node, target] : nodes)
        {
            node->Enter(name);
            if (value != nullptr && target != nullptr)
            {
                target->SetValue(*value);
            }
        }
    }

    std::string name;
    std::vector<std::pair<Node*, Target*>> nodes;
};

struct Condition : Node, Target
{
    void SetValue(const int& value) override
    {
        if (conditionValue < value)
        {
            ++successes;
        }
    }

    int conditionValue = 0;
    int successes = 0;
};

struct Graph
{
    bool isActiveAndEnabled = true;
};

struct SourceNode : Node
{
    virtual void DataChanged(const int& value)
    {
        isDirty = true;
        if (graph->isActiveAndEnabled || !dontTriggerWhenDisabled)
        {
            OnDataValueChanged(value);
        }
    }

    virtual void OnDataValueChanged(const int& value)
    {
        changePort.Perform(&value);
        if (value > baseline)
        {
            OnDataValueIncreased();
        }
        else if (value < baseline)
        {
            OnDataValueDecreased();
        }
    }

    virtual void OnDataValueIncreased() { increasePort.Perform(nullptr); }
    virtual void OnDataValueDecreased() { decreasePort.Perform(nullptr); }

    Graph* graph = nullptr;
    bool isDirty = false;
    bool dontTriggerWhenDisabled = true;
    int baseline = 0;
    Port changePort{"dataChangePort"};
    Port increasePort{"dataIncreasePort"};
    Port decreasePort{"dataDecreasePort"};
};

struct Listener
{
    virtual ~Listener() = default;
    virtual bool Refresh(const int& value) = 0;
};

struct NodeListener : Listener
{
    explicit NodeListener(SourceNode* served) : node(served) {}
    bool Refresh(const int& value) override
    {
        node->DataChanged(value);
        return true;
    }

    SourceNode* node;
};

struct Source
{
    void Set(const std::string& key, int value)
    {
        int& stored = values[key];
        if (stored == value)
        {
            return;
        }
        stored = value;
        for (const std::unique_ptr<Listener>& listener : listeners)
        {
            listener->Refresh(value);
        }
    }

    std::unordered_map<std::string, int> values;
    std::vector<std::unique_ptr<Listener>> listeners;
};

} // namespace Emulation

void EmulatedChain(benchmark::State& state)
{
    Emulation::Graph graph;
    std::vector<std::unique_ptr<Emulation::SourceNode>> sources;
    std::vector<std::unique_ptr<Emulation::Condition>> conditions;
    Emulation::Source source;
    for (int index = 0; index < k_SourceCount; ++index)
    {
        auto& node = sources.emplace_back(std::make_unique<Emulation::SourceNode>());
        auto& condition = conditions.emplace_back(std::make_unique<Emulation::Condition>());
        node->graph = &graph;
        node->changePort.nodes.emplace_back(condition.get(), condition.get());
        source.listeners.push_back(std::make_unique<Emulation::NodeListener>(node.get()));
    }
    const std::string key = "gold";
    int value = 1;
    source.Set(key, value);
    for (auto _ : state)
    {
        source.Set(key, ++value);
        benchmark::ClobberMemory();
    }
}

// Against a plain emulation of the same chain of calls.
PMR_COMPARE("DataBinding/SetGlobalDataTo1000Sources/VsEmulatedChain", SetHeardBy1000Sources, EmulatedChain,
            {.maxRatio = 1.5, .allocates = false});

} // namespace
} // namespace Palomir
