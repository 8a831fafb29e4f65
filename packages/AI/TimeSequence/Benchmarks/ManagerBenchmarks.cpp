/*
 * Times one manager update over many plays of two endless clips each, so that no play ends and the
 * load stays constant while it is measured.
 */
#include "AI/TimeSequence/Runtime/Players/PmrTimeSequencePlayerManager.h"
#include "BenchmarkSupport/Compare.h"

namespace Palomir
{

namespace
{

/// Lasts longer than any run.
class EndlessClip : public PmrTimeSequenceClip
{
public:
    EndlessClip() { duration = 1e9f; }
};

template <int Count>
void ManagerPass(benchmark::State& state)
{
    const auto manager = New<PmrTimeSequencePlayerManager>();
    for (int index = 0; index < Count; ++index)
    {
        const auto runtime = New<PmrTimeSequenceRuntime>();
        runtime->clips = {New<EndlessClip>(), New<EndlessClip>()};
        manager->Play(runtime, 0.0f, nullptr);
    }
    float time = 0.0f;
    for (auto _ : state)
    {
        time += 0.02f;
        manager->OnUpdate(time, 0.02f);
    }
}

// Ten times the plays may take up to fifteen times as long, which leaves room above linear growth,
// and an update must not allocate.
PMR_COMPARE("Manager/TenTimesThePlays", ManagerPass<10'000>, ManagerPass<1'000>, {.maxRatio = 15, .allocates = false});

} // namespace

} // namespace Palomir
