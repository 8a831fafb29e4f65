/*
 * Keeps an on/off choice made with two buttons and tells one delegate about each click.
 */
#include "GUI/Runtime/Buttons/PmrBaseNotify.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrBaseNotify, Behaviour, IPmrUIComponent)
{
    PMR_FIELD(m_UpBtn);
    PMR_FIELD(m_SelectBtn);
    PMR_FIELD(m_Text);
    PMR_FIELD(selected);
}

// `m_UpBtn` selects, and `m_SelectBtn`, whose object is active just while selected, clears the
// choice.
template <bool IsSelected>
void PmrBaseNotify::OnClick()
{
    setSelected(IsSelected);
    m_selectDge.InvokeIfSet(selected);
}

void PmrBaseNotify::Awake()
{
    setSelected(selected);
    m_UpBtn->onClick += Bind(this, &PmrBaseNotify::OnClick<true>);
    m_SelectBtn->onClick += Bind(this, &PmrBaseNotify::OnClick<false>);
}

void PmrBaseNotify::setSelected(bool isSelected)
{
    selected = isSelected;
    m_SelectBtn->sceneObject()->SetActive(isSelected);
}

void PmrBaseNotify::SetDelegate(SelectDge func, bool atOnce)
{
    // An empty delegate is ignored, so the one set before stays.
    if (!func)
    {
        return;
    }
    m_selectDge = std::move(func);
    if (atOnce)
    {
        m_selectDge.InvokeIfSet(selected);
    }
}

void PmrBaseNotify::DispatchByIsOn(bool isOn) const
{
    // Passes `isOn` on without changing `selected` or the buttons.
    m_selectDge.InvokeIfSet(isOn);
}

void PmrBaseNotify::SetToggleText(std::string text) const
{
    m_Text->setText(std::move(text));
}

} // namespace Palomir
