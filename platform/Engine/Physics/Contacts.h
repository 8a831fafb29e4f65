#pragma once

#include "Engine/Physics/Collider.h"

#include <vector>

namespace Engine
{

/// A point at which two colliders touch, in world space.
struct ContactPoint
{
    Vector3 point;
    Vector3 normal; ///< Points towards the collider that is told.
};

/// A contact as one of its two sides sees it.
struct Collision
{
    Ref<Collider> collider; ///< The other side.
    std::vector<ContactPoint> contacts;
};

/// What a moving character controller ran into.
struct CharacterControllerHit
{
    Ref<Collider> collider;
    ContactPoint contact;
    Vector3 moveDirection;
};

/// The messages of 3D physics. The engine has no dynamics of its own: `Physics` injects contacts and overlaps, and
/// whatever simulates the rest delivers it with `Send`.
class IContactReceiver : public virtual Object
{
public:
    virtual void OnContactBegin(const Collision& collision) {}
    virtual void OnContactStay(const Collision& collision) {}
    virtual void OnContactEnd(const Collision& collision) {}

    virtual void OnOverlapBegin(const Ref<Collider>& other) {}
    virtual void OnOverlapStay(const Ref<Collider>& other) {}
    virtual void OnOverlapEnd(const Ref<Collider>& other) {}

    virtual void OnJointBroken(float breakForce) {}
    virtual void OnCharacterControllerHit(const CharacterControllerHit& hit) {}
    virtual void OnParticleHit(const Ref<SceneObject>& other) {}
    /// Particles of the object's own system met its trigger volumes.
    virtual void OnParticleOverlap() {}
};

/// The base of the colliders of a 2D simulation, which the game brings. Rays do not see them.
class Collider2D : public Component
{
};

/// The base of that simulation's joints.
class Joint2D : public Component
{
};

/// A 2D contact as one of its two sides sees it.
struct Collision2D
{
    Ref<Collider2D> collider; ///< The other side.
    std::vector<Vector2> points;
};

/// The messages that a 2D simulation delivers with `Send`.
class IContact2DReceiver : public virtual Object
{
public:
    virtual void OnContactBegin2D(const Collision2D& collision) {}
    virtual void OnContactStay2D(const Collision2D& collision) {}
    virtual void OnContactEnd2D(const Collision2D& collision) {}

    virtual void OnOverlapBegin2D(const Ref<Collider2D>& other) {}
    virtual void OnOverlapStay2D(const Ref<Collider2D>& other) {}
    virtual void OnOverlapEnd2D(const Ref<Collider2D>& other) {}

    virtual void OnJointBroken2D(const Ref<Joint2D>& joint) {}
};

} // namespace Engine
