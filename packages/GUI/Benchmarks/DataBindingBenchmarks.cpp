#include "BenchmarkSupport/Compare.h"
#include "Engine/Documents/Documents.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Scenes/Instantiate.h"
#include "GUI/Runtime/DataBinding/PmrDataBindingConditionNode.h"
#include "GUI/Runtime/DataBinding/PmrDataBindingEventBaseNode.h"
#include "GUI/Runtime/DataBinding/PmrDataSourceServiceLocator.h"

#include <string>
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

class Listener
{
public:
    virtual ~Listener() = default;
    virtual void Refresh(int value) = 0;
};

class Label : public Listener
{
public:
    void Refresh(int value) override { m_Shown = value; }

private:
    int m_Shown = 0;
};

void PlainVirtualCalls(benchmark::State& state)
{
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int index = 0; index < k_SourceCount; ++index)
    {
        listeners.push_back(std::make_unique<Label>());
    }
    int value = 0;
    for (auto _ : state)
    {
        ++value;
        for (const std::unique_ptr<Listener>& listener : listeners)
        {
            listener->Refresh(value);
        }
        benchmark::ClobberMemory();
    }
}

PMR_COMPARE("DataBinding/SetGlobalDataTo1000Sources", SetHeardBy1000Sources, PlainVirtualCalls,
            {.maxRatio = 4, .allocates = false});

} // namespace
} // namespace Palomir
