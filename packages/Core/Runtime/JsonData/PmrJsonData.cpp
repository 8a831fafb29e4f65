/*
 * Makes a data object from stored JSON for a caller who names the type, and writes it back at
 * once, without the write request that `PmrJsonConfig` waits for.
 */
#include "Core/Runtime/JsonData/PmrJsonData.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrJsonData, JsonHolder)
{
}

namespace
{

JsonConverterType ConverterOf(bool fastMode)
{
    return fastMode ? JsonConverterType::Engine : JsonConverterType::Library;
}

} // namespace

constinit JsonOptions PmrJsonData::s_JsonSerializerSettings;

void PmrJsonData::Initialize()
{
    s_JsonSerializerSettings = {.ignoreReferenceLoops = true};
}

Ref<Object> PmrJsonData::FromJson(const Type& dataType, bool fastMode)
{
    if (jsonString().empty())
    {
        return nullptr;
    }
    // Once an object exists, `dataType` and `fastMode` have no effect: later calls get that
    // object.
    if (!dataObject())
    {
        ReadDataObject(dataType, ConverterOf(fastMode));
    }
    return dataObject();
}

void PmrJsonData::ToJson(bool fastMode)
{
    WriteDataObject(ConverterOf(fastMode), s_JsonSerializerSettings);
}

} // namespace Palomir
