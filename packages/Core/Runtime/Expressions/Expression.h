#pragma once

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Objects/Ref.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/Expressions/ExpressionUtils.h"

#include <algorithm>

namespace Palomir
{

class IExpression : public virtual Object
{
public:
    /// Gives the node and all below it back to the pool. They must not be used afterwards.
    virtual void Recycle() = 0;
    /// The node alone: its operator, constant, name or call.
    virtual std::string ToDebugString() const = 0;
    /// The node between its children, indented by `depth` tabs (0 to 9).
    virtual std::string ToDebugExprString(int depth) const = 0;
};

/// A node of an expression tree, which owns its children. `TExpression` is a language's own node class; it adds an
/// `opCode` whose enum has None, Value, Variable and Function. Nodes come from one pool per language.
template <class TExpression, class TValueType>
class Expression : public IExpression
{
public:
    /// Running and freeing a tree recurse, so a taller one than this is refused with InvalidOperationError.
    static constexpr int k_MaxHeight = 1024;

    Ref<TExpression> left;
    Ref<TExpression> right; ///< The only child of a unary node.
    TValueType value{};
    std::string key; ///< The name of a variable or a function.
    std::vector<std::string> args;

    /// A blank node.
    static Ref<TExpression> Get()
    {
        std::vector<Ref<TExpression>>& nodes = pool();
        if (nodes.empty())
        {
            return New<TExpression>();
        }
        Ref<TExpression> node = std::move(nodes.back());
        nodes.pop_back();
        node->m_IsInPool = false;
        return node;
    }

    static Ref<TExpression> Constant(TValueType value) { return Make(value); }
    static Ref<TExpression> Variable(std::string_view key) { return Make(key); }

    /// A call; `args` is the text between its parentheses.
    static Ref<TExpression> Function(std::string_view key, std::string_view args)
    {
        Ref<TExpression> node = Make(key);
        node->opCode = decltype(node->opCode)::Function;
        ExpressionUtils::SplitExcludeQuotation(args, ',', node->args);
        return node;
    }

    template <class OpCode>
    static Ref<TExpression> Operation(OpCode opCode, Ref<TExpression> left, Ref<TExpression> right)
    {
        return Make(opCode, std::move(left), std::move(right));
    }

    /// Turns this node into a constant.
    void Apply(TValueType constant)
    {
        self().opCode = decltype(self().opCode)::Value;
        value = constant;
    }

    /// Turns this node into a variable.
    void Apply(std::string_view name)
    {
        self().opCode = decltype(self().opCode)::Variable;
        key = name;
    }

    /// Turns this node into an operation.
    template <class OpCode>
    void Apply(OpCode opCode, Ref<TExpression> leftOperand, Ref<TExpression> rightOperand)
    {
        const int height = 1 + std::max(HeightOf(leftOperand), HeightOf(rightOperand));
        if (height > k_MaxHeight)
        {
            throw InvalidOperationError("The expression is nested too deeply.");
        }
        m_Height = height;
        self().opCode = opCode;
        left = std::move(leftOperand);
        right = std::move(rightOperand);
    }

    void Recycle() override
    {
        if (!std::exchange(m_IsInPool, true))
        {
            OnRecycle();
            pool().emplace_back(&self());
        }
    }

    std::string ToDebugString() const override
    {
        using OpCode = decltype(TExpression::opCode);
        switch (static_cast<const TExpression*>(this)->opCode)
        {
        case OpCode::Value:
            return ToText(value);
        case OpCode::Variable:
            return key;
        case OpCode::Function:
            return Format("{0}﹝{1}﹞", key, Join(",", args));
        default:
            return std::string(OperatorText());
        }
    }

    std::string ToDebugExprString(int depth) const override
    {
        const auto textOf = [](const Ref<TExpression>& child) { return child ? child->ToDebugString() : "null"; };
        return Format("{0}「{1} {2} {3}」", ExpressionUtils::GetTabs(depth), textOf(left), ToDebugString(),
                      textOf(right));
    }

protected:
    /// Makes the node blank again.
    virtual void OnRecycle()
    {
        self().opCode = decltype(self().opCode)::None;
        RecycleChild(left);
        RecycleChild(right);
        value = {};
        key.clear();
        args.clear();
        m_Height = 1;
    }

    /// How the debug text writes this node's operator.
    virtual std::string_view OperatorText() const = 0;

    template <class... Arguments>
    static Ref<TExpression> Make(Arguments... arguments)
    {
        Ref<TExpression> node = Get();
        node->Apply(std::move(arguments)...);
        return node;
    }

private:
    static std::vector<Ref<TExpression>>& pool() { return Immortal<std::vector<Ref<TExpression>>, Expression>(); }

    static int HeightOf(const Ref<TExpression>& node) { return node ? node->m_Height : 0; }

    static void RecycleChild(Ref<TExpression>& child)
    {
        if (child)
        {
            std::exchange(child, nullptr)->Recycle();
        }
    }

    TExpression& self() { return static_cast<TExpression&>(*this); }

    int m_Height = 1;
    bool m_IsInPool = false;
};

} // namespace Palomir
