/*
 * Brings up the default asset package when the component starts and keeps a target object inactive
 * meanwhile. The work runs as a routine: initialise, wait, request the manifest, then reactivate
 * the target from the callback.
 */
#include "AssetPackageSupport/Runtime/Facade/AssetPackageEditModeInitializer.h"

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(AssetPackageEditModeInitializer, Behaviour)
{
    PMR_FIELD(targetRoot);
}

void AssetPackageEditModeInitializer::Start()
{
    StartRoutine(StartPackage());
}

Routine AssetPackageEditModeInitializer::StartPackage()
{
    // Done before anything else, so that the target's components do not run while the package is
    // being set up.
    targetRoot->SetActive(false);

    const auto parameters = New<AssetPackageInitializePackageParameters>();
    AssetPackageInterface::Initialize(parameters->operationSystemMaxTimeSlice);
    AssetPackageInterface::SetAssetPackageInitializePackageParameters(parameters);
    AssetPackageInterface::SetDefaultPackage();
    co_await AssetPackageInterface::GetInitializePackageAsyncOperation();

    // Requested only after the awaited initialisation has finished.
    AssetPackageInterface::UpdateManifest("Simulate", false,
                                          Bind(this, &AssetPackageEditModeInitializer::OnManifestUpdated));
}

void AssetPackageEditModeInitializer::OnManifestUpdated(int /*status*/, const std::string& /*text*/,
                                                        const std::string& /*extraText*/)
{
    // Runs whatever status is reported, as the arguments are ignored.
    targetRoot->SetActive(true);
}

} // namespace Palomir
