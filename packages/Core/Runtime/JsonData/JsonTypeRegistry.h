#pragma once

#include "Base/Collections/HashMap.h"
#include "Core/Runtime/JsonData/JsonHolder.h"

namespace Palomir
{

/// The data types of a JSON factory by key, with the converters chosen for them. Only a choice that differs from the
/// default is stored, and storing a second one for a key raises `DuplicateKeyError`.
template <class Key>
struct JsonTypeRegistry
{
    static constexpr JsonConverterType k_DefaultReader = JsonConverterType::Library;
    static constexpr JsonConverterType k_DefaultWriter = JsonConverterType::Engine;

    HashMap<Key, const Type*> s_JsonConfigTypeMapper;
    HashMap<Key, JsonConverterType> s_FromJsonConverter;
    HashMap<Key, JsonConverterType> s_ToJsonConverter;

    void ChooseReader(const Key& key, JsonConverterType converter)
    {
        if (converter != k_DefaultReader)
        {
            s_FromJsonConverter.Add(key, converter);
        }
    }

    void ChooseWriter(const Key& key, JsonConverterType converter)
    {
        if (converter != k_DefaultWriter)
        {
            s_ToJsonConverter.Add(key, converter);
        }
    }

    JsonConverterType ReaderOf(const Key& key) const { return s_FromJsonConverter.GetOrDefault(key, k_DefaultReader); }
    JsonConverterType WriterOf(const Key& key) const { return s_ToJsonConverter.GetOrDefault(key, k_DefaultWriter); }
};

} // namespace Palomir
