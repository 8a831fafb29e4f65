/*
 * Copies authored key and value entries into typed data sources when the component awakes. Each
 * entry is tried against all four value kinds, and the kind it can be cast to picks the source
 * through the type of its value. A key that its source already holds is skipped, so of two entries
 * of one kind with the same key the first in the list wins.
 */
#include "Core/Runtime/DataSources/PmrDataSourceBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrDataSourceBehaviour, Behaviour)
{
    PMR_FIELD(m_IntializeData);
}

PMR_REFLECT(PmrDataSourceBehaviour::StringKeyDataValue)
{
    PMR_FIELD(dataKey);
}

PMR_REFLECT(PmrDataSourceBehaviour::StringKeyIntValue, PmrDataSourceBehaviour::StringKeyDataValue)
{
    PMR_FIELD(dataValue);
}

PMR_REFLECT(PmrDataSourceBehaviour::StringKeyFloatValue, PmrDataSourceBehaviour::StringKeyDataValue)
{
    PMR_FIELD(dataValue);
}

PMR_REFLECT(PmrDataSourceBehaviour::StringKeyLongValue, PmrDataSourceBehaviour::StringKeyDataValue)
{
    PMR_FIELD(dataValue);
}

PMR_REFLECT(PmrDataSourceBehaviour::StringKeyStringValue, PmrDataSourceBehaviour::StringKeyDataValue)
{
    PMR_FIELD(dataValue);
}

namespace
{

/// Seeds the service with the entry when that is of this kind.
template <class Kind>
void Seed(const IDataSourceService& service, const Ref<PmrDataSourceBehaviour::StringKeyDataValue>& entry)
{
    const auto source = service.GetDataSource<decltype(Kind::dataValue)>();
    if (const Ref<Kind> typed = entry.As<Kind>(); typed && !source->ContainKey(typed->dataKey))
    {
        source->Set(typed->dataKey, typed->dataValue, false);
    }
}

} // namespace

void PmrDataSourceBehaviour::Awake()
{
    // Asked for through the virtual accessor, so a subclass that supplies another service has that
    // one seeded.
    const Ref<IDataSourceService> service = dataSourceService();
    for (const Ref<StringKeyDataValue>& entry : m_IntializeData)
    {
        Seed<StringKeyIntValue>(*service, entry);
        Seed<StringKeyFloatValue>(*service, entry);
        Seed<StringKeyLongValue>(*service, entry);
        Seed<StringKeyStringValue>(*service, entry);
    }
}

} // namespace Palomir
