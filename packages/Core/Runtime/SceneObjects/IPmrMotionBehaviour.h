#pragma once

#include "Base/Objects/Ref.h"

namespace Palomir
{

/// Marks a component that moves its object by itself, so that code which assumes a still object (static batching, for
/// one) can leave it and what lies below it alone.
class IPmrMotionBehaviour : public virtual Object
{
};

} // namespace Palomir
