/*
 * Runs the shared evaluator check on logic expressions, with the input as their text.
 */
#include "Core/Fuzz/EvaluateAnyText.h"
#include "Core/Runtime/Expressions/LogicExpressionEvaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return Palomir::EvaluateAnyText<Palomir::LogicExpressionEvaluator>({data, size});
}
