#pragma once

#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/Selectable.h"
#include "Engine/Objects/EngineEvent.h"

namespace Engine
{

class ToggleGroup;

/// A switch that a click turns on or off. Its check mark is kept as state: shown at full alpha while it is on.
class Toggle : public Selectable, public IPointerClickHandler
{
    PMR_DESCRIBED;

public:
    /// Raised with the new state whenever it changes.
    EngineEvent<bool> onValueChanged;
    Ref<Graphic> graphic; ///< The check mark; optional.

    bool isOn() const { return m_IsOn; }
    /// Raises `onValueChanged` when the state changes. In a group that allows no switching off, the one that is on
    /// stays on.
    void setIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    const Ref<ToggleGroup>& group() const { return m_Group; }
    /// Leaves the old group and joins the new one; joining while on turns the group's others off.
    void setGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    friend class ToggleGroup;
    void Set(bool isOn, bool notify);
    void ShowState() const;

    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;
};

/// A set of toggles of which at most one is on.
class ToggleGroup : public Behaviour
{
    PMR_DESCRIBED;

public:
    bool allowSwitchOff = false; ///< Whether the one that is on may be turned off, leaving none on.

    /// Turns every other member off.
    void NotifyToggleOn(const Ref<Toggle>& toggle);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    std::vector<Weak<Toggle>> m_Toggles;
};

} // namespace Engine
