#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationIntializeAssetPackage.h"

#include "Core/Runtime/Logging/PmrDebug.h"
#include "Framework/Runtime/GameLauncher/AssetPackageInitializers/AssetPackageInitializers.h"

namespace Palomir
{

void PmrApplicationIntializeAssetPackage::OnStart()
{
    PmrApplicationProgressAction::OnStart();
    StartStepRoutine(InitializeUpdaterPackageAsync());
}

Routine PmrApplicationIntializeAssetPackage::InitializeUpdaterPackageAsync()
{
    PmrDebug::LogWarning("Start InitializeUpdaterPackageAsync UpdaterPackageInitializePackage");
    co_await New<AssetPackageInitializePackage>()->Request(application->context());

    PmrDebug::LogWarning("Start InitializeUpdaterPackageAsync UpdaterPackageUpdateVersion");
    co_await New<AssetPackageGetPackageUpdateVersion>()->Request(application->context());

    PmrDebug::LogWarning("Start InitializeUpdaterPackageAsync UpdaterPackageUpdatePackageManifest");
    co_await New<AssetPackageUpdatePackageManifest>()->Request(application->context());

    m_ActionStatus = PmrRunningState::Success;
}

} // namespace Palomir
