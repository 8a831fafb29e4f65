#pragma once

#include "Base/Json/JsonObjectMap.h"
#include "Base/Reflection/Type.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace Engine
{

/// Parsed JSON that keeps the order of its members. To look inside, include <nlohmann/json.hpp> in a .cpp file.
using JsonTree = nlohmann::basic_json<JsonObjectMap>;

struct JsonOptions
{
    bool indented = false;
    /// Leave out a reference back to an object that is being written, instead of raising `InvalidOperationError`.
    bool ignoreReferenceLoops = false;
};

/// JSON to and from described types, by their authored fields.
///
/// Enums are written by name and read by name or number; maps are objects. A member that holds an object of another
/// class than declared carries that class's full name as "$type". Back links and references to scene objects and assets
/// are left out (documents store those; see Documents.h). Reading leaves absent members at their defaults, ignores
/// unknown ones, and raises `FormatError`, naming the place, for anything that does not fit.
class Json
{
public:
    /// Lists and objects nested deeper than this are refused, which bounds every recursion over a tree.
    static constexpr int k_MaxDepth = 256;

    /// Raises `FormatError` with the line and column. A byte-order mark is skipped.
    static JsonTree ParseTree(std::string_view text);
    static std::string WriteTree(const JsonTree& tree, bool indented = false);
    /// Raises the error that `ParseTree` would raise for the tree's text when it is nested deeper than `k_MaxDepth`:
    /// a writer calls it so as never to write what cannot be read back.
    static void CheckDepth(const JsonTree& tree);

    static std::string Write(const Value& value, const JsonOptions& options = {});

    template <class T>
    static std::string Write(const T& value, const JsonOptions& options = {})
    {
        return Write(Value::From(value), options);
    }

    /// A new value or object of the type; nothing for a class and the text "null".
    static Value Read(std::string_view text, const Type& type);

    /// `T` is a value type, or `Ref<U>`.
    template <class T>
    static T Read(std::string_view text)
    {
        return Read(text, TypeOf<T>()).template Get<T>();
    }

    /// Sets the members that the text names on an existing object.
    static void Overwrite(std::string_view text, Object& target);
};

} // namespace Engine
