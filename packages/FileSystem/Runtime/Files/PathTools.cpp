#include "FileSystem/Runtime/Files/PathTools.h"

#include "Base/IO/Path.h"
#include "Base/Objects/Object.h"
#include "Base/Text/Format.h"
#include "Base/Text/Regex.h"

namespace Palomir
{

std::optional<std::string> PathTools::GetExName(std::string_view path)
{
    const size_t separator = path.find_last_of("/\\");
    const std::string extension = separator != std::string_view::npos ? Path::GetExtension(path.substr(separator)) : "";
    return !extension.empty() ? std::optional(extension.substr(1)) : std::nullopt;
}

std::optional<std::string> PathTools::GetFirstMatch(std::string_view text, std::string_view pattern)
{
    const auto match = Regex(pattern).Find(text);
    return match && !match->value().empty() ? std::optional(match->value()) : std::nullopt;
}

std::string PathTools::ConcatPath(std::string_view a, std::string_view b)
{
    return Format("{0}/{1}", a, b);
}

std::string PathTools::ConcatPath(std::string_view a, std::string_view b, std::string_view c)
{
    return ConcatPath(ConcatPath(a, b), c);
}

std::string PathTools::ConcatPath(std::string_view a, std::string_view b, std::string_view c, std::string_view d)
{
    return ConcatPath(ConcatPath(a, b, c), d);
}

std::string PathTools::ConcatDirectoryFromFile(std::string_view a, std::string_view file)
{
    return ConcatPath(a, Path::GetDirectoryName(file));
}

std::string PathTools::ConcatDirectoryFromFile(std::string_view a, std::string_view b, std::string_view file)
{
    return ConcatDirectoryFromFile(ConcatPath(a, b), file);
}

std::string PathTools::ConcatDirectoryFromFile(std::string_view a, std::string_view b, std::string_view c,
                                               std::string_view file)
{
    return ConcatDirectoryFromFile(ConcatPath(a, b, c), file);
}

} // namespace Palomir
