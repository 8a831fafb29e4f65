/*
 * Builds tabs from data objects and keeps the tab list, the data list and the cache of hidden tabs
 * in step. Both list builders retire the present tabs, empty the data, size the tab list with null
 * places and fill these in ascending order through one shared creation step. That step appends to
 * the data list, so ascending filling gives a tab and its data the same index, which removal and
 * renaming rely on. Clicks come back through the group and enter the base class's selection.
 */
#include "GUI/Runtime/Controls/Tabs/PmrUITabGroupDynamic.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Scenes/Instantiate.h"
#include "GUI/Runtime/Buttons/PmrButton.h"
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"

#include <algorithm>

namespace Palomir
{

PMR_REFLECT(PmrUITabGroupDynamic, PmrUITabGroup)
{
    PMR_FIELD(m_Template);
}

void PmrUITabGroupDynamic::StartGroup()
{
    // The template itself is hidden; its copies are activated one by one as they get their data.
    PmrUITabGroup::StartGroup();
    if (m_Template)
    {
        m_Template->sceneObject()->SetActive(false);
    }
}

void PmrUITabGroupDynamic::OnDestroy()
{
    // Drops the references to data and cached tabs before the base class tears down; no scene
    // object is destroyed here.
    dataList.clear();
    cacheList.clear();
    PmrUITabGroup::OnDestroy();
}

// The normal label falls back to the selected one's text: name "Bag" with an empty nameNormal
// shows "Bag" on both, while nameNormal "Items" shows "Items" until the tab is selected. A tab may
// lack either label.
void PmrUITabGroupDynamic::ShowNames(PmrUITab& tab, const std::string& name, const std::string& nameNormal)
{
    if (tab.m_TabText)
    {
        tab.m_TabText->setText(nameNormal.empty() ? name : nameNormal);
    }
    if (tab.m_SelectTabText)
    {
        tab.m_SelectTabText->setText(name);
    }
}

void PmrUITabGroupDynamic::ClickTab(const Ref<PmrUITab>& tab)
{
    // The tab's present place, which a removal before it changes.
    const auto found = std::find(m_Tabs.begin(), m_Tabs.end(), tab);
    if (found != m_Tabs.end())
    {
        // Normal mode, so that a click passes the index filter and the predicate. A tab that has
        // left the list is ignored.
        CommonSetSelection(static_cast<int>(found - m_Tabs.begin()), SelectionMode::Normal);
    }
}

// Fills a place that must already exist in the tab list. A cached tab is preferred to a new copy
// of the template. The data must not be null, since its name and red-point values are read here.
Ref<PmrUITab> PmrUITabGroupDynamic::CreateTabItemData(const Ref<PmrTabUIData>& data, int index)
{
    // Checked first, so that a bad index neither takes a cached tab nor adds data.
    if (!IsValidIndex(index))
    {
        throw RangeError(Format("No tab place {0} of {1}", index, m_Tabs.size()));
    }
    dataList.push_back(data);
    Ref<PmrUITab> tab;
    if (!cacheList.empty())
    {
        // Taken from the back, where OnRemoveTab leaves the tab that stood first.
        tab = cacheList.back();
        cacheList.pop_back();
    }
    else
    {
        tab = Instantiate(m_Template, transform());
    }
    tab->setTabInfo(data);
    tab->sceneObject()->SetActive(true);
    tab->sceneObject()->setName(data->name());
    m_Tabs[static_cast<std::size_t>(index)] = tab;
    // A reused tab still has the handler of its earlier use; without the clearing below, handlers
    // would pile up with each reuse.
    if (const auto button = tab->GetComponent<PmrButton>())
    {
        // Weak links, because the button holds the handler: strong ones would let a tab's own
        // button keep the tab and the group alive.
        const Weak<PmrUITabGroupDynamic> self(this);
        const Weak<PmrUITab> clicked(tab);
        // The click selects this tab and nothing else the event held.
        button->OnClickUpAction.Clear();
        button->OnClickUpAction += [self, clicked] {
            const auto group = self.Lock();
            const auto target = clicked.Lock();
            if (group && target)
            {
                group->ClickTab(target);
            }
        };
    }
    tab->SetRedNodeRed(data->redPointKey(), data->redPoints(), data->systemRedPoints());
    return tab;
}

// Hides and caches the tabs but leaves the tab and data lists to the caller. Walking backwards
// keeps the order on reuse: tabs A, B, C are cached as C, B, A, and taking from the back gives A
// to place 0, B to 1 and C to 2.
void PmrUITabGroupDynamic::OnRemoveTab()
{
    // Walked over a copy: a deselect handler may remove tabs meanwhile, and a tab already cached is not cached twice.
    const std::vector<Ref<PmrUITab>> tabs = m_Tabs;
    for (std::size_t index = tabs.size(); index-- > 0;)
    {
        const Ref<PmrUITab>& tab = tabs[index];
        if (!tab || std::find(cacheList.begin(), cacheList.end(), tab) != cacheList.end())
        {
            continue;
        }
        cacheList.push_back(tab);
        tab->sceneObject()->SetActive(false);
        // Raised last, so that a handler that calls back into the group finds this tab hidden and
        // cached.
        tab->m_OnDeselectEvent();
    }
}

void PmrUITabGroupDynamic::InitCreateTabData(const std::vector<Ref<PmrTabUIData>>& tabList, bool isSetDeselected)
{
    OnRemoveTab();
    dataList.clear();
    // The null places come first, since CreateTabItemData refuses an index beyond the list.
    m_Tabs.assign(tabList.size(), nullptr);
    for (std::size_t index = 0; index < tabList.size(); ++index)
    {
        const Ref<PmrTabUIData>& data = tabList[index];
        const Ref<PmrUITab> tab = CreateTabItemData(data, static_cast<int>(index));
        ShowNames(*tab, data->name(), data->nameNormal());
        // Data without the image interface leaves the tab's images alone.
        if (const auto images = data.As<IPmrImageTabData>())
        {
            tab->RefreshImages(images->selectImageName(), images->unselectImageName());
        }
        if (isSetDeselected)
        {
            tab->OnDeselected();
        }
    }
}

// Unlike InitCreateTabData, sets neither names nor images; the callback receives each tab's widget
// behaviour and index and can do so.
void PmrUITabGroupDynamic::InitCreateTabComponentData(const std::vector<Ref<PmrTabUIData>>& tabList,
                                                      InstanceCallback callback)
{
    OnRemoveTab();
    dataList.clear();
    m_instanceCallBack = std::move(callback);
    m_Tabs.assign(tabList.size(), nullptr);
    for (std::size_t index = 0; index < tabList.size(); ++index)
    {
        const Ref<PmrUITab> tab = CreateTabItemData(tabList[index], static_cast<int>(index));
        if (m_instanceCallBack)
        {
            // A copy, so that a callback that starts another build, and thereby replaces the
            // member, does not destroy the function that is running.
            const InstanceCallback held = m_instanceCallBack;
            held(tab->GetComponent<PmrWidgetBehaviour>(), static_cast<std::int32_t>(index));
        }
    }
    // Comes after the loop because this mode sets the look of every tab, so they must exist by
    // now.
    CommonSetSelection(0, SelectionMode::Initialization);
}

void PmrUITabGroupDynamic::AddOneTabData(const Ref<PmrTabUIData>& data)
{
    // With three tabs, this opens place 3, which the next call fills. The names are not shown
    // here.
    m_Tabs.push_back(nullptr);
    CreateTabItemData(data, static_cast<int>(m_Tabs.size()) - 1);
}

void PmrUITabGroupDynamic::RemoveTab(int index)
{
    // Both lists are checked, as one index is erased from both.
    if (index < 0 || index >= static_cast<int>(m_Tabs.size()) || index >= static_cast<int>(dataList.size()))
    {
        throw RangeError(Format("No tab at {0} of {1}", index, m_Tabs.size()));
    }
    dataList.erase(dataList.begin() + index);
    // Holds its own reference while the list is rebuilt. No deselect event is raised here, unlike
    // in OnRemoveTab.
    if (const Ref<PmrUITab> tab = m_Tabs[static_cast<std::size_t>(index)];
        tab && std::find(cacheList.begin(), cacheList.end(), tab) == cacheList.end())
    {
        cacheList.push_back(tab);
        tab->sceneObject()->SetActive(false);
    }
    RemveArrAt(m_Tabs, index);
    // The selection follows its tab.
    if (m_SelectedTab == index)
    {
        m_SelectedTab = -1;
    }
    else if (m_SelectedTab > index)
    {
        --m_SelectedTab;
    }
}

// Matches by name, not by object, and removes the first match alone; no match changes nothing.
void PmrUITabGroupDynamic::RemoveTabData(const Ref<PmrTabUIData>& data)
{
    for (std::size_t index = 0; index < dataList.size(); ++index)
    {
        if (dataList[index] && data && dataList[index]->name() == data->name())
        {
            RemoveTab(static_cast<int>(index));
            return;
        }
    }
}

void PmrUITabGroupDynamic::SetTabName(int index, const std::string& name, const std::string& nameNormal)
{
    // An index out of range is ignored here, whereas RemoveTab throws.
    if (index < 0 || index >= static_cast<int>(m_Tabs.size()))
    {
        return;
    }
    // The data is updated along with the labels, since RemoveTabData looks tabs up by that name.
    if (static_cast<std::size_t>(index) < dataList.size() && dataList[static_cast<std::size_t>(index)])
    {
        dataList[static_cast<std::size_t>(index)]->setName(name);
        dataList[static_cast<std::size_t>(index)]->setNameNormal(nameNormal);
    }
    if (const Ref<PmrUITab>& tab = m_Tabs[static_cast<std::size_t>(index)])
    {
        ShowNames(*tab, name, nameNormal);
    }
}

Ref<PmrUITab> PmrUITabGroupDynamic::GetTabItem(const Ref<PmrTabUIData>& data) const
{
    for (const Ref<PmrUITab>& tab : m_Tabs)
    {
        if (tab && tab->TabInfo() == data)
        {
            return tab;
        }
    }
    EngineLog::Error("未找到与数据对象匹配的 tabItem！");
    return nullptr;
}

} // namespace Palomir
