/*
 * Keeps two first-in, first-out queues of objects awaiting disposal and empties them from their
 * ticks. The main-thread queue is guarded by a lock and drains once its summed frame time reaches
 * the interval, while the delay queue has no lock and drains at every tick. Both use one drain
 * loop, which also disposes of entries that are added while it runs.
 */
#include "Core/Runtime/Disposal/DisposeQueues.h"

#include "Engine/Frame/Time.h"

#include <mutex>
#include <queue>
#include <thread>

namespace Palomir
{

namespace
{

constexpr float k_DrainIntervalSeconds = 1.0f;

using DisposableQueue = std::queue<Ref<IDisposable>>;

struct MainThreadState
{
    DisposableQueue s_DisposableQueue;
    std::recursive_mutex s_LockObject; ///< Recursive, since disposing of one entry may queue another.
    float s_TimePassed = 0.0f;
    std::thread::id s_MainThreadId;
};

struct DelayState
{
    DisposableQueue s_DelayDisposableQueue;
    std::thread::id s_MainThreadId;
};

void Drain(DisposableQueue& queue)
{
    while (!queue.empty())
    {
        // The entry leaves the queue before it is disposed of, so one whose Dispose throws is not
        // tried again at the next tick.
        const Ref<IDisposable> disposable = std::move(queue.front());
        queue.pop();
        if (disposable)
        {
            disposable->Dispose();
        }
    }
}

} // namespace

void PmrMainThreadDisposeQueue::Initialize()
{
    Immortal<MainThreadState>().s_MainThreadId = std::this_thread::get_id();
}

void PmrMainThreadDisposeQueue::AddDisposable(Ref<IDisposable> disposable)
{
    auto& state = Immortal<MainThreadState>();
    const std::scoped_lock lock(state.s_LockObject);
    state.s_DisposableQueue.push(std::move(disposable));
}

void PmrMainThreadDisposeQueue::OnTick()
{
    auto& state = Immortal<MainThreadState>();
    state.s_TimePassed += Time::deltaTime();
    if (state.s_TimePassed < k_DrainIntervalSeconds)
    {
        return;
    }
    // The excess is dropped, not carried over: with frames of 0.4 seconds the sum reaches 1.2 at
    // the third tick and starts again from 0.
    state.s_TimePassed = 0.0f;
    const std::scoped_lock lock(state.s_LockObject);
    Drain(state.s_DisposableQueue);
}

void PmrDelayDisposeQueue::Initialize()
{
    Immortal<DelayState>().s_MainThreadId = std::this_thread::get_id();
}

void PmrDelayDisposeQueue::AddDisposable(Ref<IDisposable> disposable)
{
    Immortal<DelayState>().s_DelayDisposableQueue.push(std::move(disposable));
}

void PmrDelayDisposeQueue::OnTick()
{
    Drain(Immortal<DelayState>().s_DelayDisposableQueue);
}

} // namespace Palomir
