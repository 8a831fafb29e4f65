/*
 * Compares a repeated evaluation of one logic expression with the same condition in muParser, both
 * parsed before timing starts.
 */
#include "BenchmarkSupport/Compare.h"
#include "Core/Runtime/Expressions/LogicExpressionEvaluator.h"

#include <muParser.h>

namespace Palomir
{
namespace
{

void CachedLogicExpression(benchmark::State& state)
{
    const std::string text = "level >= 10 and gold > 500 and rank == 3";
    const auto evaluator = New<LogicExpressionEvaluator>();
    // All three comparisons hold (12 >= 10, 900 > 500, 3 == 3), so no "and" can stop early.
    evaluator->context->variables() = {{"level", 12}, {"gold", 900}, {"rank", 3}};
    evaluator->Evaluate(text);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(evaluator->Evaluate(text));
    }
}

void CompiledByMuParser(benchmark::State& state)
{
    // The parser keeps the addresses of these variables, so they must outlive it.
    double level = 12;
    double gold = 900;
    double rank = 3;
    mu::Parser parser;
    parser.DefineVar("level", &level);
    parser.DefineVar("gold", &gold);
    parser.DefineVar("rank", &rank);
    parser.SetExpr("level >= 10 && gold > 500 && rank == 3");
    // The first call builds the bytecode that later calls reuse.
    parser.Eval();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(parser.Eval());
    }
}

PMR_COMPARE("Expressions/CachedLogic", CachedLogicExpression, CompiledByMuParser, {.maxRatio = 4, .allocates = false});

} // namespace
} // namespace Palomir
