#pragma once

#include "Engine/Scenes/EngineComponent.h"

#include <vector>

namespace Engine
{

enum class ParticleStopMode
{
    StopEmittingAndClear = 0,
    StopEmitting = 1, ///< The particles that are out live on.
};

/// Emits particles at a steady rate as game time passes, after the `Update` pass. They are counted and age, but have
/// no place or look. Deactivating the object stops and clears the system. `withChildren` takes in the systems on the
/// active objects below this one.
class ParticleSystem : public EngineComponent
{
public:
    /// A stopped system starts from time 0, a paused one goes on. An inactive one does not start.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopMode mode = ParticleStopMode::StopEmitting);

    /// Runs the system for that long at once, from its start when `restart`, and leaves it paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    /// Exactly one of these holds. A system that does not loop stops when its duration is over and its particles gone.
    bool isPlaying() const { return m_Phase == Phase::Playing; }
    bool isPaused() const { return m_Phase == Phase::Paused; }
    bool isStopped() const { return m_Phase == Phase::Stopped; }

    /// Seconds into the current cycle.
    float time() const { return m_Time; }
    int particleCount() const { return static_cast<int>(m_LivesLeft.size()); }

    float duration = 5.0f; ///< Seconds of emission per cycle.
    bool loop = true;
    bool playOnAwake = true; ///< Plays whenever its object is activated.
    bool emissionEnabled = true;
    float emissionRate = 10.0f;    ///< Particles per second.
    float particleLifetime = 5.0f; ///< In seconds.
    int maxParticles = 1000;
    float simulationSpeed = 1.0f;

protected:
    LiveComponents& liveList() const final;
    void OnLiveChanged(bool isLive) final;

private:
    enum class Phase
    {
        Stopped,
        Playing,
        Paused,
    };

    void ForEachSystem(bool withChildren, FunctionRef<void(ParticleSystem&)> visit);
    void Rewind();
    void Advance(float seconds);
    void Emit(float seconds, float secondsSinceEmission);

    Phase m_Phase = Phase::Stopped;
    float m_Time = 0.0f;
    float m_ParticleFraction = 0.0f; ///< How much of the next particle has accrued.
    std::vector<float> m_LivesLeft;  ///< The seconds that each particle has left.
};

} // namespace Engine
