#pragma once

#include "Core/Runtime/EditModeOnly/AnimatorSimulation.h"

#include <vector>

namespace Engine
{
class ParticleSystem;
class SceneObject;
} // namespace Engine

namespace Palomir
{

/// Notes when in a bake a particle system began to play, and then shows it at any moment.
class ParticleSystemSimulation
{
public:
    explicit ParticleSystemSimulation(Ref<ParticleSystem> system) : particleSystem(std::move(system)) {}

    /// Both take the seconds into the bake, and do nothing once the system is gone.
    void Recording(float t);
    void Playback(float t) const;

    Ref<ParticleSystem> particleSystem;

private:
    float m_StartTimeOffset = 0.0f;
    bool m_StartPlaying = false;
};

/// Lets an author scrub through what the animators and particle systems under an object do, without running the game.
class RenderableSimulatorData : public virtual Object
{
public:
    static constexpr float k_DefaultSimulationTime = 3.0f;

    RenderableSimulatorData() = default;
    RenderableSimulatorData(Ref<SceneObject> target, float maxSimulationTime);

    /// Records `maxSimulationTime` seconds at sixty steps a second, and leaves the animators in playback.
    void Bake();

    void Evaluate(float time);
    void Clear();

    std::vector<AnimatorSimulation> animatorSimulation;
    std::vector<ParticleSystemSimulation> particleSystem;
    float maxSimulationTime = k_DefaultSimulationTime;
    float simulationTime = 0.0f; ///< The time last evaluated.
    bool hasData = false;
    Ref<SceneObject> target;

private:
    void Collect();
    void Record();
};

} // namespace Palomir
