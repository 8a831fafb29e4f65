#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// Operations on the text of a path, whose separator is "/". None of them looks at the disk.
class Path
{
public:
    /// Joins with one "/" unless the first part ends in one. An empty part is skipped; a rooted second part wins.
    static std::string Combine(std::string_view first, std::string_view second);

    template <class... More>
    static std::string Combine(std::string_view first, std::string_view second, std::string_view third,
                               const More&... more)
    {
        return Combine(Combine(first, second), third, more...);
    }

    static bool IsRooted(std::string_view path);
    /// What stands before the last "/": empty when there is none, "/" for an entry of the root.
    static std::string GetDirectoryName(std::string_view path);
    static std::string GetFileName(std::string_view path);
    static std::string GetFileNameWithoutExtension(std::string_view path);
    /// With its dot; empty when the file name has no dot or ends in one.
    static std::string GetExtension(std::string_view path);
    /// The new extension may come with or without its dot; an empty one removes the old.
    static std::string ChangeExtension(std::string_view path, std::string_view extension);
    /// Rooted at the working directory, with "." and ".." resolved.
    static std::string GetFullPath(std::string_view path);
    static std::string GetRelativePath(std::string_view folder, std::string_view path);

    /// Whether `path` is `folder` or lies below it, comparing whole components of the full paths.
    static bool IsInside(std::string_view folder, std::string_view path);

    /// Whether a path from outside names something below whatever folder it is joined to: it is not empty and not
    /// rooted, and has no ".." component and no null character. "\" counts as a separator too.
    static bool IsSafeRelativePath(std::string_view path);
    /// Whether a name from outside is a single plain component: no separator, no ".." anywhere.
    static bool IsSafeFileName(std::string_view name);
    /// `Combine` for a path from outside; raises ArgumentError unless it is a safe relative path.
    static std::string CombineInside(std::string_view folder, std::string_view relativePath);
};

} // namespace Engine
