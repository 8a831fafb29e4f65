#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Core/Runtime/Expressions/ExpressionContext.h"

namespace Palomir
{

/// Marks a method of the game as meant to be called from logic expressions. The framework does not read it.
struct LogicExpressionFunctionAttribute
{
};

/// An integer function made of callbacks. Expressions always call `expressionFunctionWithArgs`.
class DefaultExpressionFunction : public IExpressionFunction<int>
{
public:
    Func<int(ExpressionContext<int>&)> expressionFunction;
    Func<int(ExpressionArgs, ExpressionContext<int>&)> expressionFunctionWithArgs;

    int InvokeFunction(ExpressionArgs args, ExpressionContext<int>& context) override;
    int InvokeFunction(ExpressionContext<int>& context);
};

/// Integer functions by name. Calling a name that is not registered gives 0.
class DefaultExpressionFunctionGroup : public IExpressionFunctionGroup<int>
{
public:
    int InvokeFunction(std::string_view name, ExpressionArgs args, ExpressionContext<int>& context) override;
    bool HasFunction(std::string_view name) const override;
    void Register(const std::string& name, Ref<IExpressionFunction<int>> function) override;

private:
    HashMap<std::string, Ref<IExpressionFunction<int>>> m_Functions;
};

} // namespace Palomir
