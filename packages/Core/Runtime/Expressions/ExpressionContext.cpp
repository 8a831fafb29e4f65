/*
 * Resolves variables and function calls for expressions, either in one context or in a global one
 * that asks a local context first. BeginEvaluate keeps the expression's text for error messages,
 * and EndEvaluate drops the local context. The variables sit in a shared map, so a change made by
 * another holder of it shows here at once.
 */
#include "Core/Runtime/Expressions/ExpressionContext.h"

namespace Palomir
{
namespace
{

// Kept out of line so that a successful lookup carries none of the formatting code.
[[noreturn, gnu::noinline]] void ThrowMissingVariable(std::string_view name, std::string_view expression)
{
    throw Error(Format("unable to find variable \"{0}\" where expr = {1}", name, expression));
}

} // namespace

template <class T>
void ExpressionContext<T>::SetLocalContext(Ref<IExpressionContext<T>>)
{
    throw NotImplementedError("Only a global expression context takes a local one.");
}

template <class T>
auto ExpressionContext<T>::variables() -> Variables&
{
    return *m_Variables;
}

template <class T>
bool ExpressionContext<T>::TryGetVariable(std::string_view name, T& value) const
{
    const T* found = m_Variables->Find(name);
    // A miss overwrites the caller's value with T() rather than leaving it alone.
    value = found != nullptr ? *found : T();
    return found != nullptr;
}

template <class T>
T ExpressionContext<T>::GetVariable(std::string_view name) const
{
    const T* found = m_Variables->Find(name);
    if (found == nullptr)
    {
        ThrowMissingVariable(name, m_CurrentExpression);
    }
    return *found;
}

template <class T>
void ExpressionContext<T>::SetVariable(const std::string& name, T value)
{
    m_Variables->Set(name, value);
}

template <class T>
void ExpressionContext<T>::SetVariables(std::shared_ptr<Variables> map)
{
    // A null map becomes a new empty one, so m_Variables is never null and the other methods
    // dereference it unchecked.
    m_Variables = map ? std::move(map) : std::make_shared<Variables>();
}

template <class T>
bool ExpressionContext<T>::HasFunction(std::string_view name) const
{
    return expressionFunction && expressionFunction->HasFunction(name);
}

template <class T>
void ExpressionContext<T>::SetFunction(Ref<IExpressionFunctionGroup<T>> group)
{
    expressionFunction = std::move(group);
}

template <class T>
void ExpressionContext<T>::ClearVariables()
{
    // Empties the map in place, so whoever shares it through SetVariables sees it emptied too.
    m_Variables->clear();
}

template <class T>
void ExpressionContext<T>::BeginEvaluate(const std::string& text)
{
    m_CurrentExpression = text;
}

template <class T>
T ExpressionContext<T>::Invoke(std::string_view name, ExpressionArgs args)
{
    const Ref group = expressionFunction;
    if (!group)
    {
        throw InvalidOperationError(
            Format("no function group to call \"{0}\" in where expr = {1}", name, m_CurrentExpression));
    }
    // The called function may replace the group or release this context; the two local references
    // keep both alive until it returns.
    const Ref self(this);
    return group->InvokeFunction(name, args, *this);
}

template <class T>
void ExpressionContext<T>::EndEvaluate(std::string&)
{
}

template <class T>
Ref<Object> ExpressionContext<T>::selfObject() const
{
    return m_SelfObject;
}

template <class T>
void ExpressionContext<T>::setSelfObject(Ref<Object> selfObject)
{
    m_SelfObject = std::move(selfObject);
}

template <class T>
void GlobalExpressionContext<T>::SetLocalContext(Ref<IExpressionContext<T>> context)
{
    m_LocalContext = std::move(context);
}

template <class T>
T GlobalExpressionContext<T>::GetVariable(std::string_view name) const
{
    T value{};
    // The local value wins: with 5 there and 9 here the result is 5. A name missing from both
    // raises the base class's error.
    return m_LocalContext && m_LocalContext->TryGetVariable(name, value) ? value
                                                                         : ExpressionContext<T>::GetVariable(name);
}

template <class T>
T GlobalExpressionContext<T>::Invoke(std::string_view name, ExpressionArgs args)
{
    // If the function ends an evaluation on this context, m_LocalContext is cleared; this copy
    // keeps the local context alive through the call.
    const Ref local = m_LocalContext;
    return local && local->HasFunction(name) ? local->Invoke(name, args) : ExpressionContext<T>::Invoke(name, args);
}

template <class T>
void GlobalExpressionContext<T>::EndEvaluate(std::string& stringBuilder)
{
    m_LocalContext = nullptr;
    ExpressionContext<T>::EndEvaluate(stringBuilder);
}

// The member definitions are visible only here, so another T needs its own line here and an extern
// one in the header.
template class ExpressionContext<int>;
template class ExpressionContext<Decimal>;
template class GlobalExpressionContext<int>;
template class GlobalExpressionContext<Decimal>;

} // namespace Palomir
