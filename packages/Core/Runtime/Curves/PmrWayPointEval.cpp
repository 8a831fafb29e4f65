/*
 * Turns a fraction of a path into a position and a direction. GetPathPosition normalises the
 * fraction, answers the two ends itself, and otherwise splits it into a segment index and a local
 * t for EvaluateSegment. That code may ask for neighbours just outside the list, since GetPoint
 * wraps or clamps each index first. Until Initialize supplies points the count is zero, and
 * GetPathPosition logs an error.
 */
#include "Core/Runtime/Curves/PmrWayPointEval.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Curves/CPMath.h"
#include "Engine/DebugDrawing/DebugLines.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{
PMR_REFLECT_ENUM(PmrWayPointEval::Interpolation, Linear, SmoothStep, CatmullRom);

void PmrWayPointEval::Initialize(std::shared_ptr<const std::vector<Vector3>> points, bool isLooped,
                                 Interpolation interpolationMode)
{
    m_Points = std::move(points);
    looped = isLooped;
    interpolation = interpolationMode;
}

int PmrWayPointEval::numberOfCurves() const
{
    return realNumberOfPoints() < 2 ? 0 : numberOfPoints() - 1;
}

int PmrWayPointEval::numberOfPoints() const
{
    const int count = realNumberOfPoints();
    return count > 0 && looped ? count + 1 : count;
}

int PmrWayPointEval::realNumberOfPoints() const
{
    return m_Points ? CountOf(*m_Points) : 0;
}

int PmrWayPointEval::GetPointIndex(int index) const
{
    if (realNumberOfPoints() == 0)
    {
        return -1;
    }
    // From two points up, this is the number of points on a looped path and the last valid index
    // on an open one. With four looped points, -1 becomes 3 and 5 becomes 1.
    const int curves = numberOfCurves();
    if (!looped)
    {
        return std::clamp(index, 0, curves);
    }
    if (index < 0)
    {
        return index + curves;
    }
    return index >= curves ? index - curves : index;
}

Vector3 PmrWayPointEval::GetPoint(int index) const
{
    const auto checked = CheckIndex(GetPointIndex(index), realNumberOfPoints());
    return (*m_Points)[checked];
}

float PmrWayPointEval::ParsePercentage(float percentage) const
{
    // 1 is exempt because fmod would turn it into 0, the start. On a looped path 2.25 becomes
    // 0.25, while -0.25 keeps its sign and so ends at the first point.
    return looped && percentage != 1.0f ? std::fmod(percentage, 1.0f) : Maths::Clamp01(percentage);
}

PmrWayPointEval::WayPoint PmrWayPointEval::GetPathPosition(float percentage, bool ignoreNormalisation) const
{
    const int last = realNumberOfPoints() - 1;
    if (last < 1)
    {
        EngineLog::Error("Not enough points to define a curve");
        return WayPoint(last == 0 ? GetPoint(0) : Vector3::zero);
    }
    // A fraction that skips normalisation still meets the end checks below, so 2.25 then gives the
    // last point.
    const float fraction = ignoreNormalisation ? percentage : ParsePercentage(percentage);
    if (fraction < 0.0f || Maths::Approximately(fraction, 0.0f))
    {
        return WayPoint(GetPoint(0), (GetPoint(1) - GetPoint(0)).normalized());
    }
    if (fraction > 1.0f || Maths::Approximately(fraction, 1.0f))
    {
        return WayPoint(GetPoint(last), (GetPoint(last) - GetPoint(last - 1)).normalized());
    }
    const auto curves = static_cast<float>(numberOfCurves());
    const float share = 1.0f / curves;
    // With three points on an open path the share is 0.5, so 0.75 falls in segment 1 with a local
    // t of 0.5.
    const int index = Maths::FloorToInt(fraction / share);
    return EvaluateSegment(index, Maths::Clamp01((fraction - share * static_cast<float>(index)) * curves));
}

PmrWayPointEval::WayPoint PmrWayPointEval::EvaluateSegment(int index, float t) const
{
    const Vector3 from = GetPoint(index);
    const Vector3 to = GetPoint(index + 1);
    const auto at = [from](Vector3 position) { return WayPoint(position, (position - from).normalized()); };
    switch (interpolation)
    {
    case Interpolation::Linear:
        return at(Vector3::Lerp(from, to, t));
    case Interpolation::SmoothStep:
        return at(Vector3::Lerp(from, to, CPMath::SmoothStep(t)));
    case Interpolation::CatmullRom:
        // At the ends of an open path the outer indices are clamped, so the end point serves as
        // its own neighbour.
        return at(CPMath::CalculateCatmullRom(GetPoint(index - 1), from, to, GetPoint(index + 2), t));
    }
    return {};
}

void PmrWayPointEval::OnDrawGizmosSelected() const
{
    for (int i = 1; i < realNumberOfPoints(); ++i)
    {
        DebugLines::DrawLine(GetPoint(i - 1), GetPoint(i), Color::red);
    }
}
} // namespace Palomir
