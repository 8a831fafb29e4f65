#pragma once

#include "Core/Runtime/JsonData/JsonHolder.h"

#include <string_view>

namespace Palomir
{

/// The data types of `PmrTypeIdJsonData` by id. A name stands for its `PmrUtils::StringToShortID`. Converters are
/// chosen as in `PmrJsonConfigFactory`.
class PmrTypeIdJsonDataFactory
{
public:
    static void Register(int typeId, const Type& dataType);
    /// Under the type's name without its namespace.
    static void Register(const Type& dataType);

    static void RegisterFromJsonConverter(std::string_view typeName, JsonConverterType readConverter);
    static void RegisterToJsonConverter(std::string_view typeName, JsonConverterType writeConverter);
    static JsonConverterType GetFromJsonConverter(int typeId);
    static JsonConverterType GetToJsonConverter(int typeId);

    static bool GetJsonDataType(int typeId, const Type*& type);
};

} // namespace Palomir
