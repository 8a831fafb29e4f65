#pragma once

#include "Base/Callbacks/Event.h"
#include "Engine/Routines/Wait.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine
{

enum class RuntimePlatform
{
    MacEditor = 0,
    MacPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IOS = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGL = 17,
};

enum class NetworkReachability
{
    NotReachable = 0,
    CarrierNetwork = 1,
    LocalNetwork = 2,
};

/// What the host tells the game about where it runs, and what the game asks of the host. Tests set it to run the other
/// platforms' branches.
struct Environment
{
    RuntimePlatform platform = RuntimePlatform::Android;
    bool isPlaying = true; ///< False only in an editor that is not running the game.
    bool isDebugBuild = false;

    std::string productName = "Palomir";
    std::string identifier = "com.palomir.game";
    std::string version = "1.0.0";

    /// Folders, without a trailing slash.
    std::string dataPath = ".";
    std::string streamingAssetsPath = "StreamingAssets"; ///< The read-only files packed with the application.
    std::string persistentDataPath = "PersistentData";   ///< The writable directory.
    std::string temporaryCachePath = "TemporaryCache";

    NetworkReachability internetReachability = NetworkReachability::LocalNetwork;
    std::string deviceUniqueIdentifier = "headless";
    std::string deviceModel = "Headless";
    std::string operatingSystem = "Linux";

    int screenWidth = 1920;
    int screenHeight = 1080;
    int targetFrameRate = -1; ///< Frames per second that the host should run; 0 or less leaves it to the host.
    int vSyncCount = 0;
    bool screenNeverSleeps = false;
};

/// The process's memory, in bytes.
struct MemoryUsage
{
    std::int64_t resident = 0;
    std::int64_t reserved = 0; ///< Writable address space.
    std::int64_t heapUsed = 0;
    std::int64_t heapSize = 0;
};

/// The running application: its environment, and the notifications that the host passes in from the system.
class Application
{
public:
    static Environment& environment();

    static RuntimePlatform platform() { return environment().platform; }
    static bool isPlaying() { return environment().isPlaying; }
    static bool isEditor();
    static bool isMobilePlatform();
    static bool isFocused();

    /// Asks the host to end the run after this frame. The first request's code stands.
    static void Quit(int exitCode = 0);
    /// The exit code, once a quit has been asked for.
    static std::optional<int> requestedExitCode();

    /// For the host and for tests. Each reaches the behaviours of all active objects, then the matching event.
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    /// Only the first call does anything.
    static void NotifyQuit();
    static void NotifyLowMemory();

    static Event<bool>& onFocusChanged();
    static Event<bool>& onPauseChanged();
    static Event<>& onQuitting();
    static Event<>& onLowMemory();

    /// Assets end with their last reference, so this only hands freed heap memory back to the system, a frame later.
    static Ref<IAwaitable> UnloadUnusedAssets();

    static MemoryUsage GetMemoryUsage();

    /// Does nothing: objects end with their last reference, so there is never garbage to collect.
    static void CollectGarbage() {}
};

} // namespace Engine
