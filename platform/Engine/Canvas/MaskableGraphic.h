#pragma once

#include "Engine/Canvas/Graphic.h"

namespace Engine
{

/// A graphic that a mask above it can clip. Kept as state: whether it takes part, and whether it is the mask's own
/// graphic.
class MaskableGraphic : public Graphic
{
    PMR_DESCRIBED;

public:
    bool maskable = true;          ///< Whether a mask above it clips it.
    bool isMaskingGraphic = false; ///< Set while a mask on its object uses it as the mask's shape.

    /// Whether a live mask on an ancestor, or on its own object when it is not the mask's shape, clips it.
    bool IsMasked() const;
};

/// Clips the maskable graphics below it to the shape of the graphic on its object.
class Mask : public Behaviour
{
    PMR_DESCRIBED;

public:
    bool showMaskGraphic = true; ///< Whether the shape itself is drawn.

    Ref<MaskableGraphic> graphic() const { return GetComponent<MaskableGraphic>(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
