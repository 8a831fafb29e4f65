#pragma once

#include "Base/Callbacks/Event.h"
#include "Base/Collections/HashMap.h"
#include "Base/Collections/OrderedMap.h"
#include "Base/Reflection/Value.h"
#include "Core/Runtime/Pools/ObjectRecyclablePool.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Palomir
{

/// An entity's numbers and texts by id, with a change event for each type. A 32-bit integer and its 64-bit counterpart
/// are two views of one value; beyond that, use each key with one type only.
class AbstractEntityAttribute : public virtual IRecyclable
{
public:
    /// Receives the key, the new value and the old one. For a new key both values are the new one.
    template <class T>
    using ChangeEvent = Event<int, T, T>;

    template <class T>
    using Store = OrderedMap<int, T>;

    /// How often `SetValue` has been called, whether or not that changed anything. It is never reset.
    int version() const { return m_Version; }

    /// With `postEvent`, a new key or a changed value raises the type's event. Nearly equal floats are no change.
    void SetValue(int key, std::int32_t value, bool postEvent);
    void SetValue(int key, std::uint32_t value, bool postEvent);
    void SetValue(int key, std::int64_t value, bool postEvent);
    void SetValue(int key, std::uint64_t value, bool postEvent);
    void SetValue(int key, float value, bool postEvent);
    void SetValue(int key, const std::string& value, bool postEvent);

    /// An absent key answers false and reads as 0 or empty. The 32-bit forms read the low bits.
    bool GetValue(int key, std::int32_t& value) const;
    bool GetValue(int key, std::uint32_t& value) const;
    bool GetValue(int key, std::int64_t& value) const;
    bool GetValue(int key, std::uint64_t& value) const;
    bool GetValue(int key, float& value) const;
    bool GetValue(int key, std::string& value) const;

    bool ContainsKey(int key) const { return m_Keys.Contains(key); }
    const HashSet<int>& keys() const { return m_Keys; }

    /// All values in one map, for editors; each call rebuilds it. Raises `DuplicateKeyError` for a key of two types.
    const Store<Value>& GetData();
    const Store<Value>& objectDataEditor() { return GetData(); }

    /// A type code for each key, if a subclass keeps them.
    const std::optional<Store<int>>& GetTypeLookup() const { return _typelookup; }

    /// Copies only the values, silently. It stops with `DuplicateKeyError` at a value that `other` has already.
    void CopyTo(AbstractEntityAttribute& other) const;

    void ResetData();
    void ResetEventListeners();
    void Reset();

    /// Also forgets the owner.
    void OnRecycle() override;

    std::string debugName;
    Weak<Object> owner;

    ChangeEvent<std::int32_t> OnIntChangeEvent;
    ChangeEvent<std::uint32_t> OnUIntChangeEvent;
    ChangeEvent<std::int64_t> OnLongChangeEvent;
    ChangeEvent<std::uint64_t> OnUlongChangeEvent;
    ChangeEvent<const std::string&> OnStringChangeEvent;
    ChangeEvent<float> OnFloatChangeEvent;

protected:
    AbstractEntityAttribute() = default;

    std::optional<Store<int>> _typelookup;

private:
    template <class Stored, class T, class Argument>
    void Set(Store<Stored>& store, int key, T value, bool postEvent, const ChangeEvent<Argument>& onChange);

    int m_Version = 0;
    Store<Value> m_ObjectDataEditor;
    Store<std::int64_t> m_Int64Data;
    Store<std::uint64_t> m_UInt64Data;
    Store<float> m_FloatData;
    Store<std::string> m_ObjectData;
    HashSet<int> m_Keys;
};

/// The attribute set that the recyclable pools keep.
class PmrDataAttribute : public AbstractEntityAttribute, public IRecyclableObject
{
};

} // namespace Palomir
