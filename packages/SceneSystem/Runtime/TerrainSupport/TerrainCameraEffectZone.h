#pragma once

#include "Engine/Maths/Vector3.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scenes/Behaviour.h"

#include <functional>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

class TerrainCameraEffectZone;

/// Tests every registered camera effect zone against the detection centre, once a frame.
class TerrainCameraEffectZoneManager : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Writes the detection centre and answers whether there is one.
    using DetectCenterFunc = std::function<bool(Vector3& centre)>;

    /// Installed by the game code; without it the zones are never tested.
    static DetectCenterFunc detectCenterFunc;

    /// The manager; a new object "[runtime]TerrainCameraEffectZoneManager" holds one when none lives.
    static Ref<TerrainCameraEffectZoneManager> singleton();
    /// The manager when one lives, else empty: makes none.
    static Ref<TerrainCameraEffectZoneManager> existing();

    void AddZone(const Ref<TerrainCameraEffectZone>& zone);
    void RemoveZone(const Ref<TerrainCameraEffectZone>& zone);

    const std::vector<Ref<TerrainCameraEffectZone>>& zones() const { return m_Zone; }

private:
    void Update() override;

    std::vector<Ref<TerrainCameraEffectZone>> m_Zone;
};

/// A sphere in the map that turns the emission of its camera effect on while the detection centre is inside and off
/// while it is outside.
class TerrainCameraEffectZone : public Behaviour
{
    PMR_DESCRIBED;

public:
    enum class State
    {
        None = 0,
        Inside = 1,
        Outside = 2,
    };

    void Reg();
    void UnReg();

    /// Takes the state for the centre; acts only when it changes. A centre on the sphere is outside.
    void CheckBound(Vector3 centre);

    State state() const { return m_State; }
    bool isRegistered() const { return m_Registered; }

    float radius = 0.0f;
    Ref<SceneObject> m_ReferenceSceneObject;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDrawGizmosSelected() override;

private:
    Ref<Transform> m_CachedTransform;
    float m_SqrRadius = 0.0f;
    State m_State = State::None;
    bool m_Registered = false;
    std::vector<Ref<ParticleSystem>> m_ParticleSystems;
};

} // namespace Palomir::SceneSystem::TerrainSupport
