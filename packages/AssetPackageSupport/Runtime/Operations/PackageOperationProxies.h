#pragma once

#include "AssetPackage/ResourcePackage.h"
#include "AssetPackageSupport/Runtime/Operations/AsyncOperationProxy.h"

namespace Palomir
{

/// Initialises the package that `AssetPackageInterface`'s stored parameters name.
class AsyncOperationInitPackageProxy final : public AsyncOperationProxy
{
protected:
    Ref<PackageOperation> GetAsyncOperation() override;
};

/// Asks for the package's newest version, which becomes the `result`.
class AsyncOperationUpdateVersionProxy final : public AsyncOperationProxy
{
protected:
    Ref<PackageOperation> GetAsyncOperation() override;
    void OnMainRoutineFinish(const Ref<PackageOperation>& operation) override;
};

/// Brings the package's manifest to `packageVersion`.
class AsyncOperationUpdateManifestProxy final : public AsyncOperationProxy
{
public:
    std::string packageVersion;
    int timeout = ResourcePackage::k_DefaultTimeout; ///< Seconds.

protected:
    Ref<PackageOperation> GetAsyncOperation() override;
};

} // namespace Palomir
