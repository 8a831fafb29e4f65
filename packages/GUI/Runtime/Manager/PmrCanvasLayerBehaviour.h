#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Marks a canvas layer for the game code, which looks it up; it has no state or behaviour of its own.
class PmrCanvasLayerBehaviour : public Behaviour
{
    PMR_DESCRIBED;
};

} // namespace Palomir
