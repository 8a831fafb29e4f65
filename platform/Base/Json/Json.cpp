#include "Base/Json/Json.h"

#include "Base/Errors.h"
#include "Base/Json/JsonReader.h"
#include "Base/Json/JsonWriter.h"
#include "Base/Text/Format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine
{

namespace
{

/// Whether a whole number, as written, lies beyond the 64-bit range. The library would read it as a double, while the
/// numbers at the range's edge are whole numbers that a reader can refuse.
bool IsBeyondTheWholeNumbers(std::string_view number)
{
    constexpr std::string_view k_LargestUnsigned = "18446744073709551615";
    constexpr std::string_view k_SmallestSigned = "9223372036854775808";
    const bool isNegative = number.starts_with('-');
    const std::string_view digits = number.substr(isNegative ? 1 : 0);
    const std::string_view limit = isNegative ? k_SmallestSigned : k_LargestUnsigned;
    // Equal lengths compare as numbers; a leading zero is malformed, which the parser reports.
    return digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit);
}

[[noreturn]] void ThrowTooDeep()
{
    throw FormatError(Format("Malformed JSON: it is nested more than {0} levels deep", Json::k_MaxDepth));
}

/// Before parsing, because the library copies trees recursively while it builds them, stops at a null byte, and reads
/// too large a whole number as a double.
void CheckText(std::string_view text)
{
    int depth = 0;
    bool isInText = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char character = text[i];
        if (character == '\0')
        {
            throw FormatError(Format("Malformed JSON: a null byte at offset {0}", i));
        }
        if (isInText || character == '"')
        {
            isInText = isInText != (character == '"');
            i += character == '\\' ? 1 : 0;
        }
        else if (character == ']' || character == '}')
        {
            --depth;
        }
        else if ((character == '[' || character == '{') && ++depth > Json::k_MaxDepth)
        {
            ThrowTooDeep();
        }
        else if (character == '-' || (character >= '0' && character <= '9'))
        {
            const std::size_t end = std::min(text.find_first_not_of("+-.0123456789eE", i), text.size());
            const std::string_view number = text.substr(i, end - i);
            if (number.find_first_of(".eE") == std::string_view::npos && IsBeyondTheWholeNumbers(number))
            {
                throw FormatError(
                    Format("Malformed JSON: the whole number {0} at offset {1} is beyond 64 bits", number, i));
            }
            i = end - 1;
        }
    }
}

} // namespace

JsonTree Json::ParseTree(std::string_view text)
{
    CheckText(text);
    try
    {
        return JsonTree::parse(text);
    }
    catch (const JsonTree::exception& error)
    {
        // The library's message begins with its own error code in brackets.
        const std::string_view message = error.what();
        throw FormatError(Format("Malformed JSON:{0}", message.substr(message.find(']') + 1)));
    }
}

void Json::CheckDepth(const JsonTree& tree)
{
    // Without recursion, since the tree may be deeper than a stack would allow.
    std::vector<std::pair<const JsonTree*, int>> pending = {{&tree, 0}};
    while (!pending.empty())
    {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured())
        {
            continue;
        }
        if (depth + 1 > k_MaxDepth)
        {
            ThrowTooDeep();
        }
        for (const JsonTree& child : *node)
        {
            pending.emplace_back(&child, depth + 1);
        }
    }
}

std::string Json::WriteTree(const JsonTree& tree, bool indented)
{
    return tree.dump(indented ? 2 : -1, ' ', false, JsonTree::error_handler_t::replace);
}

std::string Json::Write(const Value& value, const JsonOptions& options)
{
    return WriteTree(JsonWriter(options).Write(value), options.indented);
}

Value Json::Read(std::string_view text, const Type& type)
{
    return JsonReader().Read(ParseTree(text), type);
}

void Json::Overwrite(std::string_view text, Object& target)
{
    JsonReader().Fill(ParseTree(text), target);
}

} // namespace Engine
