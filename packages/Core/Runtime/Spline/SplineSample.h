#pragma once

#include "Base/Numbers.h"
#include "Base/Objects/Object.h"
#include "Engine/Maths/Color.h"

#include <cmath>

namespace Palomir
{
/// A sample as the spline authoring tools bake it. The compact forms drop its colour and size.
struct SplineSample
{
    Vector3 position;
    Vector3 up;
    Vector3 forward;
    Color color;
    float size = 0.0f;
    double percent = 0.0;
};

/// Where a fraction falls among evenly spaced samples: the one at or before it, and the share of the way to the next.
template <std::floating_point Real>
void LocateSample(std::size_t sampleCount, Real percent, int& sampleIndex, Real& lerp)
{
    const Real position = (static_cast<Real>(sampleCount) - 1) * percent;
    sampleIndex = ToInt(std::floor(position));
    lerp = position - static_cast<Real>(sampleIndex);
}
} // namespace Palomir
