/*
 * Drives a component that walks an ordered list of logic expressions and fires the callback of the
 * first one that holds, then the locator that supplies evaluators, and a typed comparison event.
 * The fixture builds the component asleep, so entries and fields can be set before Wake runs its
 * first lifecycle steps. Callbacks append marks to one string, which therefore records both which
 * entries fired and when.
 */
#include "Core/Runtime/Expressions/ConditionEvent.h"
#include "Core/Runtime/Expressions/PmrExpressionServiceLocator.h"
#include "Core/Runtime/Expressions/PmrLogicExpressionBehaviour.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Palomir
{
namespace
{

using namespace TestSupport;
using Locator = PmrExpressionServiceLocator;

class LogicBehaviour : public testing::Test
{
protected:
    // This is the name the global evaluator is found under once the default services are set up;
    // before that, Evaluate logs an error and returns -1.
    LogicBehaviour() { SetField(component, "m_EvaluatorName", std::string("Palomir")); }

    /// An entry that notes its mark when it fires.
    void AddEntry(char mark, const char* expression, const char* group = "")
    {
        component->logicExpressions().push_back({.expressionGroup = group, .logicExpr = expression});
        component->logicExpressions().back().onSuccess += [this, mark] { fired += mark; };
    }

    void Wake() const { component->sceneObject()->SetActive(true); }

    const Ref<PmrLogicExpressionUpdateBehaviour> component = AddAsleep<PmrLogicExpressionUpdateBehaviour>();
    std::string fired;
};

TEST_F(LogicBehaviour, FiresOnlyTheFirstEntryThatHolds)
{
    const LogCapture log;
    AddEntry('a', "0", "first");
    AddEntry('b', "1");
    AddEntry('c', "", "second");
    EXPECT_EQ(component->Evaluate(), -1);
    EXPECT_THAT(log.errors(), testing::ElementsAre("Unable to Find LogicExpressionEvaluator"));

    Locator::InitializeDefaultServices();
    // The result is the index of the entry that fired: "0" fails at index 0, "1" holds at index 1,
    // and 'c' is not reached although its empty expression would hold too.
    EXPECT_EQ(component->Evaluate(), 1);
    EXPECT_FALSE(component->Evaluate(Locator::FindGlobal("Palomir"), "first"));
    EXPECT_TRUE(component->Evaluate(Locator::FindGlobal("Palomir"), "second"));
    EXPECT_EQ(fired, "bc");
}

TEST_F(LogicBehaviour, EvaluatesAtTheChosenMoments)
{
    Locator::InitializeDefaultServices();
    AddEntry('x', "1");
    for (const char* moment : {"Awake", "Enable", "Start", "Disable", "Destroy"})
    {
        SetField(component, Format("m_EvaluateOn{0}", moment), true);
    }
    Wake();
    EXPECT_EQ(fired, "xx");
    // Two frames add one mark, because Start comes once; Awake and Enable have already fired
    // inside Wake.
    StepFrames(2);
    EXPECT_EQ(fired, "xxx");
    DestroyImmediate(component);
    EXPECT_EQ(fired, "xxxxx");
}

TEST_F(LogicBehaviour, AnIntervalStartsAgainFromZero)
{
    Locator::InitializeDefaultServices();
    AddEntry('x', "1");
    SetField(component, "m_EvaluateOnUpdate", true);
    SetField(component, "m_UpdateInterval", 0.5f);
    Wake();
    for (int frame = 0; frame < 9; ++frame)
    {
        fired += '.';
        StepFrame(0.2f);
    }
    // The third frame brings the time to 0.6, past 0.5, and the count restarts at 0. Carrying the
    // spare 0.1 over would bring the next mark about a frame sooner.
    EXPECT_EQ(fired, "...x...x...x");
}

TEST(ExpressionLocator, MessagesBringTheirEvaluatorAndGlobalsOutliveTheService)
{
    Locator::InitializeDefaultServices();
    Locator::SetService(New<LogicExpressionEvaluatorService>());
    const auto global = Locator::FindGlobal("Palomir");
    EXPECT_TRUE(global->context.Is<GlobalExpressionContext<int>>());

    int received = 0;
    // Adds 1 only if the very same evaluator arrives; the second send follows UnRegister and must
    // leave the count at 1.
    const auto handle =
        Locator::RegisterEvent("id", [&](const Ref<LogicExpressionEvaluator>& sent) { received += sent == global; });
    Locator::SendEvent("id", global);
    handle->UnRegister();
    Locator::SendEvent("id", global);
    EXPECT_EQ(received, 1);
    EXPECT_THROW(Locator::GetScriptExpression_ii_ss("x"), InvalidOperationError);
}

TEST(ConditionEvent, ComparesItsOwnValueWithTheBoundOne)
{
    using enum CompareOpCode;
    const auto holds = []<class T>(T own, CompareOpCode code, T bound) {
        return ConditionEvent<T>{own, code}.CanExecute(bound, nullptr, nullptr);
    };
    EXPECT_TRUE(holds(5, Less, 7));
    EXPECT_FALSE(holds(5, Greater, 7));
    EXPECT_TRUE(holds(5, GEqual, 5));
    // A code outside the enum's named values makes the comparison fail instead of throwing.
    EXPECT_FALSE(holds(5, CompareOpCode{9}, 5));
    // NaN counts as equal to itself and below numbers, unlike with the built-in operators.
    EXPECT_TRUE(holds(NAN, Equal, NAN));
    EXPECT_TRUE(holds(NAN, Less, 1.0f));
    // By character code "a" (97) would come after "B" (66), so text is not compared by raw codes.
    EXPECT_TRUE(holds(std::string("a"), Less, std::string("B")));

    const ConditionEvent<int> always{.expression = "0"};
    // With an evaluator the expression "0" blocks the event; with a null one the expression is not
    // consulted and the comparison alone decides.
    EXPECT_FALSE(always.CanExecute(0, New<LogicExpressionEvaluator>(), nullptr));
    EXPECT_TRUE(always.CanExecute(0, nullptr, nullptr));
}

} // namespace
} // namespace Palomir
