#pragma once

#include "Framework/Runtime/GameLauncher/AssetPackageInitializers/AssetPackageInitializerAbstract.h"

namespace Palomir
{

/// Initialises the package with the parameters of the configuration. In a play mode that has no initialisation of its
/// own, the host must have initialised the package already.
class AssetPackageInitializePackage final : public AssetPackageInitializerAbstract
{
protected:
    Routine RequestRoutine() override;
};

/// Finds the content's version: the package's own when it runs without a server, otherwise "cdnVersion".
class AssetPackageGetPackageUpdateVersion final : public AssetPackageInitializerAbstract
{
protected:
    Routine RequestRoutine() override;

private:
    Routine ReadConfiguredVersion();
    Routine RequestPackageVersion();
    void SetVersion(std::string version) const;
};

/// Brings the manifest to the version found. It retries a few times by itself before it shows the popup.
class AssetPackageUpdatePackageManifest final : public AssetPackageInitializerAbstract
{
public:
    AssetPackageUpdatePackageManifest();

protected:
    Routine RequestRoutine() override;
    void OnRequestFinished() override;

private:
    void OnRequestError();

    int m_MaxRetryCount;
    int m_RetryCount = 0; ///< Failed attempts since the last popup.
};

} // namespace Palomir
