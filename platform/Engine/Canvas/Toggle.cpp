/*
 * Switches a toggle on and off and keeps the toggles of a group exclusive. Clicks and both public
 * setters pass through Set, which may refuse a change, stores the state, lets the group turn the
 * others off, and then updates the graphic and raises the event. The group holds its members
 * weakly and writes their state directly.
 */
#include "Engine/Canvas/Toggle.h"

#include "Base/Reflection/Reflect.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT(Toggle, Selectable, IPointerClickHandler)
{
    PMR_FIELD(onValueChanged);
    PMR_FIELD(graphic);
    PMR_FIELD(m_IsOn);
    PMR_FIELD(m_Group);
}

PMR_REFLECT(ToggleGroup, Behaviour)
{
    PMR_FIELD(allowSwitchOff);
}

void Toggle::setIsOn(bool isOn)
{
    Set(isOn, true);
}

void Toggle::SetIsOnWithoutNotify(bool isOn)
{
    Set(isOn, false);
}

// With A on and B being turned on in one group, B's state is stored first, A goes off and raises
// false, then B raises true. `notify` governs this toggle's event alone: those the group turns off
// still raise theirs.
void Toggle::Set(bool isOn, bool notify)
{
    if (m_IsOn == isOn)
    {
        return;
    }
    if (!isOn && m_Group && !m_Group->allowSwitchOff && isActiveAndEnabled())
    {
        // The last one on in a group that must keep one.
        bool isAnotherOn = false;
        for (const Weak<Toggle>& member : m_Group->m_Toggles)
        {
            const Ref<Toggle> other = member.Lock();
            isAnotherOn = isAnotherOn || (other && other.Get() != this && other->m_IsOn);
        }
        if (!isAnotherOn)
        {
            return;
        }
    }
    m_IsOn = isOn;
    if (isOn && m_Group)
    {
        m_Group->NotifyToggleOn(Ref<Toggle>(this));
    }
    ShowState();
    if (notify)
    {
        onValueChanged(m_IsOn);
    }
}

void Toggle::setGroup(Ref<ToggleGroup> group)
{
    if (m_Group)
    {
        // Taken out before a possible re-adding, so joining the same group again leaves one entry.
        std::erase_if(m_Group->m_Toggles, [&](const Weak<Toggle>& member) { return member.Get() == this; });
    }
    m_Group = std::move(group);
    if (m_Group)
    {
        m_Group->m_Toggles.push_back(Weak<Toggle>(Ref<Toggle>(this)));
        if (m_IsOn)
        {
            m_Group->NotifyToggleOn(Ref<Toggle>(this));
        }
    }
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (isUsable())
    {
        setIsOn(!m_IsOn);
    }
}

void Toggle::OnEnable()
{
    // The reflected fields hold the group but not its member list, so a toggle whose group was set
    // that way enters the list here. The search prevents a second entry after setGroup or an
    // earlier enabling.
    if (m_Group && std::none_of(m_Group->m_Toggles.begin(), m_Group->m_Toggles.end(),
                                [&](const Weak<Toggle>& member) { return member.Get() == this; }))
    {
        m_Group->m_Toggles.push_back(Weak<Toggle>(Ref<Toggle>(this)));
    }
    ShowState();
}

void Toggle::ShowState() const
{
    if (graphic)
    {
        graphic->color.a = m_IsOn ? 1.0f : 0.0f;
    }
}

void ToggleGroup::NotifyToggleOn(const Ref<Toggle>& toggle)
{
    // Over a copy: a member's listeners may change the group.
    const std::vector<Weak<Toggle>> members = m_Toggles;
    for (const Weak<Toggle>& member : members)
    {
        const Ref<Toggle> other = member.Lock();
        // The state is read at each member's turn, as an earlier listener may have turned it off
        // already.
        if (other && other != toggle && other->isOn())
        {
            other->m_IsOn = false;
            other->ShowState();
            other->onValueChanged(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(m_Toggles.begin(), m_Toggles.end(), [](const Weak<Toggle>& member) {
        const Ref<Toggle> toggle = member.Lock();
        return toggle && toggle->isOn();
    });
}

void ToggleGroup::SetAllTogglesOff()
{
    const std::vector<Weak<Toggle>> members = m_Toggles;
    for (const Weak<Toggle>& member : members)
    {
        if (const Ref<Toggle> toggle = member.Lock(); toggle && toggle->isOn())
        {
            // Written past Set, which would refuse to turn off the last one while allowSwitchOff
            // is false.
            toggle->m_IsOn = false;
            toggle->ShowState();
            toggle->onValueChanged(false);
        }
    }
}

} // namespace Engine
