#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Text/Culture.h"

#include <optional>
#include <string>
#include <string_view>

namespace Palomir
{

/// The side of an evaluator that is the same for every language: its settings, its scanning and its debug aids.
class ExpressionEvaluatorCore : public virtual Object
{
public:
    static constexpr int MaxNumberOfOperands = 2;

    bool cacheExpression = true; ///< Keeps each parsed tree under its text.
    CultureInfo Culture;

    /// Receives the debug log of every evaluator.
    static Action<const std::string&>& logCallback();

    virtual void BeginEvaluate(Ref<Object> selfObject) = 0;
    /// Runs after a failed evaluation too, so it must not raise.
    virtual void EndEvaluate() = 0;

    /// The text most recently parsed or evaluated.
    const std::string& currentExpression() const { return m_CurrentExpression; }

    /// For the author of a language, to check that its parser visits each character once: begin, report every
    /// character, and end, which raises an error when they do not add up to the text.
    void ParseBeginCheck();
    void Debug_OnIndexChanged(char32_t ch);
    void ParseEndCheck(std::string_view text) const;

    /// Collects a line for `FlushDebugLog`, which hands the lines to `logCallback` and forgets them.
    void DebugLog(std::string_view message);
    void FlushDebugLog();

protected:
    /// Parsers walk code points. Each reader starts at its token's first character and leaves the index on the last.
    using Text = std::u32string_view;

    /// A name, with the text between its parentheses when it is a call.
    struct Name
    {
        std::string_view name; ///< Valid until the next token is read.
        std::optional<std::string> args;
    };

    /// Raises RangeError outside the text.
    static char32_t ReadChar(Text text, int index);

    /// Reads a name into `stringBuilder`. When a "(" follows at once, it also finds the first ")" and the last "("
    /// before that, so calls do not nest. A parenthesis that is not found is -1.
    void ReadParameter(Text text, int& index, int& openFuncArg, int& closeFuncArg);
    Name ReadName(Text text, int& index);

    /// Reads digits, and any of the `separators` among them, into `stringBuilder`.
    const std::string& ReadDigits(Text text, int& index, Text separators = {});

    /// Notes the text as the current one and decodes it; raises an error when it is blank.
    std::u32string BeginParse(std::string_view text);
    [[noreturn]] static void ThrowInvalidCharacter(char32_t ch);

    void setCurrentExpression(std::string_view text) { m_CurrentExpression = text; }

    std::string stringBuilder;
    std::string debugStringBuilder;

private:
    std::string evalDebugBuilder;
    std::string m_CurrentExpression;
};

/// Brackets one evaluation, however that ends.
class ExpressionEvaluationScope
{
public:
    ExpressionEvaluationScope(ExpressionEvaluatorCore& eval, Ref<Object> selfObject) : m_Eval(eval)
    {
        m_Eval.BeginEvaluate(std::move(selfObject));
    }

    ExpressionEvaluationScope(const ExpressionEvaluationScope&) = delete;
    ExpressionEvaluationScope& operator=(const ExpressionEvaluationScope&) = delete;

    ~ExpressionEvaluationScope() { m_Eval.EndEvaluate(); }

private:
    ExpressionEvaluatorCore& m_Eval;
};

} // namespace Palomir
