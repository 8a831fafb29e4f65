#pragma once

#include "AssetPackage/PackageParameters.h"

#include <string>

namespace Palomir
{

/// How the asset package starts. The fields' names are the keys of its JSON in the application's configuration.
class AssetPackageInitializePackageParameters final : public virtual Object
{
public:
    AssetPackageInitializePackageParameters();

    /// Raises `FormatError` when `playMode` names no mode.
    AssetPackagePlayMode playModeEnum() const;

    /// The server's folder for this platform.
    std::string GetHostServerURL() const;
    std::string GetFallbackHostServerURL() const;

    std::string playMode = "EditorSimulateMode";
    float waitBeforeInitPackage = 0.0f; ///< Seconds that `InitPackage` waits before it starts.
    std::string packageName;            ///< `AssetPackageInterface::DefaultPackage` at first.
    std::string hostServerIP;           ///< The content server's base address, with its scheme.
    std::string fallbackHostServerIP;
    std::string appVersion;                         ///< For the game's own use.
    float progressInterval = 0.1f;                  ///< Seconds between the progress reports of `InitPackage`.
    int operationSystemMaxTimeSlice = 10;           ///< Milliseconds of each frame that operations and loads may use.
    std::string builtinPackageVersion = "Simulate"; ///< For the game's own use.
};

} // namespace Palomir
