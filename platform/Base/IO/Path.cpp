#include "Base/IO/Path.h"

#include "Base/Collections/Lists.h"
#include "Base/IO/File.h"
#include "Base/Text/Strings.h"

#include <filesystem>

namespace Engine
{
namespace
{

constexpr std::string_view k_AnySeparator = "/\\";

std::string_view WithoutExtension(std::string_view path)
{
    const size_t last = path.find_last_of("./");
    return last != std::string_view::npos && path[last] == '.' ? path.substr(0, last) : path;
}

} // namespace

std::string Path::Combine(std::string_view first, std::string_view second)
{
    if (first.empty() || IsRooted(second))
    {
        return std::string(second);
    }
    return std::string(first).append(second.empty() || first.ends_with('/') ? "" : "/").append(second);
}

bool Path::IsRooted(std::string_view path)
{
    return path.starts_with('/');
}

std::string Path::GetDirectoryName(std::string_view path)
{
    return std::filesystem::path(path).parent_path().string();
}

std::string Path::GetFileName(std::string_view path)
{
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string Path::GetFileNameWithoutExtension(std::string_view path)
{
    return GetFileName(WithoutExtension(path));
}

std::string Path::GetExtension(std::string_view path)
{
    return std::string(path.ends_with('.') ? "" : path.substr(WithoutExtension(path).size()));
}

std::string Path::ChangeExtension(std::string_view path, std::string_view extension)
{
    const bool needsDot = !extension.empty() && !extension.starts_with('.');
    return std::string(WithoutExtension(path)).append(needsDot ? "." : "").append(extension);
}

std::string Path::GetFullPath(std::string_view path)
{
    const std::string rooted = IsRooted(path) ? std::string(path) : Combine(Directory::GetCurrentDirectory(), path);
    return std::filesystem::path(rooted).lexically_normal().string();
}

std::string Path::GetRelativePath(std::string_view folder, std::string_view path)
{
    return std::filesystem::path(GetFullPath(path)).lexically_relative(GetFullPath(folder)).string();
}

bool Path::IsInside(std::string_view folder, std::string_view path)
{
    return (GetFullPath(path) + '/').starts_with(std::string(TrimEnd(GetFullPath(folder), "/")) + '/');
}

bool Path::IsSafeRelativePath(std::string_view path)
{
    const std::vector<std::string> components = SplitAny(path, k_AnySeparator);
    return !components.front().empty() && !Contains(components, "..") && path.find('\0') == std::string_view::npos;
}

bool Path::IsSafeFileName(std::string_view name)
{
    return IsSafeRelativePath(name) && name != "." && !Contains(name, "..") &&
           name.find_first_of(k_AnySeparator) == std::string_view::npos;
}

std::string Path::CombineInside(std::string_view folder, std::string_view relativePath)
{
    if (!IsSafeRelativePath(relativePath))
    {
        throw ArgumentError(Format("The path '{0}' does not stay inside '{1}'.", relativePath, folder));
    }
    return Combine(folder, relativePath);
}

} // namespace Engine
