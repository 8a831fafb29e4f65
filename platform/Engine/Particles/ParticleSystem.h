#pragma once

#include "Engine/Maths/Vector3.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scenes/EngineComponent.h"

#include <span>

#include <vector>

namespace Engine
{

enum class ParticleStopMode
{
    StopEmittingAndClear = 0,
    StopEmitting = 1, ///< The particles that are out live on.
};

/// How a system takes the scale of its transforms.
enum class ParticleSystemScalingMode
{
    Hierarchy = 0, ///< The whole chain of parents.
    Local = 1,     ///< Its own transform only.
    Shape = 2,     ///< Only the emitter's shape, not the particles.
};

/// One live particle as the buffer reads and writes it. Positions are in the system's simulation space.
struct Particle
{
    Vector3 position{0.0f, 0.0f, 0.0f};
    Vector3 velocity{0.0f, 0.0f, 0.0f}; ///< Units per second of the system's time.
    float remainingLifetime = 0.0f;     ///< Seconds; a particle with none left is gone.
    float startSize = 1.0f;
};

/// The emitter's shape. Only what content sets is kept: the texture that masks emission and the threshold below which
/// its texels emit nothing.
struct ParticleShapeModule
{
    Ref<Texture> texture;
    float textureClipThreshold = 0.0f; ///< From 0 to 1.
};

/// Emits particles at a steady rate as game time passes, after the `Update` pass. They age and move by their velocity;
/// new ones start at the origin at rest, with `startSize`. They have no look. Deactivating the object stops and clears
/// the system. `withChildren` takes in the systems on the active objects below this one.
class ParticleSystem : public EngineComponent
{
public:
    /// A stopped system starts from time 0, a paused one goes on. An inactive one does not start.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopMode mode = ParticleStopMode::StopEmitting);
    /// Freezes the system and its particles until the next `Play`.
    void Pause(bool withChildren = true);

    /// Runs the system for that long at once, from its start when `restart`, and leaves it paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    /// Exactly one of these holds. A system that does not loop stops when its duration is over and its particles gone.
    bool isPlaying() const { return m_Phase == Phase::Playing; }
    bool isPaused() const { return m_Phase == Phase::Paused; }
    bool isStopped() const { return m_Phase == Phase::Stopped; }

    /// Seconds into the current cycle.
    float time() const { return m_Time; }
    int particleCount() const { return static_cast<int>(m_Particles.size()); }

    /// Copies the live particles into the buffer, as many as fit, and answers how many it copied.
    int GetParticles(std::span<Particle> buffer) const;
    /// Replaces the live particles with the buffer's, dropping those without life left and those beyond
    /// `maxParticles`. It reuses its storage, so a steady count allocates nothing.
    void SetParticles(std::span<const Particle> particles);

    float duration = 5.0f; ///< Seconds of emission per cycle.
    bool loop = true;
    bool playOnAwake = true; ///< Plays whenever its object is activated.
    bool emissionEnabled = true;
    float emissionRate = 10.0f;    ///< Particles per second.
    float particleLifetime = 5.0f; ///< In seconds.
    int maxParticles = 1000;
    float simulationSpeed = 1.0f;
    float startSize = 1.0f;
    ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
    ParticleShapeModule shape;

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
    std::vector<Particle> m_Particles;
};

} // namespace Engine
