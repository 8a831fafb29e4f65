/*
 * Exercises a component that pulls live particles towards a target by steps, by velocity or by
 * interpolation. The fixture turns emission off and places the particles by hand, so counts and
 * positions depend only on the mover. Tests set the private fields, wake the object, choose the
 * target, seed the particles and then step frames with chosen lengths. The expected numbers follow
 * from those lengths, so changing a step changes the result.
 */
#include "EffectSystem/Runtime/Motion/EM_ParticleMoveToward.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem
{
namespace
{

using namespace TestSupport;
using Mover = EM_ParticleMoveToward;

struct ParticleMoves : testing::Test
{
    ParticleMoves()
    {
        system = mover->AddComponent<ParticleSystem>();
        system->emissionEnabled = false;
        // Matches the buffer of eight in Live, so a read can hold every live particle.
        system->maxParticles = 8;
    }

    void Seed(std::vector<Vector3> positions) const
    {
        std::vector<Particle> particles;
        for (const Vector3 position : positions)
        {
            // A lifetime of 100 s far exceeds any run here, so a particle that disappears was
            // ended by the mover. The distance curve test also counts on this value.
            particles.push_back({.position = position, .remainingLifetime = 100.0f});
        }
        system->SetParticles(particles);
    }

    std::vector<Particle> Live() const
    {
        std::vector<Particle> particles(8);
        // The system fills the buffer and returns how many it wrote; trimming to that count
        // removes the unused entries.
        particles.resize(static_cast<std::size_t>(system->GetParticles(particles)));
        return particles;
    }

    void Wake() const { mover->sceneObject()->SetActive(true); }

    Ref<Mover> mover = AddAsleep<Mover>("Absorb");
    Ref<ParticleSystem> system;
    std::vector<int> arrivals;
};

TEST_F(ParticleMoves, MoveTowardStepsAtTheDriftAfterTheDelayAndLandsOnTheTarget)
{
    SetField(mover, "m_Drift", 2.0f);
    SetField(mover, "m_DelayedMoveTime", 0.5f);
    SetField(mover, "m_IsScale", false);
    Wake();
    mover->setMoveTargetPos({10, 0, 0});
    Seed({{0, 0, 0}, {9.9f, 0, 0}});

    StepFrames(4, 0.1f); // 0.4 s: still waiting
    EXPECT_THAT(Live().at(0).position, IsNear(Vector3::zero));
    // The fifth step reaches the 0.5 s delay and moves at once: 2 * 0.1 = 0.2. The second particle
    // is only 0.1 away, so it stops on the target instead of overshooting to 10.1.
    StepFrame(0.1f);
    EXPECT_THAT(Live().at(0).position, IsNear(Vector3(0.2f, 0, 0)));
    EXPECT_THAT(Live().at(1).position, IsNear(Vector3(10, 0, 0)));
}

TEST_F(ParticleMoves, DistanceModifierEndsArrivalsAndRaisesOneEventPerFrame)
{
    SetField(mover, "m_LifetimeModifier", Mover::LifetimeModifier::Distance);
    SetField(mover, "m_IsScale", false);
    mover->onArriveEvent() += [this](int count) { arrivals.push_back(count); };
    Wake();
    mover->setMoveTargetPos({1, 0, 0});
    // Two particles start 0.05 from the target and count as arrived; the third is a full unit
    // away. Both arrivals come in a single event with the count 2, and the next frame raises none.
    Seed({{1.05f, 0, 0}, {0.95f, 0, 0}, {0, 0, 0}});
    StepFrame();
    EXPECT_THAT(arrivals, testing::ElementsAre(2));
    ASSERT_EQ(Live().size(), 1u);
    StepFrame();
    EXPECT_THAT(arrivals, testing::ElementsAre(2));
}

TEST_F(ParticleMoves, TheAuthoringListenerLogsTheHitCount)
{
    const LogCapture log;
    mover->LogOnArriveEventHitCount(3);
    EXPECT_TRUE(log.Contains("Hit Count 3"));
}

TEST_F(ParticleMoves, DistanceCurveScalesLivesNearTheTarget)
{
    SetField(mover, "m_LifetimeModifier", Mover::LifetimeModifier::DistanceCurve);
    SetField(mover, "m_LifetimeDistance", 1.0f);
    SetField(mover, "m_LifetimeDistanceAnimationCurve", AnimationCurve::Linear(0, 0, 1, 1));
    SetField(mover, "m_IsScale", false);
    Wake();
    mover->setMoveTargetPos({0, 0, 0});
    Seed({{0.5f, 0, 0}, {3, 0, 0}});
    StepFrame();
    const std::vector<Particle> live = Live();
    // Half the distance gives 0.5 on the curve, and 100 * 0.5 = 50. The tolerance covers the
    // ageing within the frame. A particle inside the distance is no longer moved, while the far
    // one still travels.
    EXPECT_NEAR(live.at(0).remainingLifetime, 50.0f, 0.1f);
    EXPECT_THAT(live.at(0).position, IsNear(Vector3(0.5f, 0, 0)));
    EXPECT_LT(live.at(1).position.x, 3.0f);
    // A negative distance gives the value at the start of the curve.
    EXPECT_EQ(mover->EvaluateDistanceCurve(-1.0f), 0.0f);
}

TEST_F(ParticleMoves, VelocityGetsTheSameIncrementPerFrameAtAnyRate)
{
    SetField(mover, "m_MoveMode", Mover::Mode::Velocity);
    SetField(mover, "m_Drift", 0.5f);
    SetField(mover, "m_IsScale", false);
    Wake();
    mover->setMoveTargetPos({0, 10, 0});
    // The second particle already sits on the target, so it has no direction to go in and must
    // keep zero velocity.
    Seed({{0, 0, 0}, {0, 10, 0}});
    StepFrame(0.01f);
    EXPECT_THAT(Live().at(0).velocity, IsNear(Vector3(0, 0.5f, 0)));
    EXPECT_THAT(Live().at(1).velocity, IsNear(Vector3::zero));
    // A frame twenty times as long adds the same 0.5, bringing the speed to 1.
    StepFrame(0.2f);
    EXPECT_THAT(Live().at(0).velocity, IsNear(Vector3(0, 1.0f, 0)));
}

TEST_F(ParticleMoves, LerpReachesTheTargetAndStartSizesShrinkToAHalf)
{
    SetField(mover, "m_MoveMode", Mover::Mode::Lerp);
    SetField(mover, "m_MoveLerpTime", 2.0f);
    SetField(mover, "m_ScaleLerpTime", 4.0f);
    mover->onArriveEvent() += [this](int count) { arrivals.push_back(count); };
    Wake();
    mover->setMoveTargetPos({4, 0, 0});
    Seed({{0, 0, 0}});
    // 0.25 s at a rate of 2 is halfway, so 2 of 4. The size runs at a rate of 4 and is already at
    // its half after this step.
    StepFrame(0.25f);
    EXPECT_THAT(Live().at(0).position, IsNear(Vector3(2, 0, 0)));
    EXPECT_FLOAT_EQ(Live().at(0).startSize, 0.5f);
    // Progress is counted from the starting point: 0.5 s * 2 = 1 reaches the target. Taking half
    // of the remaining way again would stop at 3.
    StepFrame(0.25f);
    EXPECT_THAT(Live().at(0).position, IsNear(Vector3(4, 0, 0)));
    StepFrame(0.25f);
    EXPECT_FLOAT_EQ(Live().at(0).startSize, 0.5f);
    // Reaching the target raises no event here, as no lifetime modifier was set.
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(ParticleMoves, TargetsAreTakenIntoTheComponentsSpace)
{
    SetField(mover, "m_IsScale", false);
    // Fast enough to cover the whole way in one frame, so the position shows the target as the
    // mover sees it.
    SetField(mover, "m_Drift", 10000.0f);
    mover->transform()->setPosition({5, 0, 0});
    Wake();
    const auto target = SceneObject::Create("Target")->transform();
    target->setPosition({5, 3, 0});
    mover->setMoveTargetTransform(target);
    Seed({{0, 0, 0}});
    StepFrame();
    // The world target (5, 3, 0) less the mover's position (5, 0, 0) gives (0, 3, 0).
    EXPECT_THAT(Live().at(0).position, IsNear(Vector3(0, 3, 0)));
    // The target is followed live: moving it is enough, without setting it again.
    target->setPosition({5, -2, 0});
    StepFrame();
    EXPECT_THAT(Live().at(0).position, IsNear(Vector3(0, -2, 0)));

    // In local mode a point set directly is already in the component's space.
    mover->setMoveTargetTransform(nullptr);
    mover->setPositionMode(Mover::PositionMode::Local);
    mover->setMoveTargetPos({1, 1, 1});
    StepFrame();
    // Treated as a world point it would have become (-4, 1, 1).
    EXPECT_THAT(Live().at(0).position, IsNear(Vector3(1, 1, 1)));
}

} // namespace
} // namespace Palomir::EffectSystem
