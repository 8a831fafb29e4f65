/*
 * Keeps a value within a range and shows it by moving the right anchor of the fill. Presses,
 * drags, changes of range or rounding, and enabling all go through setValue, so limits, display
 * and event are handled alike.
 */
#include "Engine/Canvas/Slider.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Maths.h"

#include <utility>

namespace Engine
{

PMR_REFLECT(Slider, Selectable, IDragHandler)
{
    PMR_FIELD(m_MinValue);
    PMR_FIELD(m_MaxValue);
    PMR_FIELD(m_Value);
    PMR_FIELD(m_WholeNumbers);
    PMR_FIELD(m_Fill);
}

void Slider::setValue(float value)
{
    if (value != value)
    {
        // A value that is no number has no place in the range; keep the present one.
        return;
    }
    // Rounding comes first, so the limits win: in a range of 0 to 2.5, a value of 2.6 rounds to 3
    // and ends at 2.5.
    const float allowed = Maths::Clamp(m_WholeNumbers ? Maths::Round(value) : value, m_MinValue, m_MaxValue);
    const bool isNew = std::exchange(m_Value, allowed) != allowed;
    // Shown even when the value is the same, since the range may have changed: a value of 1 fills
    // the bar in 0 to 1, but a quarter of it in 0 to 4.
    ShowValue();
    if (isNew)
    {
        onValueChanged(allowed);
    }
}

void Slider::SetValueWithoutNotify(float value)
{
    if (value != value)
    {
        return;
    }
    m_Value = Maths::Clamp(m_WholeNumbers ? Maths::Round(value) : value, m_MinValue, m_MaxValue);
    ShowValue();
}

float Slider::normalizedValue() const
{
    return Maths::InverseLerp(m_MinValue, m_MaxValue, m_Value);
}

void Slider::SetRange(float minValue, float maxValue)
{
    m_MinValue = minValue;
    m_MaxValue = maxValue;
    setValue(m_Value);
}

void Slider::setWholeNumbers(bool wholeNumbers)
{
    m_WholeNumbers = wholeNumbers;
    setValue(m_Value);
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    // A press moves the value to the pointer at once, without waiting for a drag.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (!isUsable())
    {
        return;
    }
    const Ref<RectTransform> track = RectTransform::Of(*this);
    const Rect area = track->rect();
    const float x = track->InverseTransformPoint({event.position.x, event.position.y, track->position().z}).x;
    // On a track from -100 to 100, an x of 50 is 0.75 of the way, which gives 7.5 in a range of 0
    // to 10.
    setValue(Maths::Lerp(m_MinValue, m_MaxValue, Maths::InverseLerp(area.xMin(), area.xMax(), x)));
}

void Slider::OnEnable()
{
    setValue(m_Value);
}

void Slider::ShowValue() const
{
    if (m_Fill)
    {
        m_Fill->anchorMin = Vector2::zero;
        m_Fill->anchorMax = {normalizedValue(), 1};
    }
}

} // namespace Engine
