/*
 * Bakes by stepping through a fixed timeline: animators are recorded, while particle systems only
 * have their starting time noted and are simulated again on demand. A bake clears old data,
 * collects the components, records them, and then switches the animators to playback. Evaluate
 * passes one time to both kinds, and each subtracts its own offset.
 */
#include "Core/Runtime/EditModeOnly/RenderableSimulatorData.h"

#include "Base/Numbers.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scenes/SceneObject.h"

#include <algorithm>

namespace Palomir
{

namespace
{

constexpr float k_StepsPerSecond = 60.0f;
constexpr float k_StepSeconds = 1.0f / k_StepsPerSecond;

} // namespace

void ParticleSystemSimulation::Recording(float t)
{
    // Only the first step that finds the system playing sets the offset; a system that never
    // played keeps 0.
    if (!m_StartPlaying && particleSystem && particleSystem->isPlaying())
    {
        m_StartPlaying = true;
        m_StartTimeOffset = t;
    }
}

void ParticleSystemSimulation::Playback(float t) const
{
    if (particleSystem)
    {
        particleSystem->Simulate(t - m_StartTimeOffset);
    }
}

RenderableSimulatorData::RenderableSimulatorData(Ref<SceneObject> target, float maxSimulationTime)
    : maxSimulationTime(maxSimulationTime), target(std::move(target))
{
}

void RenderableSimulatorData::Bake()
{
    Clear();
    Collect();
    Record();
    std::ranges::for_each(animatorSimulation, &AnimatorSimulation::StopRecording);
    std::ranges::for_each(animatorSimulation, &AnimatorSimulation::StartPlayback);
    hasData = true;
}

void RenderableSimulatorData::Evaluate(float time)
{
    simulationTime = time;
    for (AnimatorSimulation& simulation : animatorSimulation)
    {
        simulation.Playback(time);
    }
    for (const ParticleSystemSimulation& simulation : particleSystem)
    {
        simulation.Playback(time);
    }
}

void RenderableSimulatorData::Clear()
{
    animatorSimulation.clear();
    particleSystem.clear();
    hasData = false;
}

void RenderableSimulatorData::Collect()
{
    // Inactive objects are included, since one that turns active partway through the bake starts
    // recording at that step.
    for (const Ref<Animator>& animator : target->GetComponentsInChildren<Animator>(true))
    {
        animatorSimulation.emplace_back(animator);
    }
    for (const Ref<ParticleSystem>& system : target->GetComponentsInChildren<ParticleSystem>(true))
    {
        particleSystem.emplace_back(system);
    }
}

void RenderableSimulatorData::Record()
{
    // Both ends of the span get a step: 3 seconds give 180 + 2 - 1 = 181 steps, at times from 0 to
    // about 3.
    const int stepCount = ToInt(maxSimulationTime * k_StepsPerSecond + 2.0f) - 1;
    float time = 0.0f;
    for (int stepsLeft = stepCount; stepsLeft > 0; --stepsLeft)
    {
        for (AnimatorSimulation& simulation : animatorSimulation)
        {
            // The steps left serve as the frame count, so an animator that starts late asks only
            // for the frames still to come.
            simulation.Recording(stepsLeft, time, k_StepSeconds);
        }
        for (ParticleSystemSimulation& simulation : particleSystem)
        {
            simulation.Recording(time);
        }
        time += k_StepSeconds;
    }
}

} // namespace Palomir
