/*
 * Drives one packed panel through the life of a data binding, from content template to destroyed
 * object. A global integer enters the graph at a source node, which feeds two condition nodes that
 * switch the badge and a converter whose text reaches the label through a handler the test
 * attaches. The test then changes the value, disables the graph, rebinds it to another key and
 * destroys the panel. The stages build on each other, since each one starts from the text and
 * badge state the last one left.
 */
#include "Engine/Canvas/Text.h"
#include "FacadeSupport/GameContent.h"
#include "GUI/Runtime/DataBinding/PmrEngineEventBaseNode.h"
#include "GUI/Runtime/Loading/PmrWidgetLoader.h"
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"
#include "GUI/Tests/DataBinding/GraphStage.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::DataBindingTests
{

using namespace TestSupport;

/// A purse panel: its graph shows a badge while the bound amount is at least 100, and hands the amount, written with
/// separators, to a label node that the game code fills its text from.
constexpr const char* k_Purse = R"({
  "m_Name": "Purse",
  "$components": [
    { "$type": "Engine.RectTransform" },
    { "$type": "Palomir.PmrWidgetBehaviour" },
    { "$type": "Palomir.PmrDataBindingGraphBehaviour", "m_DataSourceIdMode": "RuntimeRemapping", "m_Nodes": [
      { "$type": "Palomir.PmrDataBindingIntNode", "m_Id": "amount", "m_DataId": "amount",
        "m_GenerateDataIdFromGraphPlayer": true,
        "dataInitializePort": { "m_Connections": ["rich", "poor", "toText"] },
        "dataChangePort": { "m_Connections": ["rich", "poor", "toText"] } },
      { "$type": "Palomir.PmrDataBindingIntConditionNode", "m_Id": "rich",
        "m_DataValueConditionEvent": { "conditionValue": 100, "opCode": "LEqual",
          "onSuccess": { "calls": [{ "target": { "$ref": "badge" }, "method": "SetActive", "argument": "True" }] } } },
      { "$type": "Palomir.PmrDataBindingIntConditionNode", "m_Id": "poor",
        "m_DataValueConditionEvent": { "conditionValue": 100, "opCode": "Greater",
          "onSuccess": { "calls": [{ "target": { "$ref": "badge" }, "method": "SetActive", "argument": "False" }] } } },
      { "$type": "Palomir.PmrDataBindingIntToStringConverterNode", "m_Id": "toText", "toStringFormat": "N0",
        "toTypePort": { "m_Connections": ["label"] } },
      { "$type": "Palomir.EngineEventStringNode", "m_Id": "label" }
    ] }
  ],
  "$children": [
    { "m_Name": "Badge", "$id": "badge", "m_IsActive": false, "$components": [{ "$type": "Engine.RectTransform" }] },
    { "m_Name": "Label", "$components": [{ "$type": "Engine.RectTransform" }, { "$type": "Engine.Text" }] }
  ]
})";

TEST(DataBindingTemplates, APackedPanelFollowsGlobalDataADisableAndARebinding)
{
    const LogCapture log;
    GameContent content;
    content.Add("UI/Purse.prefab", k_Purse);
    content.Launch();
    PmrDataSourceServiceLocator::InitializeDefaultDataSources();
    // Stored before the panel exists, so the first text comes from the value the graph finds when
    // it binds, not from a later change.
    PmrDataSourceServiceLocator::SetGlobalData("gold", 1500);

    const auto loader = New<PmrWidgetLoaderService>();
    const Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<PmrWidgetBase> purse;
    Ref<PmrDataBindingGraphBehaviour> graph;
    Ref<Text> label;
    loader->LoadWidget(
        "UI/Purse.prefab",
        [&](Ref<PmrWidgetLoadRequest> request) {
            purse = request->Instantiate(root->transform(), false);
            graph = purse->sceneObject()->GetComponent<PmrDataBindingGraphBehaviour>();
            label = purse->transform()->Find("Label")->sceneObject()->GetComponent<Text>();
            // The game code names the keys and hooks the label up before the graph starts.
            graph->dataSourceIdRemapping().Set("amount", "gold");
            graph->Initialize();
            Ref<AnimationGraphNode> node;
            // A failed ASSERT leaves only this callback, not the test; the label would then have
            // no handler and the text checks below would fail.
            ASSERT_TRUE(graph->GetNodeByID("label", node));
            // Attached after Initialize and still in time for the first value, which the label
            // shows once the frames below have run.
            node.Cast<EngineEventStringNode>()->onEnterEvent += [label](std::string text) { label->text = text; };
        },
        nullptr, 0);
    StepFrame();
    ASSERT_TRUE(purse);
    const Ref<SceneObject> badge = purse->transform()->Find("Badge")->sceneObject();
    StepFrame();
    EXPECT_EQ(label->text, "1,500");
    EXPECT_TRUE(badge->activeSelf());

    // The conditions put their constant on the left: 100 LEqual 1500 held before, and now 100
    // Greater 40 holds, so the badge goes off. No frame is stepped, because the change runs
    // through the graph inside the call.
    PmrDataSourceServiceLocator::SetGlobalData("gold", 40);
    EXPECT_EQ(label->text, "40");
    EXPECT_FALSE(badge->activeSelf());

    // Hidden, the panel keeps what it showed; shown again, it reads the amount anew.
    graph->setEnabled(false);
    PmrDataSourceServiceLocator::SetGlobalData("gold", 250);
    EXPECT_EQ(label->text, "40");
    // No value is sent after this point, so enabling alone brings in the 250 that was set
    // meanwhile, and the badge returns because 100 LEqual 250 holds.
    graph->setEnabled(true);
    EXPECT_EQ(label->text, "250");
    EXPECT_TRUE(badge->activeSelf());

    // Bound to another key, it follows that one alone.
    PmrDataSourceServiceLocator::SetGlobalData("gems", 7);
    graph->dataSourceIdRemapping().Set("amount", "gems");
    // Called once the remapping names the new key. The source for gems already holds 7, so the
    // label shows it without a frame or a further change.
    graph->RebindDataSource();
    EXPECT_EQ(label->text, "7");
    EXPECT_FALSE(badge->activeSelf());
    PmrDataSourceServiceLocator::SetGlobalData("gold", 9000);
    EXPECT_EQ(label->text, "7");
    PmrDataSourceServiceLocator::SetGlobalData("gems", 120);
    EXPECT_EQ(label->text, "120");
    EXPECT_TRUE(badge->activeSelf());

    Destroy(purse->sceneObject());
    StepFrame();
    // At needs the entry for gems to outlive the panel; its empty list shows that the source node
    // no longer listens.
    EXPECT_TRUE(
        PmrDataSourceServiceLocator::dataSourceService()->intDataSource()->dataEvents().At("gems")->items().empty());
    EXPECT_EQ(GameContent::CountBundlesInUse(), 0);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

} // namespace Palomir::DataBindingTests
