#pragma once

#include "Base/Objects/Object.h"

namespace Palomir
{

/// A window configuration made by the widget code generator of the authoring tools. It has no operations: the tools
/// make one, store it and hand it back to themselves, and the framework only passes it along.
class IPmrWindowConfig : public virtual Object
{
};

} // namespace Palomir
