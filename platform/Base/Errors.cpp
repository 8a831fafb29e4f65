/*
 * Gives each error class the name it reports through the virtual `kind()`, so a handler that
 * catches a base such as Error by reference still learns which class was thrown. The names are
 * string literals, so a returned view outlives the error, and making it can neither allocate nor
 * throw, as `noexcept` requires. A subclass without its own override reports its parent's name.
 */
#include "Base/Errors.h"

namespace Engine
{

std::string_view Error::kind() const noexcept
{
    return "Error";
}

std::string_view ArgumentError::kind() const noexcept
{
    return "ArgumentError";
}

std::string_view RangeError::kind() const noexcept
{
    return "RangeError";
}

std::string_view KeyError::kind() const noexcept
{
    return "KeyError";
}

std::string_view DuplicateKeyError::kind() const noexcept
{
    return "DuplicateKeyError";
}

std::string_view NullReferenceError::kind() const noexcept
{
    return "NullReferenceError";
}

std::string_view CastError::kind() const noexcept
{
    return "CastError";
}

std::string_view FormatError::kind() const noexcept
{
    return "FormatError";
}

std::string_view OverflowError::kind() const noexcept
{
    return "OverflowError";
}

std::string_view DivideByZeroError::kind() const noexcept
{
    return "DivideByZeroError";
}

std::string_view InvalidOperationError::kind() const noexcept
{
    return "InvalidOperationError";
}

std::string_view NotSupportedError::kind() const noexcept
{
    return "NotSupportedError";
}

std::string_view NotImplementedError::kind() const noexcept
{
    return "NotImplementedError";
}

std::string_view IOError::kind() const noexcept
{
    return "IOError";
}

// A handler for IOError receives this one too, and can tell it apart by this name.
std::string_view DiskFullError::kind() const noexcept
{
    return "DiskFullError";
}

std::string_view FileNotFoundError::kind() const noexcept
{
    return "FileNotFoundError";
}

} // namespace Engine
