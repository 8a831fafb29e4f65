/*
 * Measures what a frame costs with many updating and idle components, and what cloning a hierarchy
 * costs. The comparisons at the end set each measurement against a baseline, either plain virtual
 * calls or the same benchmark at another size, so the limits are ratios and not absolute times.
 */
#include "Base/Reflection/Reflect.h"
#include "BenchmarkSupport/Compare.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Scenes/Behaviour.h"
#include "Engine/Scenes/Instantiate.h"

#include <memory>

namespace EngineBenchmarks
{
using namespace Engine;

struct Counter : Behaviour
{
    void Update() override { ++count; }

    int count = 0;
    Ref<Transform> target;
};

PMR_REFLECT(Counter, Behaviour)
{
    PMR_FIELD(count);
    PMR_FIELD(target);
}

// The baseline for Counter: the same increment through a virtual call, with no engine around it.
struct PlainUpdatable
{
    virtual ~PlainUpdatable() = default;
    virtual void Update() { ++count; }

    int count = 0;
};

namespace
{

constexpr int k_UpdatingCount = 10'000;
constexpr float k_FrameSeconds = 0.02f;

void DestroyAndCollect(const Ref<SceneObject>& object)
{
    DestroyImmediate(object);
    FrameLoop::Step(k_FrameSeconds);
}

template <int IdleCount>
void Frame(benchmark::State& state)
{
    const auto root = SceneObject::Create();
    for (int i = 0; i < k_UpdatingCount; ++i)
    {
        SceneObject::Create("Updating", root->transform())->AddComponent<Counter>();
    }
    for (int i = 0; i < IdleCount; ++i)
    {
        SceneObject::Create("Idle", root->transform())->AddComponent<Behaviour>();
    }
    // One step ahead of the timed loop keeps the first frame of the new objects out of the
    // measurement.
    FrameLoop::Step(k_FrameSeconds);

    for (auto _ : state)
    {
        FrameLoop::Step(k_FrameSeconds);
    }
    DestroyAndCollect(root);
}

void VirtualCalls(benchmark::State& state)
{
    std::vector<std::unique_ptr<PlainUpdatable>> objects(k_UpdatingCount);
    std::ranges::generate(objects, [] { return std::make_unique<PlainUpdatable>(); });
    for (auto _ : state)
    {
        for (const auto& object : objects)
        {
            object->Update();
        }
    }
}

template <int ObjectCount>
void CloneAndDestroy(benchmark::State& state)
{
    const auto original = SceneObject::CreateTemplate("Root");
    // Starts at 1 because the root counts too: 100 means the root and 99 parts. The parts' targets
    // point back at the root, so the hierarchy to clone also holds references within itself.
    for (int i = 1; i < ObjectCount; ++i)
    {
        SceneObject::Create("Part", original->transform())->AddComponent<Counter>()->target = original->transform();
    }
    for (auto _ : state)
    {
        DestroyAndCollect(Instantiate(original));
    }
    DestroyAndCollect(original);
}

PMR_COMPARE("Frame/Updating10000", Frame<0>, VirtualCalls, {.maxRatio = 3, .allocates = false});
// The 100,000 idle behaviours may add at most a tenth to the frame.
PMR_COMPARE("Frame/PlusIdle100000", Frame<100'000>, Frame<0>, {.maxRatio = 1.1, .allocates = false});
// Ten times the objects may cost 13 times as much, which leaves room above linear growth;
// quadratic growth would come to about 100.
PMR_COMPARE("Clone/TenTimesTheObjects", CloneAndDestroy<1000>, CloneAndDestroy<100>, {.maxRatio = 13});

} // namespace
} // namespace EngineBenchmarks
