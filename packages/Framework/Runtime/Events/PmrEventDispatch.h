#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/Objects/PmrObject.h"
#include "Engine/Routines/Wait.h"
#include "Framework/Runtime/Events/PmrEventListeners.h"

#include <deque>

namespace Palomir
{

/// What a routine awaits until a key has fired once. See `PmrEventDispatch::WaitForEventOnce`.
template <class T>
class WaitForEventOnce final : public IAwaitable
{
public:
    /// The parameters of that firing.
    std::vector<Value> results;

    bool isDone() const override { return m_IsDone; }

    void OnEvent(PmrEventParams parms)
    {
        results.assign(parms.begin(), parms.end());
        m_IsDone = true;
    }

private:
    bool m_IsDone = false;
};

/// A publish-and-subscribe hub, keyed by an enum, an integer or a text. Its owner calls `OnUpdate`, or else delayed
/// messages only pile up. A handler's error is logged, and sending a key from inside its own firing is such an error.
template <class T>
class PmrEventDispatch : public PmrObject
{
public:
    using ListenerWrap = PmrEventListeners;

    struct DelayEventData
    {
        T type;
        std::vector<Value> paramlist;
    };

    /// For the owner's update registration; not used here.
    int updateExecutionOrder = 0;

    PmrEventDispatch() { m_AllListenerMap.reserve(k_ExpectedKeyCount); }

    /// The most messages that one update delivers. At 0 or less it delivers all that were queued before it.
    int updateCount() const { return m_UpdateCount; }
    void setUpdateCount(int count) { m_UpdateCount = count; }

    /// False when the handler listens to the key already.
    bool AddListener(const T& key, PmrEventHandler handler, bool once = false)
    {
        Ref<ListenerWrap>& listeners = m_AllListenerMap[key];
        if (!listeners)
        {
            listeners = New<ListenerWrap>();
        }
        return listeners->Add(std::move(handler), once);
    }

    void RemoveEvent(const T& key, const PmrEventHandler& handler)
    {
        if (const Ref<ListenerWrap> listeners = m_AllListenerMap.GetOrDefault(key))
        {
            listeners->Remove(handler);
        }
    }

    /// Calls the key's listeners within the call.
    void SendMessage(const T& key, PmrEventParams parms = {}) { Execute(key, parms); }
    void SendMessage(const T& key, std::initializer_list<Value> parms) { Execute(key, parms); }

    void Execute(const T& key, PmrEventParams parms)
    {
        if (const Ref<ListenerWrap> listeners = m_AllListenerMap.GetOrDefault(key))
        {
            listeners->Fire(parms);
        }
    }

    /// Queues the message for an update.
    void SendMessageDelay(T key, std::vector<Value> parms = {})
    {
        m_MessageQueue.push_back({std::move(key), std::move(parms)});
    }

    void OnUpdate() { CheckDelay(); }

    /// The listener does not keep the result alive: await it, or hold it.
    Ref<Palomir::WaitForEventOnce<T>> WaitForEventOnce(const T& key)
    {
        using Waiter = Palomir::WaitForEventOnce<T>;
        Ref<Waiter> waiter = New<Waiter>();
        AddListener(key, Bind(waiter, &Waiter::OnEvent), true);
        return waiter;
    }

    /// Each parameter followed by a comma: "1,null,a,".
    static std::string ParamsToString(PmrEventParams parms)
    {
        std::string& text = s_Sb();
        text.clear();
        for (const Value& parameter : parms)
        {
            text += parameter.hasValue() ? parameter.ToString() : "null";
            text += ',';
        }
        return text;
    }

private:
    static constexpr std::size_t k_ExpectedKeyCount = 50;

    /// The text builder of `ParamsToString`, one for all dispatchers of this key type, so that it keeps its capacity.
    static std::string& s_Sb() { return Immortal<std::string, PmrEventDispatch>(); }

    void CheckDelay()
    {
        const Ref<Object> keepAlive = this;
        std::size_t budget = m_UpdateCount > 0 ? m_UpdateCount : m_MessageQueue.size();
        for (; budget > 0 && !m_MessageQueue.empty(); --budget)
        {
            const DelayEventData message = std::move(m_MessageQueue.front());
            m_MessageQueue.pop_front();
            Execute(message.type, message.paramlist);
        }
    }

    int m_UpdateCount = 0;
    std::deque<DelayEventData> m_MessageQueue;
    HashMap<T, Ref<ListenerWrap>> m_AllListenerMap;
};

} // namespace Palomir
