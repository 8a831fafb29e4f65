#include "Base/Json/Json.h"

#include "Base/Errors.h"
#include "Base/Json/JsonReader.h"
#include "Base/Json/JsonWriter.h"
#include "Base/Text/Format.h"

#include <nlohmann/json.hpp>

namespace Engine
{

namespace
{

/// Before parsing, because the library copies trees recursively while it builds them.
void CheckDepth(std::string_view text)
{
    int depth = 0;
    bool isInText = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char character = text[i];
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
            throw FormatError(Format("Malformed JSON: it is nested more than {0} levels deep", Json::k_MaxDepth));
        }
    }
}

} // namespace

JsonTree Json::ParseTree(std::string_view text)
{
    CheckDepth(text);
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
