/*
 * Supplies the package operation that each kind of run awaits, and copies the version out of a
 * finished request. The base class calls these methods and turns an error raised while starting
 * into a failed run.
 */
#include "AssetPackageSupport/Runtime/Operations/PackageOperationProxies.h"

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"

namespace Palomir
{

Ref<PackageOperation> AsyncOperationInitPackageProxy::GetAsyncOperation()
{
    return AssetPackageInterface::GetInitializePackageAsyncOperation();
}

Ref<PackageOperation> AsyncOperationUpdateVersionProxy::GetAsyncOperation()
{
    return AssetPackages::GetPackage(packageName)->RequestPackageVersionAsync(/*appendTimeTicks=*/true);
}

void AsyncOperationUpdateVersionProxy::OnMainRoutineFinish(const Ref<PackageOperation>& operation)
{
    // Copied whatever the status, so the text of an earlier run is replaced.
    error = operation->error();
    if (operation->hasSucceeded())
    {
        result = operation.Cast<RequestPackageVersionOperation>()->packageVersion();
    }
}

Ref<PackageOperation> AsyncOperationUpdateManifestProxy::GetAsyncOperation()
{
    return AssetPackages::GetPackage(packageName)->UpdatePackageManifestAsync(packageVersion, timeout);
}

} // namespace Palomir
