#pragma once

#include "GUI/Runtime/Widgets/PmrWidgetBase.h"

#include <string>
#include <string_view>

namespace Palomir
{

/// The base of the relays: components beside a control that pass its events, with their authored event name, to the
/// widget script of the widget they belong to. An event with no widget or no widget script is dropped. A script once
/// found is kept, even after it is unbound from the widget.
class PmrWidgetEventBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// The kept script, else the hosted widget script of the target widget (authored, else the one on this object),
    /// kept when found; none otherwise, and the next event looks again.
    Ref<IPmrWidgetScript> widgetScript();
    const std::string& eventName() const { return m_EventName; }

private:
    Ref<PmrWidgetBase> m_TargetWidget;
    std::string m_EventName;
    Ref<IPmrWidgetScript> m_WidgetScript;
};

class PmrButtonEventBehaviour : public PmrWidgetEventBehaviour
{
    PMR_DESCRIBED;

public:
    void OnClick();
};

class PmrDropdownEventBehaviour : public PmrWidgetEventBehaviour
{
    PMR_DESCRIBED;

public:
    void OnValueChanged(int index);
};

class PmrInputFieldEventBehaviour : public PmrWidgetEventBehaviour
{
    PMR_DESCRIBED;

public:
    void OnValueChanged(std::string text);
    void OnEndEdit(std::string text);
    void OnSelect(std::string text);
    void OnDeselect(std::string text);
};

/// Relays named events to the script's `Invoke`.
class PmrScriptEventBehaviour : public PmrWidgetEventBehaviour
{
    PMR_DESCRIBED;

public:
    void InvokeScript();
    void InvokeScript(int value);
    void InvokeScript(float value);
    void InvokeScript(std::string value);
};

class PmrScrollRectEventBehaviour : public PmrWidgetEventBehaviour
{
    PMR_DESCRIBED;

public:
    void OnValueChanged(Vector2 position);
    Vector2 scrollRectValue() const { return m_ScrollRectValue; }
    /// Stores the value, then relays it as `OnValueChanged` does.
    void setScrollRectValue(Vector2 position);

private:
    Vector2 m_ScrollRectValue;
};

class PmrSliderEventBehaviour : public PmrWidgetEventBehaviour
{
    PMR_DESCRIBED;

public:
    void OnSliderValueChanged(float value);
    float slider() const { return m_SliderFloat; }
    /// Stores the value, then relays it as `OnSliderValueChanged` does.
    void setSlider(float value);

private:
    float m_SliderFloat = 0.0f;
};

class PmrToggleEventBehaviour : public PmrWidgetEventBehaviour
{
    PMR_DESCRIBED;

public:
    void OnValueChanged(bool isOn);
    bool toggle() const { return m_Toggle; }
    /// Stores the value, then relays it as `OnValueChanged` does.
    void setToggle(bool isOn);

private:
    bool m_Toggle = false;
};

} // namespace Palomir
