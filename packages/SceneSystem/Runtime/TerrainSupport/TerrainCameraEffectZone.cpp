/*
 * Switches particle emission by the distance between a zone and one detection centre. Zones enter
 * themselves into a single manager, which is made on first need, when they wake or are enabled,
 * and leave it when disabled or destroyed. Each `Update` of the manager asks `detectCenterFunc`
 * for the centre and hands it to the registered zones, whose `CheckBound` reacts only to a change
 * of state. Game code may change the function or the zone list during these calls, so both are
 * handled with care for re-entry.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainCameraEffectZone.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/DebugDrawing/Gizmos.h"

#include <algorithm>

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainCameraEffectZoneManager, Behaviour)
{
}

PMR_REFLECT(TerrainCameraEffectZone, Behaviour)
{
    PMR_FIELD(radius);
    PMR_FIELD(m_ReferenceSceneObject);
}

namespace
{

// Held weakly, so this handle does not keep the manager alive; once it is gone, `Lock` gives an
// empty reference and `singleton` makes another.
Weak<TerrainCameraEffectZoneManager>& s_TerrainCameraEffectZoneManager()
{
    return Immortal<Weak<TerrainCameraEffectZoneManager>, TerrainCameraEffectZoneManager>();
}

bool NoCentreWhileAnswering(Vector3&)
{
    return false;
}

} // namespace

TerrainCameraEffectZoneManager::DetectCenterFunc TerrainCameraEffectZoneManager::detectCenterFunc;

Ref<TerrainCameraEffectZoneManager> TerrainCameraEffectZoneManager::singleton()
{
    Ref<TerrainCameraEffectZoneManager> manager = s_TerrainCameraEffectZoneManager().Lock();
    if (!manager)
    {
        manager = SceneObject::Create("[runtime]TerrainCameraEffectZoneManager")
                      ->AddComponent<TerrainCameraEffectZoneManager>();
        s_TerrainCameraEffectZoneManager() = Weak(manager.Get());
    }
    return manager;
}

Ref<TerrainCameraEffectZoneManager> TerrainCameraEffectZoneManager::existing()
{
    return s_TerrainCameraEffectZoneManager().Lock();
}

// Does not look for duplicates; the zone's own `m_Registered` flag keeps it from being entered
// twice.
void TerrainCameraEffectZoneManager::AddZone(const Ref<TerrainCameraEffectZone>& zone)
{
    m_Zone.push_back(zone);
}

void TerrainCameraEffectZoneManager::RemoveZone(const Ref<TerrainCameraEffectZone>& zone)
{
    const auto found = std::find(m_Zone.begin(), m_Zone.end(), zone);
    if (found != m_Zone.end())
    {
        m_Zone.erase(found);
    }
}

void TerrainCameraEffectZoneManager::Update()
{
    if (!detectCenterFunc)
    {
        return;
    }
    // The function may replace or remove itself while it answers, so it answers from here and goes back only when
    // nothing took its place; meanwhile a stand-in that has no centre is installed.
    DetectCenterFunc detect = std::move(detectCenterFunc);
    detectCenterFunc = &NoCentreWhileAnswering;
    const auto putBack = [&detect] {
        const auto* const installed = detectCenterFunc.target<bool (*)(Vector3&)>();
        if (installed && *installed == &NoCentreWhileAnswering)
        {
            detectCenterFunc = std::move(detect);
        }
    };
    Vector3 centre;
    bool found = false;
    try
    {
        found = detect(centre);
    }
    catch (...)
    {
        putBack();
        throw;
    }
    putBack();
    if (!found)
    {
        return;
    }
    // Runs from the back so that erasing the current entry moves only entries already visited.
    for (std::size_t index = m_Zone.size(); index-- > 0;)
    {
        // A zone's reaction may have taken several zones off the list; those past its end are gone already.
        if (index >= m_Zone.size())
        {
            continue;
        }
        if (!m_Zone[index])
        {
            m_Zone.erase(m_Zone.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        // Held by value: a zone's reaction may change the list.
        const Ref<TerrainCameraEffectZone> zone = m_Zone[index];
        zone->CheckBound(centre);
    }
}

void TerrainCameraEffectZone::Awake()
{
    // The square is taken once here; a later change of `radius` reaches the gizmo but not the
    // distance test.
    m_SqrRadius = radius * radius;
    m_CachedTransform = transform();
    if (m_ReferenceSceneObject)
    {
        m_ParticleSystems = m_ReferenceSceneObject->GetComponentsInChildren<ParticleSystem>(false);
    }
    Reg();
}

void TerrainCameraEffectZone::OnEnable()
{
    Reg();
}

void TerrainCameraEffectZone::OnDisable()
{
    UnReg();
}

void TerrainCameraEffectZone::OnDestroy()
{
    UnReg();
}

// `Awake` and `OnEnable` both call this, so the flag lets only the first call add the zone.
void TerrainCameraEffectZone::Reg()
{
    if (m_Registered)
    {
        return;
    }
    m_Registered = true;
    TerrainCameraEffectZoneManager::singleton()->AddZone(Ref<TerrainCameraEffectZone>(this));
}

// May run twice, on disable and again on destroy; the second call finds nothing to remove.
void TerrainCameraEffectZone::UnReg()
{
    m_Registered = false;
    // Teardown may come after the manager has gone; it must not make a new one.
    if (const Ref<TerrainCameraEffectZoneManager> manager = TerrainCameraEffectZoneManager::existing())
    {
        manager->RemoveZone(Ref<TerrainCameraEffectZone>(this));
    }
}

void TerrainCameraEffectZone::CheckBound(Vector3 centre)
{
    const Vector3 offset = m_CachedTransform->position() - centre;
    // Compares squares to avoid a root. With radius 5, a distance of 3 gives 9 < 25 and is inside,
    // while a distance of 5 gives 25 < 25 and is outside. The state starts as `None`, so the first
    // test counts as a change and sets the emission either way.
    const State state = Vector3::Dot(offset, offset) < m_SqrRadius ? State::Inside : State::Outside;
    if (state == m_State)
    {
        return;
    }
    m_State = state;
    // Entering may activate the object, but leaving does not deactivate it; only the emission is
    // switched off.
    if (state == State::Inside && m_ReferenceSceneObject && !m_ReferenceSceneObject->activeSelf())
    {
        m_ReferenceSceneObject->SetActive(true);
    }
    for (const Ref<ParticleSystem>& particles : m_ParticleSystems)
    {
        if (particles)
        {
            particles->emissionEnabled = state == State::Inside;
        }
    }
}

void TerrainCameraEffectZone::OnDrawGizmosSelected()
{
    Gizmos::color = Color::cyan;
    Gizmos::DrawWireSphere(transform()->position(), radius);
}

} // namespace Palomir::SceneSystem::TerrainSupport
