#pragma once

#include "EffectSystem/Runtime/Lines/LinkedRendererBaseBehaviour.h"
#include "Engine/Maths/AnimationCurve.h"

#include <utility>
#include <vector>

namespace Palomir::EffectSystem
{

/// A jagged bolt between the ends, made anew every `UpdateInterval` seconds by repeated midpoint displacement; between
/// bolts only its two end points follow the ends. The segment list is reused, so a steady bolt allocates nothing.
class LightningBoltScript : public LinkedRendererBaseBehaviour
{
    PMR_DESCRIBED;

public:
    using Segment = std::pair<Vector3, Vector3>;

    static constexpr int k_MaxPoints = 6; ///< The most generations.

    void StartLink() override;
    bool ManualUpdate(float deltaTime, Vector3 startPos, Vector3 currentPos, Vector3 endPos) override;
    void OnUpdate_Impl(float deltaTime, Vector3 startPos, Vector3 endPos) override;

    /// Appends the bolt's segments, generation after generation; the last generation starts at `m_StartIndex`.
    void GenerateLightningBolt(Vector3 start, Vector3 end, int generation, float offsetAmount);
    /// Gives the line the points of the last generation and empties the segments.
    void WriteSegmentsToLine();

    int currentGenerations() const { return m_CurrentGenerations; }
    /// Seeds the bolt's own random sequence, so that a bolt can be made again.
    void SeedRandom(int seed) { RandomGenerator = Engine::RandomGenerator(seed); }

    int Generations = 6;
    float generationsDistance = 0.0f; ///< Above 0, the generations come from the curve over distance.
    AnimationCurve generationsDistanceCurve;
    float ChaosFactor = 0.15f; ///< Below 0.01 the bolt is straight.
    float chaosFactorCurveDistance = 0.0f;
    AnimationCurve chaosFactorCurve;
    float ChaosDistanceFactor = 0.1f;
    float ChaosAngleFactorMin = -30.0f; ///< Degrees.
    float ChaosAngleFactorMax = 30.0f;  ///< Degrees.
    float UpdateInterval = 0.15f;       ///< Seconds between bolts.

private:
    Vector3 RandomDisplacement(Vector3 a, Vector3 b, float offsetAmount);

    int m_CurrentGenerations = 0;
    float m_UpdateIntervalPass = 0.0f;
    std::vector<Segment> m_Segments;
    int m_StartIndex = 0;
};

} // namespace Palomir::EffectSystem
