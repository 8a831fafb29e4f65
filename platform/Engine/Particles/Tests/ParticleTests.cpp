/*
 * Checks particle systems by stepping frames of 0.25 s and comparing counts, positions and play
 * states with values worked out by hand. Most tests start from the same short burst and change the
 * settings they need before the first frame. Between them they cover emission, stopping and
 * pausing, particles written and read by the caller, and copying by `Instantiate`.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scenes/Instantiate.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Engine
{

namespace
{

using namespace TestSupport;

// Emits for 1 s and is empty after 1.5 s, when the last particles have died. At most 8 * 0.5 = 4
// are alive at once.
Ref<ParticleSystem> AddBurst(const Ref<Transform>& parent = nullptr)
{
    Ref<ParticleSystem> system = SceneObject::Create("Burst", parent)->AddComponent<ParticleSystem>();
    system->loop = false;
    system->duration = 1;
    system->emissionRate = 8;
    system->particleLifetime = 0.5f;
    return system;
}

TEST(ParticleSystems, SimulatingGivesWhatSteppingDoes)
{
    const auto stepped = AddBurst();
    const auto simulated = AddBurst();
    int frames = 0;
    // Each frame emits 8 * 0.25 = 2 particles, and each particle lasts two frames. From the third
    // frame on, births and deaths balance at 4; emission ends after the fourth, so the count falls
    // to 2 and then 0.
    for (const int count : {2, 4, 4, 4, 2, 0})
    {
        EXPECT_TRUE(stepped->isPlaying());
        StepFrame(0.25f);
        // The time passed is the total since the start, not the step, so each call must give the
        // state at that time whatever the last call left behind.
        simulated->Simulate(0.25f * static_cast<float>(++frames));
        EXPECT_EQ(stepped->particleCount(), count);
        EXPECT_EQ(simulated->particleCount(), count);
    }
    EXPECT_TRUE(stepped->isStopped());
    EXPECT_TRUE(simulated->isPaused());
}

TEST(ParticleSystems, StopWithTheirChildrenAndPlayAgainWhenActivated)
{
    const auto parent = AddBurst();
    const auto child = AddBurst(parent->transform());
    // At double speed one frame counts as 0.5 s, which emits the 4 particles expected below.
    child->simulationSpeed = 2;
    parent->playOnAwake = false;
    StepFrame(0.25f);

    // Stopping ends the child's emission too but leaves its living particles in place.
    parent->Stop();
    EXPECT_TRUE(child->isStopped());
    EXPECT_EQ(child->particleCount(), 4);

    // Switching the object off and on clears the child and starts it again, while the parent stays
    // stopped because its `playOnAwake` is off.
    parent->sceneObject()->SetActive(false);
    parent->sceneObject()->SetActive(true);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(parent->isStopped());
}

TEST(ParticleSystems, MoveTheirParticlesByVelocityAndFreezeWhilePaused)
{
    const auto system = AddBurst();
    // With no emission the written particles are the only ones, and looping keeps the system
    // playing past its duration.
    system->emissionRate = 0;
    system->loop = true;
    const std::array<Particle, 3> written{
        Particle{{0, 0, 0}, {1, 0, 0}, 1.0f, 2.0f}, Particle{{5, 5, 5}, {0, -2, 0}, 0.3f, 1.0f},
        Particle{{9, 9, 9}, {0, 0, 0}, 0.0f, 1.0f}, // Without life left: dropped.
    };
    system->SetParticles(written);
    EXPECT_EQ(system->particleCount(), 2);

    StepFrame(0.25f);
    std::array<Particle, 4> read{};
    ASSERT_EQ(system->GetParticles(read), 2);
    EXPECT_THAT(read[0].position, IsNear(Vector3(0.25f, 0, 0)));
    EXPECT_FLOAT_EQ(read[0].remainingLifetime, 0.75f);
    EXPECT_FLOAT_EQ(read[0].startSize, 2.0f);
    // Moved by -2 * 0.25 = -0.5 along y; of its 0.3 s of life 0.05 s are left.
    EXPECT_THAT(read[1].position, IsNear(Vector3(5, 4.5f, 5)));

    system->Pause();
    StepFrame(0.25f);
    // Had the pause not held, the second particle would have died in this frame and the count
    // would be 1.
    ASSERT_EQ(system->GetParticles(read), 2);
    EXPECT_THAT(read[0].position, IsNear(Vector3(0.25f, 0, 0)));
    system->Play();
    StepFrame(0.25f);
    ASSERT_EQ(system->GetParticles(std::span(read).first(1)), 1); // Only as many as fit.
    EXPECT_THAT(read[0].position, IsNear(Vector3(0.5f, 0, 0)));
    EXPECT_EQ(system->particleCount(), 1); // The second ran out of life.
}

TEST(ParticleSystems, KeepNoMoreWrittenParticlesThanTheirMaximumAndAllocateNothingWhenWarm)
{
    const auto system = AddBurst();
    system->maxParticles = 2;
    std::vector<Particle> particles(3, Particle{{0, 0, 0}, {0, 0, 0}, 1.0f, 1.0f});
    system->SetParticles(particles);
    EXPECT_EQ(system->particleCount(), 2);
    // Counting starts after the first write, which has already made room for two particles;
    // `particles` is large enough to be read into.
    AllocationCounter allocations;
    system->SetParticles(std::span(particles).first(2));
    system->GetParticles(particles);
    EXPECT_EQ(allocations.count(), 0u);
}

TEST(ParticleSystems, KeepTheirScalingModeAndShapeTextureAsAuthoredState)
{
    const auto system = AddBurst();
    EXPECT_EQ(system->scalingMode, ParticleSystemScalingMode::Local);
    system->shape.textureClipThreshold = 0.4f;
    system->scalingMode = ParticleSystemScalingMode::Hierarchy;
    // Both values differ from those the system started with or were set before copying, so the
    // copy must have taken them over.
    const auto copy = Instantiate(system->sceneObject())->GetComponent<ParticleSystem>();
    EXPECT_EQ(copy->scalingMode, ParticleSystemScalingMode::Hierarchy);
    EXPECT_FLOAT_EQ(copy->shape.textureClipThreshold, 0.4f);
}

} // namespace

} // namespace Engine
