#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// How a language writes numbers. The default is the invariant culture.
struct CultureInfo
{
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

/// Orders texts as a dictionary does: negative, zero or positive. Letters decide first (after symbols and digits), then
/// accents, then case, lower before upper. A composed letter equals its decomposed spelling. It does not allocate.
int CompareLinguistic(std::string_view a, std::string_view b);

} // namespace Engine
