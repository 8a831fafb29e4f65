#pragma once

#include "Engine/Routines/Routine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// Forgiving directory operations: creating what exists and deleting what does not are no errors.
class DirectoryTools
{
public:
    /// What stands before the last "/"; the whole text when it has none.
    static std::string GetDirectoryName(std::string_view path);

    static void CreateDirectory(std::string_view path);
    static void CreateDirectoryFromDirectoryName(std::string_view path);
    /// Creates the directory and answers whether it exists afterwards.
    static bool CheckDirection(std::string_view path);
    /// Creates the directory of a file, taking "\" as a separator too.
    static void CreateDirectoryFromFile(std::string_view path);
    /// Creates the directory of a file.
    static void CreateDirectoryFromFileName(std::string_view path);

    static void DeleteDirectory(std::string_view path, bool recursive = true);
    static bool IsDirectoryExists(std::string_view path);
    /// The full paths of the direct sub-directories; none for a missing directory.
    static std::optional<std::vector<std::string>> GetSubFolders(std::string_view path);

    /// Deletes every sub-directory that holds no file at any depth.
    static void CleanAllEmptyDirectory(std::string_view root);
    /// Deletes the files at every depth, but for those with a name in `ignore`. Directories stay.
    static void CleanDirectory(std::string_view path, const std::vector<std::string>& ignore = {});
    /// Deletes the files at every depth, `count` of them in a frame. Directories stay.
    static Routine CleanupDirectory(std::string path, int count);

    /// Copies over what is there, leaving out the directories whose path contains one of `skips_dir_contains` and the
    /// files whose name ends in one of `skips_ext`. Raises an error when the target is the source or lies inside it.
    static void CopyDirectory(std::string_view srcDir, std::string_view tgtDir,
                              const std::vector<std::string>& skips_dir_contains = {},
                              const std::vector<std::string>& skips_ext = {});
};

} // namespace Palomir
