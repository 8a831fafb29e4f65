#pragma once

#include "Core/Runtime/JsonData/JsonHolder.h"

namespace Palomir
{

/// Stored JSON with the short id of its type (see `PmrTypeIdJsonDataFactory`).
class PmrTypeIdJsonData : public JsonHolder
{
    PMR_DESCRIBED;

public:
    PmrTypeIdJsonData() = default;
    explicit PmrTypeIdJsonData(int intTypeId) : m_TypeId(intTypeId) {}

    /// From now on the library converter leaves reference loops out.
    static void Initialize();

    /// 0 for none.
    int typeId() const { return m_TypeId; }

    /// The data object, made on first use; empty without a text or a known type.
    Ref<Object> FromJson();

    /// The same, or empty when it is no `T`.
    template <class T>
    Ref<T> FromJson()
    {
        return FromJson().As<T>();
    }

    /// Writes the data object back into the text, if that was asked for.
    void ToJson();

private:
    static JsonOptions s_JsonSerializerSettings;

    int m_TypeId = 0;
};

} // namespace Palomir
