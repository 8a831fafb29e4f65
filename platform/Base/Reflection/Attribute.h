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

} // namespace Engine
