#pragma once

#include <optional>
#include <string_view>

namespace Engine
{

/// Reads a whole text as a bool, a fixed-width integer, a float or a double, whatever the locale.
///
/// White space around the value and a leading sign are allowed, nothing else. A bool is "true" or "false" in any case.
/// A float may have an exponent, or be "NaN", "Infinity" or "-Infinity"; one too small for its type reads as zero.
/// Raises FormatError on any other text and OverflowError on a number too large for the type.
template <class T>
T Parse(std::string_view text);

/// As `Parse`, with none in place of an error.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// For number readers: removes a leading sign and tells whether it was a minus.
bool TakeSign(std::string_view& text);

} // namespace Engine
