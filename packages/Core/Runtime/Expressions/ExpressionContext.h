#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Decimal.h"
#include "Base/Objects/Ref.h"
#include "Core/Runtime/Expressions/ExpressionUtils.h"

#include <memory>

namespace Palomir
{

template <class T>
class ExpressionContext;

/// A function that expressions can call.
template <class T>
class IExpressionFunction : public virtual Object
{
public:
    virtual T InvokeFunction(ExpressionArgs args, ExpressionContext<T>& context) = 0;
};

/// A table of functions by name.
template <class T>
class IExpressionFunctionGroup : public virtual Object
{
public:
    virtual T InvokeFunction(std::string_view name, ExpressionArgs args, ExpressionContext<T>& context) = 0;
    virtual bool HasFunction(std::string_view name) const = 0;
    virtual void Register(const std::string& name, Ref<IExpressionFunction<T>> function) = 0;
};

/// What gives the names in an expression their meaning.
template <class T>
class IExpressionContext : public virtual Object
{
public:
    using Variables = HashMap<std::string, T>;

    /// The context to ask first during the next evaluation; only a global context has one.
    virtual void SetLocalContext(Ref<IExpressionContext> context) = 0;

    virtual Variables& variables() = 0;
    virtual bool TryGetVariable(std::string_view name, T& value) const = 0;
    /// Raises an error when there is no such variable.
    virtual T GetVariable(std::string_view name) const = 0;
    virtual void SetVariable(const std::string& name, T value) = 0;
    /// Replaces the whole map by one that is shared with the caller from then on.
    virtual void SetVariables(std::shared_ptr<Variables> map) = 0;

    virtual bool HasFunction(std::string_view name) const = 0;
    virtual void SetFunction(Ref<IExpressionFunctionGroup<T>> group) = 0;
    virtual void ClearVariables() = 0;

    virtual void BeginEvaluate(const std::string& text) = 0;
    virtual T Invoke(std::string_view name, ExpressionArgs args) = 0;
    /// Runs after a failed evaluation too, so it must not raise.
    virtual void EndEvaluate(std::string& stringBuilder) = 0;

    /// The object on whose behalf the evaluation runs; none outside an evaluation.
    virtual Ref<Object> selfObject() const = 0;
    virtual void setSelfObject(Ref<Object> selfObject) = 0;
};

/// Variables in a map and functions in a group. `T` is `int` or `Decimal`.
/// Without a group it has no functions, and a call raises InvalidOperationError.
template <class T>
class ExpressionContext : public IExpressionContext<T>
{
public:
    using Variables = HashMap<std::string, T>;

    Ref<IExpressionFunctionGroup<T>> expressionFunction;

    /// Raises NotImplementedError.
    void SetLocalContext(Ref<IExpressionContext<T>> context) override;
    Variables& variables() override;
    bool TryGetVariable(std::string_view name, T& value) const override;
    T GetVariable(std::string_view name) const override;
    void SetVariable(const std::string& name, T value) override;
    void SetVariables(std::shared_ptr<Variables> map) override;
    bool HasFunction(std::string_view name) const override;
    void SetFunction(Ref<IExpressionFunctionGroup<T>> group) override;
    void ClearVariables() override;
    void BeginEvaluate(const std::string& text) override;
    T Invoke(std::string_view name, ExpressionArgs args) override;
    void EndEvaluate(std::string& stringBuilder) override;
    Ref<Object> selfObject() const override;
    void setSelfObject(Ref<Object> selfObject) override;

    const std::string& currentExpression() const { return m_CurrentExpression; }

private:
    std::shared_ptr<Variables> m_Variables = std::make_shared<Variables>();
    Ref<Object> m_SelfObject;
    std::string m_CurrentExpression;
};

/// A context that asks a local one first. The local context lasts for one evaluation and must be set before each.
/// `TryGetVariable` and `HasFunction` see only the global context's own names.
template <class T>
class GlobalExpressionContext : public ExpressionContext<T>
{
public:
    void SetLocalContext(Ref<IExpressionContext<T>> context) override;
    T GetVariable(std::string_view name) const override;
    T Invoke(std::string_view name, ExpressionArgs args) override;
    void EndEvaluate(std::string& stringBuilder) override;

private:
    Ref<IExpressionContext<T>> m_LocalContext;
};

extern template class ExpressionContext<int>;
extern template class ExpressionContext<Decimal>;
extern template class GlobalExpressionContext<int>;
extern template class GlobalExpressionContext<Decimal>;

} // namespace Palomir
