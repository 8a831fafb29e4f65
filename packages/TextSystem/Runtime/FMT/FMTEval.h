#pragma once

#include <string>
#include <string_view>

namespace Palomir
{

/// Conditional choice in a text: 'condition?option0:option1...' picks the option at the index that the condition
/// evaluates to, so a false condition (0) picks the first. Main thread only: it splits into one shared list.
class FMTEval
{
public:
    /// The expression unchanged when it has 6 characters or fewer, no "?", fewer than two options, or an index outside
    /// them, and when no global logic evaluator has the name `expressionGroup`. The evaluator's own errors pass
    /// through.
    static std::string Eval(std::string_view expression, std::string_view expressionGroup);
};

} // namespace Palomir
