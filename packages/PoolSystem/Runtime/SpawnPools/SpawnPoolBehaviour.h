#pragma once

#include "PoolSystem/Runtime/SpawnPools/SpawnPool.h"

#include <vector>

namespace Palomir
{

/// The base of components that hold spawn pools: it gives them their roots and runs their routines.
class SpawnPoolBehaviourAbstract : public Behaviour, public ISpawnPoolBehaviour
{
public:
    Ref<Transform> inactiveRoot() override;
    Ref<Transform> transform() const override { return Behaviour::transform(); }
    RoutineHandle StartRoutine(Routine routine) override { return Behaviour::StartRoutine(std::move(routine)); }
    void StopAllRoutines() override { Behaviour::StopAllRoutines(); }

protected:
    SpawnPoolBehaviourAbstract() = default;

private:
    Ref<Transform> m_InactiveRoot;
};

/// Owns the spawn pools authored in it: wakes them, runs their culls late in every frame and tears them down.
class SpawnPoolBehaviour : public SpawnPoolBehaviourAbstract
{
    PMR_DESCRIBED;

public:
    /// The first spawn pool on the component's object. Raises `InvalidOperationError` when there is none.
    static Ref<SpawnPool> GetSpawnPoolOf(const Ref<Component>& component);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<Ref<SpawnPool>> m_SpawnPool;
};

} // namespace Palomir
