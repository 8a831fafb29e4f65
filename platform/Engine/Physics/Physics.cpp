/*
 * Runs the scene-wide casts and delivers injected contacts and overlaps. The three casts share
 * `ForEachHit`, which filters the live colliders and hands over each hit; they differ only in what
 * they keep. Injected events go to the first collider and then to the second, each being told of
 * the other.
 */
#include "Engine/Physics/Physics.h"

#include "Base/Reflection/Reflect.h"

#include <array>

namespace Engine
{

PMR_REFLECT_ENUM(TriggerInteraction, UseGlobal, Ignore, Collide);

namespace
{

// By `ContactPhase`.
constexpr std::array k_ContactMessages{&IContactReceiver::OnContactBegin, &IContactReceiver::OnContactStay,
                                       &IContactReceiver::OnContactEnd};
// Indexed by `ContactPhase` like the contacts above, so the order must stay begin, stay, end.
constexpr std::array k_OverlapMessages{&IContactReceiver::OnOverlapBegin, &IContactReceiver::OnOverlapStay,
                                       &IContactReceiver::OnOverlapEnd};

// Either side may be null and is then skipped, while the other is still told.
template <class Argument>
void Tell(const Ref<Collider>& collider, void (IContactReceiver::*message)(const Argument&), const Argument& argument)
{
    if (collider)
    {
        collider->Send<IContactReceiver>([&](IContactReceiver& receiver) { (receiver.*message)(argument); });
    }
}

} // namespace

// Gives a reference, so callers change the setting by assigning to the result. It holds for every
// cast that passes `UseGlobal`.
bool& Physics::castsHitTriggers()
{
    static bool s_CastsHitTriggers = true;
    return s_CastsHitTriggers;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, TriggerInteraction triggers)
{
    // Cleared first, because an empty collider marks that nothing was found yet; a hit left from
    // an earlier cast would otherwise compete.
    hit = {};
    ForEachHit(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& candidate) {
        // Strictly nearer, so that the earlier of two equal hits stays.
        if (!hit.collider || candidate.distance < hit.distance)
        {
            hit = candidate;
        }
    });
    return hit.collider != nullptr;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            TriggerInteraction triggers)
{
    std::vector<RaycastHit> hits;
    ForEachHit(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& hit) { hits.push_back(hit); });
    return hits;
}

int Physics::RaycastInto(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, int layerMask,
                         TriggerInteraction triggers)
{
    std::size_t count = 0;
    ForEachHit(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& hit) {
        // The walk goes on when the span is full, but the count never passes its size. An empty
        // span gives 0.
        if (count < hits.size())
        {
            hits[count++] = hit;
        }
    });
    return static_cast<int>(count);
}

void Physics::InjectContact(ContactPhase phase, Ref<Collider> first, Ref<Collider> second,
                            std::vector<ContactPoint> contacts)
{
    // `at` throws for a phase outside the table, before anyone is told.
    const auto message = k_ContactMessages.at(ToUnderlying(phase));
    Collision collision{second, std::move(contacts)};
    Tell(first, message, collision);

    // The same contacts serve the second side once their normals are turned round: (0, 1, 0) for
    // the first is (0, -1, 0) for the second.
    collision.collider = first;
    for (ContactPoint& contact : collision.contacts)
    {
        contact.normal = -contact.normal;
    }
    Tell(second, message, collision);
}

void Physics::InjectOverlap(ContactPhase phase, Ref<Collider> first, Ref<Collider> second)
{
    const auto message = k_OverlapMessages.at(ToUnderlying(phase));
    Tell(first, message, second);
    Tell(second, message, first);
}

void Physics::ForEachHit(const Ray& ray, float maxDistance, int layerMask, TriggerInteraction triggers,
                         FunctionRef<void(const RaycastHit&)> visit)
{
    const bool hitsTriggers =
        triggers == TriggerInteraction::UseGlobal ? castsHitTriggers() : triggers == TriggerInteraction::Collide;
    Collider::live().ForEach<Collider>([&](Collider& collider) {
        RaycastHit hit;
        // The cheap trigger and layer checks come first, so that the shape is tested only for
        // colliders that the cast may see.
        if ((hitsTriggers || !collider.isTrigger) && Layers::IsInMask(collider.sceneObject()->layer(), layerMask) &&
            collider.Raycast(ray, hit, maxDistance))
        {
            visit(hit);
        }
    });
}

} // namespace Engine
