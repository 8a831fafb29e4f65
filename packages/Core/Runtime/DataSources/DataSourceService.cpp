/*
 * Routes values to four independent sources, chosen by overload from the type of the argument. The
 * same key can therefore hold an int and a float at once, each with its own listeners. Clear
 * empties the values but leaves the types recorded by CheckType.
 */
#include "Core/Runtime/DataSources/DataSourceService.h"

namespace Palomir
{

void DefaultDataSourceService::Clear()
{
    m_IntDataSource->Clear();
    m_LongDataSource->Clear();
    m_FloatDataSource->Clear();
    m_StringDataSource->Clear();
}

// The argument's static type picks the source; a `double` does not compile, as it converts equally
// well to the three number types.
void DefaultDataSourceService::SetData(std::string_view key, int value, bool forceSendEvt)
{
    m_IntDataSource->Set(key, value, forceSendEvt);
}

void DefaultDataSourceService::SetData(std::string_view key, std::int64_t value, bool forceSendEvt)
{
    m_LongDataSource->Set(key, value, forceSendEvt);
}

void DefaultDataSourceService::SetData(std::string_view key, float value, bool forceSendEvt)
{
    m_FloatDataSource->Set(key, value, forceSendEvt);
}

void DefaultDataSourceService::SetData(std::string_view key, const std::string& value, bool forceSendEvt)
{
    m_StringDataSource->Set(key, value, forceSendEvt);
}

void DefaultDataSourceService::CheckType(const std::string& key, int value)
{
    // A `type_info` object lives until the program ends, so its address can be kept. After a first
    // check with an int, a later one with a float leaves the int entry in place.
    m_TypeCheck.TryAdd(key, &typeid(value));
}

void DefaultDataSourceService::CheckType(const std::string& key, std::int64_t value)
{
    m_TypeCheck.TryAdd(key, &typeid(value));
}

void DefaultDataSourceService::CheckType(const std::string& key, float value)
{
    m_TypeCheck.TryAdd(key, &typeid(value));
}

void DefaultDataSourceService::CheckType(const std::string& key, const std::string& value)
{
    m_TypeCheck.TryAdd(key, &typeid(value));
}

} // namespace Palomir
