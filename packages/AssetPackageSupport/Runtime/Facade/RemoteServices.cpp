/*
 * Builds the two addresses of a file by joining its name to the folders last given to
 * `Initialize`.
 */
#include "AssetPackageSupport/Runtime/Facade/RemoteServices.h"

namespace Palomir
{

void RemoteServices::Initialize(std::string defaultHostServer, std::string fallbackHostServer)
{
    _defaultHostServer = std::move(defaultHostServer);
    _fallbackHostServer = std::move(fallbackHostServer);
}

std::string RemoteServices::GetRemoteMainURL(const std::string& fileName) const
{
    return _defaultHostServer + "/" + fileName;
}

std::string RemoteServices::GetRemoteFallbackURL(const std::string& fileName) const
{
    // Joining to an empty folder would give "/" and the name, which looks like a path; the empty
    // text tells the caller that there is no fallback.
    if (_fallbackHostServer.empty())
    {
        return {};
    }
    return _fallbackHostServer + "/" + fileName;
}

} // namespace Palomir
