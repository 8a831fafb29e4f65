#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Base/Objects/Ref.h"

#include <cstdint>
#include <memory>

namespace Palomir
{

/// Is told each new value of a key.
template <class T>
class IDataEventListener : public virtual Object
{
public:
    /// False says "I am gone": the source then drops this listener.
    virtual bool Refresh(const T& value) = 0;
    /// The object that the listener serves, for inspection.
    virtual Ref<Object> targetObject() const = 0;
};

/// The listeners of one key, in the order they were added.
template <class T>
class DataEventListeners
{
public:
    void Add(Ref<IDataEventListener<T>> listener);
    /// Removes the first equal entry, if any.
    void Remove(const Ref<IDataEventListener<T>>& listener);
    /// Listeners may add, remove and notify meanwhile. One that is added is called in the same walk.
    void Notify(const T& value);

    /// During a notification, the places of those that have left are empty.
    const std::vector<Ref<IDataEventListener<T>>>& items() const { return m_Items; }

private:
    void Vacate(size_t index);
    void CloseGapsWhenIdle();

    std::vector<Ref<IDataEventListener<T>>> m_Items;
    std::vector<Ref<IDataEventListener<T>>> m_Leaving; ///< Those that left during a walk, kept alive until it ends.
    int m_WalkDepth = 0;
    bool m_HasGaps = false;
};

/// Values of one type under text keys, with listeners per key.
template <class T>
class IDataSource : public virtual Object
{
public:
    using Data = OrderedMap<std::string, T>;
    using DataEvents = OrderedMap<std::string, std::shared_ptr<DataEventListeners<T>>>;

    virtual bool TryGetValue(std::string_view key, T& value) const = 0;
    virtual bool ContainKey(std::string_view key) const = 0;
    /// Stores the value and then calls the key's listeners, unless it equals the stored one and is not forced.
    virtual void Set(std::string_view key, const T& value, bool forceSendEvt = false) = 0;
    /// Forgets the values; the listeners stay.
    virtual void Clear() = 0;
    /// The present value is not replayed. A listener that is added twice is called twice.
    virtual void Listen(std::string_view key, Ref<IDataEventListener<T>> listener) = 0;
    virtual void UnListen(std::string_view key, const Ref<IDataEventListener<T>>& listener) = 0;

    virtual Data& data() = 0;
    virtual DataEvents& dataEvents() = 0;
};

/// `T` is `int`, `std::int64_t`, `float` or `std::string`; values are equal as `CompareValues` says.
/// It holds a listener until that is removed or answers false, so a listener should link to its node weakly.
template <class T>
class DefaultDataSource : public IDataSource<T>
{
public:
    using typename IDataSource<T>::Data;
    using typename IDataSource<T>::DataEvents;

    bool TryGetValue(std::string_view key, T& value) const override;
    bool ContainKey(std::string_view key) const override;
    void Set(std::string_view key, const T& value, bool forceSendEvt = false) override;
    void Clear() override;
    void Listen(std::string_view key, Ref<IDataEventListener<T>> listener) override;
    void UnListen(std::string_view key, const Ref<IDataEventListener<T>>& listener) override;

    Data& data() override { return m_Data; }
    DataEvents& dataEvents() override { return m_DataEvents; }

private:
    Data m_Data;
    DataEvents m_DataEvents;
    T m_Spare{}; ///< Lends its storage to the value being sent, so that a text does not allocate each time.
};

extern template class DefaultDataSource<int>;
extern template class DefaultDataSource<std::int64_t>;
extern template class DefaultDataSource<float>;
extern template class DefaultDataSource<std::string>;

} // namespace Palomir
