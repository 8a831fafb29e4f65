#pragma once

#include "Base/Callbacks/Delegate.h"
#include "GUI/Runtime/Controls/Tabs/PmrUITab.h"

#include <cstdint>
#include <vector>

namespace Palomir
{

class PmrWidgetBehaviour;

enum class SelectionMode : std::int32_t
{
    Normal = 0,         ///< Filters the selected index and asks the predicate.
    Force = 1,          ///< Selects with the event.
    Silent = 2,         ///< Selects without the event.
    Initialization = 3, ///< Sets every tab's initial look; neither the predicate nor the lock is asked.
};

using SelectClickedEvent = EngineEvent<std::int32_t>;

/// A row of tabs of which at most one is selected.
class PmrUITabGroup : public Behaviour
{
    PMR_DESCRIBED;

public:
    void CommonSetSelection(int index, SelectionMode mode);
    void SetSelection(int index, bool sendSelectEvent);
    void SetSelection(int index) { SetSelection(index, true); }
    void InternalSetSelection(int index, bool sendEvent);
    int GetSelected() const { return m_SelectedTab; }
    const std::vector<Ref<PmrUITab>>& GetAllTabItem() const { return m_Tabs; }
    /// Shows the selected tab's select look again, without its deselect look and without the event.
    virtual void OnSelectChanged();

    std::vector<Ref<PmrUITab>> m_Tabs;
    std::int32_t m_SelectedTab = -1;
    SelectClickedEvent m_SelectEvent;
    bool m_SelectOnStart = false;
    bool initSendEvent = false;
    bool sameIndexDoEvent = false;
    /// Set by the game code; false vetoes a selection.
    Func<bool(std::int32_t)> SelectPredicate;

protected:
    void Start() override;
    virtual void StartGroup();
    bool IsValidIndex(int index) const { return index >= 0 && index < static_cast<int>(m_Tabs.size()); }

    bool m_SelectInit = false;

private:
    bool Allows(int index) const;
    int IndexOfTab(const Ref<PmrUITab>& tab) const;

    /// Counts selections, so that one made by a handler of an earlier one's events stands.
    std::uint32_t m_SelectionSerial = 0;
    /// The tab being selected while its events run: a selection made by a handler deselects it.
    Weak<PmrUITab> m_SelectingTab;
};

} // namespace Palomir
