#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Reflection/Value.h"

#include <string>
#include <string_view>

namespace Palomir
{

/// Values that the property functions of one parse share, by text key.
class FMTSharedVariable : public virtual Object
{
public:
    void SetInt(std::string_view key, int inputValue);
    int GetInt(std::string_view key, int defaultValue) const;
    void SetFloat(std::string_view key, float floatValue);
    float GetFloat(std::string_view key, float defaultValue) const;
    void SetValue(std::string_view key, Value value);
    Value GetValue(std::string_view key, const Value& defaultValue) const;
    void Clear();

private:
    HashMap<std::string, Value> m_SharedVariables;
    HashMap<std::string, int> m_SharedIntVariables;
    HashMap<std::string, float> m_SharedFloatVariables;
};

/// What the caller of a parse hands to its property functions. It belongs to the caller.
class FMTUserContext : public virtual Object
{
public:
    void Clear();

    Value userObject;
    Value userString;
    int userInt = 0;
    const Ref<FMTSharedVariable>& sharedVariables() const { return m_SharedVariables; }

private:
    Ref<FMTSharedVariable> m_SharedVariables = New<FMTSharedVariable>();
};

} // namespace Palomir
