#pragma once

#include "Base/Reflection/Type.h"
#include "Base/Time/DateTime.h"

#include <string>

namespace Palomir
{

class FMT;

/// Installs the built-in groups' functions in the global formatter: "S" (dates), "D" (database values), "self" (echo
/// hooks) and "Debug" (live static properties of a type, registered on demand). The text settings must have
/// registered global groups of these four names.
class FMTParserRegister
{
public:
    /// The base of "shortdate": 2023-01-01 00:00:00 UTC.
    static const DateTime s_ServerUtcDateTime;

    /// In the order "S", "D", "self", "Debug". Raises KeyError when a group, or a date property of "S", is missing:
    /// registration stops there. Calling it again replaces the functions.
    static void RegisterDefaultParsers();

    /// Forgets which types the "Debug" group has registered.
    static void ResetStaticVariables();
};

/// Groups that show the current values of a type's properties.
class FMTUtils
{
public:
    /// Registers in `fmt`, under `styleGroupName` (replacing any), a group with one property per property of the type
    /// that `bindingFlags` select: each writes 'group.name=' and the static value, a list as '{a,b}'; and "printSelf",
    /// which writes every such line.
    static void RegisterReflectProperties(FMT& fmt, const Type& reflType, const std::string& styleGroupName,
                                          BindingFlags bindingFlags);

    /// The group is named after the type's short name.
    template <class T>
    static void RegisterReflectProperties(FMT& fmt, BindingFlags bindingFlags)
    {
        RegisterReflectProperties(fmt, TypeOf<T>(), TypeOf<T>().name(), bindingFlags);
    }
};

} // namespace Palomir
