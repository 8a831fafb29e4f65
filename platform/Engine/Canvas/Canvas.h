#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Behaviour.h"

#include <string>

namespace Engine
{

class Graphic;

/// How a canvas reaches the screen.
enum class RenderMode
{
    ScreenSpaceOverlay = 0, ///< Over everything, without a camera.
    ScreenSpaceCamera = 1,  ///< In screen space, drawn by `worldCamera`.
    WorldSpace = 2,
};

/// The root of a user interface that lies over the screen. It fits its rectangle to the screen, so that world units
/// below it are screen pixels. A canvas below another only hides its part of the hierarchy while it is disabled.
class Canvas : public Behaviour
{
    PMR_DESCRIBED;

public:
    int sortingOrder = 0;      ///< Higher is in front; among equals, the one enabled last.
    float scaleFactor = 1.0f;  ///< Screen pixels per unit of layout; above 0.
    bool pixelPerfect = false; ///< Whether the graphics below snap their rectangles to whole screen pixels.

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay; ///< Only kept; the layout is the same in each.
    Ref<Camera> worldCamera;                                ///< The camera of `ScreenSpaceCamera`.

    // Sorting among renderers and other canvases, kept as state.
    bool overrideSorting = false; ///< A nested canvas sorts by its own order and layer rather than its parent's.
    std::string sortingLayerName = "Default";

    /// The front-most graphic of any canvas that takes pointer events at a screen point, or empty.
    static Ref<Graphic> Pick(Vector2 screenPoint);

    /// Runs the canvas update now: the queued layouts, then the pre-render and late pre-render stages of the queued
    /// elements. It also runs once a frame, in the late update of the enabled canvases.
    static void ForceUpdateCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override;

    bool isRoot() const;
    void FitToScreen();
};

} // namespace Engine
