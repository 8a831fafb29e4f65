/*
 * Keeps the application's state for the whole process and spreads the host's notifications to the
 * game. The host calls a `Notify` function, which updates the state where there is any, then tells
 * the behaviours in execution order, then raises the event; low memory raises its event alone. A
 * quit request is only noted here, for the host to read. Memory figures come from the kernel and
 * the C library's heap.
 */
#include "Engine/Application/Application.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Scenes/Behaviour.h"
#include "Engine/Scenes/Scene.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace Engine
{

PMR_REFLECT_ENUM(RuntimePlatform, MacEditor, MacPlayer, WindowsPlayer, WindowsEditor, IOS, Android, LinuxPlayer,
                 LinuxEditor, WebGL);
PMR_REFLECT_ENUM(NetworkReachability, NotReachable, CarrierNetwork, LocalNetwork);

namespace
{

struct State
{
    Environment environment;
    std::optional<int> requestedExitCode;
    bool isFocused = true;
    bool hasQuit = false;
    Event<bool> onFocusChanged;
    Event<bool> onPauseChanged;
    Event<> onQuitting;
    Event<> onLowMemory;
};

State& GetState()
{
    return Immortal<State>();
}

void TellBehaviours(FunctionRef<void(Behaviour&)> tell)
{
    // The list is taken before the first call, so behaviours created by a call are not told. The
    // sort is stable, so those of equal order stay as they were found.
    std::vector<Ref<Behaviour>> behaviours = Scenes::FindAll<Behaviour>();
    std::ranges::stable_sort(behaviours, {}, [](const Ref<Behaviour>& each) { return each->executionOrder(); });
    for (const Ref<Behaviour>& behaviour : behaviours)
    {
        // An earlier call may have destroyed this one, which then reads as empty. Each call has
        // its own guard, so one that raises does not keep the rest from being told.
        if (behaviour)
        {
            Guard([&] { tell(*behaviour); });
        }
    }
}

Routine TrimHeap()
{
    // Gives objects let go during the present frame time to be freed before the trim.
    co_await NextFrame();
    malloc_trim(0);
}

} // namespace

Environment& Application::environment()
{
    return GetState().environment;
}

bool Application::isEditor()
{
    return platform() == RuntimePlatform::MacEditor || platform() == RuntimePlatform::WindowsEditor ||
           platform() == RuntimePlatform::LinuxEditor;
}

bool Application::isMobilePlatform()
{
    return platform() == RuntimePlatform::Android || platform() == RuntimePlatform::IOS;
}

bool Application::isFocused()
{
    return GetState().isFocused;
}

void Application::Quit(int exitCode)
{
    // After `Quit(3)`, a later `Quit(0)` still leaves 3.
    GetState().requestedExitCode = GetState().requestedExitCode.value_or(exitCode);
}

std::optional<int> Application::requestedExitCode()
{
    return GetState().requestedExitCode;
}

void Application::NotifyFocus(bool focused)
{
    // Set before the calls, so that code run by them reads the new value from `isFocused`.
    GetState().isFocused = focused;
    TellBehaviours([&](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
    RaiseGuarded(onFocusChanged(), focused);
}

void Application::NotifyPause(bool paused)
{
    TellBehaviours([&](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
    RaiseGuarded(onPauseChanged(), paused);
}

void Application::NotifyQuit()
{
    // The flag is set before the calls, so a behaviour that notifies again from
    // `OnApplicationQuit` does not start a second round.
    if (!std::exchange(GetState().hasQuit, true))
    {
        TellBehaviours([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
        RaiseGuarded(onQuitting());
    }
}

void Application::NotifyLowMemory()
{
    RaiseGuarded(onLowMemory());
}

Event<bool>& Application::onFocusChanged()
{
    return GetState().onFocusChanged;
}

Event<bool>& Application::onPauseChanged()
{
    return GetState().onPauseChanged;
}

Event<>& Application::onQuitting()
{
    return GetState().onQuitting;
}

Event<>& Application::onLowMemory()
{
    return GetState().onLowMemory;
}

Ref<IAwaitable> Application::UnloadUnusedAssets()
{
    return RunningRoutine::Start(TrimHeap());
}

MemoryUsage Application::GetMemoryUsage()
{
    // In pages: total size, resident, shared, code, libraries, data.
    std::array<std::int64_t, 6> pages{};
    std::ifstream statistics("/proc/self/statm");
    for (std::int64_t& count : pages)
    {
        statistics >> count;
    }
    const std::int64_t pageSize = sysconf(_SC_PAGESIZE);
    const struct mallinfo2 heap = mallinfo2();
    // 2,000 resident pages of 4,096 bytes give 8,192,000. Blocks that the allocator maps directly
    // are counted apart from its arenas, so `hblkhd` is added to both the used and the total heap.
    return {.resident = pages[1] * pageSize,
            .reserved = pages[5] * pageSize,
            .heapUsed = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd),
            .heapSize = static_cast<std::int64_t>(heap.arena + heap.hblkhd)};
}

} // namespace Engine
