/*
 * Sets the everyday services of the shell against simple equivalents: update phases, messages,
 * timers, file logging and object pools. Each pair does the same amount of work in its timed loop,
 * with setup and cleanup outside it. The services share one process and its frame loop, so the
 * benchmarks that start something there also take it down before they return.
 */
#include "BenchmarkSupport/Compare.h"
#include "Core/Runtime/Application/PmrUpdateBehaviour.h"
#include "Core/Runtime/Events/PmrEventSystem.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Core/Runtime/Logging/PmrFileLog.h"
#include "Core/Runtime/Pools/ObjectPool.h"
#include "Core/Runtime/Timers/PmrTimerManagerBehavoiur.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Frame/Time.h"
#include "TestSupport/TemporaryFolder.h"

#include <boost/signals2/signal.hpp>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

constexpr int k_ActionCount = 1000;
constexpr int k_ListenerCount = 100;
constexpr int k_TimerCount = 10000;
// In seconds, over thirty years ahead, so no timer comes due during a run.
constexpr float k_FarFuture = 1e9f;
constexpr std::string_view k_LogLine = "The manifest of the default package is older than the server's";

struct Counter : Object
{
    void Tick() { ++count; }
    void Add(int amount) { count += amount; }

    int count = 0;
};

// The vector starts with null references, and each is then replaced by a counter of its own.
std::vector<Ref<Counter>> MakeCounters(int count)
{
    std::vector<Ref<Counter>> counters(count);
    std::ranges::generate(counters, [] { return New<Counter>(); });
    return counters;
}

// Makes Update public, so that a pass can be timed without the rest of a frame.
struct OpenPhase : PmrUpdateBehaviour
{
    using PmrUpdateBehaviour::Update;
};

void PhasePass(benchmark::State& state)
{
    const auto counters = MakeCounters(k_ActionCount);
    const auto phase = SceneObject::Create()->AddComponent<OpenPhase>();
    for (const auto& counter : counters)
    {
        phase->ListenUpdateEvent(0, Bind(counter, &Counter::Tick), "Tick");
    }
    for (auto _ : state)
    {
        phase->Update();
    }
    // Otherwise the phase would stay in the scene and run in the frames that later benchmarks
    // step.
    DestroyImmediate(phase->sceneObject());
}

void FunctionLoop(benchmark::State& state)
{
    const auto counters = MakeCounters(k_ActionCount);
    std::vector<std::function<void()>> actions;
    for (const auto& counter : counters)
    {
        // Captures a raw pointer, which is valid because the counters live until the function
        // ends.
        actions.emplace_back([target = counter.Get()] { target->Tick(); });
    }
    for (auto _ : state)
    {
        for (const auto& action : actions)
        {
            action();
        }
    }
}

PMR_COMPARE("Shell/PhasePass", PhasePass, FunctionLoop, {.maxRatio = 2, .allocates = false});

void SendMessage(benchmark::State& state)
{
    const auto counters = MakeCounters(k_ListenerCount);
    const auto messages = New<Events::PmrMessageSystem<int>>();
    for (const auto& counter : counters)
    {
        messages->RegisterEvent<int>(0, Bind(counter, &Counter::Add));
    }
    for (auto _ : state)
    {
        messages->SendEvent(0, 1);
    }
}

void RaiseSignal(benchmark::State& state)
{
    const auto counters = MakeCounters(k_ListenerCount);
    boost::signals2::signal<void(int)> signal;
    for (const auto& counter : counters)
    {
        signal.connect([target = counter.Get()](int amount) { target->Add(amount); });
    }
    for (auto _ : state)
    {
        signal(1);
    }
}

// Unlike the other pairs, this one demands a gain: sending must be at least five times as fast as
// raising the signal.
PMR_COMPARE("Shell/Message", SendMessage, RaiseSignal, {.minSpeedup = 5, .allocates = false});

/// Every timer is in the manager that runs in each frame.
void IdleTimers(benchmark::State& state)
{
    const auto timers = PmrTimerManagerBehavoiur::Instance();
    for (int i = 0; i < k_TimerCount; ++i)
    {
        // The callback is empty and never due, so the frames measure only the cost of waiting
        // timers.
        timers->StartFrameTimer(k_FarFuture, [] {}, 1);
    }
    // Keeps the first frame after the timers were added out of the measurement.
    FrameLoop::Step(0.02f);
    for (auto _ : state)
    {
        FrameLoop::Step(0.02f);
    }
    DestroyImmediate(timers);
    // Lets one more frame pass after the manager is gone, before the next benchmark starts.
    FrameLoop::Step(0.02f);
}

// The least a timer manager can do: visit each record through its pointer and compare one time.
// The callbacks are empty functions that would throw if called, but the due time is never reached.
void RecordLoop(benchmark::State& state)
{
    struct Record
    {
        float dueTime = k_FarFuture;
        std::function<void()> callback;
    };
    std::vector<std::unique_ptr<Record>> records(k_TimerCount);
    std::ranges::generate(records, [] { return std::make_unique<Record>(); });
    for (auto _ : state)
    {
        const float now = Time::realtimeSinceStartup();
        for (const auto& record : records)
        {
            if (record->dueTime <= now)
            {
                record->callback();
            }
        }
    }
}

PMR_COMPARE("Shell/IdleTimers", IdleTimers, RecordLoop, {.maxRatio = 3, .allocates = false});

void FileLogLine(benchmark::State& state)
{
    // Declared first, so the folder is removed only after the log has been released below.
    const TemporaryFolder folder;
    // Leaves the console out, so that the time is that of the file alone.
    EngineLog::setWritesToConsole(false);
    PmrFileLog::Initialize(folder.PathOf("PmrLog"), LoggerLevel::LOG, true);
    for (auto _ : state)
    {
        PmrDebug::LogWarning(k_LogLine);
    }
    // Must come before the folder goes out of scope, as the log file lies in it.
    PmrFileLog::Release();
    FrameLoop::Step(0.02f);
}

void FlushedLoggerLine(benchmark::State& state)
{
    const TemporaryFolder folder;
    spdlog::logger logger("file", std::make_shared<spdlog::sinks::basic_file_sink_st>(folder.PathOf("log.txt")));
    // Trace is the lowest level, so every line is flushed as it is written.
    logger.flush_on(spdlog::level::trace);
    for (auto _ : state)
    {
        logger.warn(k_LogLine);
    }
}

PMR_COMPARE("Shell/FileLogLine", FileLogLine, FlushedLoggerLine, {.maxRatio = 3});

struct Payload
{
    std::array<float, 16> values{};
};

// The same 64 bytes of floats as the plain payload, with the Object base that a Ref needs.
struct PooledPayload : Object, Payload
{
};

void TakeAndReturn(benchmark::State& state)
{
    const auto& pool = StaticObjectPool<PooledPayload>();
    for (auto _ : state)
    {
        Ref<PooledPayload> object = ObjectPoolExtensions::Get(pool);
        benchmark::DoNotOptimize(object.Get());
        // Hands the reference itself back, so the loop keeps no object and the pool can give the
        // same one out in the next round.
        pool->Recycle(std::move(object));
    }
}

void NewAndDelete(benchmark::State& state)
{
    for (auto _ : state)
    {
        const auto object = std::make_unique<Payload>();
        benchmark::DoNotOptimize(object.get());
    }
}

// A ratio of 1 means that taking from the pool may not be slower than the heap.
PMR_COMPARE("Shell/PooledObject", TakeAndReturn, NewAndDelete, {.maxRatio = 1, .allocates = false});

} // namespace
} // namespace Palomir
