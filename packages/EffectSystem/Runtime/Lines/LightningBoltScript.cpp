/*
 * Builds a bolt by splitting a straight segment at displaced midpoints, each generation doubling
 * the segments and halving the displacement. `OnUpdate_Impl` gathers time and, once an interval
 * has passed, generates segments into a shared list and hands the last generation to the line.
 * `m_StartIndex` ties the two steps together: generating leaves it at the first segment of the
 * last generation, and writing reads from there to the end of the list.
 */
#include "EffectSystem/Runtime/Lines/LightningBoltScript.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Maths.h"

#include <cmath>
#include <limits>

namespace Palomir::EffectSystem
{

PMR_REFLECT(LightningBoltScript, LinkedRendererBaseBehaviour)
{
    PMR_FIELD(Generations);
    PMR_FIELD(generationsDistance);
    PMR_FIELD(generationsDistanceCurve);
    PMR_FIELD(ChaosFactor);
    PMR_FIELD(chaosFactorCurveDistance);
    PMR_FIELD(chaosFactorCurve);
    PMR_FIELD(ChaosDistanceFactor);
    PMR_FIELD(ChaosAngleFactorMin);
    PMR_FIELD(ChaosAngleFactorMax);
    PMR_FIELD(UpdateInterval);
}

namespace
{

// The smallest positive float, so comparing with it amounts to asking for a value above 0.
constexpr float k_Smallest = std::numeric_limits<float>::denorm_min();
/// Below this chaos the bolt is left straight.
constexpr float k_MinChaos = 0.01f;
constexpr float k_MinCurveDistance = 0.01f;
constexpr float k_DirectionEpsilon = 1e-5f;

/// A unit vector at right angles to a unit direction; the x axis for none.
Vector3 Perpendicular(Vector3 d)
{
    if (d == Vector3::zero)
    {
        return Vector3::right;
    }
    const float x = std::fabs(d.x);
    const float y = std::fabs(d.y);
    const float z = std::fabs(d.z);
    // Two components are set to 1 and the third is solved to make the dot product with `d` zero.
    // Each branch divides by a component that cannot be 0: x when it is the largest, z when it
    // exceeds y, otherwise y, which then exceeds x.
    if (x >= y && y >= z)
    {
        return Vector3(-(d.y + d.z) / d.x, 1.0f, 1.0f).normalized();
    }
    if (y < z)
    {
        return Vector3(1.0f, 1.0f, -(d.x + d.y) / d.z).normalized();
    }
    return Vector3(1.0f, -(d.x + d.z) / d.y, 1.0f).normalized();
}

} // namespace

void LightningBoltScript::StartLink()
{
    LinkedRendererBaseBehaviour::StartLink();
    // The base has emptied the line, so it stays empty until a full interval has passed.
    m_UpdateIntervalPass = 0.0f;
}

bool LightningBoltScript::ManualUpdate(float deltaTime, Vector3 startPos, Vector3 currentPos, Vector3 endPos)
{
    // The same test by which the base decides to draw. It is taken first because the base call can
    // raise link events that change these members.
    const bool drew = m_ManualMode && m_StartTransform && m_EndTransfrom;
    const bool updating = LinkedRendererBaseBehaviour::ManualUpdate(deltaTime, startPos, currentPos, endPos);
    return drew ? true : updating;
}

void LightningBoltScript::OnUpdate_Impl(float deltaTime, Vector3 startPos, Vector3 endPos)
{
    m_UpdateIntervalPass += deltaTime;
    if (m_UpdateIntervalPass < UpdateInterval)
    {
        // An empty line has no ends to move, and its last index would be -1.
        if (m_LineRenderer && m_LineRenderer->positionCount() > 0)
        {
            m_LineRenderer->SetPosition(0, startPos);
            m_LineRenderer->SetPosition(m_LineRenderer->positionCount() - 1, endPos);
        }
        return;
    }
    m_UpdateIntervalPass = 0.0f;
    // The list was emptied after the last bolt, so the first segment is at 0 again.
    m_StartIndex = 0;
    int generations = Generations;
    if (generationsDistance > k_Smallest)
    {
        const float distance = Vector3::Distance(startPos, endPos);
        // With 6 `Generations`, a distance of 5 over a `generationsDistance` of 10 reads the curve
        // at 0.5; a curve value of 0.5 there gives 3.
        generations = Maths::FloorToInt(generationsDistanceCurve.Evaluate(distance / generationsDistance) *
                                        static_cast<float>(Generations));
    }
    // A curve may leave the range that `GenerateLightningBolt` accepts. 0 still gives one straight
    // segment.
    m_CurrentGenerations = std::clamp(generations, 0, k_MaxPoints);
    GenerateLightningBolt(startPos, endPos, m_CurrentGenerations, 0.0f);
    WriteSegmentsToLine();
    StepSheetAnimation(deltaTime);
}

void LightningBoltScript::GenerateLightningBolt(Vector3 start, Vector3 end, int generation, float offsetAmount)
{
    if (generation > k_MaxPoints || generation < 0)
    {
        return;
    }
    m_Segments.emplace_back(start, end);
    if (generation == 0)
    {
        return;
    }
    // 0 or less asks for the displacement to be worked out here. With `ChaosFactor` 0.15, a
    // distance of 10 and no curve it is 1.5, then 0.75 for the second generation.
    if (offsetAmount <= 0.0f)
    {
        const float distance = Vector3::Distance(start, end);
        const float reach = chaosFactorCurveDistance > k_MinCurveDistance
                                ? chaosFactorCurve.Evaluate(Maths::Clamp01(distance / chaosFactorCurveDistance))
                                : distance;
        offsetAmount = ChaosFactor * reach;
    }
    for (int i = 0; i < generation; ++i)
    {
        const std::size_t previousStart = static_cast<std::size_t>(m_StartIndex);
        // Fixed before the loop, which appends to the same list. The generations start at indices
        // 0, 1, 3, 7 and so on; six of them leave 64 segments from index 63.
        const std::size_t count = m_Segments.size();
        m_StartIndex = static_cast<int>(count);
        for (std::size_t j = previousStart; j < count; ++j)
        {
            // Copied, because appending may move the list's storage and leave references dangling.
            const Vector3 a = m_Segments[j].first;
            const Vector3 b = m_Segments[j].second;
            Vector3 middle = (a + b) * 0.5f;
            if (ChaosFactor >= k_MinChaos)
            {
                middle += RandomDisplacement(a, b, offsetAmount);
            }
            // Both halves share `middle`, which keeps the bolt in one piece.
            m_Segments.emplace_back(a, middle);
            m_Segments.emplace_back(middle, b);
        }
        offsetAmount *= 0.5f;
    }
}

Vector3 LightningBoltScript::RandomDisplacement(Vector3 a, Vector3 b, float offsetAmount)
{
    const Vector3 along = b - a;
    const float length = along.magnitude();
    // A segment too short to have a direction gets zero, for which `Perpendicular` falls back to
    // the x axis.
    const Vector3 direction = length > k_DirectionEpsilon ? along / length : Vector3::zero;
    // The angle is drawn before the fraction; swapping the draws would change the bolt that a seed
    // gives.
    const float angle = RandomGenerator.Range(ChaosAngleFactorMin, ChaosAngleFactorMax);
    const float fraction = static_cast<float>(RandomGenerator.NextDouble());
    // With `ChaosDistanceFactor` 0.1, a fraction of 0.5 and an offset of 1.5, the midpoint moves
    // by 0.9.
    return Quaternion::AngleAxis(angle, direction) * Perpendicular(direction) *
           ((ChaosDistanceFactor + fraction) * offsetAmount);
}

void LightningBoltScript::WriteSegmentsToLine()
{
    if (m_Segments.empty())
    {
        return;
    }
    const std::size_t first = static_cast<std::size_t>(m_StartIndex);
    const int count = static_cast<int>(m_Segments.size() - first);
    if (m_LineRenderer)
    {
        // Neighbouring segments share a point, so 64 segments need 65: the first start, then each
        // segment's end.
        m_LineRenderer->setPositionCount(count + 1);
        m_LineRenderer->SetPosition(0, m_Segments[first].first);
        for (int i = 1; i <= count; ++i)
        {
            m_LineRenderer->SetPosition(i, m_Segments[first + static_cast<std::size_t>(i - 1)].second);
        }
    }
    // Done even without a renderer, or the list would grow with every bolt.
    m_Segments.clear();
}

} // namespace Palomir::EffectSystem
