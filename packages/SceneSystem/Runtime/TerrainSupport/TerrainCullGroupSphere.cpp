/*
 * Groups particle systems under culling spheres, so that a visibility event can start or silence a
 * whole group. The behaviour is a thin shell on a scene object; the sphere, the particle list and
 * the visible flag live in its data object. `Init` measures the sphere and collects the systems,
 * `Merge`, `TryAdd` and `TryContain` combine groups, and culling events then drive the emission.
 * `Restore` turns the systems back to playing by themselves and removes their sphere behaviours.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainCullGroupSphere.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Maths/Maths.h"
#include "Engine/Objects/EngineObject.h"
#include "Engine/Rendering/Renderer.h"

#include <algorithm>

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainCullGroupSphereData)
{
    PMR_FIELD(id);
    PMR_FIELD(m_Radius);
    PMR_FIELD(m_Position);
    PMR_FIELD(distanceIndex);
    PMR_FIELD(m_WasVisible);
    PMR_FIELD(particleSystems);
}

PMR_REFLECT(TerrainCullGroupSphere, Behaviour)
{
    PMR_FIELD(m_Data);
}

namespace
{

constexpr Color k_VisibleColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color k_InvisibleColor{1.0f, 0.0f, 0.0f, 1.0f};

bool Holds(const std::vector<Ref<ParticleSystem>>& systems, const Ref<ParticleSystem>& system)
{
    return std::find(systems.begin(), systems.end(), system) != systems.end();
}

} // namespace

void TerrainCullGroupSphereData::OnCullingGroupStateChanged(const CullingGroupEvent& event)
{
    if (event.isVisible && event.currentDistance >= distanceIndex)
    {
        BecomeVisible();
    }
    else
    {
        BecomeInVisible();
    }
}

// Acts only on the change from hidden to visible, so repeated events do not restart the systems.
void TerrainCullGroupSphereData::BecomeVisible()
{
    if (m_WasVisible)
    {
        return;
    }
    m_WasVisible = true;
    for (std::size_t i = 0; i < particleSystems.size(); ++i)
    {
        // The index loop and this own reference stay valid even if a call below changes the list.
        const Ref<ParticleSystem> system = particleSystems[i];
        if (!system)
        {
            continue;
        }
        system->emissionEnabled = true;
        system->Play(true);
    }
}

// Only stops new emission; the systems are not told to stop, and `BecomeVisible` turns emission on
// and plays them again.
void TerrainCullGroupSphereData::BecomeInVisible()
{
    if (!m_WasVisible)
    {
        return;
    }
    m_WasVisible = false;
    for (const Ref<ParticleSystem>& system : particleSystems)
    {
        if (system)
        {
            system->emissionEnabled = false;
        }
    }
}

// Logs one error for each empty entry, with the caller's `index` and not the entry's place in the
// list.
void TerrainCullGroupSphereData::Check(int index) const
{
    for (const Ref<ParticleSystem>& system : particleSystems)
    {
        if (!system)
        {
            EngineLog::Error(Format("particleSystems {0} == null", index));
        }
    }
}

// Reverses what `Init` does with `setDefaultState`, and also plays each system at once. Empty
// entries are logged by their place in the list and skipped.
void TerrainCullGroupSphereData::Restore()
{
    for (std::size_t i = 0; i < particleSystems.size(); ++i)
    {
        const Ref<ParticleSystem> system = particleSystems[i];
        if (!system)
        {
            EngineLog::Error(Format("particleSystems == null of index {0}", i));
            continue;
        }
        system->emissionEnabled = true;
        system->playOnAwake = true;
        system->Play(true);
        // An object without a sphere behaviour has nothing to take away.
        if (const Ref<TerrainCullGroupSphere> sphere = system->GetComponent<TerrainCullGroupSphere>())
        {
            DestroyImmediate(sphere);
        }
    }
}

void TerrainCullGroupSphereData::Init(const Ref<SceneObject>& sceneObject, bool initializeSize, bool setDefaultState)
{
    // A radius that is already set is kept unless `initializeSize` asks for a new one; a radius
    // near zero counts as unset.
    if (initializeSize || Maths::Approximately(m_Radius, 0.0f))
    {
        const Ref<Renderer> renderer = sceneObject->GetComponent<Renderer>();
        const Vector3 size = renderer ? renderer->bounds().size() : Vector3::zero;
        // Takes the longest full side of the bounds, not half of it: a size of 2 by 5 by 3 gives 5
        // before clamping. Without a renderer the size is zero and the lower limit applies.
        m_Radius = std::clamp(std::max({size.x, size.y, size.z}), k_MinInitialRadius, k_MaxInitialRadius);
    }
    m_Position = sceneObject->transform()->position();
    particleSystems = sceneObject->GetComponentsInChildren<ParticleSystem>(false);
    if (setDefaultState)
    {
        for (const Ref<ParticleSystem>& system : particleSystems)
        {
            system->emissionEnabled = false;
            system->playOnAwake = false;
        }
    }
}

// Appends the other list as it is, so a system held by both appears twice, unlike with
// `AddMissing`. The centre becomes the midpoint and the radius the larger of the two: spheres at x
// = 0 and x = 10 with radii 3 and 4 give x = 5 and radius 4.
void TerrainCullGroupSphereData::Merge(const TerrainCullGroupSphereData& other)
{
    particleSystems.insert(particleSystems.end(), other.particleSystems.begin(), other.particleSystems.end());
    m_Position = (m_Position + other.m_Position) * 0.5f;
    m_Radius = std::max(m_Radius, other.m_Radius);
}

// The copy keeps the id, so `TryAdd` recognises the sphere it was made from and takes over its
// particle systems without growing.
Ref<TerrainCullGroupSphereData> TerrainCullGroupSphereData::CloneEmpty() const
{
    const auto clone = New<TerrainCullGroupSphereData>();
    clone->id = id;
    clone->m_Position = m_Position;
    clone->m_Radius = m_Radius;
    return clone;
}

// Answers true only when a different sphere was absorbed and this one grew. Meeting its own id
// copies the particle systems but still answers false, so false does not mean that the list is
// unchanged.
bool TerrainCullGroupSphereData::TryAdd(const Ref<TerrainCullGroupSphere>& sphere, float maxRadius)
{
    const TerrainCullGroupSphereData& other = *sphere->data();
    if (other.id == id)
    {
        CopyParticleSystemList(*sphere);
        return false;
    }
    // The limit is tested before growing, so the result may pass it: with a limit of 10, radius 8
    // and distance 6 give 14, and only the next different sphere is refused.
    if (m_Radius > maxRadius)
    {
        return false;
    }
    const float distance = Vector3::Distance(m_Position, other.m_Position);
    // Only the other centre has to lie inside; the other radius plays no part. The negated form
    // also refuses a distance that is not a number.
    if (!(distance < m_Radius))
    {
        return false;
    }
    // Grown by the distance over its own radius, so that it still holds the whole of its old sphere.
    m_Radius = distance + m_Radius;
    m_Position = (m_Position + other.m_Position) * 0.5f;
    CopyParticleSystemList(*sphere);
    return true;
}

// Moves all particle systems of `other` into this one when the scaled reach of the other sphere
// fits within this radius. Neither sphere changes its centre or radius, and `other` stays behind
// with an empty list, which keeps it out of later calls. The id test also stops an object from
// emptying its own list.
void TerrainCullGroupSphereData::TryContain(TerrainCullGroupSphereData& other)
{
    if (other.id == id || particleSystems.empty() || other.particleSystems.empty())
    {
        return;
    }
    const float distance = Vector3::Distance(m_Position, other.m_Position);
    if (!(m_Radius > (distance + other.m_Radius) * k_ContainShare))
    {
        return;
    }
    // Taking from the back means that no erase shifts the remaining entries; the systems arrive
    // here in reverse order.
    for (std::size_t i = other.particleSystems.size(); i-- > 0;)
    {
        AddMissing(other.particleSystems[i]);
        other.particleSystems.erase(other.particleSystems.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void TerrainCullGroupSphereData::CopyParticleSystemList(const TerrainCullGroupSphere& sphere)
{
    for (const Ref<ParticleSystem>& system : sphere.data()->particleSystems)
    {
        AddMissing(system);
    }
}

void TerrainCullGroupSphereData::AddMissing(const Ref<ParticleSystem>& system)
{
    if (!Holds(particleSystems, system))
    {
        particleSystems.push_back(system);
    }
}

void TerrainCullGroupSphereData::DrawGizmos(bool overrideColor, Color color) const
{
    if (overrideColor)
    {
        Gizmos::color = color;
    }
    else
    {
        Gizmos::color = m_WasVisible ? k_VisibleColor : k_InvisibleColor;
    }
    Gizmos::DrawWireSphere(m_Position, m_Radius);
}

// Looks for a particle system on the object itself, not on its children, and returns empty without
// one. The new sphere is not measured yet; that takes a call to `Init`.
Ref<TerrainCullGroupSphere> TerrainCullGroupSphere::TryAddComponent(const Ref<SceneObject>& sceneObject)
{
    if (!sceneObject->GetComponent<ParticleSystem>())
    {
        return nullptr;
    }
    return sceneObject->AddComponent<TerrainCullGroupSphere>();
}

float TerrainCullGroupSphere::radius() const
{
    return m_Data->radius();
}

// Reads the object's present position, whereas the data keeps the one set by `Init` or by
// combining groups, so the two may differ.
Vector3 TerrainCullGroupSphere::position() const
{
    return transform()->position();
}

void TerrainCullGroupSphere::OnCullingGroupStateChanged(const CullingGroupEvent& event)
{
    m_Data->OnCullingGroupStateChanged(event);
}

void TerrainCullGroupSphere::Init(bool initializeSize, bool setDefaultState)
{
    m_Data->Init(sceneObject(), initializeSize, setDefaultState);
}

void TerrainCullGroupSphere::OnDrawGizmos()
{
    // The white override hides the visible and hidden colours that the data would choose by
    // itself.
    m_Data->DrawGizmos(true, Color::white);
}

} // namespace Palomir::SceneSystem::TerrainSupport
