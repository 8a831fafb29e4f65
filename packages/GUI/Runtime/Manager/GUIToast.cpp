/*
 * Chains two tweens through their completion callbacks: Start slides the toast to 0, SlideOut
 * returns it to the same offset, and Finish destroys the object.
 */
#include "GUI/Runtime/Manager/GUIToast.h"

#include "Base/Reflection/Reflect.h"
#include "Tween/Shortcuts.h"

namespace Palomir
{

PMR_REFLECT(GUIToast, Behaviour)
{
    PMR_FIELD(speed);
    PMR_FIELD(delay);
    PMR_FIELD(direction);
    PMR_FIELD(contentRectTransform);
    PMR_FIELD(thisRectTransform);
    PMR_FIELD(offset);
}

void GUIToast::Start()
{
    thisRectTransform = transform().Cast<RectTransform>();
    // A height of 80 with direction -1 gives -80, which takes 2 seconds at speed 40. Without
    // content the offset is 0.
    offset = (contentRectTransform ? contentRectTransform->rect().height : 0.0f) * direction;
    thisRectTransform->anchoredPosition = {thisRectTransform->anchoredPosition.x, offset};
    DOAnchorPosY(thisRectTransform, 0.0f, speed).SetSpeedBased().OnComplete(Bind(this, &GUIToast::SlideOut));
}

void GUIToast::SlideOut()
{
    // The delay is read only now, so it can still be changed after the toast is created.
    DOAnchorPosY(thisRectTransform, offset, speed)
        .SetSpeedBased()
        .SetDelay(delay)
        .OnComplete(Bind(this, &GUIToast::Finish));
}

void GUIToast::Finish()
{
    DestroyImmediate(sceneObject());
}

} // namespace Palomir
