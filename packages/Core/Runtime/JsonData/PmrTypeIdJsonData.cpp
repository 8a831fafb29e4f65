/*
 * Works like `PmrJsonConfig`, but with a numeric type id instead of a name, and without a shared
 * cache or a package search.
 */
#include "Core/Runtime/JsonData/PmrTypeIdJsonData.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/JsonData/PmrTypeIdJsonDataFactory.h"

namespace Palomir
{

PMR_REFLECT(PmrTypeIdJsonData, JsonHolder)
{
    PMR_FIELD(m_TypeId);
}

constinit JsonOptions PmrTypeIdJsonData::s_JsonSerializerSettings;

void PmrTypeIdJsonData::Initialize()
{
    s_JsonSerializerSettings = {.ignoreReferenceLoops = true};
}

Ref<Object> PmrTypeIdJsonData::FromJson()
{
    if (jsonString().empty() || m_TypeId == 0)
    {
        return nullptr;
    }
    const Type* type = nullptr;
    // An unregistered id gives an empty result and is looked up again on the next call, so
    // registering it later still works.
    if (!dataObject() && PmrTypeIdJsonDataFactory::GetJsonDataType(m_TypeId, type))
    {
        ReadDataObject(*type, PmrTypeIdJsonDataFactory::GetFromJsonConverter(m_TypeId));
    }
    return dataObject();
}

void PmrTypeIdJsonData::ToJson()
{
    // The request is cleared even for id 0.
    if (TakeWriteRequest() && m_TypeId != 0)
    {
        WriteDataObject(PmrTypeIdJsonDataFactory::GetToJsonConverter(m_TypeId), s_JsonSerializerSettings);
    }
}

} // namespace Palomir
