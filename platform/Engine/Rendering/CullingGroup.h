#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Engine/Maths/Plane.h"
#include "Engine/Rendering/Camera.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine
{

struct BoundingSphere
{
    Vector3 position;
    float radius = 0.0f; ///< A NaN or negative radius, or a NaN centre, is never visible.
};

/// What changed for one sphere of a culling group.
struct CullingGroupEvent
{
    int index = 0;
    bool isVisible = false;
    bool wasVisible = false;
    int currentDistance = 0; ///< The distance band now.
    int previousDistance = 0;

    bool hasBecomeVisible() const { return isVisible && !wasVisible; }
    bool hasBecomeInvisible() const { return !isVisible && wasVisible; }
};

/// Spheres that are tested against a camera's frustum whenever that camera renders, and sorted into distance bands
/// from a reference point; each change is reported to one callback, in index order.
///
/// The group reads its spheres in place from an array it shares with its owner, up to its count, so the owner may
/// move them without telling it. A sphere starts invisible in band 0, and starts so again once the count has dropped
/// to its index or below. A disabled or disposed group reports nothing. Main thread only.
class CullingGroup : public virtual Object
{
public:
    using Spheres = std::vector<BoundingSphere>;
    using StateChanged = Action<const CullingGroupEvent&>;

    CullingGroup();
    ~CullingGroup() override;

    /// Takes the group out of the render pass for good.
    void Dispose();
    bool isDisposed() const { return m_IsDisposed; }

    /// Shares the array; none leaves the group without spheres.
    void SetBoundingSpheres(std::shared_ptr<Spheres> spheres);
    const std::shared_ptr<Spheres>& boundingSpheres() const { return m_Spheres; }
    /// How many spheres, from index 0, are in use; clamped to the array's length.
    void SetBoundingSphereCount(int count);
    int boundingSphereCount() const { return m_Count; }
    /// Moves the last sphere in use, and its state, into the place of this one, and uses one fewer. Raises
    /// `RangeError` for an index outside the spheres in use.
    void EraseSwapBack(int index);

    /// Ascending distances; a sphere's band is the number of them at or below its distance from the reference.
    void SetBoundingDistances(std::span<const float> distances);
    /// The distances are measured from the transform where it is at each evaluation, or from a fixed point.
    void SetDistanceReferencePoint(Ref<Transform> point);
    void SetDistanceReferencePoint(Vector3 point);

    /// The state of the last evaluation. Raise `RangeError` outside the spheres in use.
    bool IsVisible(int index) const;
    int GetDistance(int index) const;

    /// Tests the spheres in use against a frustum and reports what changed. The render pass calls it when the target
    /// camera renders; a disabled or disposed group does nothing.
    void Evaluate(const FrustumPlanes& frustum);

    /// The groups that target the camera, each evaluated against its frustum.
    static void EvaluateFor(const Camera& camera);

    bool enabled = true;
    Ref<Camera> targetCamera;
    StateChanged onStateChanged;

private:
    struct SphereState
    {
        bool isVisible = false;
        int distance = 0;
    };

    int BandOf(const BoundingSphere& sphere, Vector3 reference) const;
    Vector3 referencePoint() const;
    /// States of spheres no longer in use start afresh. Only those below the old count can differ from the start.
    void ResetBetween(int first, int end);

    std::shared_ptr<Spheres> m_Spheres;
    int m_Count = 0;
    std::vector<SphereState> m_States; ///< One for each sphere of the array; at the start beyond the count.
    std::vector<float> m_Distances;
    Ref<Transform> m_ReferenceTransform;
    Vector3 m_ReferencePoint;
    bool m_IsDisposed = false;
};

} // namespace Engine
