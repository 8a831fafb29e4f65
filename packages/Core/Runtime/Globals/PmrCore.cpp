/*
 * Maps runtime platforms to their asset names and keeps the answer for the running one.
 */
#include "Core/Runtime/Globals/PmrCore.h"

namespace Palomir
{

constinit std::string_view PmrCore::m_PlatformName;

std::string_view PmrCore::GetPlatformName()
{
    // Empty doubles as the mark for "not asked yet", so a platform without a name goes through the
    // switch again at each call. The kept view points at a string literal, which lasts as long as
    // the program.
    if (m_PlatformName.empty())
    {
        m_PlatformName = GetPlatformForAssetBundles(Application::platform());
    }
    return m_PlatformName;
}

std::string_view PmrCore::GetPlatformForAssetBundles(RuntimePlatform platform)
{
    switch (platform)
    {
    case RuntimePlatform::MacEditor:
    case RuntimePlatform::MacPlayer:
        return "OSX";
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WindowsEditor:
        return "Windows";
    case RuntimePlatform::IOS:
        return "iOS";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::WebGL:
        return "WebGL";
    default:
        return {};
    }
}

} // namespace Palomir
