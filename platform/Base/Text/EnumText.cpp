/*
 * Writes each enum value as its number, whatever its type.
 */
#include "Base/Text/Format.h"

namespace Engine
{

std::string EnumToText(const std::type_info&, std::int64_t value)
{
    return ToText(value);
}

} // namespace Engine
