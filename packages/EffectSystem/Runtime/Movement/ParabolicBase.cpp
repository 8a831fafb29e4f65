/*
 * Throws an object from one point to another: Fire solves the launch velocity for the chosen
 * flight time, and Update adds the velocity gained since then, moves the object and turns it along
 * its motion.
 */
#include "EffectSystem/Runtime/Movement/ParabolicBase.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Frame/Time.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(ParabolicBase, Behaviour)
{
    PMR_FIELD(time);
    PMR_FIELD(pointA);
    PMR_FIELD(pointB);
    PMR_FIELD(g);
    PMR_FIELD(speed);
    PMR_FIELD(Gravity);
    PMR_FIELD(dTime);
    PMR_FIELD(currentAngle);
    PMR_FIELD(dir);
}

namespace
{
constexpr float k_NormaliseEpsilon = 1e-5f;

Vector3 NormalisedOrZero(Vector3 v)
{
    const float length = v.magnitude();
    return length > k_NormaliseEpsilon ? v / length : Vector3::zero;
}
} // namespace

void ParabolicBase::Fire()
{
    const Vector3 a = pointA->position();
    const Vector3 span = pointB->position() - a;
    transform()->setPosition(a);
    // Solves span.y = speed.y * time + g * time² / 2. A level throw with g -10 and time 2 starts
    // upward at 10. The time must not be zero.
    speed = Vector3(span.x / time, span.y / time - 0.5f * g * time, span.z / time);
    Gravity = Vector3::zero;
    dTime = 0.0f;
}

void ParabolicBase::Update()
{
    const float delta = Time::deltaTime();
    dTime += delta;
    // Computed from the total time, so it does not build up per-frame error.
    Gravity.y = g * dTime;
    dir = speed + Gravity;
    transform()->setPosition(transform()->position() + dir * delta);
    transform()->setRotation(Quaternion::LookRotation(NormalisedOrZero(dir)));
}

void ParabolicBase::OnDrawGizmos()
{
    Gizmos::DrawRay(transform()->position(), NormalisedOrZero(dir));
}

} // namespace Palomir::EffectSystem
