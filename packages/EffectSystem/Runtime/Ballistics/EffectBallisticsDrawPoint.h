#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir::EffectSystem
{

/// Marks an object as a drawing point of a ballistics path in the editor. It has no fields and does nothing.
class EffectBallisticsDrawPoint : public Behaviour
{
    PMR_DESCRIBED;
};

} // namespace Palomir::EffectSystem
