/*
 * Compares the cost of one update pass over 1000 actors, each with five modules, with the same
 * sums done through bare virtual calls on 5000 objects. The actors and the plain objects are built
 * before the timed loops, so only the updates are measured. Each pair of module and plain class
 * adds the same amount per call, which leaves the actor and its module container as the
 * difference.
 */
#include "ActorSystem/Runtime/ActorModules/AbstractActorModule.h"
#include "ActorSystem/Tests/TestActor.h"
#include "BenchmarkSupport/Compare.h"

#include <memory>
#include <utility>
#include <vector>

namespace Palomir::ActorSystem
{
namespace
{

constexpr int k_ActorCount = 1000;
constexpr auto k_FiveKinds = std::make_integer_sequence<int, 5>();
constexpr float k_DeltaTime = 0.016f;

// Each Kind is a class of its own, which lets one actor hold five of them: a second module of the
// same class would raise DuplicateKeyError.
template <int Kind>
class ClockModule : public UpdatingActorModule<TestActor>
{
public:
    void OnUpdate(float, float deltaTime) override { m_Elapsed += deltaTime * (Kind + 1); }
    void OnRespawn() override {}
    void OnDespawn() override {}

private:
    float m_Elapsed = 0.0f;
};

struct PlainModule
{
    virtual ~PlainModule() = default;
    virtual void OnUpdate(float time, float deltaTime) = 0;
};

template <int Kind>
struct PlainClock : PlainModule
{
    void OnUpdate(float, float deltaTime) override { elapsed += deltaTime * (Kind + 1); }

    float elapsed = 0.0f;
};

template <int... Kinds>
Ref<TestActor> NewActor(std::integer_sequence<int, Kinds...>)
{
    auto actor = New<TestActor>();
    (actor->CreateActorModule<ClockModule<Kinds>>(), ...);
    // Modules take part from the second pass after their creation on, so this pass uses up the
    // first one before timing starts. The zero delta adds nothing to the sums.
    actor->OnUpdate(0.0f, 0.0f);
    return actor;
}

template <int... Kinds>
void AddPlainModules(std::vector<std::unique_ptr<PlainModule>>& modules, std::integer_sequence<int, Kinds...>)
{
    (modules.push_back(std::make_unique<PlainClock<Kinds>>()), ...);
}

void ActorFrame(benchmark::State& state)
{
    std::vector<Ref<TestActor>> actors;
    for (int count = 0; count < k_ActorCount; ++count)
    {
        actors.push_back(NewActor(k_FiveKinds));
    }
    for (auto _ : state)
    {
        for (const Ref<TestActor>& actor : actors)
        {
            actor->OnUpdate(0.0f, k_DeltaTime);
        }
        // Makes the compiler treat memory as read here, so it cannot drop the sums that nothing
        // else uses.
        benchmark::ClobberMemory();
    }
}

void PlainVirtualCalls(benchmark::State& state)
{
    std::vector<std::unique_ptr<PlainModule>> modules;
    for (int count = 0; count < k_ActorCount; ++count)
    {
        // Adds kinds 0 to 4 in turn for each count, so the plain calls switch between classes as
        // the actors' modules do.
        AddPlainModules(modules, k_FiveKinds);
    }
    for (auto _ : state)
    {
        for (const auto& module : modules)
        {
            module->OnUpdate(0.0f, k_DeltaTime);
        }
        benchmark::ClobberMemory();
    }
}

} // namespace

PMR_COMPARE("Actors/Frame", ActorFrame, PlainVirtualCalls, {.maxRatio = 3, .allocates = false});

} // namespace Palomir::ActorSystem
