#pragma once

#include "Base/Text/Format.h"

namespace Engine
{

/// The number writers behind `Format`; see `FormatArgument::AppendTo` for the specifiers.
std::string NumberToText(FormatArgument::Integer value, std::string_view specifier);
std::string NumberToText(float value, std::string_view specifier);
std::string NumberToText(double value, std::string_view specifier);

} // namespace Engine
