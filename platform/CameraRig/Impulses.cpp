/*
 * Keeps one shared list of running impulses, which sources add to and listeners read without
 * knowing each other. An impulse copies its definition and notes its start time when it is sent,
 * and its strength is worked out anew at each reading from its age and the distance. A listener
 * sums what it hears and adds it to its camera's shot.
 */
#include "CameraRig/Impulses.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"

namespace Engine
{

PMR_REFLECT(ImpulseEnvelope)
{
    PMR_FIELD(attackTime);
    PMR_FIELD(sustainTime);
    PMR_FIELD(decayTime);
}

PMR_REFLECT(ImpulseDefinition)
{
    PMR_FIELD(channelMask);
    PMR_FIELD(envelope);
    PMR_FIELD(impactRadius);
    PMR_FIELD(dissipationDistance);
}

PMR_REFLECT(ImpulseSource, Component)
{
    PMR_FIELD(definition);
}

PMR_REFLECT(ImpulseListener, RigExtension)
{
    PMR_FIELD(applyAfter);
    PMR_FIELD(channelMask);
    PMR_FIELD(gain);
    PMR_FIELD(use2DDistance);
}

namespace
{

struct Impulse
{
    ImpulseDefinition definition;
    Vector3 position;
    Vector3 velocity;
    double startTime;

    // Subtracts as doubles first, so that a long running time does not cost the small age its
    // precision.
    float age() const { return static_cast<float>(Time::preciseTime() - startTime); }
    bool isOver() const { return age() >= definition.envelope.duration(); }

    float StrengthAt(float distance) const
    {
        const float beyond = distance - definition.impactRadius;
        // With a dissipation distance of 20, being 15 beyond the radius gives 0.25, and 20 or more
        // gives 0.
        const float reach = beyond <= 0.0f ? 1.0f : Maths::InverseLerp(definition.dissipationDistance, 0.0f, beyond);
        return reach * definition.envelope.StrengthAt(age());
    }
};

std::vector<Impulse>& GetImpulses()
{
    return Immortal<std::vector<Impulse>>();
}

} // namespace

float ImpulseEnvelope::StrengthAt(float age) const
{
    if (age >= duration())
    {
        return 0.0f;
    }
    if (age < attackTime)
    {
        return Maths::InverseLerp(0.0f, attackTime, age);
    }
    // InverseLerp stays at 0 until the sustain ends, so this covers the hold as well: with times
    // 1, 1 and 2, age 1.5 gives 1 and age 3.5 gives 0.25.
    return 1.0f - Maths::InverseLerp(attackTime + sustainTime, duration(), age);
}

void ImpulseSource::GenerateImpulseAt(Vector3 position, Vector3 velocity) const
{
    // Finished impulses leave the list only here; until then they stay in it at strength 0.
    std::erase_if(GetImpulses(), std::mem_fn(&Impulse::isOver));
    GetImpulses().push_back({definition, position, velocity, Time::preciseTime()});
}

void ImpulseSource::GenerateImpulse(Vector3 velocity) const
{
    GenerateImpulseAt(transform()->position(), velocity);
}

Vector3 ImpulseListener::SignalAt(Vector3 position) const
{
    Vector3 signal;
    for (const Impulse& impulse : GetImpulses())
    {
        if ((impulse.definition.channelMask & channelMask) != 0)
        {
            const Vector3 apart = position - impulse.position;
            signal += impulse.velocity * impulse.StrengthAt(use2DDistance ? apart.xy().magnitude() : apart.magnitude());
        }
    }
    return signal * gain;
}

void ImpulseListener::OnAfterStage(RigStage stage, Shot& shot)
{
    if (stage == applyAfter)
    {
        shot.position += SignalAt(shot.position);
    }
}

} // namespace Engine
