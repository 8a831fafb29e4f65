/*
 * Checks that the frame cost of billboards and followers grows in step with their number. Both run
 * the same scene through RunFrames with 1,000 and with 10,000 objects, and the two timings are
 * compared.
 */
#include "BenchmarkSupport/Compare.h"
#include "Core/Runtime/Common/SpriteRendererBillboardBehaviourManager.h"
#include "Core/Runtime/Common/TransformSync.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/Scenes/Transform.h"
#include "TestSupport/Frames.h"

namespace Palomir
{

namespace
{

/// Times whole frames of a scene with a main camera and `count` objects that `equip` has set up.
void RunFrames(benchmark::State& state, int count, FunctionRef<void(SceneObject&)> equip)
{
    // Parent of the camera and all the objects, so destroying it clears the scene for the next
    // run.
    const auto root = SceneObject::Create();
    const auto camera = SceneObject::Create("Camera", root->transform())->AddComponent<Camera>();
    camera->sceneObject()->setTag("MainCamera");
    camera->transform()->setEulerAngles({30, 45, 0});
    for (int index = 0; index < count; ++index)
    {
        equip(*SceneObject::Create("Object", root->transform()));
    }
    // Two frames go by untimed, so that work done only at the start does not count.
    TestSupport::StepFrames(2);
    for (auto _ : state)
    {
        TestSupport::StepFrame();
    }
    DestroyImmediate(root);
    TestSupport::StepFrame();
}

template <int Count>
void Billboards(benchmark::State& state)
{
    RunFrames(state, Count, [](SceneObject& object) { object.AddComponent<SpriteRendererBillboardBehaviour>(); });
}

template <int Count>
void Followers(benchmark::State& state)
{
    // Stands outside the root that RunFrames destroys, so it outlives its followers and has to be
    // destroyed separately.
    const auto leader = SceneObject::Create();
    RunFrames(state, Count,
              [&](SceneObject& object) { object.AddComponent<TransformSync>()->setSource(leader->transform()); });
    DestroyImmediate(leader);
}

// Ten times the objects may take up to 15 times as long: linear growth passes with room to spare,
// while quadratic growth, near 100 times, fails.
PMR_COMPARE("Billboards/TenTimes", Billboards<10'000>, Billboards<1'000>, {.maxRatio = 15, .allocates = false});
PMR_COMPARE("TransformSync/TenTimes", Followers<10'000>, Followers<1'000>, {.maxRatio = 15, .allocates = false});

} // namespace

} // namespace Palomir
