/*
 * Keeps the values that property functions share in three separate maps, so one key can hold an
 * integer, a float and a general value at once. Setters overwrite, and getters return the caller's
 * default for a missing key without storing it.
 */
#include "TextSystem/Runtime/FMT/FMTUserContext.h"

namespace Palomir
{
namespace
{

// Looks the key up as a view first, so that overwriting builds no string; only a new key is
// copied.
template <class V>
void Store(HashMap<std::string, V>& map, std::string_view key, V value)
{
    if (V* present = map.Find(key))
    {
        *present = std::move(value);
        return;
    }
    map.TryAdd(std::string(key), std::move(value));
}

} // namespace

void FMTSharedVariable::SetInt(std::string_view key, int inputValue)
{
    Store(m_SharedIntVariables, key, inputValue);
}

int FMTSharedVariable::GetInt(std::string_view key, int defaultValue) const
{
    return m_SharedIntVariables.GetOrDefault(key, defaultValue);
}

void FMTSharedVariable::SetFloat(std::string_view key, float floatValue)
{
    Store(m_SharedFloatVariables, key, floatValue);
}

float FMTSharedVariable::GetFloat(std::string_view key, float defaultValue) const
{
    return m_SharedFloatVariables.GetOrDefault(key, defaultValue);
}

void FMTSharedVariable::SetValue(std::string_view key, Value value)
{
    Store(m_SharedVariables, key, std::move(value));
}

Value FMTSharedVariable::GetValue(std::string_view key, const Value& defaultValue) const
{
    const Value* value = m_SharedVariables.Find(key);
    return value != nullptr ? *value : defaultValue;
}

void FMTSharedVariable::Clear()
{
    m_SharedVariables.clear();
    m_SharedIntVariables.clear();
    m_SharedFloatVariables.clear();
}

// The shared variables are emptied in place, not replaced, so references handed out by
// sharedVariables() still reach the live object.
void FMTUserContext::Clear()
{
    userObject = nullptr;
    userString = nullptr;
    userInt = 0;
    m_SharedVariables->Clear();
}

} // namespace Palomir
