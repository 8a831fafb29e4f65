/*
 * Passes the engine's collision and trigger callbacks on to authored events. Each callback hands
 * its phase name, contact, filter and event to the base's Relay, which logs if asked to, then
 * consults the filter, then raises the event. Contacts that a filter rejects are therefore logged
 * too.
 */
#include "Core/Runtime/GameEntity/ContactRelayBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/DebugDrawing/DebugLines.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Physics/Collider.h"

namespace Palomir
{

PMR_REFLECT(ContactRelayBehaviour, Behaviour)
{
    PMR_FIELD(m_EnableDebugLog);
    PMR_FIELD(engineObjectReferences);
}

// Only the events are listed as fields; the filters are not, so code has to set them on each
// instance.
PMR_REFLECT(PmrColliderCollisionBehaviour, ContactRelayBehaviour)
{
    PMR_FIELD(onCollisionEnter);
    PMR_FIELD(onCollisionStay);
    PMR_FIELD(onCollisionExit);
}

PMR_REFLECT(PmrColliderTriggerBehaviour, ContactRelayBehaviour)
{
    PMR_FIELD(onTriggerEnter);
    PMR_FIELD(onTriggerStay);
    PMR_FIELD(onTriggerExit);
}

// Draws a ray along the normal at each contact point, then logs through the other overload.
// Trigger contacts carry only a collider, so they go straight there and draw nothing.
void ContactRelayBehaviour::Report(std::string_view phase, const Collision& collision)
{
    for (const ContactPoint& contact : collision.contacts)
    {
        DebugLines::DrawRay(contact.point, contact.normal, Color::white);
    }
    Report(phase, collision.collider);
}

void ContactRelayBehaviour::Report(std::string_view phase, const Ref<Collider>& other)
{
    EngineLog::Info(Format("{0} {1}", phase, other->name()));
}

void PmrColliderCollisionBehaviour::OnContactBegin(const Collision& collision)
{
    // The type of the contact selects both the matching filter signature and the Report overload.
    // An unset filter lets the event through.
    Relay("OnCollisionEnter", collision, onCollisionEnterAction, onCollisionEnter);
}

void PmrColliderCollisionBehaviour::OnContactStay(const Collision& collision)
{
    Relay("OnCollisionStay", collision, onCollisionStayAction, onCollisionStay);
}

void PmrColliderCollisionBehaviour::OnContactEnd(const Collision& collision)
{
    Relay("OnCollisionExit", collision, onCollisionExitAction, onCollisionExit);
}

void PmrColliderTriggerBehaviour::OnOverlapBegin(const Ref<Collider>& other)
{
    Relay("OnTriggerEnter", other, onTriggerEnterAction, onTriggerEnter);
}

void PmrColliderTriggerBehaviour::OnOverlapStay(const Ref<Collider>& other)
{
    Relay("OnTriggerStay", other, onTriggerStayAction, onTriggerStay);
}

void PmrColliderTriggerBehaviour::OnOverlapEnd(const Ref<Collider>& other)
{
    Relay("OnTriggerExit", other, onTriggerExitAction, onTriggerExit);
}

} // namespace Palomir
