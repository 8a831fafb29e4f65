#pragma once

#include "Engine/Maths/Bounds.h"
#include "Engine/Scenes/EngineComponent.h"

#include <optional>

namespace Engine
{

class Collider;

/// Where a ray met a collider, in world space.
struct RaycastHit
{
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

/// A shape that rays can hit. A ray hits only a surface that faces it, so one that starts inside passes out unseen.
class Collider : public EngineComponent
{
public:
    /// The box around it in world space, also while it is switched off.
    virtual Bounds bounds() const = 0;

    /// Casts against this collider alone, whatever its layer and even while it is switched off.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Maths::Infinity);

    bool isTrigger = false; ///< A volume that reports overlaps instead of contacts.

protected:
    struct SurfaceHit
    {
        float distance = 0.0f;
        Vector3 normal; ///< In world space, of any length.
    };

    /// Where the ray first enters the shape.
    virtual std::optional<SurfaceHit> Intersect(const Ray& ray) const = 0;

    /// The ray in the transform's space. Its direction is left unnormalised, so distances along it stay world ones.
    Ray ToLocalRay(const Ray& ray) const;
    Vector3 ToWorldNormal(Vector3 localNormal) const;

    LiveComponents& liveList() const final;

private:
    friend class Physics;

    static LiveComponents& live();
};

} // namespace Engine
