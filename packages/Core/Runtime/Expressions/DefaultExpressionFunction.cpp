/*
 * Carries calls from expressions to callbacks found by name. A group looks up the function object,
 * which hands the arguments and the context on to its delegate.
 */
#include "Core/Runtime/Expressions/DefaultExpressionFunction.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(LogicExpressionFunctionAttribute)
{
}

int DefaultExpressionFunction::InvokeFunction(ExpressionArgs args, ExpressionContext<int>& context)
{
    return expressionFunctionWithArgs(args, context);
}

int DefaultExpressionFunction::InvokeFunction(ExpressionContext<int>& context)
{
    return expressionFunction(context);
}

int DefaultExpressionFunctionGroup::InvokeFunction(std::string_view name, ExpressionArgs args,
                                                   ExpressionContext<int>& context)
{
    // This reference keeps the function alive while it runs, even if the call replaces its own
    // entry in the table.
    const Ref function = m_Functions.GetOrDefault(name);
    return function ? function->InvokeFunction(args, context) : 0;
}

bool DefaultExpressionFunctionGroup::HasFunction(std::string_view name) const
{
    return m_Functions.Contains(name);
}

void DefaultExpressionFunctionGroup::Register(const std::string& name, Ref<IExpressionFunction<int>> function)
{
    m_Functions.Set(name, std::move(function));
}

} // namespace Palomir
