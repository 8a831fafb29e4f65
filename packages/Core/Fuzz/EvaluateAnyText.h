#pragma once

#include "Base/Errors.h"
#include "Base/IO/Bytes.h"
#include "Base/Objects/Ref.h"

#include <cstdlib>

namespace Palomir
{

/// Any text gives a value or one of our errors, and the evaluator works afterwards.
template <class Evaluator>
int EvaluateAnyText(ByteSpan text)
{
    const auto evaluator = New<Evaluator>();
    evaluator->cacheExpression = text.size() % 2 == 0;
    evaluator->context->SetVariable("a", 3);
    try
    {
        evaluator->Evaluate(AsText(text));
    }
    catch (const Error&)
    {
        // A bad text is refused.
    }
    if (evaluator->Evaluate("(a)") != 3)
    {
        std::abort();
    }
    return 0;
}

} // namespace Palomir
