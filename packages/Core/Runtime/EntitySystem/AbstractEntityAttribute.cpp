/*
 * Stores values in four maps, for signed integers, unsigned integers, floats and strings, with one
 * key set that spans them all. Writes go through Set and reads through Read, which convert between
 * the caller's type and the stored one. Listeners hear of a change only after the store and the
 * key set are up to date.
 */
#include "Core/Runtime/EntitySystem/AbstractEntityAttribute.h"

#include "Engine/Maths/Maths.h"

namespace Palomir
{

namespace
{

template <class T>
bool IsSame(const T& a, const T& b)
{
    return a == b;
}

// Overload resolution prefers this plain function to the template for floats, so rounding noise
// raises no event.
bool IsSame(float a, float b)
{
    return Maths::Approximately(a, b);
}

// The output is overwritten even when the key is absent, so a caller's default does not survive a
// failed read.
template <class Stored, class T>
bool Read(const OrderedMap<int, Stored>& store, int key, T& value)
{
    const Stored* stored = store.Find(key);
    value = stored != nullptr ? static_cast<T>(*stored) : T();
    return stored != nullptr;
}

} // namespace

// `Argument` is separate from `T` because the string event passes a const reference, while `T` is
// deduced as the plain string type.
template <class Stored, class T, class Argument>
void AbstractEntityAttribute::Set(Store<Stored>& store, int key, T value, bool postEvent,
                                  const ChangeEvent<Argument>& onChange)
{
    ++m_Version;
    T previous{};
    // The old value has to be read before the store is overwritten. If key 7 goes from 5 to 8,
    // listeners get (7, 8, 5); if 7 is new, they get (7, 8, 8).
    const bool isNew = !Read(store, key, previous);
    store.Set(key, value);
    m_Keys.Add(key);
    if (postEvent && (isNew || !IsSame(value, previous)))
    {
        onChange(key, value, isNew ? value : previous);
    }
}

void AbstractEntityAttribute::SetValue(int key, std::int32_t value, bool postEvent)
{
    // The overload picks the event: this one raises OnIntChangeEvent and not OnLongChangeEvent,
    // although both types share one store.
    Set(m_Int64Data, key, value, postEvent, OnIntChangeEvent);
}

void AbstractEntityAttribute::SetValue(int key, std::uint32_t value, bool postEvent)
{
    Set(m_UInt64Data, key, value, postEvent, OnUIntChangeEvent);
}

void AbstractEntityAttribute::SetValue(int key, std::int64_t value, bool postEvent)
{
    Set(m_Int64Data, key, value, postEvent, OnLongChangeEvent);
}

void AbstractEntityAttribute::SetValue(int key, std::uint64_t value, bool postEvent)
{
    Set(m_UInt64Data, key, value, postEvent, OnUlongChangeEvent);
}

void AbstractEntityAttribute::SetValue(int key, float value, bool postEvent)
{
    Set(m_FloatData, key, value, postEvent, OnFloatChangeEvent);
}

void AbstractEntityAttribute::SetValue(int key, const std::string& value, bool postEvent)
{
    Set(m_ObjectData, key, value, postEvent, OnStringChangeEvent);
}

bool AbstractEntityAttribute::GetValue(int key, std::int32_t& value) const
{
    // A stored 4294967301, which is 2^32 + 5, reads here as 5.
    return Read(m_Int64Data, key, value);
}

bool AbstractEntityAttribute::GetValue(int key, std::uint32_t& value) const
{
    return Read(m_UInt64Data, key, value);
}

bool AbstractEntityAttribute::GetValue(int key, std::int64_t& value) const
{
    return Read(m_Int64Data, key, value);
}

bool AbstractEntityAttribute::GetValue(int key, std::uint64_t& value) const
{
    return Read(m_UInt64Data, key, value);
}

bool AbstractEntityAttribute::GetValue(int key, float& value) const
{
    return Read(m_FloatData, key, value);
}

bool AbstractEntityAttribute::GetValue(int key, std::string& value) const
{
    return Read(m_ObjectData, key, value);
}

auto AbstractEntityAttribute::GetData() -> const Store<Value>&
{
    const auto addAll = [this](const auto& store) {
        for (const auto& [key, value] : store)
        {
            m_ObjectDataEditor.Add(key, value);
        }
    };
    // The map is a member that is reused, so a reference from an earlier call shows the new
    // contents after this one.
    m_ObjectDataEditor.clear();
    addAll(m_Int64Data);
    addAll(m_UInt64Data);
    addAll(m_FloatData);
    addAll(m_ObjectData);
    return m_ObjectDataEditor;
}

// Values copied before a duplicate key stops the copy remain in `other`, whose version does not
// change.
void AbstractEntityAttribute::CopyTo(AbstractEntityAttribute& other) const
{
    const auto copy = [&other](const auto& from, auto& to) {
        for (const auto& [key, value] : from)
        {
            to.Add(key, value);
            other.m_Keys.Add(key);
        }
    };
    copy(m_Int64Data, other.m_Int64Data);
    copy(m_UInt64Data, other.m_UInt64Data);
    copy(m_FloatData, other.m_FloatData);
    copy(m_ObjectData, other.m_ObjectData);
}

void AbstractEntityAttribute::ResetData()
{
    m_Keys.clear();
    m_Int64Data.clear();
    m_UInt64Data.clear();
    m_FloatData.clear();
    m_ObjectData.clear();
}

void AbstractEntityAttribute::ResetEventListeners()
{
    OnIntChangeEvent.Clear();
    OnUIntChangeEvent.Clear();
    OnLongChangeEvent.Clear();
    OnUlongChangeEvent.Clear();
    OnFloatChangeEvent.Clear();
    OnStringChangeEvent.Clear();
}

void AbstractEntityAttribute::Reset()
{
    ResetData();
    ResetEventListeners();
}

// The debug name and the version survive recycling.
void AbstractEntityAttribute::OnRecycle()
{
    owner = nullptr;
    Reset();
}

} // namespace Palomir
