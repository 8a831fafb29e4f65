#pragma once

#include "Core/Runtime/Scripts/PmrBehaviourInternal.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Rendering/Camera.h"

#include <vector>

namespace Palomir
{

/// The canvases and cameras of a widget's view, authored for the game code's script; the framework does not read them.
class PmrWidgetCanvas : public PmrBehaviourInternal
{
    PMR_DESCRIBED;

public:
    std::vector<Ref<Canvas>> m_CanvasArray;
    std::vector<Ref<Camera>> m_CamerasArray;
};

} // namespace Palomir
