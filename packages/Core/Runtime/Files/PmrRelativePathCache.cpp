/*
 * Joins paths from parts, formatting the base directory and a folder only once per folder.
 */
#include "Core/Runtime/Files/PmrRelativePathCache.h"

#include "Base/Text/Format.h"

namespace Palomir
{

std::string PmrRelativePathCache::GetPath(std::string_view path_1, std::string_view path_2, std::string_view fileExt)
{
    if (!m_RootPathCache.Contains(path_1))
    {
        m_RootPathCache.Add(std::string(path_1), Format("{0}/{1}", m_BasePath, path_1));
    }
    // With base "data", the parts "ui", "icon" and ".png" give "data/ui/icon.png".
    return Format("{0}/{1}{2}", m_RootPathCache.At(path_1), path_2, fileExt);
}

} // namespace Palomir
