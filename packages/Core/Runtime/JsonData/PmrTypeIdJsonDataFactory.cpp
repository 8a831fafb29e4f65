/*
 * Keeps data types and converters by integer id; a name is first turned into its id. Unlike the
 * factory by name, it never searches a package, so an id must be registered before its data is
 * read.
 */
#include "Core/Runtime/JsonData/PmrTypeIdJsonDataFactory.h"

#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/Checksums/PmrUtils.h"
#include "Core/Runtime/JsonData/JsonTypeRegistry.h"

namespace Palomir
{

namespace
{

JsonTypeRegistry<int>& GetRegistry()
{
    return Immortal<JsonTypeRegistry<int>, PmrTypeIdJsonDataFactory>();
}

} // namespace

void PmrTypeIdJsonDataFactory::Register(int typeId, const Type& dataType)
{
    GetRegistry().s_JsonConfigTypeMapper.Set(typeId, &dataType);
}

void PmrTypeIdJsonDataFactory::Register(const Type& dataType)
{
    // Names that give the same id share one entry, and the later registration replaces the
    // earlier.
    Register(PmrUtils::StringToShortID(dataType.name()), dataType);
}

void PmrTypeIdJsonDataFactory::RegisterFromJsonConverter(std::string_view typeName, JsonConverterType readConverter)
{
    // The choice is stored apart from the type, so it may be made before or after `Register`.
    GetRegistry().ChooseReader(PmrUtils::StringToShortID(typeName), readConverter);
}

void PmrTypeIdJsonDataFactory::RegisterToJsonConverter(std::string_view typeName, JsonConverterType writeConverter)
{
    GetRegistry().ChooseWriter(PmrUtils::StringToShortID(typeName), writeConverter);
}

JsonConverterType PmrTypeIdJsonDataFactory::GetFromJsonConverter(int typeId)
{
    return GetRegistry().ReaderOf(typeId);
}

JsonConverterType PmrTypeIdJsonDataFactory::GetToJsonConverter(int typeId)
{
    return GetRegistry().WriterOf(typeId);
}

bool PmrTypeIdJsonDataFactory::GetJsonDataType(int typeId, const Type*& type)
{
    type = GetRegistry().s_JsonConfigTypeMapper.GetOrDefault(typeId);
    return type != nullptr;
}

} // namespace Palomir
