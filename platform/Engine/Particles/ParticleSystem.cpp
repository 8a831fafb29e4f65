#include "Engine/Particles/ParticleSystem.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Frame/Time.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT_ENUM(ParticleStopMode, StopEmittingAndClear, StopEmitting);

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
}

void ParticleSystem::Play(bool withChildren)
{
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // Asks the object, since a behaviour may call this as it wakes, before the system's own turn.
        if (!system.enabled() || !system.sceneObject()->activeInHierarchy())
        {
            return;
        }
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
            system.m_LivesLeft.clear();
        }
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart)
{
    ForEachSystem(withChildren, [&](ParticleSystem& system) {
        if (restart)
        {
            system.Rewind();
            system.m_LivesLeft.clear();
        }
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
    systems.clear();
}

void ParticleSystem::Rewind()
{
    m_Time = 0.0f;
    m_ParticleFraction = 0.0f;
}

void ParticleSystem::Advance(float seconds)
{
    if (!(seconds > 0.0f))
    {
        return;
    }
    for (float& lifeLeft : m_LivesLeft)
    {
        lifeLeft -= seconds;
    }
    std::erase_if(m_LivesLeft, [](float lifeLeft) { return lifeLeft <= 0.0f; });
    if (isStopped())
    {
        return;
    }

    const bool repeats = loop && duration > 0.0f;
    const float emitting = repeats ? seconds : Maths::Clamp(duration - m_Time, 0.0f, seconds);
    Emit(emitting, seconds - emitting);
    m_Time = repeats ? Maths::Repeat(m_Time + seconds, duration) : std::min(m_Time + seconds, duration);
    if (isPlaying() && !repeats && m_Time >= duration && m_LivesLeft.empty())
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
    const float accrued = m_ParticleFraction + seconds * emissionRate;
    m_ParticleFraction = accrued - std::floor(accrued);
    for (int newer = 0; newer < Maths::FloorToInt(accrued) && particleCount() < maxParticles; ++newer)
    {
        const float age = secondsSinceEmission + (m_ParticleFraction + static_cast<float>(newer)) / emissionRate;
        if (age >= particleLifetime)
        {
            return;
        }
        m_LivesLeft.push_back(particleLifetime - age);
    }
}

} // namespace Engine
