#pragma once

#include "Engine/Canvas/Image.h"
#include "Engine/Objects/EngineEvent.h"
#include "Engine/Scenes/Behaviour.h"
#include "GUI/Runtime/Controls/Tabs/PmrTabUIData.h"
#include "TextMesh/MeshText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

class PmrItemGray;
class PmrSpriteMaterial;
class RedDotNodeCompoment;

using TabVoidEvent = EngineEvent<>;

/// One tab of a tab group: selected and locked flags, the labels and images of the two looks, a lock image, a grey
/// look and two badges. The look changes are authored on its events.
class PmrUITab : public Behaviour
{
    PMR_DESCRIBED;

public:
    void OnIntializeSelectd();
    void OnIntializeDeselectd();
    void OnSelected();
    void OnDeselected();
    /// The lock image shows exactly when locked.
    void SetLock(bool isLock);
    void RefreshImages(std::string_view selectImgName, std::string_view unselectImgName);
    void SetRedNodeRed(const std::string& key, const std::vector<std::int32_t>& redPoints,
                       const std::vector<std::int32_t>& systemRedPoints);
    void SetCustomRedDotNum(int num);
    void SetCustomRedDotNumTxt(std::string_view text);
    /// With `isgray`, greys the tab and marks its label; in every case locks or unlocks it, without the lock image.
    void SetImagesGragy(bool gray, std::string_view nameText, bool isgray);

    bool IsSelected() const { return m_Selected; }
    bool IsLock() const { return m_IsLock; }
    const Ref<PmrTabUIData>& TabInfo() const { return _tabInfo; }
    void setTabInfo(Ref<PmrTabUIData> info) { _tabInfo = std::move(info); }

    bool m_Selected = false;
    bool m_IsLock = false;
    Ref<MeshText> m_TabText;
    Ref<MeshText> m_SelectTabText;
    Ref<Image> selectImage;
    Ref<Graphic> unselectImage;
    Ref<Image> LockImage;
    Ref<PmrItemGray> imageGray;
    Ref<PmrSpriteMaterial> tabSpriteMaterial;
    bool isSetNativeSize = false;
    Ref<RedDotNodeCompoment> redDotNodeComponent;
    Ref<RedDotNodeCompoment> redDotNodeComponent2;
    TabVoidEvent m_OnSelectEvent;
    TabVoidEvent m_OnDeselectEvent;
    TabVoidEvent m_OnIntializeSelectStateEvent;
    TabVoidEvent m_OnIntializeDeselectStateEvent;

private:
    void ApplyImage(const Ref<Graphic>& image, std::string_view name) const;

    Ref<PmrTabUIData> _tabInfo;
};

} // namespace Palomir
