#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Objects/Object.h"

#include <string>
#include <string_view>

namespace Palomir
{

/// Builds paths below one base directory, and remembers the folders it has joined to it.
class PmrRelativePathCache
{
public:
    explicit PmrRelativePathCache(std::string basePath) : m_BasePath(std::move(basePath)) {}

    /// "base/path_1/fileExt": here the last argument is a whole file name.
    std::string GetPath(std::string_view path_1, std::string_view fileExt) { return GetPath(path_1, {}, fileExt); }

    /// "base/path_1/path_2" and then the extension, which brings its own dot.
    std::string GetPath(std::string_view path_1, std::string_view path_2, std::string_view fileExt);

private:
    std::string m_BasePath;
    HashMap<std::string, std::string> m_RootPathCache;
};

} // namespace Palomir
