#include "Base/Callbacks/Event.h"
#include "BenchmarkSupport/Compare.h"

#include <functional>

namespace Engine
{
namespace
{

constexpr int k_ListenerCount = 100;

class Listener : public virtual Object
{
public:
    /// Out of line, as a listener in another file would be.
    [[gnu::noinline]] void Hear(int value) { m_Sum += value; }

private:
    int m_Sum = 0;
};

std::vector<Ref<Listener>> MakeListeners()
{
    std::vector<Ref<Listener>> listeners(k_ListenerCount);
    std::ranges::generate(listeners, [] { return New<Listener>(); });
    return listeners;
}

void RaiseEvent(benchmark::State& state)
{
    const auto listeners = MakeListeners();
    Event<int> event;
    for (const Ref<Listener>& listener : listeners)
    {
        event += Bind(listener, &Listener::Hear);
    }
    for (auto _ : state)
    {
        event(1);
    }
}

void CallFunctions(benchmark::State& state)
{
    const auto listeners = MakeListeners();
    std::vector<std::function<void(int)>> functions;
    for (const Ref<Listener>& listener : listeners)
    {
        functions.emplace_back([target = listener.Get()](int value) { target->Hear(value); });
    }
    for (auto _ : state)
    {
        for (const auto& function : functions)
        {
            function(1);
        }
    }
}

PMR_COMPARE("Event/Raise100", RaiseEvent, CallFunctions, {.maxRatio = 1.5, .allocates = false});

} // namespace
} // namespace Engine
