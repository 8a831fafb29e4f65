#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/Selectable.h"

namespace Engine
{

/// A value within a range, shown as a bar that fills from left to right. Pressing or dragging along it sets the value.
class Slider : public Selectable, public IDragHandler
{
    PMR_DESCRIBED;

public:
    Event<float> onValueChanged;

    float value() const { return m_Value; }
    /// Clamps the value, and raises `onValueChanged` if it is a new one. NaN is ignored.
    void setValue(float value);
    /// Clamps and shows the value as `setValue` does, without raising `onValueChanged`.
    void SetValueWithoutNotify(float value);

    /// The value's place in the range, from 0 to 1.
    float normalizedValue() const;

    float minValue() const { return m_MinValue; }
    float maxValue() const { return m_MaxValue; }
    void SetRange(float minValue, float maxValue);

    /// Whether the value is rounded to whole numbers.
    bool wholeNumbers() const { return m_WholeNumbers; }
    /// Rounds the present value too when turned on.
    void setWholeNumbers(bool wholeNumbers);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void ShowValue() const;

    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    float m_Value = 0.0f;
    bool m_WholeNumbers = false;
    Ref<RectTransform> m_Fill; ///< Optional; anchored to the filled part of its parent.
};

} // namespace Engine
