/*
 * Exercises the nodes of a data-binding graph by feeding them values or messages and checking what
 * comes out. Tests either load a small JSON graph into a GraphStage and look nodes up by their id,
 * or build a node or rule group directly and set its fields. Results are collected by handlers on
 * the nodes' events, or read back from an image through SpriteLooks. The service locators are
 * reached through static calls, so a converter, script service or data value set there is not tied
 * to one stage or node; tests that depend on a certain service install it before they apply a
 * value.
 */
#include "Core/Runtime/Expressions/PmrExpressionServiceLocator.h"
#include "Engine/Canvas/Image.h"
#include "GUI/Runtime/DataBinding/PmrDataBindingConverterNode.h"
#include "GUI/Runtime/DataBinding/PmrExpressionNode.h"
#include "GUI/Tests/DataBinding/GraphStage.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::DataBindingTests
{

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// A condition node of a graph, with the operator and the condition value given.
std::string Condition(std::string_view opCode, int conditionValue, std::string_view expression = "")
{
    // The text starts with a comma and leaves the node's object open, so it must follow at least
    // one member, and the caller adds the closing brace. Doubled braces are literal ones for
    // Format.
    return Format(R"(, "m_DataValueConditionEvent": {{"conditionValue": {0}, "opCode": "{1}", "expression": "{2}"}})",
                  conditionValue, opCode, expression);
}

/// Entries "zero", "one", "two", "three" and "four", each with its own sprite.
struct SpriteLooks
{
    SpriteLooks()
    {
        // The image is added asleep, so its object is activated here. The member initializers
        // below have already run, so both image and looks exist by now.
        image->sceneObject()->SetActive(true);
        for (const char* name : {"zero", "one", "two", "three", "four"})
        {
            // Entries are pushed in counting order, so position 2 holds "two"; the test of the
            // empty group relies on this. A separate sprite for each entry lets Shown tell them
            // apart by identity.
            looks->spriteMaterials().push_back({.name = name, .sprite = New<Sprite>()});
        }
    }

    /// The name of the entry whose sprite the image shows, or "none".
    std::string Shown() const
    {
        for (const PmrSpriteMaterialData& entry : looks->spriteMaterials())
        {
            if (image->overrideSprite() == entry.sprite)
            {
                return entry.name;
            }
        }
        return "none";
    }

    Ref<Image> image = TestSupport::AddAsleep<Image>();
    Ref<PmrSpriteMaterial> looks = New<PmrSpriteMaterial>();
};

/// Gives each expression a function that names the entry at `value` counted from the expression's number.
struct CountingScripts : IScriptExpressionEvaluatorService
{
    Func<std::string(int)> GetScriptExpression_ii_ss(std::string_view expression) override
    {
        // An empty expression gives a null function, which lets a test show that such a rule is
        // passed over. Other expressions share one function, whatever their text.
        if (expression.empty())
        {
            return nullptr;
        }
        return [](int value) { return value == 2 ? std::string("two") : std::string("four"); };
    }
};

} // namespace

TEST(DataBindingConditionNode, TheConditionValueIsTheLeftSideOfTheComparison)
{
    struct Case
    {
        const char* opCode;
        // The fed values expected to fire, in feeding order. The condition value is 10, so
        // "Greater" means 10 > value and lists 5 and 9, not 11 and 15.
        std::vector<int> firing;
    };
    for (const Case& test :
         {Case{"Greater", {5, 9}}, Case{"Less", {11, 15}}, Case{"Equal", {10}}, Case{"GEqual", {5, 9, 10}},
          Case{"LEqual", {10, 11, 15}}, Case{"Always", {5, 9, 10, 11, 15}}})
    {
        GraphStage stage;
        stage.Load(R"([{"$type": "Palomir.PmrDataBindingIntConditionNode", "m_Id": "c")" + Condition(test.opCode, 10) +
                   "}]");
        const auto node = stage.Node<PmrDataBindingIntConditionNode>("c");
        std::vector<int> fired;
        int value = 0;
        // The handler receives no argument, so it reads the captured local, which must be set
        // before SetValue is called.
        node->conditionEvent().onSuccess += [&] { fired.push_back(value); };
        for (const int next : {5, 9, 10, 11, 15})
        {
            value = next;
            node->SetValue(next);
        }
        EXPECT_EQ(fired, test.firing) << test.opCode;
    }
}

TEST(DataBindingConditionNode, AlwaysAsksTheGraphsEvaluatorWhenThereIsOne)
{
    GraphStage stage;
    stage.Load(R"([{"$type": "Palomir.PmrDataBindingIntConditionNode", "m_Id": "c")" +
               Condition("Always", 0, "level > 5") + "}]");
    const auto node = stage.Node<PmrDataBindingIntConditionNode>("c");
    int fired = 0;
    node->conditionEvent().onSuccess += [&] { ++fired; };
    // The evaluator is absent here, so the expression "level > 5" plays no part and the count goes
    // to 1.
    node->SetValue(1);
    EXPECT_EQ(fired, 1) << "no evaluator: it fires";

    const auto evaluator = New<LogicExpressionEvaluator>();
    evaluator->context->variables() = {{"level", 3}};
    stage.graph->setLogicExpressionEvaluator(evaluator);
    // With level 3 the expression is false, so the count stays at 1. With level 8 the same input
    // value 1 fires again, so the outcome follows the evaluator's variables and not a change of
    // the input.
    node->SetValue(1);
    EXPECT_EQ(fired, 1);
    evaluator->context->variables() = {{"level", 8}};
    node->SetValue(1);
    EXPECT_EQ(fired, 2);
}

TEST(DataBindingConverterNode, ValuesThatArriveAreFormattedWithTheNodesFormatAlone)
{
    struct Case
    {
        std::string type;
        std::string format;
        std::string expected;
    };
    // Traced for 12: "D4" pads to four digits, "N0" shows no decimals, "F2" shows two, and an
    // empty format gives the plain number.
    for (const Case& test : {Case{"Int", "", "12"}, Case{"Int", "D4", "0012"}, Case{"Long", "N0", "12"},
                             Case{"Float", "F2", "12.00"}, Case{"Float", "", "12"}})
    {
        GraphStage stage;
        PmrDataSourceServiceLocator::intDataToStringConverterService()->SetConverter("named", nullptr);
        // The type fills the node's class name and the format its toStringFormat. The node also
        // carries a converter id, yet the expected texts come from the format alone. Its port
        // leads to "label", whose enter event hands over the finished text.
        stage.Load(Format(R"([{{"$type": "Palomir.PmrDataBinding{0}ToStringConverterNode", "m_Id": "convert",
                                "toStringFormat": "{1}", "stringConverterId": "named",
                                "toTypePort": {{"m_Connections": ["label"]}}}},
                              {{"$type": "Palomir.EngineEventStringNode", "m_Id": "label"}}])",
                          test.type, test.format));
        std::vector<std::string> texts;
        stage.Node<EngineEventStringNode>("label")->onEnterEvent += [&](std::string text) { texts.push_back(text); };
        // Node lookup needs the concrete class at compile time, so the type's name is mapped to a
        // branch here. A type added to the table needs its own branch, or it lands in the float
        // one.
        if (test.type == "Int")
        {
            stage.Node<PmrDataBindingIntToStringConverterNode>("convert")->SetValue(12);
        }
        else if (test.type == "Long")
        {
            stage.Node<PmrDataBindingLongToStringConverterNode>("convert")->SetValue(12);
        }
        else
        {
            stage.Node<PmrDataBindingFloatToStringConverterNode>("convert")->SetValue(12.0f);
        }
        // ElementsAre with one value also fails on a second delivery, so one SetValue must produce
        // exactly one text.
        EXPECT_THAT(texts, ElementsAre(test.expected)) << test.type << " " << test.format;
        EXPECT_TRUE(stage.Node<AnimationGraphNode>("label")->playing());
    }
}

TEST(DataBindingConverterNode, AnUnknownFormatRaisesItsFormatError)
{
    // The node stands outside a graph, and the error from formatting reaches SetValue's caller
    // instead of being swallowed.
    const auto node = New<PmrDataBindingIntToStringConverterNode>();
    TestSupport::SetField(node, "toStringFormat", std::string("Q7"));
    EXPECT_THROW(node->SetValue(1), FormatError);
}

/// Doubles the number, to tell the named converter from the plain text.
struct Doubling : DataToStringConverter<int>
{
    std::string ConvertToString(int value) override { return ToText(value * 2); }
};

TEST(DataBindingConverterNode, ConvertUsesTheNamedConverterFoundOnFirstNeedAndKeepsIt)
{
    // The default services are installed first because the test needs "double" to be unknown until
    // it is registered further down.
    PmrDataSourceServiceLocator::InitializeDefaultDataSources();
    const auto node = New<PmrDataBindingIntToStringConverterNode>();
    TestSupport::SetField(node, "toStringFormat", std::string("D3"));
    EXPECT_EQ(node->Convert(7), "007") << "no id: the node's own format";
    EXPECT_FALSE(node->HasStringConverter());

    TestSupport::SetField(node, "stringConverterId", std::string("double"));
    EXPECT_TRUE(node->HasStringConverter());
    // The result is "7" and not "007": once an id is set, a failed lookup does not fall back to
    // the format "D3".
    EXPECT_EQ(node->Convert(7), "7") << "a miss gives the plain text, and looks again next time";
    PmrDataSourceServiceLocator::intDataToStringConverterService()->SetConverter("double", New<Doubling>());
    EXPECT_EQ(node->Convert(7), "14");

    // A new service reaches only the nodes that have not found theirs yet.
    PmrDataSourceServiceLocator::SetService(
        Ref<IDataToStringConverterService<int>>(New<DefaultDataToStringConverterService<int>>()));
    // The node still answers 14 because it holds the converter it found earlier. The fresh node
    // below searches the new service, finds no "double" and gives "7".
    EXPECT_EQ(node->Convert(7), "14");
    const auto fresh = New<PmrDataBindingIntToStringConverterNode>();
    TestSupport::SetField(fresh, "stringConverterId", std::string("double"));
    EXPECT_EQ(fresh->Convert(7), "7");
}

TEST(DataConvertRuleGroup, TheFirstRuleThatTheNumberMeetsApplies)
{
    struct Case
    {
        int value;
        const char* shown;
    };
    SpriteLooks stage;
    DataConvertRuleGroup group;
    // The range includes both ends, so 3 meets the first rule as well as the last one; the order
    // of the rules decides that "one" wins.
    group.rules() = {
        {.minValue = 1, .maxValue = 3, .opCode = DataConvertRuleOpCode::InRange, .spriteMaterialName = "one"},
        {.minValue = 0, .opCode = DataConvertRuleOpCode::Equals, .spriteMaterialName = "zero"},
        {.minValue = 3, .opCode = DataConvertRuleOpCode::Equals, .spriteMaterialName = "three"}};
    // The order of the cases matters: 4 is expected to show "zero" only because the case before it
    // applied that look.
    for (const Case& test : {Case{1, "one"}, Case{3, "one"}, Case{0, "zero"}, Case{4, "zero"}})
    {
        group.ApplySpriteMaterial(test.value, stage.looks, stage.image);
        EXPECT_EQ(stage.Shown(), test.shown) << test.value << ": 4 meets no rule and leaves the last look";
    }
    // Appended last, this rule acts as the fallback: 9 fails the range and both equality rules,
    // then takes "four".
    group.rules().push_back({.opCode = DataConvertRuleOpCode::AlwaysTrue, .spriteMaterialName = "four"});
    group.ApplySpriteMaterial(9, stage.looks, stage.image);
    EXPECT_EQ(stage.Shown(), "four");
    group.rules() = {{.opCode = DataConvertRuleOpCode::AlwaysTrue, .spriteMaterialName = "missing"}};
    group.ApplySpriteMaterial(9, stage.looks, stage.image);
    EXPECT_EQ(stage.Shown(), "four") << "a missing entry changes nothing";
}

TEST(DataConvertRuleGroup, AnEmptyGroupAppliesTheEntryAtTheNumbersPosition)
{
    SpriteLooks stage;
    const DataConvertRuleGroup group;
    group.ApplySpriteMaterial(2, stage.looks, stage.image);
    EXPECT_EQ(stage.Shown(), "two");
    // Five entries make 0 to 4 the valid positions, so 5 is the first number past the end and
    // raises the error instead of being clamped.
    EXPECT_THROW(group.ApplySpriteMaterial(5, stage.looks, stage.image), RangeError);
}

TEST(DataConvertRuleGroup, AnExpressionRuleNamesItsEntryThroughTheGamesScript)
{
    SpriteLooks stage;
    PmrExpressionServiceLocator::SetService(Ref<IScriptExpressionEvaluatorService>(New<CountingScripts>()));
    DataConvertRuleGroup group;
    // The first rule has no script expression, so the service returns a null function and the
    // search moves on. The second gets a function that turns 2 into "two".
    group.rules() = {{.opCode = DataConvertRuleOpCode::Expression},
                     {.opCode = DataConvertRuleOpCode::Expression, .scriptExpression = "pick"}};
    group.ApplySpriteMaterial(2, stage.looks, stage.image);
    EXPECT_EQ(stage.Shown(), "two") << "a script that gives no function is no match";
}

TEST(DataBindingIntToSpriteMaterialConverterNode, ANamedConverterNamesAnEntryOfTheNodesOwnLooks)
{
    PmrDataSourceServiceLocator::InitializeDefaultDataSources();
    SpriteLooks stage;
    SpriteLooks callers;
    const auto node = New<PmrDataBindingIntToSpriteMaterialConverterNode>();
    node->dataConvertRule().rules() = {
        {.minValue = 1, .maxValue = 2, .opCode = DataConvertRuleOpCode::InRange, .spriteMaterialName = "one"}};
    node->ApplySpriteMaterial(2, callers.looks, callers.image);
    EXPECT_EQ(callers.Shown(), "one") << "no converter id: the rules, over the caller's looks";

    for (PmrSpriteMaterialData& entry : stage.looks->spriteMaterials())
    {
        // The plain text of the number 3 is "3", so the entry is renamed to match what the
        // converter will produce.
        entry.name = entry.name == "three" ? "3" : entry.name;
    }
    TestSupport::SetField(node, "m_SpriteMaterial", stage.looks);
    TestSupport::SetField(node, "stringConverterId", std::string("plain"));
    // The caller's looks are passed together with the other stage's image on purpose. Shown
    // compares against stage's sprites, so "3" proves that the node's own looks were used; a
    // sprite from the caller's looks would read as "none".
    node->ApplySpriteMaterial(3, callers.looks, stage.image);
    EXPECT_EQ(stage.Shown(), "3") << "the default converter's plain text names the entry";
    // No expectation follows; the call passes if it returns without throwing.
    node->EditRule();
}

TEST(DataBindingEngineEventNode, HandsEachValueToItsEvent)
{
    GraphStage stage;
    stage.Load("[" + IntSource("k", "k", "event") + R"(, {"$type": "Palomir.EngineEventIntNode", "m_Id": "event"}])");
    const auto node = stage.Node<EngineEventIntNode>("event");
    std::vector<int> values;
    node->onEnterEvent += [&](int value) { values.push_back(value); };
    // The source is bound to the key "k", so setting the global value drives the graph without
    // touching a node. Both values must arrive, in the order they were set.
    PmrDataSourceServiceLocator::SetGlobalData("k", 4);
    PmrDataSourceServiceLocator::SetGlobalData("k", 5);
    EXPECT_THAT(values, ElementsAre(4, 5));
    EXPECT_TRUE(node->playing());
    node->TogglePlaying();
    EXPECT_FALSE(node->playing());
}

TEST(DataBindingExpressionNode, ATrueResultEntersItsPortAndThenInvokesItsEvent)
{
    GraphStage stage;
    stage.Load(R"([{"$type": "Palomir.PmrExpressionNode", "m_Id": "expr", "messageId": "levelUp",
                    "expression": "level >= 10", "successPort": {"m_Connections": ["next"]}}, )" +
               Recorder("next") + "]");
    const auto node = stage.Node<PmrExpressionNode>("expr");
    // The handler writes to the same trace as the recorder node, so a single list shows that the
    // port is entered before the event is invoked.
    node->successEvent += [] { EnterRecorder::Trace().push_back("successEvent"); };
    EXPECT_EQ(node->GetExprColor(), Color::white);

    const auto evaluator = New<LogicExpressionEvaluator>();
    evaluator->context->variables() = {{"level", 3}};
    PmrExpressionServiceLocator::SendEvent("levelUp", evaluator);
    // The result is 0 for false and 1 for true, and the colour follows it: white before the first
    // evaluation, then red or green. A false result still leaves the node playing but enters no
    // port.
    EXPECT_EQ(node->evalResult(), 0);
    EXPECT_EQ(node->GetExprColor(), Color(1, 0, 0, 1));
    EXPECT_THAT(stage.entered(), IsEmpty());
    EXPECT_TRUE(node->playing());

    evaluator->context->variables() = {{"level", 12}};
    PmrExpressionServiceLocator::SendEvent("levelUp", evaluator);
    EXPECT_EQ(node->evalResult(), 1);
    EXPECT_EQ(node->evalCount(), 2);
    EXPECT_EQ(node->GetExprColor(), Color(0, 1, 0, 1));
    EXPECT_THAT(stage.entered(), ElementsAre("next", "successEvent"));

    // The frame step lets the destruction take effect before the next message is sent. The local
    // reference keeps the node readable afterwards: its count stays at 2 while its result goes
    // back to -1.
    Destroy(stage.panel);
    TestSupport::StepFrame();
    PmrExpressionServiceLocator::SendEvent("levelUp", evaluator);
    EXPECT_EQ(node->evalCount(), 2) << "the graph's end unregistered it";
    EXPECT_EQ(node->evalResult(), -1);
}

TEST(DataBindingExpressionNode, AMessageThatFindsTheGraphGoneUnregistersAndReportsOnce)
{
    // The capture has to be in place before the messages are sent, since the error they cause is
    // read from it.
    const TestSupport::LogCapture log;
    // A graph that never woke is destroyed without telling its nodes.
    const auto graph = TestSupport::AddAsleep<PmrDataBindingGraphBehaviour>();
    const auto node = New<PmrExpressionNode>();
    TestSupport::SetField(node, "messageId", std::string("levelUp"));
    TestSupport::SetField(node, "expression", std::string("1"));
    graph->TryAddNode(node);
    // The node is added before Initialize and is still reachable by its message after the graph's
    // object is destroyed. The first message then logs the error and ends the registration, so the
    // second adds nothing to the log.
    graph->Initialize();
    DestroyImmediate(graph->sceneObject());

    const auto evaluator = New<LogicExpressionEvaluator>();
    PmrExpressionServiceLocator::SendEvent("levelUp", evaluator);
    PmrExpressionServiceLocator::SendEvent("levelUp", evaluator);
    EXPECT_THAT(log.errors(),
                ElementsAre(testing::EndsWith("m_GraphPlayer == null where messageId=levelUp expression=1")));
    // The expression "1" is never evaluated, because the missing graph is noticed first.
    EXPECT_EQ(node->evalCount(), 0);
}

TEST(DataBindingNodes, PresentThemselvesToTheGraphEditor)
{
    struct Case
    {
        Ref<PmrGraphBaseNode> node;
        std::string title;
        std::string menuPath;
        std::string styleClass;
    };
    // The menu path is read through the concrete class, so each type is tried in turn and a failed
    // As moves on to the next. Whatever remains is cast to the expression node, so a new class in
    // the table needs a branch here.
    const auto menu = [](const Ref<PmrGraphBaseNode>& node) -> std::string {
        if (const auto source = node.As<PmrDataBindingIntNode>())
        {
            return source->menuPath();
        }
        if (const auto condition = node.As<PmrDataBindingStringConditionNode>())
        {
            return condition->menuPath();
        }
        if (const auto converter = node.As<PmrDataBindingFloatToStringConverterNode>())
        {
            return converter->menuPath();
        }
        if (const auto sprite = node.As<PmrDataBindingIntToSpriteMaterialConverterNode>())
        {
            return sprite->menuPath();
        }
        return node.Cast<PmrExpressionNode>()->menuPath();
    };
    for (const Case& test : {
             Case{New<PmrDataBindingIntNode>(), "DataBind<int>", "数据绑定(DataBinding)/DataBind<int>", "node-enter"},
             Case{New<PmrDataBindingStringConditionNode>(), "Condition<string> Event",
                  "数据条件(DataCondition)/Condition<string> Event", "node-event"},
             Case{New<PmrDataBindingFloatToStringConverterNode>(), "float To string",
                  "数据转换(DataConverter)/float To string", ""},
             Case{New<PmrDataBindingIntToSpriteMaterialConverterNode>(), "int To SpriteMaterial",
                  "数据转换(DataConverter)/int To SpriteMaterial", ""},
             Case{New<PmrExpressionNode>(), "PmrExpressionNode", "逻辑语句源/语句判断(Logic Expression)", "node-enter"},
         })
    {
        EXPECT_EQ(test.node->title(), test.title);
        EXPECT_EQ(menu(test.node), test.menuPath);
        EXPECT_EQ(test.node->styleClass(), test.styleClass);
        EXPECT_EQ(test.node->priority(), 0);
    }
}

} // namespace Palomir::DataBindingTests
