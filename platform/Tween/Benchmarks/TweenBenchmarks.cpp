/*
 * Compares the cost of tweens through pairs of timed functions. A frame over 10'000 running tweens
 * is set against a plain loop that eases as many floats. Killing 10'000 tweens by handle is set
 * against killing 1'000.
 */
#include "BenchmarkSupport/Compare.h"
#include "Engine/Frame/FrameLoop.h"
#include "Tween/Tweens.h"

#include <functional>
#include <vector>

namespace Engine
{
namespace
{
constexpr int RunningCount = 10'000;
constexpr float FrameSeconds = 0.02f;
// At 0.02 a frame this takes 50 million frames to run out, so tweens stay running while frames are
// timed.
constexpr float LongDuration = 1e6f;

struct Dial : virtual Object
{
    float value() const { return level; }
    void setValue(float next) { level = next; }

    float level = 0.0f;
};

/// As many dials as asked for, each with a tween that can be started again and again.
class Dials
{
public:
    explicit Dials(int count) : m_Dials(count), m_Tweens(count) { std::ranges::generate(m_Dials, New<Dial>); }

    void Start()
    {
        // Overwrites the old handles, so Kill must come before another Start, or the earlier
        // tweens are out of reach.
        std::ranges::transform(m_Dials, m_Tweens.begin(), [](const Ref<Dial>& dial) {
            return Tweens::To(Bind(dial, &Dial::value), Bind(dial, &Dial::setValue), 1.0f, LongDuration);
        });
    }

    /// The frame is where killed tweens are freed.
    void Kill()
    {
        for (const Tween tween : m_Tweens)
        {
            tween.Kill();
        }
        FrameLoop::Step(FrameSeconds);
    }

private:
    std::vector<Ref<Dial>> m_Dials;
    std::vector<Tween> m_Tweens;
};

void TweenFrame(benchmark::State& state)
{
    Dials dials(RunningCount);
    dials.Start();
    for (auto _ : state)
    {
        FrameLoop::Step(FrameSeconds);
    }
    dials.Kill();
}

void PlainLoop(benchmark::State& state)
{
    struct Eased
    {
        std::function<void(float)> set;
        float from = 0.0f;
        float to = 1.0f;
        float elapsed = 0.0f;
        float duration = LongDuration;
    };
    std::vector<float> values(RunningCount);
    std::vector<Eased> items;
    for (float& value : values)
    {
        // The setter holds a reference into values, which must not be resized from here on.
        items.push_back({[&value](float next) { value = next; }});
    }
    for (auto _ : state)
    {
        for (Eased& item : items)
        {
            item.elapsed += FrameSeconds;
            const float time = std::min(item.elapsed / item.duration, 1.0f);
            item.set(item.from + (item.to - item.from) * time * (2.0f - time));
        }
        benchmark::ClobberMemory();
    }
}

template <int Count>
void KillByHandle(benchmark::State& state)
{
    Dials dials(Count);
    dials.Start();
    // An untimed round comes first, to keep one-time costs out of the measured loop.
    dials.Kill();
    for (auto _ : state)
    {
        state.PauseTiming();
        dials.Start();
        state.ResumeTiming();
        dials.Kill();
    }
}
} // namespace

PMR_COMPARE("Frame/10000Floats", TweenFrame, PlainLoop, {.maxRatio = 5, .allocates = false});
// Ten times the handles should cost about ten times as much: a limit of 15 leaves room for noise,
// while quadratic growth would come near 100.
PMR_COMPARE("KillByHandle/TenTimes", KillByHandle<10'000>, KillByHandle<1'000>, {.maxRatio = 15, .allocates = false});
} // namespace Engine
