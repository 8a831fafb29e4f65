/*
 * Provides the target entity and the effect holder that the movement tests are built on. A test
 * makes a MovementStage, takes a module from its movement component and calls Step, which moves
 * the clock and runs a frame. What the callbacks report collects in two lists. A TargetEntity is
 * handed to modules through its entityPtr, so calling Die on it invalidates the pointer they hold
 * while the object itself stays.
 */
#pragma once

#include "Core/Runtime/Clocks/PmrTime.h"
#include "Core/Runtime/GameEntity/PmrEntityPtr.h"
#include "Core/Runtime/Objects/PmrObject.h"
#include "EffectSystem/Runtime/Movement/EffectMovementGenericBehaviour.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/Scenes/Transform.h"
#include "TestSupport/Frames.h"

#include <gtest/gtest.h>

namespace Palomir::EffectSystem::Tests
{

/// An entity that stands where its object stands, hit within `radius` of that point.
class TargetEntity : public PmrObject, public IPmrEntity
{
public:
    // Makes the pointer straight away, so a target is valid without passing through a pool.
    TargetEntity() { OnCreateFromEntityPool(); }

    Ref<SceneObject> cachedSceneObject() const override { return object; }
    Ref<Transform> cachedTransform() const override { return object->transform(); }
    Ref<Transform> cameraFollowTarget() const override { return nullptr; }
    // The same id for every target, so two of them cannot be told apart by it.
    std::int64_t handleId() const override { return 7; }
    bool hasEntityCollider3D() const override { return false; }
    Vector3 hitMassCenter() const override { return object->transform()->position(); }
    Vector3 localHitMassCenter() const override { return Vector3::zero; }
    Ref<Collider> entityCollider3D() const override { return nullptr; }
    int effectQualityLevel() const override { return 0; }
    Ref<PmrEntityPtr> entityPtr() const override { return m_Pointer; }
    // Strictly less: a point exactly `radius` away is not a hit.
    bool IsInHitMassRadius(Vector3 point) const override { return Vector3::Distance(point, hitMassCenter()) < radius; }
    // A fresh pointer for each life, so those cleaned by an earlier death stay invalid after a
    // respawn.
    void OnCreateFromEntityPool() override { m_Pointer = New<PmrEntityPtr>(Ref<IPmrEntity>(this)); }
    void OnDespawnToEntityPool() override { m_Pointer->Clean(); }
    void OnRespawnFromEntityPool() override { OnCreateFromEntityPool(); }
    Ref<IActorAnimatorModule> GetAnimatorModule() const override { return nullptr; }
    void SetPosXZ(Vector3) override {}

    void MoveTo(Vector3 position) { object->transform()->setPosition(position); }
    /// The entity goes back to its pool: pointers to it turn invalid.
    void Die() { OnDespawnToEntityPool(); }

    Ref<SceneObject> object = SceneObject::Create("Target");
    float radius = 0.5f;

private:
    Ref<PmrEntityPtr> m_Pointer;
};

inline Ref<TargetEntity> MakeTarget(Vector3 position)
{
    const Ref<TargetEntity> target = New<TargetEntity>();
    target->MoveTo(position);
    return target;
}

/// An effect holder with a generic movement component on its own clock, and what its callbacks reported.
struct MovementStage
{
    MovementStage()
    {
        movement->AwakeGameComponent();
        movement->setLocalTime(clock);
        // Both callbacks capture `this`, so a stage must not be copied or moved. They are also
        // used up by their first call, so each list gets one entry at most unless a test assigns
        // the callback again.
        movement->onCollision = [this](Vector3 start, Vector3 end) { collisions.push_back({start, end}); };
        movement->onTimeout = [this](Vector3 start, Vector3 end) { timeouts.push_back({start, end}); };
    }

    /// Moves the clock, then runs one engine frame, which drives the active module.
    void Step(float seconds)
    {
        // The clock goes first, so that the frame already sees the new time.
        clock->Update(seconds);
        TestSupport::StepFrame(seconds);
    }

    Ref<Transform> transform() const { return holder->transform(); }

    Ref<PmrTime> clock = New<PmrTime>();
    Ref<SceneObject> holder = SceneObject::Create("Effect");
    // Declared after clock and holder because members are initialised in order and this one needs
    // the holder.
    Ref<EffectMovementGenericBehaviour> movement = holder->AddComponent<EffectMovementGenericBehaviour>();
    std::vector<std::pair<Vector3, Vector3>> collisions;
    std::vector<std::pair<Vector3, Vector3>> timeouts;
};

} // namespace Palomir::EffectSystem::Tests
