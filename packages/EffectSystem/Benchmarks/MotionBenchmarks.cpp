/*
 * Times two effect components against plain loops that do the same arithmetic: a particle mover
 * and a lightning bolt. Each component is added asleep, given its fields, then activated and run
 * once before timing, so that one-time set-up stays out of the figures. After the timed loop a
 * count is checked, because a component that did less work than its counterpart would look fast
 * for the wrong reason. The constants are shared by both sides of a pair and must stay so.
 */
#include "Base/Reflection/Reflect.h"
#include "BenchmarkSupport/Compare.h"
#include "EffectSystem/Runtime/Lines/LightningBoltScript.h"
#include "EffectSystem/Runtime/Motion/EM_ParticleMoveToward.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/RandomGenerator.h"
#include "Engine/Scenes/SceneObject.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <cmath>
#include <utility>
#include <vector>

namespace Palomir::EffectSystem
{
namespace
{

constexpr int k_Particles = 1000;
constexpr float k_Drift = 0.5f;
/// Far enough that no particle arrives, and so dies, however long the run.
const Vector3 k_Target{0, 0, 10000};

// Both sides start from this same cloud. The lifetime of 1e9 keeps particles from expiring during
// a run, and the two remainders repeat only after 37 * 11 = 407 particles, which spreads the
// positions.
std::vector<Particle> Cloud()
{
    std::vector<Particle> particles;
    for (int i = 0; i < k_Particles; ++i)
    {
        const float spread = static_cast<float>(i % 37);
        particles.push_back({.position = {spread, static_cast<float>(i % 11), -spread}, .remainingLifetime = 1e9f});
    }
    return particles;
}

/// Lets the benchmark run the late step without a frame around it.
struct BenchMover : EM_ParticleMoveToward
{
    using EM_ParticleMoveToward::LateUpdate;
};

} // namespace

PMR_REFLECT(BenchMover, EM_ParticleMoveToward)
{
}

namespace
{

void MoveTowardWithDistanceModifier(benchmark::State& state)
{
    TestSupport::StepFrame();
    const auto mover = TestSupport::AddAsleep<BenchMover>("Absorb");
    const auto system = mover->AddComponent<ParticleSystem>();
    // With emission off the system holds just the particles set below, which the final count
    // relies on.
    system->emissionEnabled = false;
    system->maxParticles = k_Particles;
    // Fields are set by name, so renaming one in the component has to be matched here.
    TestSupport::SetField(mover, "m_LifetimeModifier", EM_ParticleMoveToward::LifetimeModifier::Distance);
    TestSupport::SetField(mover, "m_Drift", k_Drift);
    TestSupport::SetField(mover, "m_IsScale", false);
    mover->sceneObject()->SetActive(true);
    mover->setMoveTargetPos(k_Target);
    system->SetParticles(Cloud());
    mover->LateUpdate();
    for (auto _ : state)
    {
        mover->LateUpdate();
    }
    if (system->particleCount() != k_Particles)
    {
        state.SkipWithError("particles arrived, so later steps moved fewer");
    }
    DestroyImmediate(mover->sceneObject());
}

/// Reads every particle into a buffer, moves it toward the target, and writes them back.
void PlainParticleLoop(benchmark::State& state)
{
    TestSupport::StepFrame();
    std::vector<Particle> store = Cloud();
    std::vector<Particle> buffer(store.size());
    // Read once after a stepped frame, since no frame passes during the loop and the delta stays
    // the same.
    const float step = Time::deltaTime() * k_Drift;
    for (auto _ : state)
    {
        // The copies in and out stand for fetching the particles from the system and handing them
        // back.
        std::copy(store.begin(), store.end(), buffer.begin());
        for (Particle& particle : buffer)
        {
            particle.position = Vector3::MoveTowards(particle.position, k_Target, step);
        }
        std::copy(buffer.begin(), buffer.end(), store.begin());
        benchmark::DoNotOptimize(store.data());
    }
}

PMR_COMPARE("Motion/ParticleMoveToward", MoveTowardWithDistanceModifier, PlainParticleLoop,
            {.maxRatio = 2, .allocates = false});

// Each generation doubles the segments: 6 give 64 segments, and so 65 points.
constexpr int k_Generations = 6;
constexpr Vector3 k_BoltStart{0, 0, 0};
constexpr Vector3 k_BoltEnd{0, 2, 12};

void LightningBolt(benchmark::State& state)
{
    const auto bolt = TestSupport::AddAsleep<LightningBoltScript>("Bolt");
    bolt->AddComponent<LineRenderer>();
    // With no interval to wait for, every update builds a new bolt instead of keeping the last
    // one.
    TestSupport::SetField(bolt, "UpdateInterval", 0.0f);
    TestSupport::SetField(bolt, "Generations", k_Generations);
    bolt->sceneObject()->SetActive(true);
    bolt->StartLink();
    bolt->SeedRandom(1);
    bolt->OnUpdate_Impl(0.1f, k_BoltStart, k_BoltEnd);
    for (auto _ : state)
    {
        bolt->OnUpdate_Impl(0.1f, k_BoltStart, k_BoltEnd);
    }
    if (bolt->lineRenderer()->positionCount() != (1 << k_Generations) + 1)
    {
        state.SkipWithError("the bolt did not have every generation");
    }
    DestroyImmediate(bolt->sceneObject());
}

/// The same midpoint displacement into a reused list, and its last generation copied into a reused point list.
void PlainMidpointDisplacement(benchmark::State& state)
{
    using Segment = std::pair<Vector3, Vector3>;
    // Both lists live outside the loop, so clearing keeps their capacity and only the first pass
    // allocates.
    std::vector<Segment> segments;
    std::vector<Vector3> points;
    RandomGenerator random(1);
    const float chaos = 0.15f;
    for (auto _ : state)
    {
        segments.clear();
        segments.emplace_back(k_BoltStart, k_BoltEnd);
        // The bolt is about 12.17 long, so the first offset is about 1.82; it halves with every
        // generation.
        float offset = chaos * Vector3::Distance(k_BoltStart, k_BoltEnd);
        // Index where the newest generation begins. Older ones stay in front of it, so it goes 0,
        // 1, 3, 7 and ends at 63, with 127 segments in all.
        std::size_t first = 0;
        for (int generation = 0; generation < k_Generations; ++generation)
        {
            // Taken before the loop appends, or the loop would run on into the segments it is
            // adding.
            const std::size_t count = segments.size();
            for (std::size_t j = first; j < count; ++j)
            {
                // Copies, not references: the appends below may reallocate the list.
                const Vector3 a = segments[j].first;
                const Vector3 b = segments[j].second;
                const Vector3 along = b - a;
                const float length = along.magnitude();
                const Vector3 d = along / length;
                // Solves for a vector whose dot product with d is zero. The branches pick a
                // component that cannot be zero when d has unit length; for the first segment that
                // is z, giving about (1, 1, -0.167) before normalising.
                const Vector3 normal =
                    std::fabs(d.x) >= std::fabs(d.y) && std::fabs(d.y) >= std::fabs(d.z)
                        ? Vector3(-(d.y + d.z) / d.x, 1, 1).normalized()
                        : (std::fabs(d.y) < std::fabs(d.z) ? Vector3(1, 1, -(d.x + d.y) / d.z).normalized()
                                                           : Vector3(1, -(d.x + d.z) / d.y, 1).normalized());
                const float angle = random.Range(-30.0f, 30.0f);
                const float fraction = static_cast<float>(random.NextDouble());
                // Turning the normal about d keeps it perpendicular, so the midpoint moves
                // sideways only, by 0.1 to 1.1 times the offset.
                const Vector3 middle =
                    (a + b) * 0.5f + Quaternion::AngleAxis(angle, d) * normal * ((0.1f + fraction) * offset);
                // The halves share the midpoint and are added in order, so each segment starts
                // where the one before it ends.
                segments.emplace_back(a, middle);
                segments.emplace_back(middle, b);
            }
            first = count;
            offset *= 0.5f;
        }
        points.clear();
        // Since neighbours share a point, one start and then every end give 64 + 1 points without
        // repeats.
        points.push_back(segments[first].first);
        for (std::size_t i = first; i < segments.size(); ++i)
        {
            points.push_back(segments[i].second);
        }
        benchmark::DoNotOptimize(points.data());
    }
}

PMR_COMPARE("Lines/LightningBolt", LightningBolt, PlainMidpointDisplacement, {.maxRatio = 2, .allocates = false});

} // namespace
} // namespace Palomir::EffectSystem
