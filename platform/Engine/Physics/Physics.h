#pragma once

#include "Engine/Physics/Contacts.h"
#include "Engine/Scenes/Layers.h"

#include <span>
#include <vector>

namespace Engine
{

/// Whether a cast sees trigger volumes.
enum class TriggerInteraction
{
    UseGlobal = 0, ///< As `Physics::castsHitTriggers` says.
    Ignore = 1,
    Collide = 2,
};

enum class ContactPhase
{
    Begin,
    Stay,
    End,
};

/// Ray casts against the active and enabled colliders, as they stand at that moment. Each cast tests them all.
class Physics
{
public:
    /// Every layer but "Ignore Raycast".
    static constexpr int k_DefaultRaycastLayers = ~Layers::MaskOf(2);

    /// True at first.
    static bool& castsHitTriggers();

    /// Finds the nearest hit; of two equally near, that of the collider enabled first.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Maths::Infinity,
                        int layerMask = k_DefaultRaycastLayers,
                        TriggerInteraction triggers = TriggerInteraction::UseGlobal);

    /// One hit for each collider on the ray, in the order they were enabled and not by distance.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Maths::Infinity,
                                              int layerMask = k_DefaultRaycastLayers,
                                              TriggerInteraction triggers = TriggerInteraction::UseGlobal);

    /// The same without allocating: gives the number stored, and drops the hits that do not fit.
    static int RaycastInto(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = Maths::Infinity,
                           int layerMask = k_DefaultRaycastLayers,
                           TriggerInteraction triggers = TriggerInteraction::UseGlobal);

    /// Tells the `IContactReceiver`s on both objects, within the call. The normals are those that `first` sees.
    static void InjectContact(ContactPhase phase, Ref<Collider> first, Ref<Collider> second,
                              std::vector<ContactPoint> contacts = {});
    static void InjectOverlap(ContactPhase phase, Ref<Collider> first, Ref<Collider> second);

private:
    static void ForEachHit(const Ray& ray, float maxDistance, int layerMask, TriggerInteraction triggers,
                           FunctionRef<void(const RaycastHit&)> visit);
};

} // namespace Engine
