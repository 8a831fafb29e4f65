/*
 * Keeps one registry from type name to data type and converters, filled by the `Register` methods
 * or by a first successful search of a hot-update package. Converters are looked up at each read
 * or write, so they must be chosen before that.
 */
#include "Core/Runtime/JsonData/PmrJsonConfigFactory.h"

#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/JsonData/JsonTypeRegistry.h"
#include "Core/Runtime/Reflection/PmrReflectionUtility.h"

namespace Palomir
{

namespace
{

JsonTypeRegistry<std::string>& GetRegistry()
{
    return Immortal<JsonTypeRegistry<std::string>, PmrJsonConfigFactory>();
}

} // namespace

void PmrJsonConfigFactory::Register(const std::string& typeName, const Type& dataType)
{
    // Only the address is kept, so the type must outlive the registry. A later registration of the
    // name replaces this one.
    GetRegistry().s_JsonConfigTypeMapper.Set(typeName, &dataType);
}

void PmrJsonConfigFactory::Register(const Type& dataType)
{
    Register(dataType.name(), dataType);
}

void PmrJsonConfigFactory::RegisterFromJsonConverter(const std::string& typeName, JsonConverterType readConverter)
{
    // Choosing `Library` stores nothing, so it does not undo an earlier choice of `Engine`.
    GetRegistry().ChooseReader(typeName, readConverter);
}

void PmrJsonConfigFactory::RegisterToJsonConverter(const std::string& typeName, JsonConverterType writeConverter)
{
    GetRegistry().ChooseWriter(typeName, writeConverter);
}

JsonConverterType PmrJsonConfigFactory::GetFromJsonConverter(const std::string& typeName)
{
    return GetRegistry().ReaderOf(typeName);
}

JsonConverterType PmrJsonConfigFactory::GetToJsonConverter(const std::string& typeName)
{
    return GetRegistry().WriterOf(typeName);
}

bool PmrJsonConfigFactory::GetJsonDataType(const std::string& typeName, std::string_view typeAsmName, const Type*& type)
{
    type = GetRegistry().s_JsonConfigTypeMapper.GetOrDefault(typeName);
    if (type != nullptr)
    {
        return true;
    }
    type = Reflection::PmrReflectionUtility::FindHotfixType(typeName, typeAsmName);
    if (type != nullptr)
    {
        // From here on the name alone finds the type, whatever package is asked for.
        Register(typeName, *type);
    }
    return type != nullptr;
}

} // namespace Palomir
