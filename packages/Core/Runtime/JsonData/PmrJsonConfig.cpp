/*
 * Turns stored JSON into a data object on first use and back into text on request, with the type
 * and converters looked up by type name in `PmrJsonConfigFactory`. A config either makes its own
 * object or takes one from a cache that is keyed by type name and text.
 */
#include "Core/Runtime/JsonData/PmrJsonConfig.h"

#include "Base/Collections/HashMap.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/JsonData/PmrJsonConfigFactory.h"

namespace Palomir
{

PMR_REFLECT(PmrJsonConfig, JsonHolder)
{
    PMR_FIELD(m_TypeName);
    PMR_FIELD(m_AssemblyName);
    PMR_FIELD(m_TypeNameFilter);
    PMR_FIELD(m_EngineObject);
    PMR_FIELD(m_CacheReadOnlyJsonObject);
}

PMR_REFLECT(PmrComponentJsonConfig, PmrJsonConfig)
{
    PMR_FIELD(targetComponent);
}

PMR_REFLECT(PmrJsonDataAsset, SettingsAsset)
{
    PMR_FIELD(jsonDataArray);
}

namespace
{

/// The shared objects by type name, then by text.
auto& s_JsonObjectCache()
{
    // Entries are never removed, so a shared object stays alive once it is cached.
    return Immortal<HashMap<std::string, HashMap<std::string, Ref<Object>>>, PmrJsonConfig>();
}

} // namespace

constinit JsonOptions PmrJsonConfig::s_JsonSerializerSettings;

void PmrJsonConfig::Initialize()
{
    s_JsonSerializerSettings = {.ignoreReferenceLoops = true};
}

Ref<Object> PmrJsonConfig::FromJson()
{
    if (jsonString().empty() || m_TypeName.empty())
    {
        return nullptr;
    }
    if (!dataObject())
    {
        m_CacheReadOnlyJsonObject ? TakeSharedObject() : ReadOwnObject();
    }
    return dataObject();
}

void PmrJsonConfig::ToJson()
{
    // The request is taken first, so it is cleared even when there is no type name.
    if (TakeWriteRequest() && !m_TypeName.empty())
    {
        WriteDataObject(PmrJsonConfigFactory::GetToJsonConverter(m_TypeName), s_JsonSerializerSettings);
    }
}

void PmrJsonConfig::ReadOwnObject()
{
    const Type* type = nullptr;
    if (PmrJsonConfigFactory::GetJsonDataType(m_TypeName, m_AssemblyName, type))
    {
        ReadDataObject(*type, PmrJsonConfigFactory::GetFromJsonConverter(m_TypeName));
    }
}

void PmrJsonConfig::TakeSharedObject()
{
    setDataObject(s_JsonObjectCache()[m_TypeName].GetOrDefault(jsonString()));
    // An unknown type leaves an empty entry behind, which counts as a miss, so the next call tries
    // again.
    if (!dataObject())
    {
        ReadOwnObject();
        s_JsonObjectCache()[m_TypeName].Set(jsonString(), dataObject());
    }
}

} // namespace Palomir
