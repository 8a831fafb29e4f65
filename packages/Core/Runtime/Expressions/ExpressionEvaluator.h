#pragma once

#include "Base/Callbacks/FunctionRef.h"
#include "Core/Runtime/Expressions/Expression.h"
#include "Core/Runtime/Expressions/ExpressionContext.h"
#include "Core/Runtime/Expressions/ExpressionEvaluatorCore.h"
#include "Core/Runtime/Expressions/ExpressionSymbol.h"

#include <array>

namespace Palomir
{

/// An operator-precedence parser and a cache of its trees. A language adds `Parse`, which reads tokens and pushes them,
/// and a node class with an `Execute` and an `Operator` type.
///
/// A text that is in the cache is evaluated without allocating. Every failure is raised to the caller and leaves the
/// evaluator usable. It is not re-entrant: a function must not evaluate with the evaluator that called it.
template <class TExpression, class TSymbol, class TOutputType>
class ExpressionEvaluator : public ExpressionEvaluatorCore
{
public:
    Ref<IExpressionContext<TOutputType>> context = New<ExpressionContext<TOutputType>>();

    explicit ExpressionEvaluator(CultureInfo culture = {}) { Culture = std::move(culture); }

    /// `selfObject` is what the context's functions see as the object that asks.
    TOutputType Evaluate(std::string_view text, Ref<Object> selfObject = nullptr)
    {
        return Evaluate_Impl(text, std::move(selfObject));
    }

    virtual TOutputType Evaluate(Ref<TExpression> tree, Ref<Object> selfObject = nullptr)
    {
        const Ref self(this);
        const ExpressionEvaluationScope scope(*this, std::move(selfObject));
        return tree->Execute(*this, 0);
    }

    virtual Ref<TExpression> Parse(std::string_view text) = 0;

    /// A tree of the caller's own, which the cache knows nothing of.
    Ref<TExpression> GetExpression(std::string_view text) { return Parse(text); }

    /// The cache has no bound of its own.
    void ClearExpressionCache()
    {
        m_ExpressionCache.clear();
        m_CurrentTree = nullptr;
    }

    void BeginEvaluate(Ref<Object> selfObject) override
    {
        context->setSelfObject(std::move(selfObject));
        context->BeginEvaluate(currentExpression());
    }

    void EndEvaluate() override
    {
        if (context)
        {
            context->EndEvaluate(debugStringBuilder);
            context->setSelfObject(nullptr);
        }
    }

protected:
    /// Whether the operator on top of the stack is to be applied before `currentOperation` is pushed.
    struct EvaluateWhileOperation
    {
        const ExpressionOperation& currentOperation;
        const std::vector<const TSymbol*>& operatorStack;

        bool Evaluate() const
        {
            return HasOperationOnTop(operatorStack) &&
                   static_cast<const ExpressionOperation*>(operatorStack.back())->Precedence >=
                       currentOperation.Precedence;
        }
    };

    virtual TOutputType Evaluate_Impl(std::string_view text, Ref<Object> selfObject)
    {
        if (!cacheExpression)
        {
            const Ref<TExpression> tree = Parse(text);
            const TOutputType result = Evaluate(tree, std::move(selfObject));
            tree->Recycle();
            return result;
        }
        // A condition is often asked again and again, every frame or for every item of a list.
        if (!m_CurrentTree || text != currentExpression())
        {
            m_CurrentTree = FindOrParse(text);
        }
        return Evaluate(m_CurrentTree, std::move(selfObject));
    }

    /// The frame of a parse: hands every token's index to `readToken`, skipping spaces and tabs, and then applies what
    /// is left. Of operands that stand side by side, the last is the result.
    Ref<TExpression> ParseTokens(std::string_view source, FunctionRef<void(Text text, int& index)> readToken)
    {
        m_CurrentTree = nullptr;
        const std::u32string text = BeginParse(source);
        expressionStack.clear();
        operatorStack.clear();
        for (int index = 0; index < static_cast<int>(text.size()); ++index)
        {
            if (const char32_t ch = ReadChar(text, index); ch != ' ' && ch != '\t')
            {
                readToken(text, index);
            }
        }
        EvaluateWhile([this] { return EvaluateWhileStackNotEmpty(); });
        return PopOperand();
    }

    void PushName(const Name& name)
    {
        expressionStack.push_back(name.args ? TExpression::Function(name.name, *name.args)
                                            : TExpression::Variable(name.name));
    }

    /// Applies the waiting operators that bind at least as tightly, so binary operators associate to the left.
    void PushBinary(const ExpressionOperation& operation)
    {
        EvaluateWhile([&] { return EvaluateWhileOperation{operation, operatorStack}.Evaluate(); });
        operatorStack.push_back(&operation);
    }

    void CloseParenthesis()
    {
        EvaluateWhile([this] { return EvaluateWhileBracket(); });
        if (operatorStack.empty())
        {
            throw InvalidOperationError("A \")\" has no \"(\" in: " + currentExpression());
        }
        operatorStack.pop_back();
    }

    /// Applies operators from the top of the stack for as long as the condition holds.
    void EvaluateWhile(FunctionRef<bool()> condition)
    {
        while (condition())
        {
            if (!HasOperationOnTop(operatorStack))
            {
                throw CastError("A \"(\" is never closed in: " + currentExpression());
            }
            const auto& operation = static_cast<const typename TExpression::Operator&>(*operatorStack.back());
            operatorStack.pop_back();
            std::array<Ref<TExpression>, MaxNumberOfOperands> sharedMathExpression;
            for (int position = operation.NumberOfOperands - 1; position >= 0; --position)
            {
                sharedMathExpression.at(static_cast<size_t>(position)) = PopOperand();
            }
            expressionStack.push_back(operation.Apply(sharedMathExpression));
        }
    }

    bool EvaluateWhileStackNotEmpty() const { return !operatorStack.empty(); }
    bool EvaluateWhileBracket() const { return HasOperationOnTop(operatorStack); }

    std::vector<Ref<TExpression>> expressionStack;
    std::vector<const TSymbol*> operatorStack;

private:
    static bool HasOperationOnTop(const std::vector<const TSymbol*>& stack)
    {
        return !stack.empty() && stack.back() != &ExpressionParentheses::Left;
    }

    Ref<TExpression> FindOrParse(std::string_view text)
    {
        if (const Ref<TExpression>* cached = m_ExpressionCache.Find(text))
        {
            setCurrentExpression(text);
            return *cached;
        }
        Ref<TExpression> tree = Parse(text);
        m_ExpressionCache.Set(std::string(text), tree);
        return tree;
    }

    Ref<TExpression> PopOperand()
    {
        if (expressionStack.empty())
        {
            throw InvalidOperationError("An operand is missing in: " + currentExpression());
        }
        Ref<TExpression> operand = std::move(expressionStack.back());
        expressionStack.pop_back();
        return operand;
    }

    HashMap<std::string, Ref<TExpression>> m_ExpressionCache;
    Ref<TExpression> m_CurrentTree; ///< The cached tree of `currentExpression`, when that has been looked up.
};

} // namespace Palomir
