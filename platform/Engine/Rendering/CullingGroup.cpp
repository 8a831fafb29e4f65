#include "Engine/Rendering/CullingGroup.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

/// The groups alive, in the order they were made. Disposed ones leave at once; a destroyed one leaves its slot empty
/// until the next walk, so that a walk by index stays sound.
std::vector<CullingGroup*>& LiveGroups()
{
    return Immortal<std::vector<CullingGroup*>, CullingGroup>();
}

bool IsInFrustum(const FrustumPlanes& frustum, const BoundingSphere& sphere)
{
    if (!(sphere.radius >= 0.0f))
    {
        return false;
    }
    // Written so that a NaN, in the centre or in a plane, passes no test: it would otherwise stand inside everything.
    for (const Plane& plane : frustum)
    {
        if (!(plane.GetDistanceToPoint(sphere.position) >= -sphere.radius))
        {
            return false;
        }
    }
    return true;
}

} // namespace

CullingGroup::CullingGroup()
{
    LiveGroups().push_back(this);
}

CullingGroup::~CullingGroup()
{
    Dispose();
}

void CullingGroup::Dispose()
{
    if (m_IsDisposed)
    {
        return;
    }
    m_IsDisposed = true;
    std::vector<CullingGroup*>& groups = LiveGroups();
    const auto found = std::ranges::find(groups, this);
    if (found != groups.end())
    {
        *found = nullptr;
    }
}

void CullingGroup::SetBoundingSpheres(std::shared_ptr<Spheres> spheres)
{
    m_Spheres = std::move(spheres);
    const int length = m_Spheres ? static_cast<int>(m_Spheres->size()) : 0;
    m_States.resize(static_cast<std::size_t>(length));
    SetBoundingSphereCount(m_Count);
}

void CullingGroup::SetBoundingSphereCount(int count)
{
    const int length = m_Spheres ? static_cast<int>(m_Spheres->size()) : 0;
    m_States.resize(static_cast<std::size_t>(length));
    const int previous = std::min(m_Count, length);
    m_Count = std::clamp(count, 0, length);
    ResetBetween(m_Count, previous);
}

void CullingGroup::EraseSwapBack(int index)
{
    if (index < 0 || index >= m_Count)
    {
        throw RangeError(Format("Sphere {0} is not among the {1} in use", index, m_Count));
    }
    const auto last = static_cast<std::size_t>(m_Count - 1);
    (*m_Spheres)[static_cast<std::size_t>(index)] = (*m_Spheres)[last];
    m_States[static_cast<std::size_t>(index)] = m_States[last];
    --m_Count;
    ResetBetween(m_Count, m_Count + 1);
}

void CullingGroup::SetBoundingDistances(std::span<const float> distances)
{
    m_Distances.assign(distances.begin(), distances.end());
}

void CullingGroup::SetDistanceReferencePoint(Ref<Transform> point)
{
    m_ReferenceTransform = std::move(point);
}

void CullingGroup::SetDistanceReferencePoint(Vector3 point)
{
    m_ReferenceTransform = nullptr;
    m_ReferencePoint = point;
}

bool CullingGroup::IsVisible(int index) const
{
    if (index < 0 || index >= m_Count)
    {
        throw RangeError(Format("Sphere {0} is not among the {1} in use", index, m_Count));
    }
    return m_States[static_cast<std::size_t>(index)].isVisible;
}

int CullingGroup::GetDistance(int index) const
{
    if (index < 0 || index >= m_Count)
    {
        throw RangeError(Format("Sphere {0} is not among the {1} in use", index, m_Count));
    }
    return m_States[static_cast<std::size_t>(index)].distance;
}

void CullingGroup::Evaluate(const FrustumPlanes& frustum)
{
    if (!enabled || m_IsDisposed || !m_Spheres)
    {
        return;
    }
    const Vector3 reference = referencePoint();
    // The callback may change the count, the array or the group itself, so each step reads them again.
    for (int index = 0; index < m_Count && enabled && !m_IsDisposed; ++index)
    {
        if (static_cast<std::size_t>(index) >= std::min(m_Spheres->size(), m_States.size()))
        {
            break; // The owner shortened the array it shares.
        }
        const BoundingSphere sphere = (*m_Spheres)[static_cast<std::size_t>(index)];
        SphereState& state = m_States[static_cast<std::size_t>(index)];
        const SphereState now{IsInFrustum(frustum, sphere), BandOf(sphere, reference)};
        if (now.isVisible == state.isVisible && now.distance == state.distance)
        {
            continue;
        }
        const CullingGroupEvent change{index, now.isVisible, state.isVisible, now.distance, state.distance};
        state = now;
        if (onStateChanged)
        {
            onStateChanged(change);
        }
    }
}

void CullingGroup::EvaluateFor(const Camera& camera)
{
    std::vector<CullingGroup*>& groups = LiveGroups();
    std::erase(groups, nullptr);
    bool hasFrustum = false;
    FrustumPlanes frustum;
    // By index: a callback may make or dispose groups.
    for (std::size_t index = 0; index < groups.size(); ++index)
    {
        CullingGroup* group = groups[index];
        if (group == nullptr || group->targetCamera != &camera || !group->enabled)
        {
            continue;
        }
        if (!hasFrustum)
        {
            frustum = camera.frustumPlanes();
            hasFrustum = true;
        }
        const Ref<CullingGroup> keepAlive(group);
        group->Evaluate(frustum);
    }
}

int CullingGroup::BandOf(const BoundingSphere& sphere, Vector3 reference) const
{
    if (m_Distances.empty())
    {
        return 0;
    }
    // A radius that is NaN or negative counts as none.
    const float reach = sphere.radius > 0.0f ? sphere.radius : 0.0f;
    const float distance = std::max(Vector3::Distance(sphere.position, reference) - reach, 0.0f);
    if (std::isnan(distance))
    {
        return static_cast<int>(m_Distances.size()); // A NaN centre stands beyond every band.
    }
    // The distances ascend, so the band is where the first one beyond the sphere stands.
    return static_cast<int>(std::ranges::upper_bound(m_Distances, distance) - m_Distances.begin());
}

Vector3 CullingGroup::referencePoint() const
{
    return m_ReferenceTransform ? m_ReferenceTransform->position() : m_ReferencePoint;
}

void CullingGroup::ResetBetween(int first, int end)
{
    for (int at = std::max(first, 0); at < end; ++at)
    {
        m_States[static_cast<std::size_t>(at)] = {};
    }
}

} // namespace Engine
