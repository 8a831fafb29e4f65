#pragma once

#include "Core/Runtime/Objects/PmrObject.h"

namespace Palomir
{

/// The base of the game code's scripts for the clips of the user interface's animation player.
class PmrAnimationClipScript : public PmrObject
{
protected:
    PmrAnimationClipScript() = default;
};

} // namespace Palomir
