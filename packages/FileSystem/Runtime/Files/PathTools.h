#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Palomir
{

class PathTools
{
public:
    /// The extension without its dot. None when the last component has none, and for a bare name without a directory.
    static std::optional<std::string> GetExName(std::string_view path);

    /// The first match of a regular expression; none when there is none, or it is empty.
    static std::optional<std::string> GetFirstMatch(std::string_view text, std::string_view pattern);

    /// The parts with a "/" between them, whatever they begin or end with.
    static std::string ConcatPath(std::string_view a, std::string_view b);
    static std::string ConcatPath(std::string_view a, std::string_view b, std::string_view c);
    static std::string ConcatPath(std::string_view a, std::string_view b, std::string_view c, std::string_view d);

    /// As `ConcatPath`, with the file's directory for the last part.
    static std::string ConcatDirectoryFromFile(std::string_view a, std::string_view file);
    static std::string ConcatDirectoryFromFile(std::string_view a, std::string_view b, std::string_view file);
    static std::string ConcatDirectoryFromFile(std::string_view a, std::string_view b, std::string_view c,
                                               std::string_view file);
};

} // namespace Palomir
