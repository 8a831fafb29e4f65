/*
 * Times single evaluations of an eased path with three middle points, without a rival to compare
 * with but with allocations ruled out.
 */
#include "BenchmarkSupport/Compare.h"
#include "Core/Runtime/Spline/BSplinePath25DEvaluator.h"

namespace Palomir
{
namespace
{
void EvaluatePath(benchmark::State& state)
{
    const Vector3 middle[] = {{1, 2, 0.2f}, {-1, 4, 0.5f}, {0, 2, 0.8f}};
    const auto spline = New<BSplinePath25DEvaluator>();
    spline->Initialize(*New<BSplinePath25DPathData>(), Vector3::zero, false, middle, {0, 0, 10}, 10,
                       Quaternion::identity);
    BSplineSample sample;
    float percent = 0.0f;
    for (auto _ : state)
    {
        // Steps through the whole path and overshoots slightly before starting again: after 77
        // steps percent is about 1.001.
        percent = percent < 1.0f ? percent + 0.013f : 0.0f;
        spline->Evaluate(percent, sample, Ease::InOutQuad);
        benchmark::DoNotOptimize(sample);
    }
}
} // namespace

PMR_MEASURE("Spline/Evaluate", EvaluatePath, {.allocates = false});
} // namespace Palomir
