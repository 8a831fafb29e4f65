#pragma once

#include "Base/Objects/Object.h"

namespace Engine
{

/// The base of marker records, which a description attaches to its type with `PMR_ATTRIBUTE` or to a member with
/// `With`.
struct Attribute
{
};

/// The base of markers that choose how an editor draws a field.
struct FieldDrawerAttribute : Attribute
{
};

/// Marks a member as kept only for old callers: `PMR_FIELD(m_Old).With(Obsolete{})`. Tools that list members for
/// people, such as the debugger, leave it out.
struct Obsolete : Attribute
{
};

/// Marks a class that has only static members and is never made: `PMR_ATTRIBUTE(StaticClass{})`.
struct StaticClass : Attribute
{
};

} // namespace Engine
