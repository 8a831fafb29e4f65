#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// What a script hears of its relay, whatever the relay's family of messages.
class IPmrBehaviourMessageScript : public virtual Object
{
public:
    virtual void OnRelayEnable() = 0;
    virtual void OnRelayDisable() = 0;
    virtual void OnRelayDestroy() = 0;
};

/// A component that passes one family of the engine's messages on to a script, which as a plain object gets none
/// itself. It holds the script until it is unbound or destroyed, and drops the messages that come without one.
class PmrBehaviourMessage : public Behaviour
{
public:
    /// Replaces the script, without a call to the former one. A target that does not implement the relay's script
    /// interface leaves it unbound.
    virtual void Bind(const Ref<Object>& target, bool shouldEnable) = 0;

    /// Disables first, if asked to, so the script still hears of that.
    virtual void Unbind(bool shouldDisable) = 0;

protected:
    void OnDisable() override = 0;
    void OnEnable() override = 0;
    void OnDestroy() override = 0;
};

/// The whole behaviour of a relay to scripts that implement `TScript`.
template <std::derived_from<IPmrBehaviourMessageScript> TScript>
class PmrBehaviourMessageInternal : public PmrBehaviourMessage
{
public:
    void Bind(const Ref<Object>& target, bool shouldEnable) override
    {
        m_TargetMessageScript = target.As<TScript>();
        if (shouldEnable)
        {
            setEnabled(true);
        }
    }

    void Unbind(bool shouldDisable) override
    {
        if (shouldDisable)
        {
            setEnabled(false);
        }
        m_TargetMessageScript = nullptr;
    }

protected:
    using Script = TScript;

    void OnDisable() override { Relay(&Script::OnRelayDisable); }
    void OnEnable() override { Relay(&Script::OnRelayEnable); }

    void OnDestroy() override
    {
        Relay(&Script::OnRelayDestroy);
        m_TargetMessageScript = nullptr;
    }

    /// Holds the script over the call, in which it may unbind itself.
    template <class Message, class... Args>
    void Relay(Message message, const Args&... args) const
    {
        if (const Ref<TScript> script = m_TargetMessageScript)
        {
            ((*script).*message)(args...);
        }
    }

private:
    Ref<TScript> m_TargetMessageScript;
};

} // namespace Palomir
