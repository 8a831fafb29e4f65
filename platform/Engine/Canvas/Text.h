#pragma once

#include "Engine/Canvas/MaskableGraphic.h"

#include <string>

namespace Engine
{

/// The canvas's older text graphic, kept as state: its text, with the colour and material every graphic has. Nothing
/// is laid out.
class Text : public MaskableGraphic
{
    PMR_DESCRIBED;

public:
    std::string text;
    int fontSize = 14; ///< In units of layout.
};

} // namespace Engine
