/*
 * Keeps at most one tab of a group selected and tells tabs and listeners about each change. Most
 * requests end in InternalSetSelection, which asks the predicate, respects locks and runs the
 * events; Initialization sets all tabs directly instead. Event handlers may start another
 * selection, so a serial number marks the newest one and older ones stop when it has moved on.
 */
#include "GUI/Runtime/Controls/Tabs/PmrUITabGroup.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"

#include <algorithm>

namespace Palomir
{

PMR_REFLECT_ENUM(SelectionMode, Normal, Force, Silent, Initialization);

PMR_REFLECT(PmrUITabGroup, Behaviour)
{
    PMR_FIELD(m_Tabs);
    PMR_FIELD(m_SelectedTab);
    PMR_FIELD(m_SelectEvent);
    PMR_FIELD(m_SelectOnStart);
    PMR_FIELD(initSendEvent);
    PMR_FIELD(sameIndexDoEvent);
}

void PmrUITabGroup::Start()
{
    StartGroup();
}

void PmrUITabGroup::StartGroup()
{
    for (std::size_t index = 0; index < m_Tabs.size(); ++index)
    {
        if (const Ref<PmrUITab> tab = m_Tabs[index])
        {
            if (static_cast<int>(index) == m_SelectedTab)
            {
                tab->OnIntializeSelectd();
            }
            else
            {
                tab->OnIntializeDeselectd();
            }
        }
    }
    // A selection that passed the predicate before the start has set m_SelectInit, and the start
    // selection is then not made.
    if (m_SelectOnStart && !m_SelectInit && m_SelectedTab != -1)
    {
        CommonSetSelection(m_SelectedTab, SelectionMode::Initialization);
    }
}

bool PmrUITabGroup::Allows(int index) const
{
    if (!SelectPredicate)
    {
        return true;
    }
    // Works on a copy, so the predicate may replace or clear SelectPredicate while it runs.
    const Func<bool(std::int32_t)> predicate = SelectPredicate;
    return predicate(index);
}

void PmrUITabGroup::CommonSetSelection(int index, SelectionMode mode)
{
    switch (mode)
    {
    case SelectionMode::Normal:
        // InternalSetSelection asks the predicate again, so it can run twice for one pick and has
        // to answer the same both times.
        if ((!sameIndexDoEvent && index == m_SelectedTab) || !Allows(index))
        {
            return;
        }
        InternalSetSelection(index, true);
        return;
    case SelectionMode::Force:
        // Force skips only the same-index test; the predicate and the lock still apply.
        InternalSetSelection(index, true);
        return;
    case SelectionMode::Silent:
        InternalSetSelection(index, false);
        return;
    case SelectionMode::Initialization:
        // Neither the predicate nor a lock is asked here, and the chosen tab is unlocked by
        // OnIntializeSelectd.
        for (std::size_t tab = 0; tab < m_Tabs.size(); ++tab)
        {
            if (!m_Tabs[tab])
            {
                continue;
            }
            if (static_cast<int>(tab) == index)
            {
                m_Tabs[tab]->OnIntializeSelectd();
            }
            else
            {
                m_Tabs[tab]->OnIntializeDeselectd();
            }
        }
        {
            const std::uint32_t serial = ++m_SelectionSerial;
            m_SelectingTab = nullptr;
            if (initSendEvent)
            {
                m_SelectEvent(index);
            }
            if (serial == m_SelectionSerial)
            {
                // An index without a tab, as in a group without tabs, selects none.
                m_SelectedTab = IsValidIndex(index) && m_Tabs[static_cast<std::size_t>(index)] ? index : -1;
            }
        }
        return;
    }
}

void PmrUITabGroup::SetSelection(int index, bool sendSelectEvent)
{
    // Only a pick that sends its event is dropped for being the same index; a silent one runs the
    // tab events again.
    if (!sameIndexDoEvent && sendSelectEvent && index == m_SelectedTab)
    {
        return;
    }
    InternalSetSelection(index, sendSelectEvent);
}

void PmrUITabGroup::InternalSetSelection(int index, bool sendEvent)
{
    if (!Allows(index))
    {
        return;
    }
    m_SelectInit = true;
    const Ref<PmrUITab> tab = IsValidIndex(index) ? m_Tabs[static_cast<std::size_t>(index)] : nullptr;
    if (!tab)
    {
        throw RangeError(Format("No tab at {0} of {1}", index, m_Tabs.size()));
    }
    if (tab->IsLock())
    {
        // A locked tab still reports the pick to listeners, but no tab changes and m_SelectedTab
        // stays.
        if (sendEvent)
        {
            m_SelectEvent(index);
        }
        return;
    }
    // A handler of these events may select another tab or remove this one: its selection then stands, and the
    // selected index is this tab's place once its events have run.
    Ref<PmrUITab> previous = m_SelectingTab.Lock();
    // During a nested pick the tab being selected counts as the previous one. With tab 0 selected,
    // if picking 1 makes a handler pick 2, then 1 is deselected, not 0, and the outer pick ends
    // without its event.
    if (!previous && IsValidIndex(m_SelectedTab))
    {
        previous = m_Tabs[static_cast<std::size_t>(m_SelectedTab)];
    }
    const std::uint32_t serial = ++m_SelectionSerial;
    m_SelectingTab = tab;
    if (previous)
    {
        previous->OnDeselected();
    }
    if (serial == m_SelectionSerial)
    {
        tab->OnSelected();
    }
    if (sendEvent && serial == m_SelectionSerial)
    {
        m_SelectEvent(index);
    }
    if (serial == m_SelectionSerial)
    {
        m_SelectingTab = nullptr;
        // Looked up afresh: if tab 3 was picked and a handler removed tab 0, the index is now 2;
        // it is -1 if the tab itself was removed.
        m_SelectedTab = IndexOfTab(tab);
    }
}

int PmrUITabGroup::IndexOfTab(const Ref<PmrUITab>& tab) const
{
    const auto found = std::find(m_Tabs.begin(), m_Tabs.end(), tab);
    return found == m_Tabs.end() ? -1 : static_cast<int>(found - m_Tabs.begin());
}

void PmrUITabGroup::OnSelectChanged()
{
    const int index = m_SelectedTab;
    if (index == -1)
    {
        return;
    }
    // With no selected index there is no previous tab, so the tab is selected again without first
    // being deselected.
    m_SelectedTab = -1;
    SetSelection(index, false);
}

} // namespace Palomir
