/*
 * Sets up the process, then runs the engine one frame at a time until something asks it to stop.
 * Play prepares folders, scrambling and the Java side before it loads the launcher scene, which
 * may need them. Each turn of the loop updates the network state, steps the engine and refreshes
 * the view. The loop ends through a requested exit code or through the flag that the signal
 * handler sets.
 */
#include "Player/Player.h"

#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Core/Runtime/Crypto/CryptoUtils.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Frame/Time.h"
#include "Framework/Runtime/GameLauncher/LauncherScene.h"
#include "Framework/Runtime/Prefs/PmrAppPrefs.h"
#include "Player/FrameClock.h"
#include "Player/JavaHost.h"
#include "Player/LauncherView.h"

#include <csignal>

namespace Palomir::Player
{

namespace
{

/// After a stall, such as a stopped process, game time goes on from where it was instead of leaping.
constexpr float k_MaximumDeltaTime = 1.0f / 3;

// Of this type because a signal handler may safely write little else; the loop reads it once a
// frame.
volatile std::sig_atomic_t s_IsInterrupted = 0;

/// The first Ctrl-C is a clean quit; a second one ends a process that does not get that far.
void QuitOnSignals()
{
    struct sigaction action{};
    action.sa_handler = [](int) { s_IsInterrupted = 1; };
    // SA_RESETHAND restores the default action for the signal that arrived, so SIGINT and SIGTERM
    // each get one clean attempt. SA_RESTART resumes restartable system calls instead of letting
    // them fail.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

/// The data folder is laid out as an Android application's is.
void SetUpFolders(const PlayerOptions& options)
{
    Environment& environment = Application::environment();
    environment.dataPath = Path::GetFullPath(options.appFolder);
    environment.streamingAssetsPath = environment.dataPath;
    environment.persistentDataPath = Path::Combine(Path::GetFullPath(options.dataFolder), "files");
    environment.temporaryCachePath = Path::Combine(Path::GetFullPath(options.dataFolder), "cache");
    Directory::Create(environment.persistentDataPath);
    Directory::Create(environment.temporaryCachePath);
}

void SetUpScrambling(const PlayerOptions& options)
{
    // No value leaves the default alone, while an empty string is a value and is set.
    if (options.seed)
    {
        PmrAppPrefs::SetCodeSeed(*options.seed);
    }
    if (options.keyPrefix)
    {
        CryptoUtils::setKeyPrefix(*options.keyPrefix);
    }
}

void UpdateReachability(const std::string& offlineFlag)
{
    // Looked up again before each frame, so making or removing the file switches the network
    // during a run.
    if (!offlineFlag.empty())
    {
        Application::environment().internetReachability =
            File::Exists(offlineFlag) ? NetworkReachability::NotReachable : NetworkReachability::LocalNetwork;
    }
}

} // namespace

int Play(const PlayerOptions& options)
{
    QuitOnSignals();
    SetUpFolders(options);
    SetUpScrambling(options);
    RegisterJavaHost();

    FrameClock clock;
    // The lambda keeps a copy, which stays valid after Play returns. It shows the same time as the
    // original, since secondsSinceStart depends only on the start.
    Time::SetRealClock([clock] { return clock.secondsSinceStart(); });
    Time::setMaximumDeltaTime(k_MaximumDeltaTime);

    // Made before the scene loads, so that messages logged while loading already reach it.
    const auto terminal = New<Terminal>(options.isVerbose);
    const auto view = New<LauncherView>(terminal, LauncherScene::Load());
    while (!Application::requestedExitCode() && s_IsInterrupted == 0)
    {
        UpdateReachability(options.offlineFlag);
        FrameLoop::Step(clock.WaitForNextFrame(Application::environment().targetFrameRate));
        view->Refresh();
    }

    terminal->HideProgress();
    FrameLoop::Shutdown();
    // A failed start comes first, then the requested code. After a signal there may be no code,
    // which gives 0.
    return view->hasStartFailed() ? EXIT_FAILURE : Application::requestedExitCode().value_or(EXIT_SUCCESS);
}

} // namespace Palomir::Player
