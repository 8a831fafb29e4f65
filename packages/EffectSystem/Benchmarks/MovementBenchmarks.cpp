/*
 * Times one frame of a projectile's spline movement against the evaluation, look rotation and
 * placement made directly. Both sides fly the same path with the same easing and go back to the
 * start after about nine tenths of it, so they sample the same stretch of the curve.
 */
#include "BenchmarkSupport/Compare.h"
#include "EffectSystem/Runtime/Movement/EffectMovementGenericBehaviour.h"
#include "EffectSystem/Runtime/Movement/EffectSplinePathMovementModule.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/Scenes/Transform.h"

namespace Palomir::EffectSystem
{
namespace
{
const Vector3 k_Middle[] = {{1, 2, 0.2f}, {-1, 4, 0.5f}, {0, 2, 0.8f}};
constexpr Vector3 k_End{0, 0, 10};
constexpr float k_Step = 0.001f;
/// Long enough that the flight never ends within a run; the time wraps back to the start.
constexpr float k_Duration = 1e6f;

// Gives each side its own path data with equal content.
Ref<BSplinePath25DPathData> Path()
{
    const auto path = New<BSplinePath25DPathData>();
    path->middleControlPoints.assign(std::begin(k_Middle), std::end(k_Middle));
    path->easeFunc = Ease::InOutQuad;
    return path;
}

/// One frame of a flying projectile, as its movement component drives its module.
void ModuleStep(benchmark::State& state)
{
    const auto holder = SceneObject::Create("Projectile");
    const auto movement = holder->AddComponent<EffectMovementGenericBehaviour>();
    // The component is woken before its module is asked for, and the module gets its path before
    // Play uses it.
    movement->AwakeGameComponent();
    const auto module = movement->GetModule<EffectSplinePathMovementModule>();
    module->setPathData(Path());
    module->Play(Vector3::zero, k_End, Quaternion::identity, 10, k_Duration, 0,
                 EffectSplinePathMovementModule::PlayOptionFlags::None);
    // A thousandth of the flight, 1e6 * 0.001 = 1000, to match the direct side's step in percent.
    const float stepTime = k_Duration * k_Step;
    int steps = 0;
    for (auto _ : state)
    {
        // Replays at every 900th step, before the flight could end at the 1000th; an ended flight
        // would leave later steps with less to do.
        if (++steps == 900)
        {
            steps = 0;
            module->Play(Vector3::zero, k_End, Quaternion::identity, 10, k_Duration, 0,
                         EffectSplinePathMovementModule::PlayOptionFlags::None);
        }
        module->OnUpdate(0, stepTime);
    }
    // Reading the result keeps the placements from being optimised away.
    benchmark::DoNotOptimize(holder->transform()->position());
}

/// The same work made directly: the spline evaluation, the look rotation and the placement.
void DirectStep(benchmark::State& state)
{
    const auto holder = SceneObject::Create("Projectile");
    const Ref<Transform> transform = holder->transform();
    const auto path = Path();
    const auto spline = New<BSplinePath25DEvaluator>();
    spline->Initialize(*path, Vector3::zero, false, path->middleControlPoints, k_End, 10, Quaternion::identity);
    BSplineSample sample;
    float percent = 0.0f;
    for (auto _ : state)
    {
        // Wraps once 0.9 is reached, so the percent stays within the curve and the cycle is about
        // as long as the module's.
        percent = percent < 0.9f ? percent + k_Step : 0.0f;
        spline->Evaluate(percent, sample, path->easeFunc);
        transform->SetPositionAndRotation(sample.position, Quaternion::LookRotation(sample.forward, sample.up));
    }
    benchmark::DoNotOptimize(transform->position());
}
} // namespace

PMR_COMPARE("Movement/SplineModuleStep", ModuleStep, DirectStep, {.maxRatio = 1.5, .allocates = false});
} // namespace Palomir::EffectSystem
