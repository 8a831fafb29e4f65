#pragma once

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/CullingGroup.h"
#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// A sphere of the map's effect culling: where it is, how big, and what it does when its culling state changes.
class ITerrainCullGroupSphere : public virtual Object
{
public:
    virtual float radius() const = 0;
    virtual Vector3 position() const = 0;
    virtual void OnCullingGroupStateChanged(const CullingGroupEvent& event) = 0;
};

class TerrainCullGroupSphere;

/// One effect, or a cluster of nearby effects, whose particle systems emit only while its sphere is seen from close
/// enough. The manager holds the records; the scene tooling builds them from sphere behaviours. A particle system that
/// no longer exists is passed over when the record switches. A record made by `CloneEmpty` has no particle list, which
/// behaves as an empty one everywhere.
class TerrainCullGroupSphereData : public ITerrainCullGroupSphere
{
    PMR_DESCRIBED;

public:
    /// The smallest and largest radius that `Init` gives a sphere from its renderer's bounds, in metres.
    static constexpr float k_MinInitialRadius = 2.0f;
    static constexpr float k_MaxInitialRadius = 5.0f;
    /// How far inside this record another's sphere must lie, as a share of its reach, for `TryContain` to take it.
    static constexpr float k_ContainShare = 0.9f;

    float radius() const override { return m_Radius; }
    Vector3 position() const override { return m_Position; }
    void setPosition(Vector3 position) { m_Position = position; }
    bool wasVisible() const { return m_WasVisible; }

    /// Plays the effects while the sphere is visible in band `distanceIndex` or beyond, else stops their emission.
    void OnCullingGroupStateChanged(const CullingGroupEvent& event) override;
    /// Switches emission on and plays every system, children included; nothing when already on.
    void BecomeVisible();
    /// Switches emission off; the systems keep running, so emitted particles live out their lifetime. Nothing when
    /// already off.
    void BecomeInVisible();

    /// Logs the error "particleSystems {index} == null" for every missing system.
    void Check(int index) const;
    /// Switches every system back to emitting and playing on awake, plays it, and destroys at once the sphere
    /// behaviour on its object. A missing one logs "particleSystems == null of index " and its index.
    void Restore();
    /// Takes the object's place and its active particle systems (its own and below it). A radius of about 0 asks for
    /// the size as `initializeSize` does: the largest side of the object's renderer bounds, clamped to [2, 5]. With
    /// `setDefaultState` every system is left with emission and play on awake off.
    void Init(const Ref<SceneObject>& sceneObject, bool initializeSize, bool setDefaultState);
    /// Appends the other's systems (duplicates kept), moves to the midpoint and keeps the larger radius.
    void Merge(const TerrainCullGroupSphereData& other);
    /// The same id, place and radius, without systems.
    Ref<TerrainCullGroupSphereData> CloneEmpty() const;
    /// Grows this record over a sphere whose centre lies inside it, while its radius is at most `maxRadius`: its radius
    /// gains the distance between the centres, it moves to their midpoint, and it takes the sphere's systems. A sphere
    /// from this record's own source only gives its systems, and the answer is false.
    bool TryAdd(const Ref<TerrainCullGroupSphere>& sphere, float maxRadius);
    /// Moves every system of the other record over when the other's sphere lies well inside this one.
    void TryContain(TerrainCullGroupSphereData& other);
    /// Takes the systems of the sphere's record that this one does not hold yet.
    void CopyParticleSystemList(const TerrainCullGroupSphere& sphere);

    /// Scene-view drawing: green while visible, red while not, or in the colour that is set when `overrideColor`.
    void DrawGizmos(bool overrideColor = false, Color color = Color::white) const;

    int id = 0;            ///< The identity of the sphere's source.
    int distanceIndex = 0; ///< The lowest distance band in which the effects may play; 0 plays in every band.
    std::vector<Ref<ParticleSystem>> particleSystems;

private:
    void AddMissing(const Ref<ParticleSystem>& system);

    float m_Radius = 0.0f; ///< Metres.
    Vector3 m_Position;
    bool m_WasVisible = false; ///< Whether the effects are switched on.
};

/// Marks an effect's object for the scene tooling, which gathers these into the manager's sphere records. Its place
/// is its object's current place, not its record's.
class TerrainCullGroupSphere : public Behaviour, public ITerrainCullGroupSphere
{
    PMR_DESCRIBED;

public:
    /// Adds a sphere behaviour to an object that carries a particle system; none otherwise.
    static Ref<TerrainCullGroupSphere> TryAddComponent(const Ref<SceneObject>& sceneObject);

    float radius() const override;
    Vector3 position() const override;
    void OnCullingGroupStateChanged(const CullingGroupEvent& event) override;

    /// Initialises its record from its own object.
    void Init(bool initializeSize, bool setDefaultState);

    const Ref<TerrainCullGroupSphereData>& data() const { return m_Data; }

protected:
    void OnDrawGizmos() override;

private:
    Ref<TerrainCullGroupSphereData> m_Data = New<TerrainCullGroupSphereData>();
};

} // namespace Palomir::SceneSystem::TerrainSupport
