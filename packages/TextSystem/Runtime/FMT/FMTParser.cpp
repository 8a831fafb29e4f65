/*
 * Scans a text for tokens between pairs of '|', copies the literal text around them to the output
 * and hands each token, split into name and argument, to the formatter. Parse drives the pass,
 * OnFMTToken handles one token, and Finish adds the tail and builds the result. The output and the
 * parsed tags are reused between parses, so one pass has to end before the next begins on the same
 * formatter.
 */
#include "TextSystem/Runtime/FMT/FMTParser.h"

#include "Base/Errors.h"
#include "Base/ScopeExit.h"

namespace Palomir
{

FMTParser::FMTParser(Ref<FMT> fmt) : m_CurrentFMT(std::move(fmt))
{
    if (!m_CurrentFMT)
    {
        throw NullReferenceError("A parser needs a formatter");
    }
    m_ParserContext = m_CurrentFMT->parserContext();
    // Weak, since a counted reference from the parser's own member would keep the parser alive
    // forever.
    m_ParsedTags.parser = Weak<FMTParser>(this);
}

std::string FMTParser::Parse(std::string_view input, std::string_view styleName, const Ref<FMTUserContext>& userContext)
{
    if (input.empty())
    {
        return {};
    }
    // Held locally so that the reset below still reaches the same formatter, whatever a token's
    // function does to this parser.
    const Ref<FMT> fmt = m_CurrentFMT;
    if (fmt->m_IsParsing)
    {
        throw InvalidOperationError("A token pass already runs on this formatter");
    }
    fmt->m_IsParsing = true;
    m_ParsedTags.styleName.assign(styleName);
    m_Output->Clear();
    fmt->BeginParse(input, userContext);
    // Every parse ends with the reset, whatever way it ends, so that no flag or closing text reaches the next one.
    const ScopeExit reset([&] {
        fmt->m_IsParsing = false;
        fmt->EndParse();
        m_ParsedTags.styleName.clear();
    });

    std::size_t literalStart = 0;
    std::optional<std::size_t> openBar;
    for (std::size_t index = 0; index < input.size(); ++index)
    {
        if (input[index] != '|')
        {
            continue;
        }
        if (!openBar)
        {
            openBar = index;
            continue;
        }
        if (*openBar > literalStart)
        {
            m_Output->Append(input.substr(literalStart, *openBar - literalStart));
        }
        // In 'Hi |name(Bob)|!' the bars are at 3 and 13: 'Hi ' is copied, 'name(Bob)' is the
        // token, and the next literal starts at 14.
        OnFMTToken(input.substr(*openBar + 1, index - *openBar - 1));
        literalStart = index + 1;
        openBar.reset();
    }
    if (!fmt->isMatched())
    {
        return std::string(input);
    }
    return Finish(input, literalStart);
}

std::string FMTParser::Finish(std::string_view input, std::size_t literalStart)
{
    // A start of 0 means that no token was closed. An unpaired last '|' lies in this tail and is
    // written as it stands.
    if (literalStart > 0 && literalStart < input.size())
    {
        m_Output->Append(input.substr(literalStart));
    }
    if (m_Output->Length() == 0)
    {
        return std::string(input);
    }
    m_CurrentFMT->EndParse(*m_Output);
    return m_Output->ToString();
}

void FMTParser::AppendPart(std::string_view value, int startIndex, int length)
{
    // Checked before the cast, because callers get the length by subtraction and a negative one
    // would become a huge size.
    if (length <= 0)
    {
        return;
    }
    if (startIndex < 0)
    {
        throw RangeError("The part lies outside the text");
    }
    m_Output->Append(value, static_cast<std::size_t>(startIndex), static_cast<std::size_t>(length));
}

void FMTParser::OnFMTToken(std::string_view content)
{
    const std::size_t open = content.find('(');
    if (content.ends_with(')') && open != std::string_view::npos)
    {
        m_ParsedTags.argName.assign(content.substr(0, open));
        // Runs from the first '(' to the final ')', so 'f(a(b))' has the argument 'a(b)'. 'name()'
        // passes an empty argument, whereas 'name' passes none.
        m_ParsedTags.setArgValue(content.substr(open + 1, content.size() - open - 2));
    }
    else
    {
        m_ParsedTags.argName.assign(content);
        m_ParsedTags.setArgValue(std::nullopt);
    }
    m_CurrentFMT->Parse(*m_Output, m_ParsedTags);
}

} // namespace Palomir
