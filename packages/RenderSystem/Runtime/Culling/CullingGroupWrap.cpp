/*
 * Manages the sphere array and the count in use for one culling group borrowed from
 * `CullingGroupManager`. The group shares the array, so writing an element is enough, but a new
 * array must go through `Share` and a new count through `SetBoundingSphereCount`. `OnDestroy`
 * returns the group, and members that use it must not be called afterwards.
 */
#include "RenderSystem/Runtime/Culling/CullingGroupWrap.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"
#include "RenderSystem/Runtime/Culling/CullingGroupManager.h"

#include <algorithm>
#include <utility>

namespace Palomir
{

CullingGroupWrap::CullingGroupWrap() : m_CullingGroup(CullingGroupManager::instance()->Alloc())
{
}

CullingGroupWrap::CullingGroupWrap(int arrayMaxCount) : CullingGroupWrap()
{
    // A negative maximum becomes an empty array, which the first add then grows to one slot.
    // `Count` is not affected by the size.
    Share(std::make_shared<Spheres>(static_cast<std::size_t>(std::max(arrayMaxCount, 0))));
}

void CullingGroupWrap::SetBoundingSpheres(std::span<const BoundingSphereDataIndex> records)
{
    auto spheres = std::make_shared<Spheres>();
    spheres->reserve(records.size());
    for (const BoundingSphereDataIndex& record : records)
    {
        const Vector4& sphere = record.boundingSphere;
        spheres->push_back({{sphere.x, sphere.y, sphere.z}, sphere.w});
    }
    SetBoundingSpheres(std::move(spheres));
}

void CullingGroupWrap::SetBoundingSpheres(std::span<const Vector4> spheres)
{
    auto made = std::make_shared<Spheres>();
    made->reserve(spheres.size());
    for (const Vector4& sphere : spheres)
    {
        made->push_back({{sphere.x, sphere.y, sphere.z}, sphere.w});
    }
    SetBoundingSpheres(std::move(made));
}

void CullingGroupWrap::SetBoundingSpheres(std::shared_ptr<Spheres> spheres)
{
    // Read before the move below empties `spheres`. A null array counts as 0.
    Count = spheres ? static_cast<int>(spheres->size()) : 0;
    Share(std::move(spheres));
    SetBoundingSphereCount();
}

// Leaves the group's count alone, so a batch of adds can end with a single
// `SetBoundingSphereCount()`.
int CullingGroupWrap::AddOnly(Vector3 position, float radius)
{
    if (!m_BoundingSpheres)
    {
        throw NullReferenceError("The culling group has no sphere array to add to");
    }
    const int length = static_cast<int>(m_BoundingSpheres->size());
    // The owner may have set `Count` itself: the copy and the write below stay inside the arrays.
    if (Count < 0 || Count > length)
    {
        throw RangeError(Format("The culling group's count {0} is outside its {1} spheres", Count, length));
    }
    // Grows while the last slot is still free: with length 4 and `Count` 3, the new array has 9
    // slots, three spheres are copied and the new one goes to index 3.
    if (Count + 1 >= length)
    {
        auto grown = std::make_shared<Spheres>(static_cast<std::size_t>(2 * length + 1));
        std::copy_n(m_BoundingSpheres->begin(), Count, grown->begin());
        Share(std::move(grown));
    }
    (*m_BoundingSpheres)[static_cast<std::size_t>(Count)] = {position, radius};
    return Count++;
}

int CullingGroupWrap::Add(Vector3 position, float radius)
{
    const int index = AddOnly(position, radius);
    SetBoundingSphereCount();
    return index;
}

void CullingGroupWrap::SetBoundingSphereCount()
{
    m_CullingGroup->SetBoundingSphereCount(Count);
}

// Changes only the group's count; `Count` stays, and the next `Add` sends it again.
void CullingGroupWrap::SetBoundingSphereCount(int inputCount)
{
    m_CullingGroup->SetBoundingSphereCount(inputCount);
}

void CullingGroupWrap::EraseSwapBack(int index)
{
    m_CullingGroup->EraseSwapBack(index);
    // Follows the group's removal, so that the next add writes directly behind the remaining
    // spheres.
    --Count;
}

// Keeps the array, so later adds reuse its slots.
void CullingGroupWrap::Clear()
{
    m_CullingGroup->SetBoundingSphereCount(0);
    Count = 0;
}

void CullingGroupWrap::OnDestroy()
{
    // The group may go to its next user at once, so this wrapper lets go of it for good.
    if (m_CullingGroup)
    {
        // The member is null before `Free` runs, so a second call does nothing.
        CullingGroupManager::instance()->Free(std::exchange(m_CullingGroup, nullptr));
    }
}

void CullingGroupWrap::Share(std::shared_ptr<Spheres> spheres)
{
    m_BoundingSpheres = std::move(spheres);
    m_CullingGroup->SetBoundingSpheres(m_BoundingSpheres);
}

} // namespace Palomir
