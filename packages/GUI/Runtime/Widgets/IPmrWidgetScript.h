#pragma once

#include "Core/Runtime/Scripts/IPmrBehaviourScript.h"
#include "Engine/Maths/Vector2.h"

#include <string>
#include <string_view>

namespace Palomir
{

class PmrWidgetBase;

/// A widget script of the game code: bound to a widget, it receives the widget's control events from the relays.
class IPmrWidgetScript : public virtual IPmrBehaviourScript
{
public:
    /// For the game code; the framework never reads it.
    virtual std::string widgetName() const = 0;

    /// `OnLoad` comes from `PmrWidgetExtends::OnLoadWidget`; the game code calls the others.
    virtual void OnShow(const Ref<Object>& context) = 0;
    virtual void OnHide(bool fromOnLoad, bool isCheckOpenGoBackWindow) = 0;
    virtual void OnLoad(const Ref<Object>& context) = 0;

    virtual void ButtonOnClick(std::string_view eventName) = 0;
    virtual void ScrollRectOnValueChanged(std::string_view eventName, Vector2 position) = 0;
    virtual void InputFieldOnValueChanged(std::string_view eventName, std::string_view text) = 0;
    virtual void InputFieldOnEndEdit(std::string_view eventName, std::string_view text) = 0;
    virtual void InputFieldOnSelect(std::string_view eventName, std::string_view text) = 0;
    virtual void InputFieldOnDeselect(std::string_view eventName, std::string_view text) = 0;
    virtual void ToggleOnValueChanged(std::string_view eventName, bool isOn) = 0;
    virtual void SliderOnValueChanged(std::string_view eventName, float value) = 0;
    virtual void DropdownOnValueChanged(std::string_view eventName, int value) = 0;
};

/// Declared for the game code, which binds its own objects to widgets through it; the framework has no implementation.
class IPmrWidgetBinder : public virtual Object
{
public:
    virtual Ref<PmrWidgetBase> widgetBehaviour() const = 0;
    virtual void Bind(const Ref<PmrWidgetBase>& widget) = 0;
    virtual void UnBind() = 0;
};

} // namespace Palomir
