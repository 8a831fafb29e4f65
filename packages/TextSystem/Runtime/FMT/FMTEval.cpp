/*
 * Splits a text at its first '?' into a condition and ':'-separated options, then returns the
 * option whose index the named evaluator computes, falling back to the unchanged text at each
 * check that fails.
 */
#include "TextSystem/Runtime/FMT/FMTEval.h"

#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/Expressions/PmrExpressionServiceLocator.h"
#include "Core/Runtime/Extensions/StringExtends.h"

#include <vector>

namespace Palomir
{
namespace
{

constexpr std::size_t k_ShortestExpression = 6;

std::vector<std::string>& s_EvalSplitResult()
{
    return Immortal<std::vector<std::string>, FMTEval>();
}

} // namespace

std::string FMTEval::Eval(std::string_view expression, std::string_view expressionGroup)
{
    if (expression.size() <= k_ShortestExpression)
    {
        return std::string(expression);
    }
    const std::size_t question = expression.find('?');
    if (question == std::string_view::npos)
    {
        return std::string(expression);
    }
    const Ref<LogicExpressionEvaluator> evaluator = PmrExpressionServiceLocator::FindGlobal(expressionGroup);
    if (!evaluator)
    {
        return std::string(expression);
    }
    std::vector<std::string>& options = s_EvalSplitResult();
    StringExtends::QSplitExcludeQuotation(expression.substr(question + 1), ':', options);
    if (options.size() < 2)
    {
        return std::string(expression);
    }
    // The evaluator runs last, so a text without at least two options never reaches it. With
    // 'cond?no:yes' a result of 1 returns 'yes', while 2 returns the whole text.
    const int choice = evaluator->Evaluate(expression.substr(0, question));
    if (choice < 0 || static_cast<std::size_t>(choice) >= options.size())
    {
        return std::string(expression);
    }
    return options[static_cast<std::size_t>(choice)];
}

} // namespace Palomir
