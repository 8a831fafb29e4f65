#include "Core/Runtime/Expressions/DefaultExpressionFunction.h"
#include "Core/Runtime/Expressions/LogicExpressionEvaluator.h"
#include "Core/Runtime/Expressions/MathExpressionEvaluator.h"
#include "TestSupport/AllocationCounter.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using testing::ElementsAre;
using Cases = std::initializer_list<std::pair<const char*, const char*>>;

/// Each text gives its value, or raises an error whose "kind: message" begins as expected.
template <class Evaluator>
void ExpectOutcomes(const Ref<Evaluator>& evaluator, Cases cases)
{
    for (const auto& [text, expected] : cases)
    {
        try
        {
            EXPECT_EQ(ToText(evaluator->Evaluate(text)), expected) << text;
        }
        catch (const Error& error)
        {
            EXPECT_THAT(Format("{0}: {1}", error.kind(), error.what()), testing::StartsWith(expected)) << text;
        }
    }
}

Ref<DefaultExpressionFunctionGroup> GroupWith(const std::string& name,
                                              Func<int(ExpressionArgs, ExpressionContext<int>&)> body)
{
    const auto function = New<DefaultExpressionFunction>();
    function->expressionFunctionWithArgs = std::move(body);
    const auto group = New<DefaultExpressionFunctionGroup>();
    group->Register(name, function);
    return group;
}

std::string Repeated(std::string_view text, size_t count)
{
    return Join("", std::vector(count, text));
}

/// Counts the texts that it parses.
class CountingLogic : public LogicExpressionEvaluator
{
public:
    Ref<LogicExpression> Parse(std::string_view text) override
    {
        ++parses;
        return LogicExpressionEvaluator::Parse(text);
    }
    int parses = 0;
};

class Logic : public testing::Test
{
protected:
    Logic() { evaluator->context->variables() = {{"a", 3}, {"zero", 0}, {"x.y", 7}, {"等级", 9}, {"AND", 4}}; }

    const Ref<LogicExpressionEvaluator> evaluator = New<LogicExpressionEvaluator>();
};

TEST_F(Logic, FollowsItsPrecedences)
{
    ExpectOutcomes(evaluator, {{"a > 2", "1"},
                               {"a >= 4", "0"},
                               {"a == 3 and a <= 3", "1"},
                               {"not a == 2", "1"},
                               {"1 or 0 and 0", "0"},
                               {"1 or (0 and 0)", "1"},
                               {"0 and 1 or 5", "1"},
                               {"1 < 2 == 1", "1"},
                               {"x.y", "7"},
                               {"等级\t> 8", "1"},
                               {"AND", "4"},
                               {"2147483647", "2147483647"}});
}

TEST_F(Logic, KeepsTheOddReadingsThatStoredTextsMayUse)
{
    ExpectOutcomes(evaluator, {{"-5 < 3", "1"},
                               {"- 5", "5"},
                               {"a-1", "-1"},
                               {"(-5)", "-5"},
                               {"-(5)", "5"},
                               {"a <> 4", "1"},
                               {"a <> 1", "0"}});
}

TEST_F(Logic, NotNestsAndKeywordsEndAtTheirName)
{
    ExpectOutcomes(evaluator, {{"not not a", "1"},
                               {"a and not not zero", "0"},
                               {"zero == not a", "1"},
                               {"not(a)", "0"},
                               {"a and(zero or(a))", "1"},
                               {"not zero and zero", "0"}});
}

TEST_F(Logic, RaisesClearErrorsAndWorksAfterwards)
{
    ExpectOutcomes(evaluator, {{" \t", "Error:  Input expression is EMPTY "},
                               {"a <", "RangeError"},
                               {"等级 = 1", "NotImplementedError: expected \"=\" at 3"},
                               {"a = 1", "NotImplementedError: expected \"=\" at 2"},
                               {"a => 1", "NotImplementedError: expected \"=\" at 3"},
                               {"a != 1", "ArgumentError: Encountered invalid character !"},
                               {"a & b", "ArgumentError: Encountered invalid character &"},
                               {"2147483648", "OverflowError"},
                               {"-2147483648", "OverflowError"},
                               {"٣", "FormatError"},
                               {"(a", "CastError"},
                               {"a)", "InvalidOperationError"},
                               {"()", "InvalidOperationError"},
                               {"a and", "InvalidOperationError"},
                               {"f()", "InvalidOperationError"},
                               {"a", "3"}});
}

TEST_F(Logic, AnErrorQuotesItsOwnTextWhenThatCameFromTheCache)
{
    const char* missing = "Error: unable to find variable \"b\" where expr = b > 1";
    ExpectOutcomes(evaluator, {{"b > 1", missing}, {"a", "3"}, {"b > 1", missing}});
}

TEST_F(Logic, CallsFunctionsWithTheirArgumentsOnlyWhenNeeded)
{
    std::vector<std::string> calls;
    evaluator->context->SetFunction(GroupWith("f", [&](ExpressionArgs args, auto&) {
        calls.push_back(Join("|", args));
        return static_cast<int>(args.size());
    }));
    ExpectOutcomes(evaluator, {{"0 and f(x)", "0"},
                               {"1 or f(x)", "1"},
                               {"f()", "1"},
                               {"f(1, \"a,b\")", "2"},
                               {"f(g(7)", "1"},
                               {"unknown(1)", "0"}});
    EXPECT_THAT(calls, ElementsAre("", "1|a,b", "7"));
}

TEST_F(Logic, TheSelfObjectLastsForOneEvaluationEvenAFailedOne)
{
    const Ref<Object> self = New<Object>();
    evaluator->context->SetFunction(
        GroupWith("isSelf", [&](auto, ExpressionContext<int>& context) { return context.selfObject() == self; }));
    EXPECT_EQ(evaluator->Evaluate("isSelf()", self), 1);
    EXPECT_THROW(evaluator->Evaluate("missing", self), Error);
    EXPECT_FALSE(evaluator->context->selfObject());
}

TEST_F(Logic, AGlobalContextAsksItsLocalOneFirstForOneEvaluation)
{
    const auto local = evaluator->context;
    local->SetFunction(GroupWith("f", [](auto, auto&) { return 1; }));
    EXPECT_THROW(local->SetLocalContext(local), NotImplementedError);

    evaluator->context = New<GlobalExpressionContext<int>>();
    evaluator->context->variables() = {{"a", 10}, {"own", 20}};
    evaluator->context->SetFunction(GroupWith("f", [](auto, auto&) { return 2; }));
    evaluator->context->SetLocalContext(local);
    ExpectOutcomes(evaluator, {{"a == 3 and own == 20 and f() == 1", "1"}, {"a == 10 and f() == 2", "1"}});

    // A failed evaluation ends the local context too.
    evaluator->context->SetLocalContext(local);
    EXPECT_THROW(evaluator->Evaluate("missing"), Error);
    EXPECT_EQ(evaluator->Evaluate("a"), 10);
}

TEST_F(Logic, ACachedTextAllocatesNothingAndAnUncachedOneReturnsItsNodes)
{
    const char* text = "a > 1 and zero < 2 and x.y == 7";
    evaluator->Evaluate(text);
    const TestSupport::AllocationCounter allocations;
    evaluator->Evaluate(text);
    EXPECT_EQ(allocations.count(), 0u);

    const Ref<LogicExpression> node = LogicExpression::Variable("a");
    node->Recycle();
    node->Recycle();
    evaluator->cacheExpression = false;
    EXPECT_EQ(evaluator->Evaluate("5"), 5);
    EXPECT_EQ(LogicExpression::Get(), node);
    EXPECT_EQ(node->value, 0);
    EXPECT_NE(LogicExpression::Get(), node);
}

TEST_F(Logic, AFunctionMayClearTheCacheThatHoldsItsTree)
{
    evaluator->context->SetFunction(GroupWith("clear", [&](auto, auto&) {
        evaluator->ClearExpressionCache();
        return 1;
    }));
    ExpectOutcomes(evaluator, {{"clear() and a", "1"}});
}

TEST_F(Logic, WritesDebugText)
{
    EXPECT_EQ(evaluator->GetExpression("f(1,2) <= 4")->ToDebugExprString(1), "\t「f﹝1,2﹞ <= 4」");
    EXPECT_EQ(evaluator->GetExpression("not a")->ToDebugExprString(0), "「null not a」");
    EXPECT_THROW(LogicExpression::Get()->ToDebugString(), KeyError);

    std::string log;
    ExpressionEvaluatorCore::logCallback() = [&](const std::string& text) { log += text; };
    evaluator->DebugLog("line");
    evaluator->FlushDebugLog();
    evaluator->FlushDebugLog();
    EXPECT_EQ(log, "line\n");

    evaluator->ParseBeginCheck();
    evaluator->Debug_OnIndexChanged('a');
    EXPECT_THAT([&] { evaluator->ParseEndCheck("ab"); },
                testing::ThrowsMessage<Error>("expression parse miss match a != ab"));
}

TEST(Expressions, NestingTooDeepForTheStackRaises)
{
    const auto logic = New<LogicExpressionEvaluator>();
    const auto math = New<MathExpressionEvaluator>();
    EXPECT_THROW(logic->Evaluate(Repeated("not ", 100'000) + "1"), InvalidOperationError);
    EXPECT_THROW(math->Evaluate(Repeated("1+", 100'000) + "1"), InvalidOperationError);
    EXPECT_THROW(math->Evaluate(Repeated("-", 100'000) + "1"), InvalidOperationError);
    EXPECT_EQ(math->Evaluate(Repeated("1+", 1000) + "1"), 1001);

    // Parentheses alone add no height.
    EXPECT_EQ(math->Evaluate(Repeated("(", 100'000) + "1" + Repeated(")", 100'000)), 1);
    EXPECT_EQ(logic->Evaluate(Repeated("(", 100'000) + "1" + Repeated(")", 100'000)), 1);
}

TEST(ExpressionCache, ParsesATextOnceUntilClearedAndABadTextEveryTime)
{
    const auto evaluator = New<CountingLogic>();
    evaluator->Evaluate("1 > 0");
    evaluator->Evaluate("1 > 0");
    EXPECT_EQ(evaluator->parses, 1);
    evaluator->GetExpression("2");
    EXPECT_EQ(evaluator->Evaluate("2"), 2);
    EXPECT_EQ(evaluator->Evaluate("1 > 0"), 1);
    EXPECT_EQ(evaluator->parses, 3);
    evaluator->ClearExpressionCache();
    evaluator->Evaluate("1 > 0");
    EXPECT_EQ(evaluator->parses, 4);
    EXPECT_THROW(evaluator->Evaluate("(1"), CastError);
    EXPECT_THROW(evaluator->Evaluate("(1"), CastError);
    EXPECT_EQ(evaluator->parses, 6);
    evaluator->cacheExpression = false;
    evaluator->Evaluate("1 > 0");
    evaluator->Evaluate("1 > 0");
    EXPECT_EQ(evaluator->parses, 8);
}

TEST(Arithmetic, ComputesInExactDecimals)
{
    const auto evaluator = New<MathExpressionEvaluator>();
    evaluator->context->SetVariable("x", Decimal::Parse("2.5"));
    ExpectOutcomes(evaluator, {{"1+2*3", "7"},
                               {"(1+2)*3", "9"},
                               {"8/4/2", "1"},
                               {"2-3-4", "-5"},
                               {"10/4", "2.5"},
                               {"x*2", "5.0"},
                               {"1/3", "0.3333333333333333333333333333"},
                               {"2/3", "0.6666666666666666666666666667"},
                               {"1,5", "15"},
                               {"1,000.5", "1000.5"},
                               {"-(2+3)", "-5"},
                               {"- -2", "2"},
                               {"-2+3", "1"},
                               {"(-2)", "-2"},
                               {"-2*3", "-6"},
                               {"2 * -3", "-6"},
                               {"2+-3", "-1"},
                               {"2/-4", "-0.5"},
                               {"2-(-3)", "5"}});
    EXPECT_EQ(evaluator->GetExpression("-x")->ToDebugExprString(0), "「null - x」");
}

TEST(Arithmetic, RaisesClearErrors)
{
    ExpectOutcomes(New<MathExpressionEvaluator>(),
                   {{"2--3", "InvalidOperationError"},
                    {"2 - -3", "InvalidOperationError"},
                    {"2*( -3)", "InvalidOperationError"},
                    {"1/0", "DivideByZeroError"},
                    {"79228162514264337593543950335+1", "OverflowError"},
                    {"1.2.3", "FormatError"},
                    {".5", "ArgumentError: Encountered invalid character ."},
                    {"2^3", "ArgumentError: Encountered invalid character ^"},
                    {"x*2", "Error: unable to find variable \"x\" where expr = x*2"},
                    {",x*2", "Error: unable to find variable \",x\" where expr = ,x*2"}});
}

TEST(Arithmetic, ReadsNumbersInItsCulture)
{
    ExpectOutcomes(New<MathExpressionEvaluator>(CultureInfo{",", "."}), {{"1.000,5+1", "1001.5"}});
}

TEST(ExpressionUtils, SplitsOutsideQuotes)
{
    const Cases cases = {
        {"", ""},          {"a,,b", "a||b"}, {"\"a,b\"", "\"a,b\""}, {"x\"a,b\", c", "a,b| c"}, {"1,\"a\"é", "1|a\""},
        {"1,\"\"\"", "1|"}};
    for (const auto& [text, expected] : cases)
    {
        std::vector<std::string> pieces;
        ExpressionUtils::SplitExcludeQuotation(text, ',', pieces);
        EXPECT_EQ(Join("|", pieces), expected) << text;
    }
}

TEST(ExpressionUtils, ConvertsArguments)
{
    const std::vector<std::string> args{" 2", "1,000.5"};
    double first = 0;
    double second = 0;
    ExpressionUtils::ParseFunctionArgs(args, &first, &second);
    EXPECT_THAT((std::array{first, second}), ElementsAre(2, 1000.5));

    int number = 0;
    EXPECT_THAT([&] { ExpressionUtils::ParseFunctionArgs(args, &number, &number); },
                testing::ThrowsMessage<CastError>(" 2,1,000.5 of index = 1"));
    EXPECT_THROW(ExpressionUtils::ParseFunctionArgs(args, 2, &number), RangeError);
}

} // namespace
} // namespace Palomir
