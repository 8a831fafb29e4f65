#pragma once

#include "Base/IO/Bytes.h"

namespace Engine
{

/// Whole-file operations. A missing file or directory raises FileNotFoundError, any other failure IOError.
/// The writes replace the file atomically, and create no directory.
class File
{
public:
    /// False for a directory.
    static bool Exists(std::string_view path);
    static std::int64_t GetLength(std::string_view path);

    static Bytes ReadAllBytes(std::string_view path);
    /// UTF-8, without its byte order mark.
    static std::string ReadAllText(std::string_view path);

    static void WriteAllBytes(std::string_view path, ByteSpan bytes);
    static void WriteAllText(std::string_view path, std::string_view text);
    /// Creates the file when missing.
    static void AppendAllText(std::string_view path, std::string_view text);

    /// Replaces an existing target.
    static void Copy(std::string_view source, std::string_view target);
    /// Replaces an existing target.
    static void Move(std::string_view source, std::string_view target);
    /// A missing file is no error.
    static void Delete(std::string_view path);
};

enum class SearchOption
{
    TopDirectoryOnly,
    AllDirectories,
};

/// Directory operations, which fail as File's do.
class Directory
{
public:
    static bool Exists(std::string_view path);
    /// Creates the directory and its parents where missing.
    static void Create(std::string_view path);
    /// Creates the directory that the file is to lie in.
    static void CreateForFile(std::string_view filePath);
    /// Without `recursive` the directory must be empty. A missing one is no error.
    static void Delete(std::string_view path, bool recursive = false);

    /// Listings are sorted, and their paths begin with `path`. A link to a directory is never listed or entered.
    static std::vector<std::string> GetFiles(std::string_view path,
                                             SearchOption option = SearchOption::TopDirectoryOnly);
    static std::vector<std::string> GetDirectories(std::string_view path,
                                                   SearchOption option = SearchOption::TopDirectoryOnly);

    static std::string GetCurrentDirectory();
};

} // namespace Engine
