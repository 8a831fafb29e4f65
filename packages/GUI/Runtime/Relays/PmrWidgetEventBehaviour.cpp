/*
 * Passes control events on to a widget's script. Each relay method asks the base for the script,
 * which is looked up on the first event that needs it and then kept, and calls the script method
 * for its kind of event with the authored event name. When no script is found the event is dropped
 * without an error, and the next one looks again. The scroll, slider and toggle relays also hold a
 * value, whose setter stores it and then relays it.
 */
#include "GUI/Runtime/Relays/PmrWidgetEventBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrWidgetEventBehaviour, Behaviour)
{
    // The kept script is not listed with these two, as it is found at run time.
    PMR_FIELD(m_TargetWidget);
    PMR_FIELD(m_EventName);
}

PMR_REFLECT(PmrButtonEventBehaviour, PmrWidgetEventBehaviour)
{
    PMR_METHOD(OnClick);
}

PMR_REFLECT(PmrDropdownEventBehaviour, PmrWidgetEventBehaviour)
{
    PMR_METHOD(OnValueChanged);
}

PMR_REFLECT(PmrInputFieldEventBehaviour, PmrWidgetEventBehaviour)
{
    PMR_METHOD(OnValueChanged);
    PMR_METHOD(OnEndEdit);
    PMR_METHOD(OnSelect);
    PMR_METHOD(OnDeselect);
}

PMR_REFLECT(PmrScriptEventBehaviour, PmrWidgetEventBehaviour)
{
}

PMR_REFLECT(PmrScrollRectEventBehaviour, PmrWidgetEventBehaviour)
{
    PMR_METHOD(OnValueChanged);
    // The setter named here also relays, so a value written through it reaches the script.
    PMR_PROPERTY(scrollRectValue, setScrollRectValue);
}

PMR_REFLECT(PmrSliderEventBehaviour, PmrWidgetEventBehaviour)
{
    PMR_METHOD(OnSliderValueChanged);
    PMR_PROPERTY(slider, setSlider);
}

PMR_REFLECT(PmrToggleEventBehaviour, PmrWidgetEventBehaviour)
{
    PMR_METHOD(OnValueChanged);
    PMR_PROPERTY(toggle, setToggle);
}

Ref<IPmrWidgetScript> PmrWidgetEventBehaviour::widgetScript()
{
    // The kept script wins over the widget, so a script bound to the widget later is not noticed
    // once one has been found.
    if (m_WidgetScript)
    {
        return m_WidgetScript;
    }
    // The authored widget comes first; the relay's own object is searched only when none was
    // authored.
    const Ref<PmrWidgetBase> widget = m_TargetWidget ? m_TargetWidget : GetComponent<PmrWidgetBase>();
    if (widget)
    {
        // Stays empty when the widget hosts no script of this interface, which is what lets a
        // later event try again.
        m_WidgetScript = widget->targetScript.As<IPmrWidgetScript>();
    }
    return m_WidgetScript;
}

void PmrButtonEventBehaviour::OnClick()
{
    // The local reference holds the script for the length of the call, even if the handler
    // destroys this relay. The other relays do the same.
    if (const Ref<IPmrWidgetScript> script = widgetScript())
    {
        script->ButtonOnClick(eventName());
    }
}

void PmrDropdownEventBehaviour::OnValueChanged(int index)
{
    if (const Ref<IPmrWidgetScript> script = widgetScript())
    {
        script->DropdownOnValueChanged(eventName(), index);
    }
}

void PmrInputFieldEventBehaviour::OnValueChanged(std::string text)
{
    if (const Ref<IPmrWidgetScript> script = widgetScript())
    {
        script->InputFieldOnValueChanged(eventName(), text);
    }
}

void PmrInputFieldEventBehaviour::OnEndEdit(std::string text)
{
    if (const Ref<IPmrWidgetScript> script = widgetScript())
    {
        script->InputFieldOnEndEdit(eventName(), text);
    }
}

void PmrInputFieldEventBehaviour::OnSelect(std::string text)
{
    if (const Ref<IPmrWidgetScript> script = widgetScript())
    {
        script->InputFieldOnSelect(eventName(), text);
    }
}

void PmrInputFieldEventBehaviour::OnDeselect(std::string text)
{
    if (const Ref<IPmrWidgetScript> script = widgetScript())
    {
        script->InputFieldOnDeselect(eventName(), text);
    }
}

void PmrScriptEventBehaviour::InvokeScript()
{
    if (const Ref<IPmrWidgetScript> script = widgetScript())
    {
        script->Invoke(eventName());
    }
}

void PmrScriptEventBehaviour::InvokeScript(int value)
{
    if (const Ref<IPmrWidgetScript> script = widgetScript())
    {
        script->Invoke(eventName(), value);
    }
}

void PmrScriptEventBehaviour::InvokeScript(float value)
{
    if (const Ref<IPmrWidgetScript> script = widgetScript())
    {
        script->Invoke(eventName(), value);
    }
}

void PmrScriptEventBehaviour::InvokeScript(std::string value)
{
    if (const Ref<IPmrWidgetScript> script = widgetScript())
    {
        // The view points into this method's own parameter, so it is valid only until the call
        // returns; a script that needs the text later must copy it.
        script->Invoke(eventName(), std::string_view(value));
    }
}

void PmrScrollRectEventBehaviour::OnValueChanged(Vector2 position)
{
    if (const Ref<IPmrWidgetScript> script = widgetScript())
    {
        // The position is passed on but not stored; only the setter below changes what the
        // property reads.
        script->ScrollRectOnValueChanged(eventName(), position);
    }
}

void PmrScrollRectEventBehaviour::setScrollRectValue(Vector2 position)
{
    // Stored before relaying, so a script that reads the property inside its handler finds the new
    // position.
    m_ScrollRectValue = position;
    OnValueChanged(position);
}

void PmrSliderEventBehaviour::OnSliderValueChanged(float value)
{
    if (const Ref<IPmrWidgetScript> script = widgetScript())
    {
        script->SliderOnValueChanged(eventName(), value);
    }
}

void PmrSliderEventBehaviour::setSlider(float value)
{
    m_SliderFloat = value;
    // Relays on every write, even when the value is the same as before.
    OnSliderValueChanged(value);
}

void PmrToggleEventBehaviour::OnValueChanged(bool isOn)
{
    if (const Ref<IPmrWidgetScript> script = widgetScript())
    {
        script->ToggleOnValueChanged(eventName(), isOn);
    }
}

void PmrToggleEventBehaviour::setToggle(bool isOn)
{
    // Stored first here as well, so the handler and the property agree on the state.
    m_Toggle = isOn;
    OnValueChanged(isOn);
}

} // namespace Palomir
