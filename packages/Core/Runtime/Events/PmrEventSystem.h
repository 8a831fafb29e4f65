#pragma once

#include "Base/Collections/HashMap.h"
#include "Core/Runtime/Events/PmrEventWrap.h"

namespace Palomir::Events
{

/// Publish and subscribe by id: `events->RegisterEvent<int>("score", Bind(this, &Hud::OnScore))`. The first use of an
/// id fixes its message type; any later use with another type raises `Error`. Main thread only.
template <class TKey>
class PmrEventSystem : public virtual Object
{
public:
    using KeyView = typename KeyTraits<TKey>::View;

    /// The number of ids that have been used.
    int Count() const { return CountOf(m_TypeEventSystem); }

    /// The id's listeners, made on first use.
    template <class T>
    Ref<PmrEventWrap<T>> GetEventWrap(KeyView evtID)
    {
        const Ref<PmrEventWrapBase>* found = m_TypeEventSystem.Find(evtID);
        if (found == nullptr)
        {
            const auto wrap = New<PmrEventWrap<T>>();
            m_TypeEventSystem.Add(TKey(evtID), wrap);
            return wrap;
        }
        PmrEventWrapBase& wrap = **found;
        if (&wrap.messageType() != &TypeOf<T>())
        {
            wrap.RaiseTypeMismatch(DescribeKey(evtID), TypeOf<T>());
        }
        return static_cast<PmrEventWrap<T>*>(&wrap);
    }

    template <class T>
    Ref<IUnRegister> RegisterEvent(KeyView evtID, const Action<const T&>& onEvent)
    {
        return GetEventWrap<T>(evtID)->Register(onEvent);
    }

    template <class T>
    void SendEvent(KeyView evtID, const T& evtData)
    {
        GetEventWrap<T>(evtID)->Execute(evtData);
    }

    template <class T>
    void UnRegisterEvent(KeyView evtID, const Action<const T&>& onEvent)
    {
        GetEventWrap<T>(evtID)->UnRegister(onEvent);
    }

    /// Forgets every id with its listeners and its message type.
    void Clear() { std::exchange(m_TypeEventSystem, {}); }

private:
    HashMap<TKey, Ref<PmrEventWrapBase>> m_TypeEventSystem;
};

/// An event system for sharing: its users cannot clear it.
template <class TKey>
class PmrMessageSystem : public virtual Object
{
public:
    using KeyView = typename KeyTraits<TKey>::View;

    template <class T>
    Ref<IUnRegister> RegisterEvent(KeyView evtID, const Action<const T&>& onEvent)
    {
        return m_EventSystem->template RegisterEvent<T>(evtID, onEvent);
    }

    template <class T>
    void SendEvent(KeyView evtID, const T& evtData)
    {
        m_EventSystem->SendEvent(evtID, evtData);
    }

    template <class T>
    void UnRegisterEvent(KeyView evtID, const Action<const T&>& onEvent)
    {
        m_EventSystem->template UnRegisterEvent<T>(evtID, onEvent);
    }

private:
    Ref<PmrEventSystem<TKey>> m_EventSystem = New<PmrEventSystem<TKey>>();
};

/// An event system in which the message's type is the id.
class PmrTypeEventSystem : public PmrEventSystem<const Type*>
{
public:
    template <class T>
    Ref<IUnRegister> RegisterEvent(const Action<const T&>& onEvent)
    {
        return PmrEventSystem::RegisterEvent<T>(&TypeOf<T>(), onEvent);
    }

    template <class T>
    void SendEvent(const T& evtData)
    {
        PmrEventSystem::SendEvent(&TypeOf<T>(), evtData);
    }

    template <class T>
    void UnRegisterEvent(const Action<const T&>& onEvent)
    {
        PmrEventSystem::UnRegisterEvent<T>(&TypeOf<T>(), onEvent);
    }
};

} // namespace Palomir::Events
