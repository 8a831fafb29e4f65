#pragma once

#include "Base/Objects/Ref.h"

#include <cstdint>
#include <string>

namespace Engine
{

/// Where a package gets its content. The first and the last are the framework's own; a package cannot start in them.
enum class AssetPackagePlayMode
{
    EditorSimulateMode = 0,
    OfflinePlayMode = 1, ///< Only what is packed with the application.
    HostPlayMode = 2,    ///< What is packed, then the cache, then a content server.
    WebPlayMode = 3,     ///< The server that the application came from: the streaming-assets path may be an address.
    CustomPlayMode = 4,
};

/// Tells a package where its files are on the content servers. It is asked anew for every file.
class IRemoteServices : public virtual Object
{
public:
    virtual std::string GetRemoteMainURL(const std::string& fileName) const = 0;
    /// Tried whenever the main address has failed; may be empty.
    virtual std::string GetRemoteFallbackURL(const std::string& fileName) const = 0;
};

/// How a package starts. Its built-in files and its public key are always those under the streaming-assets path.
struct PackageParameters
{
    AssetPackagePlayMode playMode = AssetPackagePlayMode::OfflinePlayMode;
    Ref<IRemoteServices> remoteServices; ///< Needed in host mode only.

    float stallTimeout = 30.0f; ///< Real seconds without a byte after which a request is given up.
    /// A request that brings fewer bytes a second than this over `minRateWindow` real seconds is given up and tried
    /// again, as a stalled one is; 0 is no minimum rate.
    std::int64_t minBytesPerSecond = 1024;
    float minRateWindow = 60.0f;
    float retryDelay = 0.5f; ///< Real seconds between the tries of a file.
    int onDemandRetries = 2; ///< Further tries for a bundle that a load has to fetch.
};

} // namespace Engine
