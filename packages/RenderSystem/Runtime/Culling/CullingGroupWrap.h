#pragma once

#include "RenderSystem/Runtime/Culling/CullingGroupDataCollectionAsset.h"

#include "Engine/Rendering/CullingGroup.h"

#include <memory>
#include <span>

namespace Palomir
{

/// An engine culling group from `CullingGroupManager` with the sphere array it reads, which grows to 2n + 1 entries
/// when full. The array stays shared with the group: the wrapper writes where the engine reads. The owner calls
/// `OnDestroy` when done, which hands the group back.
class CullingGroupWrap : public virtual Object
{
public:
    using Spheres = CullingGroup::Spheres;

    CullingGroupWrap();
    /// Also gives the group an array of that many spheres.
    explicit CullingGroupWrap(int arrayMaxCount);

    const std::shared_ptr<Spheres>& boundingSpheres() const { return m_BoundingSpheres; }
    const Ref<CullingGroup>& cullingGroup() const { return m_CullingGroup; }

    Ref<Camera> targetCamera() const { return m_CullingGroup->targetCamera; }
    void setTargetCamera(Ref<Camera> camera) { m_CullingGroup->targetCamera = std::move(camera); }
    const CullingGroup::StateChanged& onStateChanged() const { return m_CullingGroup->onStateChanged; }
    void setOnStateChanged(CullingGroup::StateChanged callback)
    {
        m_CullingGroup->onStateChanged = std::move(callback);
    }
    bool enabled() const { return m_CullingGroup->enabled; }
    void setEnabled(bool enabled) { m_CullingGroup->enabled = enabled; }

    /// A new array of these spheres, all in use.
    void SetBoundingSpheres(std::span<const BoundingSphereDataIndex> records);
    void SetBoundingSpheres(std::span<const Vector4> spheres);
    /// Shares the caller's array itself, all in use.
    void SetBoundingSpheres(std::shared_ptr<Spheres> spheres);

    /// Appends a sphere and gives its index, without telling the group the new count. Raises `NullReferenceError`
    /// without an array, and `RangeError` when `Count` is outside it.
    int AddOnly(Vector3 position, float radius);
    /// Appends a sphere and tells the group.
    int Add(Vector3 position, float radius);
    void SetBoundingSphereCount();
    /// Tells the group another count; `Count` stays.
    void SetBoundingSphereCount(int inputCount);
    /// Moves the last sphere into the place of this one.
    void EraseSwapBack(int index);
    void Clear();
    /// Hands the group back once; the wrapper is done with it, and anything that reaches the group then raises
    /// `NullReferenceError`.
    void OnDestroy();

    int Count = 0; ///< Spheres in use, from index 0.

private:
    void Share(std::shared_ptr<Spheres> spheres);

    std::shared_ptr<Spheres> m_BoundingSpheres;
    Ref<CullingGroup> m_CullingGroup;
};

} // namespace Palomir
