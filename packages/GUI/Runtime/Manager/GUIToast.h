#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// A short message that slides in, stays for its delay, slides back out and destroys its own object. It starts
/// offset by its content's height (times `direction`, whose sign chooses the side) and slides at a speed, so a
/// taller toast takes longer to arrive. The UI root makes it from its toast template.
class GUIToast : public Behaviour
{
    PMR_DESCRIBED;

public:
    float speed = 1.0f;     ///< Units of anchored y per second.
    float delay = 1.0f;     ///< Seconds it stays before sliding out.
    float direction = 1.0f; ///< Multiplies the content's height to give the offset it slides from.
    Ref<RectTransform> contentRectTransform;
    Ref<RectTransform> thisRectTransform; ///< Its own, taken when it starts.
    float offset = 0.0f;                  ///< The anchored y it slides from and back to, set when it starts.

protected:
    void Start() override;

private:
    void SlideOut();
    void Finish();
};

} // namespace Palomir
