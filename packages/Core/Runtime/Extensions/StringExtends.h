#pragma once

#include "Base/Objects/Object.h"
#include "Base/Text/Strings.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// Text tests and splitting that know no culture rules.
class StringExtends
{
public:
    static bool QStartsWith(std::string_view a, std::string_view b) { return a.starts_with(b); }
    static bool QEndsWith(std::string_view a, std::string_view b) { return a.ends_with(b); }

    /// Replaces `output` with the pieces between the ASCII tokens, empty ones included.
    static void QSplit(std::string_view selfString, char token, std::vector<std::string>& output);

    /// The same, but a token between double quotes does not split, and a piece loses its enclosing quotes. A text that
    /// is not split at all keeps them.
    static void QSplitExcludeQuotation(std::string_view selfString, char token, std::vector<std::string>& output);

    /// Equal but for case.
    static bool QEquals(std::string_view a, std::string_view b);
    static std::string QToLower(std::string_view a);

    /// Appends the items as "{a,b,c}".
    template <class Array>
    static void AppendParamArray(std::string& self, const Array& array)
    {
        self += '{' + Join(",", array) + '}';
    }

    /// Whether the text contains any of the listed ones.
    static bool CheckContainsListValue(std::string_view self, std::span<const std::string> checkList);
};

} // namespace Palomir
