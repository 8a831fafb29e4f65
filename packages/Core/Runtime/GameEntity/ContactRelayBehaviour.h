#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Core/Runtime/References/PmrEngineObjectReference.h"
#include "Engine/Objects/EngineEvent.h"
#include "Engine/Physics/Contacts.h"
#include "Engine/Scenes/Behaviour.h"

#include <string_view>
#include <vector>

namespace Palomir
{

/// The base of the components that pass the engine's contacts on. Each phase has an authored event and an action that
/// code may set as a filter: the event is raised unless the action answers false.
class ContactRelayBehaviour : public Behaviour, public IContactReceiver
{
    PMR_DESCRIBED;

public:
    std::vector<PmrEngineObjectReference> engineObjectReferences; ///< For the game code.

protected:
    template <class Contact>
    void Relay(std::string_view phase, const Contact& contact, const Func<bool(const Contact&)>& filter,
               const EngineEvent<>& event) const
    {
        if (m_EnableDebugLog)
        {
            Report(phase, contact);
        }
        if (!filter || filter(contact))
        {
            event();
        }
    }

private:
    static void Report(std::string_view phase, const Collision& collision);
    static void Report(std::string_view phase, const Ref<Collider>& other);

    bool m_EnableDebugLog = false;
};

/// Passes on the collisions of its object.
class PmrColliderCollisionBehaviour : public ContactRelayBehaviour
{
public:
    using OnCollisionEvent = EngineEvent<>;
    using Filter = Func<bool(const Collision&)>;

    OnCollisionEvent onCollisionEnter;
    Filter onCollisionEnterAction;
    OnCollisionEvent onCollisionStay;
    Filter onCollisionStayAction;
    OnCollisionEvent onCollisionExit;
    Filter onCollisionExitAction;

protected:
    void OnContactBegin(const Collision& collision) override;
    void OnContactStay(const Collision& collision) override;
    void OnContactEnd(const Collision& collision) override;
};

/// Passes on the trigger contacts of its object.
class PmrColliderTriggerBehaviour : public ContactRelayBehaviour
{
public:
    using OnTriggerEvent = EngineEvent<>;
    using Filter = Func<bool(const Ref<Collider>&)>;

    OnTriggerEvent onTriggerEnter;
    Filter onTriggerEnterAction;
    OnTriggerEvent onTriggerStay;
    Filter onTriggerStayAction;
    OnTriggerEvent onTriggerExit;
    Filter onTriggerExitAction;

protected:
    void OnOverlapBegin(const Ref<Collider>& other) override;
    void OnOverlapStay(const Ref<Collider>& other) override;
    void OnOverlapEnd(const Ref<Collider>& other) override;
};

} // namespace Palomir
