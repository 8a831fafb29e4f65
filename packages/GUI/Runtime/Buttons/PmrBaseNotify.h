#pragma once

#include "Core/Runtime/UI/IPmrUIComponent.h"
#include "Engine/Canvas/Button.h"
#include "TextMesh/MeshText.h"

namespace Palomir
{

/// Receives the selected flag, and may change it.
using SelectDge = Action<bool&>;

/// A check box made of two buttons: one selects, and the other, shown over it while selected, deselects. Both must be
/// assigned.
class PmrBaseNotify : public Behaviour, public IPmrUIComponent
{
    PMR_DESCRIBED;

public:
    bool Selected() const { return selected; }
    /// Tells nobody.
    void setSelected(bool isSelected);

    /// Sets who is told of clicks; an empty callback is ignored. A callback that changes the flag does not change what
    /// is shown.
    void SetDelegate(SelectDge func, bool atOnce);

    /// Calls the callback with that flag, and changes nothing.
    void DispatchByIsOn(bool isOn) const;

    void SetToggleText(std::string text) const;

    void SetData() override {}
    void Refresh() override {}

protected:
    void Awake() override;

private:
    template <bool IsSelected>
    void OnClick();

    Ref<Button> m_UpBtn;
    Ref<Button> m_SelectBtn;
    Ref<MeshText> m_Text;
    bool selected = true;

    SelectDge m_selectDge;
};

} // namespace Palomir
