#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Engine
{

/// Marks a canvas whose graphics take part in pointer picking. Kept as state: picking walks every enabled canvas.
class GraphicRaycaster : public Behaviour
{
    PMR_DESCRIBED;

public:
    bool ignoreReversedGraphics = true; ///< Whether graphics seen from behind are skipped.
};

} // namespace Engine
