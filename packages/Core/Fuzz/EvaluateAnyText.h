#pragma once

#include "Base/Errors.h"
#include "Base/IO/Bytes.h"
#include "Base/Objects/Ref.h"
#include "Base/Text/Format.h"

#include <cstdlib>
#include <string>

namespace Palomir
{

/// What the text gives: its value, or the kind of error that refuses it.
template <class Evaluator>
std::string OutcomeOf(Evaluator& evaluator, std::string_view text)
{
    try
    {
        return ToText(evaluator.Evaluate(text));
    }
    catch (const Error& error)
    {
        return std::string(error.kind());
    }
}

/// Any text gives a value or one of our errors, the same from the cache as from a fresh parse, and the evaluators work
/// afterwards.
template <class Evaluator>
int EvaluateAnyText(ByteSpan bytes)
{
    const std::string_view text = AsText(bytes);
    const auto cached = New<Evaluator>();
    const auto uncached = New<Evaluator>();
    uncached->cacheExpression = false;
    for (const auto& evaluator : {cached, uncached})
    {
        evaluator->context->SetVariable("a", 3);
    }
    const std::string outcome = OutcomeOf(*cached, text);
    if (OutcomeOf(*cached, text) != outcome || OutcomeOf(*uncached, text) != outcome)
    {
        std::abort();
    }
    if (cached->Evaluate("(a)") != 3 || uncached->Evaluate("(a)") != 3)
    {
        std::abort();
    }
    return 0;
}

} // namespace Palomir
