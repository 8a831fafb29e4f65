#pragma once

#include "Base/Errors.h"
#include "Base/Text/Format.h"
#include "GUI/Runtime/Controls/Tabs/PmrUITabGroup.h"

#include <string>
#include <string_view>

namespace Palomir
{

/// A tab group whose tabs are copies of a template tab, made from the game code's tab data. Removed tabs wait hidden
/// in a cache for reuse. A tab's click selects the index the tab has at the time of the click.
class PmrUITabGroupDynamic : public PmrUITabGroup
{
    PMR_DESCRIBED;

public:
    using InstanceCallback = Action<Ref<PmrWidgetBehaviour>, std::int32_t>;

    template <class T>
    void InitCreateTab(const std::vector<Ref<T>>& tabList, bool isSetDeselected)
    {
        InitCreateTabData(ToData(tabList), isSetDeselected);
    }
    template <class T>
    void InitCreateTabComponent(const std::vector<Ref<T>>& tabList, InstanceCallback callback)
    {
        InitCreateTabComponentData(ToData(tabList), std::move(callback));
    }
    template <class T>
    void AddOneTab(const Ref<T>& data)
    {
        AddOneTabData(Ref<PmrTabUIData>(data));
    }
    void RemoveTab(int index);
    template <class T>
    void RemoveTab(const Ref<T>& data)
    {
        RemoveTabData(Ref<PmrTabUIData>(data));
    }
    void SetTabName(int index, const std::string& name, const std::string& nameNormal);
    /// The tab whose data is that very object; none is logged and gives null.
    Ref<PmrUITab> GetTabItem(const Ref<PmrTabUIData>& data) const;
    template <class T>
    Ref<T> GetTabData(int index) const
    {
        if (index < 0 || index >= static_cast<int>(dataList.size()))
        {
            throw RangeError(Format("No tab data at {0} of {1}", index, dataList.size()));
        }
        return dataList[static_cast<std::size_t>(index)].template As<T>();
    }
    template <class T>
    Ref<PmrUITab> CreateTabItem(const Ref<T>& data, int index)
    {
        return CreateTabItemData(Ref<PmrTabUIData>(data), index);
    }
    void OnRemoveTab();
    /// Replaces the array by a copy without element `idx`, in order.
    template <class T>
    static void RemveArrAt(std::vector<T>& array, int idx)
    {
        if (idx < 0 || idx >= static_cast<int>(array.size()))
        {
            throw RangeError(Format("No element at {0} of {1}", idx, array.size()));
        }
        std::vector<T> shorter;
        shorter.reserve(array.size() - 1);
        for (std::size_t index = 0; index < array.size(); ++index)
        {
            if (static_cast<int>(index) != idx)
            {
                shorter.push_back(array[index]);
            }
        }
        array = std::move(shorter);
    }

    void OnSelectChanged() override {}

    const std::vector<Ref<PmrTabUIData>>& DataList() const { return dataList; }
    const std::vector<Ref<PmrUITab>>& cachedTabs() const { return cacheList; }

    Ref<PmrUITab> m_Template;

protected:
    void StartGroup() override;
    void OnDestroy() override;

private:
    template <class T>
    static std::vector<Ref<PmrTabUIData>> ToData(const std::vector<Ref<T>>& tabList)
    {
        return std::vector<Ref<PmrTabUIData>>(tabList.begin(), tabList.end());
    }

    void InitCreateTabData(const std::vector<Ref<PmrTabUIData>>& tabList, bool isSetDeselected);
    void InitCreateTabComponentData(const std::vector<Ref<PmrTabUIData>>& tabList, InstanceCallback callback);
    void AddOneTabData(const Ref<PmrTabUIData>& data);
    void RemoveTabData(const Ref<PmrTabUIData>& data);
    Ref<PmrUITab> CreateTabItemData(const Ref<PmrTabUIData>& data, int index);
    void ClickTab(const Ref<PmrUITab>& tab);
    static void ShowNames(PmrUITab& tab, const std::string& name, const std::string& nameNormal);

    InstanceCallback m_instanceCallBack;
    std::vector<Ref<PmrTabUIData>> dataList;
    std::vector<Ref<PmrUITab>> cacheList;
};

} // namespace Palomir
