/*
 * Gives widget tests a ready widget and a script that logs the calls made to it. WidgetStage
 * builds the widget as its members are initialised, so fixtures deriving from it can use it in
 * their own initialisers, and AddChild then lists named children on it. RecordingScript attaches
 * itself to a behaviour through Bind and appends a line for most callbacks, so a test can compare
 * both the calls and their order.
 */
#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"
#include "TestSupport/Authoring.h"

#include <string>
#include <vector>

namespace Palomir::WidgetTests
{

/// A widget script that writes down what it is told, as "call" or "call event value".
struct RecordingScript : virtual IPmrWidgetScript
{
    void Bind(const Ref<PmrBehaviourInternal>& behaviour) override
    {
        // Logged before anything else, so "Bind" precedes whatever the behaviour calls back during
        // binding, and a null behaviour is logged too.
        calls.push_back("Bind");
        // Set before BindTargetScript, so sceneObject() and transform() already answer if the
        // behaviour asks for them while binding. Binding null clears the host.
        host = behaviour;
        if (behaviour)
        {
            behaviour->BindTargetScript(Ref<IPmrBehaviourScript>(this));
        }
    }

    // Gives null when nothing is bound or the host is gone.
    Ref<SceneObject> sceneObject() const override { return host ? host->sceneObject() : nullptr; }
    Ref<Transform> transform() const override { return host ? host->transform() : nullptr; }
    void OnBehaviourStart() override { calls.push_back("Start"); }
    void OnBehaviourEnable() override { calls.push_back("Enable"); }
    void OnBehaviourDisable() override { calls.push_back("Disable"); }
    void OnBehaviourDestroy() override { calls.push_back("Destroy"); }
    // From here to the last Invoke nothing is logged, so these calls leave no trace in the list.
    void OnScriptDestroy() override {}
    void OnDespawn() override {}
    void OnRespawn() override {}
    void Invoke(std::string_view) override {}
    void Invoke(std::string_view, int) override {}
    void Invoke(std::string_view, float) override {}
    void Invoke(std::string_view, std::string_view) override {}

    std::string widgetName() const override { return "Recording"; }
    void OnShow(const Ref<Object>&) override { calls.push_back("OnShow"); }
    void OnHide(bool, bool) override { calls.push_back("OnHide"); }
    void OnLoad(const Ref<Object>& context) override { calls.push_back(context ? "OnLoad with context" : "OnLoad"); }
    void ButtonOnClick(std::string_view eventName) override { Record("ButtonOnClick", eventName, ""); }
    void ScrollRectOnValueChanged(std::string_view eventName, Vector2 position) override
    {
        // std::to_string writes six decimals, so a position of (0.5, 1) is logged as
        // "0.500000,1.000000".
        Record("ScrollRectOnValueChanged", eventName, std::to_string(position.x) + "," + std::to_string(position.y));
    }
    void InputFieldOnValueChanged(std::string_view eventName, std::string_view text) override
    {
        Record("InputFieldOnValueChanged", eventName, text);
    }
    void InputFieldOnEndEdit(std::string_view eventName, std::string_view text) override
    {
        Record("InputFieldOnEndEdit", eventName, text);
    }
    void InputFieldOnSelect(std::string_view eventName, std::string_view text) override
    {
        Record("InputFieldOnSelect", eventName, text);
    }
    void InputFieldOnDeselect(std::string_view eventName, std::string_view text) override
    {
        Record("InputFieldOnDeselect", eventName, text);
    }
    void ToggleOnValueChanged(std::string_view eventName, bool isOn) override
    {
        Record("ToggleOnValueChanged", eventName, isOn ? "True" : "False");
    }
    void SliderOnValueChanged(std::string_view eventName, float value) override
    {
        Record("SliderOnValueChanged", eventName, std::to_string(value));
    }
    void DropdownOnValueChanged(std::string_view eventName, int value) override
    {
        Record("DropdownOnValueChanged", eventName, std::to_string(value));
    }

    // Joins the parts with single spaces, for example "ToggleOnValueChanged Sound True". An empty
    // value is left out with its space, so an input event with empty text ends at the event name.
    void Record(std::string_view call, std::string_view eventName, std::string_view value)
    {
        std::string line(call);
        line += " ";
        line += eventName;
        if (!value.empty())
        {
            line += " ";
            line += value;
        }
        calls.push_back(std::move(line));
    }

    // Weak, so the script does not keep alive the behaviour it is bound to.
    Weak<PmrBehaviourInternal> host;
    std::vector<std::string> calls;
};

/// A widget on an active object, with the named children it lists.
struct WidgetStage
{
    /// A child object under the widget, listed under the name (which may be empty, to be filled in from the object's).
    Ref<SceneObject> AddChild(const std::string& listedName, const std::string& objectName,
                              const Ref<Transform>& parent = nullptr)
    {
        // A child may sit under another parent, yet it is still listed on the widget.
        const Ref<SceneObject> child = SceneObject::Create(objectName, parent ? parent : widget->transform());
        // Made a rect transform now, since a graphic added later would replace the listed transform.
        children.push_back({listedName, RectTransform::Of(*child->transform()), {}});
        // The whole list is written to the widget again on each call, so children added in the
        // middle of a test can be looked up as well.
        TestSupport::SetField(widget, "m_ChildTransformArray", children);
        return child;
    }

    Ref<PmrWidgetBehaviour> widget = [] {
        const Ref<SceneObject> window = SceneObject::Create("Window");
        // The window gets its rect transform before the widget component is added, so the
        // transform that children are parented to is not replaced later.
        RectTransform::Of(*window->transform());
        return window->AddComponent<PmrWidgetBehaviour>();
    }();
    // Holds the children in the order they were added; a name added twice is listed twice.
    std::vector<PmrChildWidget> children;
};

} // namespace Palomir::WidgetTests
