/*
 * Steps particle systems once a frame and lets callers start, stop, pause or fast-forward them.
 * The live list hooks into the stage after Update and calls Advance on each system that is not
 * paused. Advance ages and moves the existing particles, has Emit add new ones, then moves the
 * cycle time on. Play, Stop, Pause and Simulate reach one or more systems through ForEachSystem
 * and set the phase that steers all this.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Frame/Time.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT_ENUM(ParticleStopMode, StopEmittingAndClear, StopEmitting);
PMR_REFLECT_ENUM(ParticleSystemScalingMode, Hierarchy, Local, Shape);

PMR_REFLECT(ParticleShapeModule)
{
    PMR_FIELD(texture);
    PMR_FIELD(textureClipThreshold);
}

PMR_REFLECT(ParticleSystem, EngineComponent)
{
    PMR_FIELD(duration);
    PMR_FIELD(loop);
    PMR_FIELD(playOnAwake);
    PMR_FIELD(emissionEnabled);
    PMR_FIELD(emissionRate);
    PMR_FIELD(particleLifetime);
    PMR_FIELD(maxParticles);
    PMR_FIELD(simulationSpeed);
    PMR_FIELD(startSize);
    PMR_FIELD(scalingMode);
    PMR_FIELD(shape);
}

void ParticleSystem::Play(bool withChildren)
{
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // Asks the object, since a behaviour may call this as it wakes, before the system's own turn.
        if (!system.enabled() || !system.sceneObject()->activeInHierarchy())
        {
            return;
        }
        // A paused system keeps its time and its accrued fraction, so it resumes mid-cycle.
        if (system.isStopped())
        {
            system.Rewind();
        }
        system.m_Phase = Phase::Playing;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopMode mode)
{
    ForEachSystem(withChildren, [mode](ParticleSystem& system) {
        system.m_Phase = Phase::Stopped;
        if (mode == ParticleStopMode::StopEmittingAndClear)
        {
            system.m_Particles.clear();
        }
    });
}

void ParticleSystem::Pause(bool withChildren)
{
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.m_Phase = Phase::Paused; });
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const
{
    const std::size_t count = std::min(buffer.size(), m_Particles.size());
    std::copy_n(m_Particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles)
{
    m_Particles.clear();
    for (const Particle& particle : particles)
    {
        // The count grows with each push: with maxParticles 2, lifetimes 1, 0, 3, 4 leave the
        // first and the third.
        if (particle.remainingLifetime > 0.0f && particleCount() < maxParticles)
        {
            m_Particles.push_back(particle);
        }
    }
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart)
{
    ForEachSystem(withChildren, [&](ParticleSystem& system) {
        if (restart)
        {
            system.Rewind();
            system.m_Particles.clear();
        }
        // Set before Advance, which emits nothing for a stopped system. It also keeps the frame
        // tick from moving the result on. The seconds are not scaled by simulationSpeed.
        system.m_Phase = Phase::Paused;
        system.Advance(seconds);
    });
}

LiveComponents& ParticleSystem::liveList() const
{
    struct LiveSystems : LiveComponents
    {
        LiveSystems()
        {
            // The handler captures this and is not removed here, so the list must outlast the
            // frame loop's event.
            FrameLoop::On(FrameStage::AfterUpdate) += [this] { ForEach<ParticleSystem>(Tick); };
        }

        static void Tick(ParticleSystem& system)
        {
            if (!system.isPaused())
            {
                system.Advance(Time::deltaTime() * system.simulationSpeed);
            }
        }
    };
    return Immortal<LiveSystems>();
}

void ParticleSystem::OnLiveChanged(bool isLive)
{
    if (!isLive)
    {
        Stop(false, ParticleStopMode::StopEmittingAndClear);
    }
    else if (playOnAwake)
    {
        Play(false);
    }
}

void ParticleSystem::ForEachSystem(bool withChildren, FunctionRef<void(ParticleSystem&)> visit)
{
    if (!withChildren)
    {
        visit(*this);
        return;
    }
    // One list serves all, since no visit calls out.
    auto& systems = Immortal<std::vector<Ref<ParticleSystem>>, ParticleSystem>();
    GetComponentsInChildren(false, systems);
    for (const Ref<ParticleSystem>& system : systems)
    {
        visit(*system);
    }
    // Drops the references so that the shared list keeps no system alive, while its capacity stays
    // for the next call.
    systems.clear();
}

void ParticleSystem::Rewind()
{
    m_Time = 0.0f;
    m_ParticleFraction = 0.0f;
}

void ParticleSystem::Advance(float seconds)
{
    // Negated so that NaN returns as well as zero and negative steps.
    if (!(seconds > 0.0f))
    {
        return;
    }
    for (Particle& particle : m_Particles)
    {
        particle.remainingLifetime -= seconds;
        particle.position += particle.velocity * seconds;
    }
    // Runs before Emit, whose particles already have their age within this step taken off.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
    // Particles left by StopEmitting still age and move above, but the cycle time stands still.
    if (isStopped())
    {
        return;
    }

    const bool repeats = loop && duration > 0.0f;
    // With duration 5, time 4.5 and a step of 2, a single cycle emits for 0.5 s and the remaining
    // 1.5 s only age what came out. A loop emits for all 2 s and its time wraps to 1.5.
    const float emitting = repeats ? seconds : Maths::Clamp(duration - m_Time, 0.0f, seconds);
    Emit(emitting, seconds - emitting);
    m_Time = repeats ? Maths::Repeat(m_Time + seconds, duration) : std::min(m_Time + seconds, duration);
    // Waits for the last particle. A system that Simulate has paused stays paused here.
    if (isPlaying() && !repeats && m_Time >= duration && m_Particles.empty())
    {
        m_Phase = Phase::Stopped;
    }
}

// Goes from the newest particle back, so a long step costs no more than the particles that outlive it.
void ParticleSystem::Emit(float seconds, float secondsSinceEmission)
{
    if (!emissionEnabled || emissionRate <= 0.0f)
    {
        return;
    }
    // A fraction of 0.3 plus 0.25 s at rate 10 makes 2.8: two particles now, 0.8 carried over.
    // Their ages are 0.08 s and 0.18 s, plus the time since emission ended.
    const float accrued = m_ParticleFraction + seconds * emissionRate;
    m_ParticleFraction = accrued - std::floor(accrued);
    for (int newer = 0; newer < Maths::FloorToInt(accrued) && particleCount() < maxParticles; ++newer)
    {
        const float age = secondsSinceEmission + (m_ParticleFraction + static_cast<float>(newer)) / emissionRate;
        // Ages only rise from here, so the rest would be dead too. The fraction is already stored,
        // so leaving early loses no accrual.
        if (age >= particleLifetime)
        {
            return;
        }
        Particle particle;
        particle.remainingLifetime = particleLifetime - age;
        particle.startSize = startSize;
        m_Particles.push_back(particle);
    }
}

} // namespace Engine
