#pragma once

#include "Core/Runtime/JsonData/JsonHolder.h"

namespace Palomir
{

/// Stored JSON whose type the caller knows. `fastMode` chooses the `Engine` converter over the `Library` one.
class PmrJsonData : public JsonHolder
{
public:
    /// From now on the library converter leaves reference loops out.
    static void Initialize();

    /// The data object, made as a `T` on first use; empty without a text, or when the object is no `T`.
    template <class T>
    Ref<T> FromJson(bool fastMode)
    {
        return FromJson(TypeOf<T>(), fastMode).template As<T>();
    }

    Ref<Object> FromJson(const Type& dataType, bool fastMode);

    /// Writes the data object into the text.
    void ToJson(bool fastMode);

private:
    static JsonOptions s_JsonSerializerSettings;
};

} // namespace Palomir
