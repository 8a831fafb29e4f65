#pragma once

#include "Engine/Application/Application.h"

#include <string_view>

namespace Palomir
{

/// The platforms' names as they stand in asset paths.
class PmrCore
{
public:
    /// The name of the platform the client runs on. Once there is one, it is kept.
    static std::string_view GetPlatformName();

    /// Empty for a platform that no assets are built for.
    static std::string_view GetPlatformForAssetBundles(RuntimePlatform platform);

private:
    static std::string_view m_PlatformName;
};

} // namespace Palomir
