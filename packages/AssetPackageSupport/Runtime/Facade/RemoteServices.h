#pragma once

#include "AssetPackage/PackageParameters.h"

namespace Palomir
{

/// Places a package's files on a main and a fallback server. A change of hosts applies from the next file on.
class RemoteServices final : public IRemoteServices
{
public:
    void Initialize(std::string defaultHostServer, std::string fallbackHostServer);

    std::string GetRemoteMainURL(const std::string& fileName) const override;
    std::string GetRemoteFallbackURL(const std::string& fileName) const override;

private:
    std::string _defaultHostServer;
    std::string _fallbackHostServer;
};

} // namespace Palomir
