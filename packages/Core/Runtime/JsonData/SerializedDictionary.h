#pragma once

#include "Base/Collections/Lists.h"
#include "Base/Collections/OrderedMap.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Log/EngineLog.h"

#include <string>
#include <vector>

namespace Palomir
{

/// A map that is stored as two parallel lists. Of two stored pairs with one key the first wins, and an error is logged.
template <class TKey, class TValue>
class SerializedDictionary : public OrderedMap<TKey, TValue>
{
    PMR_REFLECT_TEMPLATE(SerializedDictionary)
    {
        PMR_FIELD(m_KeyData);
        PMR_FIELD(m_ValueData);
    }

public:
    using OrderedMap<TKey, TValue>::OrderedMap;

    /// Appends to the stored lists only: the map sees the pair after the next `OnAfterDeserialize`.
    void AddData(TKey key, TValue value)
    {
        m_KeyData.push_back(std::move(key));
        m_ValueData.push_back(std::move(value));
    }

    void OnBeforeSerialize()
    {
        m_KeyData = this->Keys();
        m_ValueData = this->Values();
    }

    /// Raises `FormatError` when there are fewer values than keys.
    void OnAfterDeserialize()
    {
        this->clear();
        if (m_ValueData.size() < m_KeyData.size())
        {
            throw FormatError("A stored dictionary has fewer values than keys.");
        }
        for (size_t index = 0; index < m_KeyData.size(); ++index)
        {
            const TKey& key = m_KeyData[index];
            if (!IsEmptyKey(key) && !this->TryAdd(key, m_ValueData[index]))
            {
                EngineLog::Error("dup dict key " + Value::From(key).ToString());
            }
        }
    }

private:
    /// An empty text, or a reference to nothing.
    static bool IsEmptyKey(const TKey& key)
    {
        if constexpr (TextLike<TKey>)
        {
            return key.empty();
        }
        else if constexpr (requires { key.identity(); })
        {
            return !key;
        }
        else
        {
            return false;
        }
    }

    std::vector<TKey> m_KeyData;
    std::vector<TValue> m_ValueData;
};

using SerializedDictionary_SS = SerializedDictionary<std::string, std::string>;

} // namespace Palomir
