#pragma once

#include <optional>
#include <string_view>

namespace Engine
{

/// Reads a whole text as a bool, a fixed-width integer, a float or a double, whatever the locale.
///
/// ASCII white space around the value (see `TrimNumberWhiteSpace`) and a leading sign are allowed, nothing else. A bool
/// is "true" or "false" in any case. A float may have an exponent, or be "NaN", "Infinity" or "-Infinity"; one too
/// small for its type reads as zero. Raises FormatError on any other text and OverflowError on a number too large for
/// the type.
template <class T>
T Parse(std::string_view text);

/// As `Parse`, with none in place of an error.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// For number readers: removes a leading sign and tells whether it was a minus.
bool TakeSign(std::string_view& text);

/// For number readers: removes the tabs, line feeds, vertical tabs, form feeds, carriage returns and spaces around
/// the text, and nothing else: a no-break or an ideographic space is no part of a number's text.
std::string_view TrimNumberWhiteSpace(std::string_view text);

} // namespace Engine
