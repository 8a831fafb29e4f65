/*
 * Brings the content up to date and then hands over to the game, as one coroutine started on
 * entry. Run awaits Download and then StartGame, and an error in either ends the sequence and
 * becomes the result. The launcher's side sees only the running state, the result code and the
 * error text, while the full-screen window shows the progress.
 */
#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/EntryPoint/PmrEntryPoint.h"
#include "Core/Runtime/Reflection/PmrAssemblyGlobals.h"
#include "Core/Runtime/Reflection/PmrReflectionUtility.h"
#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Routines/RunningRoutine.h"
#include "Framework/Runtime/GameLauncher/HotfixCode.h"
#include "Framework/Runtime/LogPoint/LogPointer.h"
#include "Framework/Runtime/Windows/AppCommonFullScreenWindow.h"

namespace Palomir::Hotfix::UpdateSystem
{

using Reflection::PmrReflectionUtility;

/// What the launcher enters: it downloads the content that is missing, loads the game's code and starts it.
class UpdaterMain : public PmrEntryPoint
{
public:
    // Does no work itself: it reports Running until Run sets the final state.
    PmrRunningState OnUpdate() override { return runningState(); }

protected:
    void OnEnter(std::span<const Value> /*args*/) override
    {
        // Set before the routine starts: if Run were to finish at once, setting Running afterwards
        // would overwrite its final state.
        setRunningState(PmrRunningState::Running);
        RoutineRunner::StartRoutine(Run());
    }

    void OnExit() override { AppCommonFullScreenWindow::singleton()->DestroyWindow(); }

private:
    static constexpr std::string_view k_GamePackage = "Palomir.Hotfix.Game";
    static constexpr int k_FilesAtOnce = 4;
    static constexpr int k_Retries = 3;

    Routine Run()
    {
        try
        {
            co_await Download();
            co_await StartGame();
        }
        catch (const Error& error)
        {
            // An error from Download skips StartGame and lands here. Code and text are set before
            // the state changes below, so whoever sees the end of the run finds them in place.
            setResultCode(1);
            setResultError(error.what());
        }
        setRunningState(PmrRunningState::Success); // Done; the result code says how.
    }

    static Routine Download()
    {
        const auto download = AssetPackageInterface::CreateDownloader(k_FilesAtOnce, k_Retries);
        EngineLog::Info(Format("Version {0}: {1} file(s) to download",
                               AssetPackageInterface::currentPackage()->packageVersion(),
                               download->TotalDownloadCount()));
        // With nothing to fetch, neither log point is written and the game starts straight away.
        if (download->TotalDownloadCount() == 0)
        {
            co_return;
        }

        LogPointer::Instance()->Log(LogPointDefine::UpdateStart);
        // The callback is in place before the download begins, so that no early progress is
        // missed.
        download->SetCallbacks(nullptr, &ShowProgress, nullptr, nullptr);
        download->BeginDownload();
        co_await download->downloader;
        // The await ends on failure too, so the outcome is checked; throwing here keeps the game
        // from starting on incomplete content.
        if (!download->downloader->hasSucceeded())
        {
            throw IOError(download->downloader->error());
        }
        LogPointer::Instance()->Log(LogPointDefine::UpdateComplete);
    }

    static void ShowProgress(const DownloadUpdateData& update)
    {
        const auto window = AppCommonFullScreenWindow::singleton();
        window->SetProgressText(Format("Downloading {0}/{1}", update.currentDownloadCount, update.totalDownloadCount));
        window->SetProgressPercent(update.progress);
        // The window takes the progress as it comes and the log point takes a percentage: 0.25 is
        // logged as 25.
        LogPointer::Instance()->LogUpdateProgress(update.progress * 100);
    }

    static Routine StartGame()
    {
        const auto code = AssetPackageInterface::LoadAssetAsync<TextAsset>(
            Format(PmrAssemblyGlobals::s_NormalDllAssetPathFormat, k_GamePackage));
        co_await code;
        // The code must be loaded before the type lookup below can find the game's class, and the
        // asset is released only after Load has read it.
        HotfixCode::Load(*code);
        code->Release();

        // The updater is loaded first and cannot link against the game, so it calls it by name.
        const Type& game = PmrReflectionUtility::GetHotfixType("Sample.GameMain", k_GamePackage);
        PmrReflectionUtility::CallStaticVoidMethod(game, "Start", BindingFlags::All);
    }
};

PMR_REFLECT(UpdaterMain, Object)
{
}

} // namespace Palomir::Hotfix::UpdateSystem
