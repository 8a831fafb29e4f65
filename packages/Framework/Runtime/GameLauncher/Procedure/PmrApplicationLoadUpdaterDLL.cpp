#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationLoadUpdaterDLL.h"

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Engine/Log/EngineLog.h"
#include "Framework/Runtime/GameLauncher/HotfixCode.h"
#include "Framework/Runtime/Windows/GameLauncherLanguageHelper.h"
#include "Framework/Runtime/Windows/NetworkHelper.h"

namespace Palomir
{

namespace
{

bool UsesCodeFiles()
{
    const AssetPackagePlayMode playMode = AssetPackageInterface::initializePackageParameters()->playModeEnum();
    return playMode != AssetPackagePlayMode::EditorSimulateMode && PmrAppConfig::global()->GetBool("useDll", true);
}

} // namespace

void PmrApplicationLoadUpdaterDLL::OnStart()
{
    PmrApplicationProgressAction::OnStart();
    StartStepRoutine(LoadUpdater());
}

Routine PmrApplicationLoadUpdaterDLL::LoadUpdater()
{
    if (!UsesCodeFiles())
    {
        m_ActionStatus = PmrRunningState::Success;
        co_return;
    }

    const std::string path = Format(PmrAssemblyGlobals::s_UpdaterDllAssetPathFormat, k_UpdaterDllName);
    const Ref<AssetHandle> codeFile = AssetPackageInterface::LoadAssetAsync<TextAsset>(path);
    co_await codeFile;
    const bool lacksNetwork = !codeFile->hasSucceeded() && !NetworkHelper::HasNetwork();
    const bool isLoaded = Guard([&] { HotfixCode::Load(*codeFile); });
    codeFile->Release();

    if (isLoaded)
    {
        co_await NextFrame();
        m_ActionStatus = PmrRunningState::Success;
    }
    else if (lacksNetwork)
    {
        ShowNotNetworkDialog();
    }
    else
    {
        OfferRetry(GameLauncherLanguageHelper::k_UpdaterNotLoadable);
    }
}

} // namespace Palomir
