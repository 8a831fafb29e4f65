/*
 * Tells a click from a hold by the state in which the pointer is released. A press sets BeginClick
 * and may start Hold, which advances the state as time passes; OnPointerUp stops that routine and
 * clicks only if the state is still BeginClick. Awake fetches mButton, which the other methods use
 * unchecked.
 */
#include "GUI/Runtime/Buttons/PmrTimeButton.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"

#include <utility>

namespace Palomir
{

PMR_REFLECT_ENUM(BtnState, None, BeginClick, BeginFillHandle, EndFillHandle);

PMR_REFLECT(PmrTimeButton, Behaviour, IPointerDownHandler, IPointerUpHandler, IPmrUIComponent)
{
    PMR_FIELD(mFilledImg);
    PMR_FIELD(mHandleTime);
    PMR_FIELD(mHandleFillTime);
}

void PmrTimeButton::setInteractable(bool interactable)
{
    if (!interactable)
    {
        ResetButton();
    }
    // Written last, because ResetButton sets the flag to true.
    mButton->interactable = interactable;
}

void PmrTimeButton::Awake()
{
    mButton = GetOrAddComponent<Button>();
    if (mFilledImg && mFilledImg->transform()->parent())
    {
        fillImgObj = mFilledImg->transform()->parent()->sceneObject();
    }
}

void PmrTimeButton::OnEnable()
{
    ResetButton();
}

void PmrTimeButton::OnDisable()
{
    // The state and the fill stay as they are until OnEnable resets them.
    StopTimer();
}

void PmrTimeButton::OnPointerDown(const PointerEvent&)
{
    if (!Interactable())
    {
        return;
    }
    StopTimer();
    btnState = BtnState::BeginClick;
    if (OnTimeEndAction && (!OnCheckHandle || OnCheckHandle()))
    {
        routine = StartRoutine(Hold());
    }
}

void PmrTimeButton::OnPointerUp(const PointerEvent&)
{
    if (!Interactable())
    {
        return;
    }
    StopTimer();
    ShowFill(false, 0);
    if (std::exchange(btnState, BtnState::None) == BtnState::BeginClick)
    {
        OnClickAction.InvokeIfSet();
    }
}

void PmrTimeButton::ResetButton()
{
    mButton->interactable = true;
    btnState = BtnState::None;
    StopTimer();
    ShowFill(false, 0);
}

void PmrTimeButton::StopTimer()
{
    StopRoutine(std::exchange(routine, nullptr));
}

void PmrTimeButton::ShowFill(bool isVisible, float amount) const
{
    if (mFilledImg)
    {
        mFilledImg->setFillAmount(amount);
    }
    if (fillImgObj)
    {
        fillImgObj->SetActive(isVisible);
    }
}

// With 0.5 and 2 seconds, a release at 0.3 is a click, one at 1.5 cancels a half-filled image, and
// holding to about 2.5 confirms.
Routine PmrTimeButton::Hold()
{
    float held = 0;
    while (held < mHandleTime)
    {
        held += Time::deltaTime();
        co_await NextFrame();
    }

    btnState = BtnState::BeginFillHandle;
    float filled = 0;
    // A fill time of zero skips the loop, and with it the division.
    while (filled < mHandleFillTime)
    {
        filled += Time::deltaTime();
        ShowFill(true, filled / mHandleFillTime);
        co_await NextFrame();
    }

    // The last step may overshoot the fill time, so the full amount is set exactly.
    ShowFill(true, 1);
    btnState = BtnState::EndFillHandle;
    OnTimeEndAction.InvokeIfSet();
}

} // namespace Palomir
