#include "Engine/Particles/ParticleSystem.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Engine
{

namespace
{

using namespace TestSupport;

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
    for (const int count : {2, 4, 4, 4, 2, 0})
    {
        EXPECT_TRUE(stepped->isPlaying());
        StepFrame(0.25f);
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
    child->simulationSpeed = 2;
    parent->playOnAwake = false;
    StepFrame(0.25f);

    parent->Stop();
    EXPECT_TRUE(child->isStopped());
    EXPECT_EQ(child->particleCount(), 4);

    parent->sceneObject()->SetActive(false);
    parent->sceneObject()->SetActive(true);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(parent->isStopped());
}

} // namespace

} // namespace Engine
