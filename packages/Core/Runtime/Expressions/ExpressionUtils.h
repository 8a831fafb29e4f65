#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// The texts between the parentheses of a call, split at the commas. There is always at least one.
using ExpressionArgs = std::span<const std::string>;

/// The character classes of the expression languages, and help for the functions that they call.
class ExpressionUtils
{
public:
    /// "_", or a letter or a decimal digit of any script.
    static bool IsVariable(char32_t ch);
    /// As `IsVariable`, and "(", ")" and ",".
    static bool IsVariableOrFunction(char32_t ch);

    /// Appends the pieces between the separators that stand outside double quotes. A quoted piece loses its quotes and
    /// what stood before them, unless it is the only piece, which stays whole. Spaces are kept.
    static void SplitExcludeQuotation(std::string_view text, char separator, std::vector<std::string>& output);

    /// Convert arguments to numbers: the one at `index`, or the first one or two. An argument that is no number raises
    /// CastError, a missing one RangeError. A float may hold group separators.
    /// The results are pointers so that an index held in a variable is never taken for one.
    static void ParseFunctionArgs(ExpressionArgs args, int index, int* value);
    static void ParseFunctionArgs(ExpressionArgs args, int index, float* value);
    static void ParseFunctionArgs(ExpressionArgs args, int index, double* value);
    static void ParseFunctionArgs(ExpressionArgs args, int* first);
    static void ParseFunctionArgs(ExpressionArgs args, int* first, int* second);
    static void ParseFunctionArgs(ExpressionArgs args, float* first, float* second);
    static void ParseFunctionArgs(ExpressionArgs args, double* first, double* second);

    /// The indentation of debug text; raises RangeError outside 0 to 9.
    static std::string_view GetTabs(int depth);
};

} // namespace Palomir
