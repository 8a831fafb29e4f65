/*
 * Checks that relays turn the events of controls into named calls on the script bound to a widget.
 * An event goes from the relay to its target widget and on to the script, which writes each call
 * down as a line of text. A script must be bound before an event can arrive, and from then on the
 * relay keeps the script it found. Most tests call the relay's operations directly, and one goes
 * through a real button and slider.
 */
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Slider.h"
#include "GUI/Runtime/Relays/PmrWidgetEventBehaviour.h"
#include "GUI/Tests/Widgets/WidgetStage.h"

#include <gmock/gmock.h>

namespace Palomir::WidgetTests
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::IsEmpty;

// The stage is a base, not a member, so tests can use its widget directly.
struct Relays : testing::Test, WidgetStage
{
    template <class T>
    Ref<T> AddRelay(const std::string& eventName, bool targetsWidget = true)
    {
        // The relay sits on a child object, where there is no widget beside it, so it depends on
        // the target field to reach one.
        const Ref<SceneObject> control = SceneObject::Create(eventName, widget->transform());
        const Ref<T> relay = control->AddComponent<T>();
        SetField(relay, "m_EventName", eventName);
        if (targetsWidget)
        {
            SetField(relay, "m_TargetWidget", widget.Cast<PmrWidgetBase>());
        }
        return relay;
    }

    // Left unbound, so that each test chooses the moment of binding and can send events before it.
    Ref<RecordingScript> script = New<RecordingScript>();
};

TEST_F(Relays, PassEachControlEventWithItsNameToTheWidgetScript)
{
    // Binding writes a line of its own, which is why the expected lists open with "Bind".
    script->Bind(widget);
    AddRelay<PmrButtonEventBehaviour>("Buy")->OnClick();
    AddRelay<PmrDropdownEventBehaviour>("Server")->OnValueChanged(2);
    const Ref<PmrInputFieldEventBehaviour> input = AddRelay<PmrInputFieldEventBehaviour>("Name");
    input->OnValueChanged("A");
    input->OnEndEdit("Ab");
    input->OnSelect("Ab");
    input->OnDeselect("Ab");
    AddRelay<PmrScrollRectEventBehaviour>("List")->setScrollRectValue({0, 1});
    const Ref<PmrSliderEventBehaviour> slider = AddRelay<PmrSliderEventBehaviour>("Volume");
    // The setters store the value and also send it on, so each gives one line in the record and a
    // value to read back.
    slider->setSlider(0.5f);
    const Ref<PmrToggleEventBehaviour> toggle = AddRelay<PmrToggleEventBehaviour>("Mute");
    toggle->setToggle(true);
    toggle->OnValueChanged(false);
    EXPECT_EQ(slider->slider(), 0.5f);
    EXPECT_TRUE(toggle->toggle()) << "the operation does not store";
    EXPECT_THAT(script->calls,
                ElementsAre("Bind", "ButtonOnClick Buy", "DropdownOnValueChanged Server 2",
                            "InputFieldOnValueChanged Name A", "InputFieldOnEndEdit Name Ab",
                            "InputFieldOnSelect Name Ab", "InputFieldOnDeselect Name Ab",
                            "ScrollRectOnValueChanged List 0.000000,1.000000", "SliderOnValueChanged Volume 0.500000",
                            "ToggleOnValueChanged Mute True", "ToggleOnValueChanged Mute False"));
}

TEST_F(Relays, DropEventsUntilAScriptIsBoundAndKeepTheScriptTheyFound)
{
    const Ref<PmrButtonEventBehaviour> buy = AddRelay<PmrButtonEventBehaviour>("Buy");
    // This click is lost, not held back for later: of the three clicks on "Buy", two reach the
    // script.
    buy->OnClick();
    EXPECT_FALSE(buy->widgetScript());
    script->Bind(widget);
    buy->OnClick();
    // The relay found its script at the second click and does not look again, so the third click
    // still arrives. The failed search at the first click was not kept.
    widget->UnbindTargetScript();
    buy->OnClick();
    EXPECT_THAT(script->calls, ElementsAre("Bind", "ButtonOnClick Buy", "ButtonOnClick Buy"));

    // Without a target, only a widget on the relay's own object is reached.
    const auto stray = AddRelay<PmrButtonEventBehaviour>("Stray", false);
    // Bound again so that the silence of the stray relay can only come from its missing target.
    // This adds the second "Bind".
    script->Bind(widget);
    stray->OnClick();
    EXPECT_THAT(script->calls, ElementsAre("Bind", "ButtonOnClick Buy", "ButtonOnClick Buy", "Bind"));
    // Placed on the widget's own object, the relay finds it there without a target.
    const Ref<PmrButtonEventBehaviour> own = widget->AddComponent<PmrButtonEventBehaviour>();
    SetField(own, "m_EventName", std::string("Own"));
    own->OnClick();
    EXPECT_EQ(script->calls.back(), "ButtonOnClick Own");
}

TEST_F(Relays, AreTheTargetsOfRealControls)
{
    script->Bind(widget);
    const Ref<PmrButtonEventBehaviour> relay = AddRelay<PmrButtonEventBehaviour>("Close");
    const Ref<Button> button = relay->AddComponent<Button>();
    // The two controls are wired in different ways: the button calls the relay by method name, as
    // an authored scene would, and the slider through a handler added in code.
    button->onClick.calls = {{relay, "OnClick"}};
    button->Click();
    const Ref<PmrSliderEventBehaviour> sliderRelay = AddRelay<PmrSliderEventBehaviour>("Zoom");
    const Ref<Slider> slider = sliderRelay->AddComponent<Slider>();
    slider->onValueChanged += Bind(sliderRelay, &PmrSliderEventBehaviour::OnSliderValueChanged);
    slider->setValue(0.25f);
    EXPECT_THAT(script->calls, ElementsAre("Bind", "ButtonOnClick Close", "SliderOnValueChanged Zoom 0.250000"));
}

TEST_F(Relays, NamedScriptEventsGoToInvoke)
{
    // Takes over all four overloads, since overriding only some would hide the others from calls
    // made through this type.
    struct Invoked : RecordingScript
    {
        void Invoke(std::string_view name) override { calls.push_back("Invoke " + std::string(name)); }
        void Invoke(std::string_view name, int value) override { Record("Invoke", name, std::to_string(value)); }
        void Invoke(std::string_view name, float value) override { Record("Invoke", name, std::to_string(value)); }
        void Invoke(std::string_view name, std::string_view value) override { Record("Invoke", name, value); }
    };
    const auto invoked = New<Invoked>();
    invoked->Bind(widget);
    const Ref<PmrScriptEventBehaviour> relay = AddRelay<PmrScriptEventBehaviour>("Hit");
    relay->InvokeScript();
    // The argument's type picks the overload, and the text shows which one ran: an int gives "3",
    // a float "1.500000".
    relay->InvokeScript(3);
    relay->InvokeScript(1.5f);
    relay->InvokeScript(std::string("crit"));
    EXPECT_THAT(invoked->calls,
                ElementsAre("Bind", "Invoke Hit", "Invoke Hit 3", "Invoke Hit 1.500000", "Invoke Hit crit"));
}

} // namespace Palomir::WidgetTests
