#pragma once

#include <string_view>

namespace Palomir
{

/// What waits on a parser's operator stack. Symbols are shared constants, told apart by their address.
struct ExpressionSymbol
{
};

struct ExpressionParentheses : ExpressionSymbol
{
    static const ExpressionParentheses Left;
    static const ExpressionParentheses Right;
};

inline constexpr ExpressionParentheses ExpressionParentheses::Left;
inline constexpr ExpressionParentheses ExpressionParentheses::Right;

struct ExpressionOperation : ExpressionSymbol
{
    std::string_view Name; ///< Of a text that is never freed.
    int NumberOfOperands = 2;
    int Precedence = 0; ///< Higher binds tighter.
};

} // namespace Palomir
