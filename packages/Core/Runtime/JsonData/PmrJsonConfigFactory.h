#pragma once

#include "Core/Runtime/JsonData/JsonHolder.h"

#include <string>

namespace Palomir
{

/// The data types of `PmrJsonConfig` by name. Unless chosen otherwise, a type is read by `Library` and written by
/// `Engine`; choosing otherwise twice for one name raises `DuplicateKeyError`.
class PmrJsonConfigFactory
{
public:
    static void Register(const std::string& typeName, const Type& dataType);
    /// Under the type's name without its namespace.
    static void Register(const Type& dataType);

    static void RegisterFromJsonConverter(const std::string& typeName, JsonConverterType readConverter);
    static void RegisterToJsonConverter(const std::string& typeName, JsonConverterType writeConverter);
    static JsonConverterType GetFromJsonConverter(const std::string& typeName);
    static JsonConverterType GetToJsonConverter(const std::string& typeName);

    /// An unregistered name is looked for in that hot-update package, and registered when found.
    static bool GetJsonDataType(const std::string& typeName, std::string_view typeAsmName, const Type*& type);
};

} // namespace Palomir
