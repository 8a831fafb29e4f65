#pragma once

#include "Base/Collections/Lists.h"
#include "Core/Runtime/Events/IUnRegister.h"
#include "Core/Runtime/Pools/ObjectPool.h"
#include "Engine/Log/EngineLog.h"

#include <string_view>
#include <vector>

namespace Palomir
{

/// The part of `PmrEventWrap` that does not depend on the message type.
class PmrEventWrapBase : public Events::IEasyEvent
{
public:
    const Type& messageType() const { return m_MessageType; }

    /// Raises `NotImplementedError`: a listener is registered only with its message type.
    Ref<Events::IUnRegister> Register(Action<> action) override;

    /// Reports that the list of this id was used with another message type.
    [[noreturn]] void RaiseTypeMismatch(std::string_view eventId, const Type& inputType) const;

protected:
    explicit PmrEventWrapBase(const Type& messageType) : m_MessageType(messageType) {}

private:
    const Type& m_MessageType;
};

/// The listeners for messages of type `T`, each listed once. A listener may register, unregister or send again; a send
/// reaches the listeners it began with. Each wrap adds a pool to the statistics for good, so make few of them.
template <class T>
class PmrEventWrap final : public PmrEventWrapBase
{
public:
    using Listener = Action<const T&>;
    using PmrEventWrapBase::Register;

    PmrEventWrap() : PmrEventWrapBase(TypeOf<T>()) { m_EventList->listeners.reserve(k_InitialCapacity); }

    /// Gives a handle also when the listener was there already.
    Ref<Events::IUnRegister> Register(const Listener& listener)
    {
        RegisterWrap(listener);
        return New<Events::CustomUnRegister>([self = Weak(this), listener] {
            if (self)
            {
                self->UnRegister(listener);
            }
        });
    }

    /// Registers without making a handle. An empty listener is ignored.
    Listener RegisterWrap(Listener listener)
    {
        if (listener)
        {
            std::vector<Listener>& listeners = EditListeners();
            std::erase(listeners, nullptr); // Those whose objects are gone.
            AddUnique(listeners, listener);
        }
        return listener;
    }

    void UnRegister(const Listener& listener) { RemoveFirst(EditListeners(), listener); }

    void UnRegisterAll() { std::exchange(EditListeners(), {}); }

    /// Calls the listeners in order. The error of one is logged and the send goes on. Always answers true.
    bool Execute(const T& message)
    {
        if (m_EventList->listeners.empty())
        {
            return true;
        }
        const Ref self(this);
        const Ref<EventList> walked = m_EventList;
        ++m_notifyLevel;
        for (const Listener& listener : walked->listeners)
        {
            // Inline, the guard is free; out of line it adds a call for every listener.
            [[clang::always_inline]] Guard([&] { listener(message); });
        }
        if (--m_notifyLevel == 0 && std::exchange(m_isCreateNewEventList, false))
        {
            walked->listeners.clear();
            m_eventListPool->Recycle(walked);
        }
        return true;
    }

private:
    static constexpr std::size_t k_InitialCapacity = 16;

    struct EventList final : Object
    {
        std::vector<Listener> listeners;
    };

    /// The listeners, for changing: during a send, a copy that replaces the list being walked.
    std::vector<Listener>& EditListeners()
    {
        if (m_notifyLevel > 0)
        {
            const Ref<EventList> copy = ObjectPoolExtensions::Get(m_eventListPool);
            copy->listeners = m_EventList->listeners;
            m_EventList = copy;
            m_isCreateNewEventList = true;
        }
        return m_EventList->listeners;
    }

    Ref<ObjectPool<EventList>> m_eventListPool = New<ObjectPool<EventList>>(ObjectPoolDefines::MAX_POOL_SIZE);
    Ref<EventList> m_EventList = New<EventList>();
    int m_notifyLevel = 0; ///< Sends in progress.
    bool m_isCreateNewEventList = false;
};

} // namespace Palomir
