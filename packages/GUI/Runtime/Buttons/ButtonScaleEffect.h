#pragma once

#include "Engine/Canvas/PointerEvents.h"
#include "Engine/Scenes/Behaviour.h"
#include "GUI/Runtime/Buttons/PmrButtonScriptable.h"
#include "Tween/Tween.h"

namespace Palomir
{

/// Shrinks its object while that is pressed, and does nothing else. The rest scale is the one the object wakes with.
class ButtonScaleEffect : public Behaviour, public IPointerDownHandler, public IPointerUpHandler
{
    PMR_DESCRIBED;

public:
    float pressedScale = 0.95f;     ///< Factor on the rest scale.
    float animationDuration = 0.1f; ///< Seconds, each way.

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ScaleTo(float factor, float seconds);

    Ref<PmrButtonScriptable> mButtonScriptable; ///< Optional: replaces the two values above.

    Vector3 _originalScale = Vector3::one;
    Tween _currentTween;
};

} // namespace Palomir
