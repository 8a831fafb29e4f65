/*
 * Measures what a data source adds to the bare cost of telling 100 listeners about a new value,
 * which the second function pays as direct virtual calls.
 */
#include "BenchmarkSupport/Compare.h"
#include "Core/Runtime/DataSources/DataSource.h"

namespace Palomir
{
namespace
{

constexpr int k_ListenerCount = 100;

class Label : public IDataEventListener<int>
{
public:
    bool Refresh(const int& value) override
    {
        m_Shown = value;
        return true;
    }

    Ref<Object> targetObject() const override { return nullptr; }

private:
    int m_Shown = 0;
};

void SetWithListeners(benchmark::State& state)
{
    const auto source = New<DefaultDataSource<int>>();
    for (int count = 0; count < k_ListenerCount; ++count)
    {
        source->Listen("gold", New<Label>());
    }
    int value = 0;
    // The first value is set before timing, so the loop covers only changes to an existing key.
    source->Set("gold", value);
    for (auto _ : state)
    {
        // Counting up makes every call a real change of value.
        source->Set("gold", ++value);
    }
}

void PlainVirtualCalls(benchmark::State& state)
{
    // Keeps the labels alive, since the list that the loop walks holds raw pointers.
    std::vector<Ref<Label>> owners;
    std::vector<IDataEventListener<int>*> listeners;
    for (int count = 0; count < k_ListenerCount; ++count)
    {
        listeners.push_back(owners.emplace_back(New<Label>()).Get());
    }
    int value = 0;
    for (auto _ : state)
    {
        ++value;
        for (IDataEventListener<int>* listener : listeners)
        {
            listener->Refresh(value);
        }
    }
}

PMR_COMPARE("DataSources/SetWith100Listeners", SetWithListeners, PlainVirtualCalls,
            {.maxRatio = 2.5, .allocates = false});

} // namespace
} // namespace Palomir
