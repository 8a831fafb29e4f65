#include "Core/Runtime/DataSources/DataSource.h"

#include "Base/Collections/Lists.h"
#include "Base/Compare.h"
#include "Base/ScopeExit.h"

namespace Palomir
{

template <class T>
void DataEventListeners<T>::Add(Ref<IDataEventListener<T>> listener)
{
    m_Items.push_back(std::move(listener));
}

template <class T>
void DataEventListeners<T>::Remove(const Ref<IDataEventListener<T>>& listener)
{
    if (const int index = IndexOf(m_Items, listener); index >= 0)
    {
        Vacate(static_cast<size_t>(index));
        CloseGapsWhenIdle();
    }
}

template <class T>
void DataEventListeners<T>::Notify(const T& value)
{
    ++m_WalkDepth;
    const ScopeExit endWalk([this] {
        --m_WalkDepth;
        CloseGapsWhenIdle();
    });
    for (size_t index = 0; index < m_Items.size(); ++index)
    {
        // No listener is let go under a walk, so a plain pointer stays good over the call.
        IDataEventListener<T>* listener = m_Items[index].Get();
        if (listener == nullptr || !listener->Refresh(value))
        {
            Vacate(index);
        }
    }
}

template <class T>
void DataEventListeners<T>::Vacate(size_t index)
{
    m_HasGaps = true;
    if (m_WalkDepth > 0 && m_Items[index].identity() != nullptr)
    {
        // The walk may be inside this very listener.
        m_Leaving.push_back(std::move(m_Items[index]));
    }
    m_Items[index] = nullptr;
}

template <class T>
void DataEventListeners<T>::CloseGapsWhenIdle()
{
    // Closing a gap under a walk would make it skip the listener that moves up.
    if (m_WalkDepth == 0 && std::exchange(m_HasGaps, false))
    {
        std::erase(m_Items, nullptr);
        // Let go of them last, since a listener's end may come back to this list.
        const std::vector<Ref<IDataEventListener<T>>> leaving = std::exchange(m_Leaving, {});
    }
}

template <class T>
bool DefaultDataSource<T>::TryGetValue(std::string_view key, T& value) const
{
    const T* stored = m_Data.Find(key);
    value = stored != nullptr ? *stored : T();
    return stored != nullptr;
}

template <class T>
bool DefaultDataSource<T>::ContainKey(std::string_view key) const
{
    return m_Data.Contains(key);
}

template <class T>
void DefaultDataSource<T>::Set(std::string_view key, const T& value, bool forceSendEvt)
{
    T* stored = m_Data.Find(key);
    if (stored != nullptr && !forceSendEvt && CompareValues(value, *stored) == 0)
    {
        return;
    }

    // The listeners get a copy, since they may change whatever `value` refers to.
    T sent = std::move(m_Spare);
    sent = value;
    const auto listeners = m_DataEvents.GetOrDefault(key);
    (stored != nullptr ? *stored : m_Data[std::string(key)]) = sent;

    const Ref self(this);
    if (listeners)
    {
        listeners->Notify(sent);
    }
    m_Spare = std::move(sent);
}

template <class T>
void DefaultDataSource<T>::Clear()
{
    m_Data.clear();
}

template <class T>
void DefaultDataSource<T>::Listen(std::string_view key, Ref<IDataEventListener<T>> listener)
{
    if (!m_DataEvents.Contains(key))
    {
        m_DataEvents.Add(std::string(key), std::make_shared<DataEventListeners<T>>());
    }
    m_DataEvents.At(key)->Add(std::move(listener));
}

template <class T>
void DefaultDataSource<T>::UnListen(std::string_view key, const Ref<IDataEventListener<T>>& listener)
{
    if (const auto listeners = m_DataEvents.GetOrDefault(key))
    {
        listeners->Remove(listener);
    }
}

template class DataEventListeners<int>;
template class DataEventListeners<std::int64_t>;
template class DataEventListeners<float>;
template class DataEventListeners<std::string>;
template class DefaultDataSource<int>;
template class DefaultDataSource<std::int64_t>;
template class DefaultDataSource<float>;
template class DefaultDataSource<std::string>;

} // namespace Palomir
