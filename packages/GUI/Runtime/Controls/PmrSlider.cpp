/*
 * Keeps a count, a slider and the look of the step buttons in agreement, and also holds a plain
 * value/maximum label and a relay for pointer events. ResetSlider supplies the range, the callback
 * and the count; after that plus and minus only move the slider, whose change event runs
 * OnSliderValueChange to store the count, report it and redraw. The ChangeSliderUI pair treats the
 * buttons' interactable flags as its state, so those flags must match the grey looks. Start
 * attaches the handlers, so clicks and slider moves reach this code only after it has run.
 */
#include "GUI/Runtime/Controls/PmrSlider.h"

#include "Base/Numbers.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"

#include <cstdint>
#include <string>

namespace Palomir
{

// The count, the total and the callback are not listed, as they are run-time state that
// ResetSlider fills.
PMR_REFLECT(PmrSlider, Behaviour, IDragHandler)
{
    PMR_FIELD(SubBtn);
    PMR_FIELD(AddBtn);
    PMR_FIELD(MaxBtn);
    PMR_FIELD(SubImg);
    PMR_FIELD(AddImg);
    PMR_FIELD(MaxBtnText);
    PMR_FIELD(UseProgressSlider);
    PMR_FIELD(Count);
    PMR_FIELD(UseTip);
    PMR_FIELD(CountTip);
    PMR_FIELD(Count2);
    PMR_FIELD(colorMatName);
}

PMR_REFLECT(PmrSimpleSlider, Behaviour)
{
    PMR_FIELD(m_AutoRefreshTextWithDefaultFormat);
    PMR_FIELD(m_Text);
    PMR_FIELD(m_Slider);
}

PMR_REFLECT(UIDragControler, Behaviour, IPointerDownHandler, IPointerUpHandler, IDragHandler)
{
}

// ---- PmrSlider

void PmrSlider::Awake()
{
    if (!UseProgressSlider)
    {
        UseProgressSlider = GetComponent<Slider>();
    }
}

void PmrSlider::Start()
{
    // The handlers hold the slider weakly and copy this handle, so they outlive Start without
    // keeping the slider alive, and do nothing once it is gone.
    const Weak<PmrSlider> self(this);
    const auto wire = [&self](const Ref<PmrButton>& button, void (PmrSlider::*click)()) {
        if (!button)
        {
            return;
        }
        // The slider's own click replaces whatever the button was given before.
        button->OnClickUpAction.Clear();
        button->OnClickUpAction += [self, click] {
            if (const Ref<PmrSlider> slider = self.Lock())
            {
                (slider.Get()->*click)();
            }
        };
    };
    wire(SubBtn, &PmrSlider::OnClickSub);
    wire(AddBtn, &PmrSlider::OnClickAdd);
    wire(MaxBtn, &PmrSlider::OnClickMax);
    if (UseProgressSlider)
    {
        UseProgressSlider->onValueChanged += [self](float value) {
            if (const Ref<PmrSlider> slider = self.Lock())
            {
                slider->OnSliderValueChange(value);
            }
        };
    }
    if (SubImg)
    {
        SubImg->SetColor(colorMatName, 0);
    }
    if (AddImg)
    {
        AddImg->SetColor(colorMatName, 0);
    }
}

void PmrSlider::OnDestroy()
{
    if (UseProgressSlider)
    {
        // Empties the slider's whole event, so handlers that other code added to it go as well.
        UseProgressSlider->onValueChanged.Clear();
    }
}

void PmrSlider::ResetSlider(int maxValue, Action<int> callback, int curValue)
{
    // All three are stored before the UI is reset, because the reset already reports the count to
    // the new callback.
    totalCount = maxValue;
    curCount = curValue;
    valueChangecallBack = std::move(callback);
    ResetSliderUI();
}

void PmrSlider::ResetSliderUI()
{
    // Both sides start out usable, since the end-of-range changes below act only on a button that
    // is still interactable.
    ControlMinView(true);
    ControlMaxView(true);
    // The range goes first: a count of 30 set while the old maximum was 10 would lie outside the
    // slider's range.
    UseProgressSlider->SetRange(UseProgressSlider->minValue(), static_cast<float>(totalCount));
    UseProgressSlider->setValue(static_cast<float>(curCount));
    // Called directly so that label, buttons and callback are brought up to date even if the
    // slider already stood at this value.
    OnSliderValueChange(static_cast<float>(curCount));
}

void PmrSlider::ControlMinView(bool isShow)
{
    SubBtn->setInteractable(isShow);
    if (SubImg)
    {
        SubImg->SetColor(colorMatName, isShow ? 0 : 1);
    }
}

void PmrSlider::ControlMaxView(bool isShow)
{
    AddBtn->setInteractable(isShow);
    MaxBtn->setInteractable(isShow);
    if (AddImg)
    {
        AddImg->SetColor(colorMatName, isShow ? 0 : 1);
    }
    if (MaxBtnText)
    {
        MaxBtnText->SetTextStyle(isShow ? "Normal" : "gray");
    }
}

void PmrSlider::ChangeSliderUI_Max(bool isMax)
{
    if (isMax)
    {
        // Plus still being usable means the maximum look is not applied yet; repeated calls at the
        // maximum therefore change nothing.
        if (AddBtn->Interactable())
        {
            ControlMinView(true);
            ControlMaxView(false);
        }
    }
    else if (!SubBtn->Interactable())
    {
        ControlMinView(true);
    }
}

// Leaving the minimum is handled crosswise: false gives back plus and max, while minus is given
// back by ChangeSliderUI_Max(false).
void PmrSlider::ChangeSliderUI_Min(bool isMin)
{
    if (isMin)
    {
        if (SubBtn->Interactable())
        {
            ControlMinView(false);
            ControlMaxView(true);
        }
    }
    else if (!AddBtn->Interactable())
    {
        ControlMaxView(true);
    }
}

// The steps are taken in 64 bits: one past the largest or smallest count does not wrap round to the other end.

void PmrSlider::OnClickAdd()
{
    const std::int64_t next = std::int64_t{curCount} + 1;
    // With a total of 5, a count of 4 steps to 5 and greys plus and max; at 5 the next step is 6
    // and the click is ignored. The count itself is stored when the slider reports its change.
    if (next <= totalCount)
    {
        UseProgressSlider->setValue(static_cast<float>(next));
        ChangeSliderUI_Max(next == totalCount);
    }
}

void PmrSlider::OnClickSub()
{
    const std::int64_t next = std::int64_t{curCount} - 1;
    if (next >= 0)
    {
        UseProgressSlider->setValue(static_cast<float>(next));
        ChangeSliderUI_Min(next == 0);
    }
}

void PmrSlider::OnClickMax()
{
    // A total of 0 gives a count and label of 1. Count, buttons and label are set before the
    // slider moves, so they do not depend on it reporting a change.
    curCount = totalCount == 0 ? 1 : totalCount;
    ChangeSliderUI_Max(true);
    // The count label alone: the tip follows the slider's value, which may stay where it is.
    if (Count)
    {
        Count->setText(std::to_string(curCount));
    }
    UseProgressSlider->setValue(static_cast<float>(curCount));
}

void PmrSlider::OnSliderValueChange(float value)
{
    // Stored before the callback runs, so that Value() already gives the new count inside it.
    curCount = Engine::ToInt(value);
    if (valueChangecallBack && UseProgressSlider->wholeNumbers())
    {
        valueChangecallBack(curCount);
    }
    ShowCount();
    // The minimum is tested first: where both ends are 0, minus turns grey while plus and max stay
    // usable.
    if (static_cast<float>(curCount) == UseProgressSlider->minValue())
    {
        ChangeSliderUI_Min(true);
    }
    else if (static_cast<float>(curCount) == UseProgressSlider->maxValue())
    {
        ChangeSliderUI_Max(true);
    }
    else
    {
        // Between the ends both calls are needed, as each restores only one side.
        ChangeSliderUI_Min(false);
        ChangeSliderUI_Max(false);
    }
}

void PmrSlider::ShowCount() const
{
    const std::string text = std::to_string(curCount);
    if (Count)
    {
        Count->setText(text);
    }
    if (UseTip && Count2)
    {
        Count2->setText(text);
    }
}

void PmrSlider::OnBeginDrag(const PointerEvent& /*event*/)
{
    if (UseTip && CountTip)
    {
        CountTip->SetActive(true);
    }
}

void PmrSlider::OnEndDrag(const PointerEvent& /*event*/)
{
    if (UseTip && CountTip)
    {
        CountTip->SetActive(false);
    }
}

// ---- PmrSimpleSlider

void PmrSimpleSlider::SetValue(float curValue, float maxValue)
{
    m_Slider->SetRange(m_Slider->minValue(), maxValue);
    SetValue(curValue);
}

void PmrSimpleSlider::SetValue(float curValue)
{
    m_Slider->setValue(curValue);
    if (m_AutoRefreshTextWithDefaultFormat)
    {
        SetTextWithDefaultFormat();
    }
}

void PmrSimpleSlider::SetText(std::string text)
{
    if (m_Text)
    {
        m_Text->setText(std::move(text));
    }
}

void PmrSimpleSlider::SetTextWithDefaultFormat()
{
    // Reads both numbers back from the slider, so the label shows what the slider holds rather
    // than what the caller passed.
    SetText(Format("{0}/{1}", m_Slider->value(), m_Slider->maxValue()));
}

// ---- UIDragControler

namespace
{

// A notification whose callback is not set is dropped, so the game can fill in only those it
// needs.
void Tell(const Action<const PointerEvent&>& callback, const PointerEvent& event)
{
    if (callback)
    {
        callback(event);
    }
}

} // namespace

void UIDragControler::OnPointerDown(const PointerEvent& event)
{
    Tell(onPointerDown, event);
}
void UIDragControler::OnPointerUp(const PointerEvent& event)
{
    Tell(onPointerUp, event);
}
void UIDragControler::OnBeginDrag(const PointerEvent& event)
{
    Tell(onBeginDrag, event);
}
void UIDragControler::OnDrag(const PointerEvent& event)
{
    Tell(onDrag, event);
}
void UIDragControler::OnEndDrag(const PointerEvent& event)
{
    Tell(onEndDrag, event);
}

} // namespace Palomir
